#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/IFtinyxml.h"
#include "game/data/SaveDataBoilEgg.h"
#include "game/data/SaveDataBoilPot.h"
#include "game/data/SaveDataDocument.h"
#include "game/data/SaveDataEnums.h"
#include "game/data/SaveDataMubbo.h"
#include "game/data/SaveDataQuest.h"
#include "game/data/SaveDataTheater.h"
#include "game/data/SaveDataYokeijo.h"
#include "game/util/Clock.h"

// All persistent game state. Setters mark the store dirty; SaveDataDoIfFlag() then writes the whole save
// document to the save storage. A run whose stored save failed to load writes nothing, so that file is kept.
// Index arguments outside their range are ignored by setters and read as 0 / false by getters.
class SaveData {
 public:
  static constexpr int kCoinMax = 9999999;
  static constexpr int kMoneyMax = 9999;
  static constexpr int kShareMax = 10;
  static constexpr int kStockMax = 99;
  static constexpr int kKaramukiMax = 999;
  static constexpr int kMiniGameHiScoreMax = 999999;
  static constexpr int kCountMax = 99999999;
  static constexpr int kMiniGameHeartMax = 3;
  static constexpr int kMaxFloors = 10;
  static constexpr int kBoilEggReadMax = 10;
  static constexpr int kWallReadMax = EItemWall_Max;
  static constexpr int kSkinReadMax = EItemSkin_Max;
  static constexpr int kDays = 7;

  // The store, created and loaded on first use; never destroyed in play.
  static SaveData* getInstance();
  // Deletes the store; the next getInstance() builds and loads a new one. Tests use it for a fresh store.
  static void Destroy();
  static void resetForTest() { Destroy(); }

  // Resets to a new game, then loads the stored save if there is one (a failed load sets the load-failed
  // flag; a stored save without any text counts as none).
  void Initialize();
  // Reads and applies the stored document; true when a document with a "root" was applied.
  bool Load();
  // Writes the document unless the stored save failed to load; true when the storage took it.
  bool Save();
  void SaveSetFlag() { mDirty = true; }
  // Saves if dirty. The flag is cleared when the save was written (or skipped because the stored save
  // failed to load); a failed write keeps it, so the next call tries again.
  void SaveDataDoIfFlag();
  bool isDirty() const { return mDirty; }
  // True when a stored save existed and could not be loaded.
  bool getPlaydataInitSuccess() const { return mLoadFailed; }
  // New-game values; leaves the store dirty.
  void DataClear();
  // DataClear() then Save().
  void DbgDataClear();

  // Counters and currencies. add() caps, del() floors at 0; both compute in 64 bits first.
  int getTwitterNum() const { return mTwitterNum; }
  void setTwitterNum(int n);
  void addTwitterNum(int n);
  int getLINENum() const { return mLINENum; }
  void setLINENum(int n);
  void addLINENum(int n);
  int getReviewNum() const { return mReviewNum; }
  void setReviewNum(int n);
  void addReviewNum(int n);
  int getCoin() const { return mCoin; }
  void setCoin(int n);
  void addCoin(int n);
  void delCoin(int n);
  int getMoney() const { return mMoney; }
  void setMoney(int n);
  void addMoney(int n);
  void delMoney(int n);
  int getTapjoyMoney() const { return mTapjoyMoney; }
  void setTapjoyMoney(int n);
  void addTapjoyMoney(int n);

  int getFoodNum(EYokeijoFood food) const;
  void setFoodNum(EYokeijoFood food, int n);
  void addFoodNum(EYokeijoFood food, int n);
  void delFoodNum(EYokeijoFood food, int n);
  bool getPot(EItemPot pot) const;
  void setPot(EItemPot pot, bool owned);
  bool getUraPot(EItemUraPot pot) const;
  void setUraPot(EItemUraPot pot, bool owned);
  int getEggNum(EItemTamago kind) const;
  void setEggNum(EItemTamago kind, int n);
  void addEggNum(EItemTamago kind, int n);
  void delEggNum(EItemTamago kind, int n);
  int getSaltNum(EItemSio kind) const;
  void setSaltNum(EItemSio kind, int n);
  void addSaltNum(EItemSio kind, int n);
  void delSaltNum(EItemSio kind, int n);
  int getKaramukiNum() const { return mKaramukiNum; }
  void setKaramukiNum(int n);
  void addKaramukiNum(int n);
  void delKaramukiNum(int n);

  std::string getAppVersion() const { return mAppVersion; }
  void setAppVersion(const std::string& version);
  int getSoftBonusMissNum() const { return mSoftBonusMiss; }
  void setSoftBonusMissNum(int n);
  void addSoftBonusMissNum(int n);
  bool isGetNewMubbo() const { return mIsGetNewMubbo; }
  void setIsGetNewMubbo(bool on);
  bool isGetNewUraMubbo() const { return mIsGetNewUraMubbo; }
  void setIsGetNewUraMubbo(bool on);
  bool isAchieveQuest() const { return mIsAchieveQuest; }
  void setIsAchieveQuest(bool on);
  bool isGetNewTheater() const { return mIsGetNewTheater; }
  void setIsGetNewTheater(bool on);

  bool getBGMFlg() const { return mBGMFlg; }
  void setBGMFlg(bool on);
  bool getSEFlg() const { return mSEFlg; }
  void setSEFlg(bool on);
  int getBGM() const { return mBGM; }
  void setBGM(int bgm);
  bool getYokeijoNotice() const { return mYokeijoNotice; }
  void setYokeijoNotice(bool on);
  int getMiniGameHiScore() const { return mMiniGameHiScore; }
  void setMiniGameHiScore(int score);
  int getMiniGameCunt() const { return mMiniGameCunt; }
  void setMiniGameCunt(int n);
  void addMiniGameCunt(int n);
  int getMiniGameHeart() const { return mMiniGameHeart; }
  void setMiniGameHeart(int n);
  void addMiniGameHeart(int n);
  void delMiniGameHeart(int n);
  time64 getMiniGameLastTime() const { return mMiniGameLastTime; }
  void setMiniGameLastTime(time64 t);
  time64 getFirstLoginDate() const { return mFirstLoginDate; }
  void setFirstLoginDate(time64 t);
  int getCumulativeTotalLoginDates() const { return mCumulativeTotalLoginDates; }
  void setCumulativeTotalLoginDates(int n);
  void addCumulativeTotalLoginDates(int n);
  // The server date of the last login as the number YYYYMMDD; 0 before the first.
  time64 getLoginDates() const { return mLoginDates; }
  void setLoginDates(time64 date);
  bool getLoginBonus() const { return mLoginBonus; }
  void setLoginBonus(bool on);
  bool getLoginBonusPop() const { return mLoginBonusPop; }
  void setLoginBonusPop(bool on);
  int getHarvestNumber() const { return mHarvestNumber; }
  void setHarvestNumber(int n);
  void addHarvestNumber(int n);

  bool getFlg(EReadKind kind) const;
  void setFlg(EReadKind kind, bool on);
  bool getTutorialYokeijo(ETutorialYokeijo step) const;
  void setTutorialYokeijo(ETutorialYokeijo step, bool done);
  bool getTutorialShop(ETutorialShop step) const;
  void setTutorialShop(ETutorialShop step, bool done);
  bool getTutorialBoil(ETutorialBoil step) const;
  void setTutorialBoil(ETutorialBoil step, bool done);
  bool getTutorialPot(ETutorialPot step) const;
  void setTutorialPot(ETutorialPot step, bool done);
  bool getTutorialEtc(ETutorialEtc step) const;
  void setTutorialEtc(ETutorialEtc step, bool done);

  std::string getExpansionFileName() const { return mExpansionFileName; }
  void setExpansionFileName(const std::string& name);

  // The two character lists, 112 records each, owned by the store.
  const std::vector<std::unique_ptr<SaveDataMubbo>>& getMubbo() const { return mMubbo; }
  const std::vector<std::unique_ptr<SaveDataMubbo>>& getMubboUra() const { return mMubboUra; }

  // Owned wallpapers and skins in purchase order; set appends (and marks dirty) unless already owned.
  const std::vector<EItemWall>& getGalleryWall() const { return mWalls; }
  bool getGalleryWall(EItemWall wall) const;
  void setGalleryWall(EItemWall wall);
  const std::vector<EItemSkin>& getGallerySkin() const { return mSkins; }
  bool getGallerySkin(EItemSkin skin) const;
  void setGallerySkin(EItemSkin skin);

  SaveDataBoilPot* getBoilPot() { return &mBoilPot; }
  const SaveDataBoilPot* getBoilPot() const { return &mBoilPot; }
  const std::vector<std::unique_ptr<SaveDataBoilEgg>>& getBoilEgg() const { return mBoilEggs; }
  // A new egg owned by the store, or null when the pot already holds power + 5 eggs.
  SaveDataBoilEgg* addBoilEgg();
  // Removes and destroys the egg; one not in the list is ignored.
  void delBoilEgg(SaveDataBoilEgg* egg);

  const std::vector<std::unique_ptr<SaveDataYokeijo>>& getYokeijo() const { return mYokeijo; }
  // A new floor owned by the store (the caller sets its feed or calls init()), or null with 10 floors.
  SaveDataYokeijo* addYoKeijo();
  // Removes and destroys the floor with its chickens and eggs; one not in the list is ignored.
  void delYoKeijo(SaveDataYokeijo* floor);

  SaveDataQuest* getQuest() { return &mQuest; }
  const SaveDataQuest* getQuest() const { return &mQuest; }
  SaveDataTheater* getTheater() { return &mTheater; }
  const SaveDataTheater* getTheater() const { return &mTheater; }

  // News paths and daily messages downloaded from the server; not saved except the read paths.
  // Sets the read flag of a known path (dirty only on change); unknown paths are ignored.
  void setInfo(const std::string& path, bool read);
  // Keeps exactly the given paths, each read only if it was read before; marks dirty.
  void downloadSetInfo(const std::vector<std::string>& paths);
  // Today's messages (local weekday, 0 = Sunday).
  const std::vector<std::string>& getDaily() const;
  bool chkDaily() const;
  void clrDaily();
  // Replaces the daily messages with those of a weekly-messages file.
  void downloadSetDaily(const std::string& text);
  // The pieces of text between separators, plus the (maybe empty) piece after the last.
  static std::vector<std::string> split(const std::string& text, char separator);

  // Save keys of values; empty for values outside their range.
  static std::string getStringToFood(EYokeijoFood food);
  static std::string getStringToTutorialYokeijo(ETutorialYokeijo step);
  static std::string getStringToTutorialShop(ETutorialShop step);
  static std::string getStringToTutorialBoil(ETutorialBoil step);
  static std::string getStringToTutorialPot(ETutorialPot step);
  static std::string getStringToTutorialEtc(ETutorialEtc step);

  // The save document: updated from the fields and handed to the storage (false when that failed).
  bool updateXmlData();
  // Writes every field under "root"; nothing without a document or a "root".
  void setDataToXml();
  // Applies the document to the store; false without a document or "root".
  bool setXmlToData();
  IFtinyxml& getXml() { return mXml; }

  std::map<std::string, bool> infoList;
  bool infoEnabled = false;
  std::array<std::vector<std::string>, kDays> dailyList;

 private:
  SaveData();
  ~SaveData();
  SaveData(const SaveData&) = delete;
  SaveData& operator=(const SaveData&) = delete;

  // The document mapping empties the lists it reads.
  friend class SaveDataDocument;

  int mTwitterNum = 0;
  int mLINENum = 0;
  int mCoin = 0;
  int mMoney = 0;
  int mTapjoyMoney = 0;
  int mFood[EYokeijoFood_Max] = {};
  bool mPot[EItem_Pot_Max] = {};
  bool mUraPot[EItem_UraPot_Max] = {};
  int mEgg[EItem_Tamago_Max] = {};
  int mSalt[EItem_Sio_Max] = {};
  int mKaramukiNum = 0;
  bool mBGMFlg = false;
  bool mSEFlg = false;
  int mBGM = 0;
  bool mYokeijoNotice = false;
  int mMiniGameHiScore = 0;
  int mMiniGameCunt = 0;
  int mMiniGameHeart = 0;
  time64 mMiniGameLastTime = 0;
  time64 mFirstLoginDate = 0;
  int mCumulativeTotalLoginDates = 0;
  time64 mLoginDates = 0;
  bool mLoginBonus = false;
  bool mLoginBonusPop = false;
  int mHarvestNumber = 0;
  bool mTutorialYokeijo[ETutorialYokeijo_Max] = {};
  bool mTutorialShop[ETutorialShop_Max] = {};
  bool mTutorialBoil[ETutorialBoil_Max] = {};
  bool mTutorialPot[ETutorialPot_Max] = {};
  bool mTutorialEtc[ETutorialEtc_Max] = {};
  bool mRead[ERead_Max] = {};
  std::vector<std::unique_ptr<SaveDataMubbo>> mMubbo;
  std::vector<std::unique_ptr<SaveDataMubbo>> mMubboUra;
  std::vector<EItemWall> mWalls;
  std::vector<EItemSkin> mSkins;
  SaveDataBoilPot mBoilPot;
  std::vector<std::unique_ptr<SaveDataBoilEgg>> mBoilEggs;
  std::vector<std::unique_ptr<SaveDataYokeijo>> mYokeijo;
  SaveDataQuest mQuest;
  SaveDataTheater mTheater;
  std::string mAppVersion;
  int mReviewNum = 0;
  int mSoftBonusMiss = 0;
  bool mIsGetNewMubbo = false;
  bool mIsGetNewUraMubbo = false;
  bool mIsAchieveQuest = false;
  bool mIsGetNewTheater = false;
  std::string mExpansionFileName;
  bool mDirty = false;
  bool mLoadFailed = false;
  bool mStoredTextMissing = false;  // the last Load() found no stored text at all
  IFtinyxml mXml;
  SaveDataDocument mDocument;
};
