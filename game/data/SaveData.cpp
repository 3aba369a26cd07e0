#include "game/data/SaveData.h"

#include <tinyxml2.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/base/Log.h"
#include "game/data/DailyMessageParser.h"
#include "game/data/SaveKeys.h"
#include "game/platform/SaveDataIF.h"

using tinyxml2::XMLElement;

namespace {

const char* const kTag = "SaveData";
const char* const kDefaultAppVersion = "0.0.0";
const char* const kDefaultExpansionFileName = "main.0.com.vantrel.brindo2.obb";

SaveData* sInstance = nullptr;
std::mutex sMutexSaveData;

int clampToInt(std::int64_t v, std::int64_t lo, std::int64_t hi) {
  return static_cast<int>(std::clamp(v, lo, hi));
}
// current + n, at most cap (and not below the int range).
int added(int current, int n, int cap) {
  return clampToInt(std::int64_t{current} + n, INT_MIN, cap);
}
// current - n, at least 0 (and not above the int range).
int removed(int current, int n) {
  return clampToInt(std::int64_t{current} - n, 0, INT_MAX);
}

template <typename E>
bool inRange(E value, int count) {
  return value >= 0 && value < count;
}

// Scalars directly under "root": written in the given section of the document, always read back through
// their setters with the given default.
enum class ScalarType { Int, Long, Bool };
struct Scalar {
  const char* key;
  ScalarType type;
  int section;
  std::int64_t (*get)(const SaveData&);
  void (*set)(SaveData&, std::int64_t);
  std::int64_t def;
};

#define SCALAR_INT(key, section, getter, setter)                                                 \
  {                                                                                              \
    key, ScalarType::Int, section, [](const SaveData& s) -> std::int64_t { return s.getter(); }, \
        [](SaveData& s, std::int64_t v) { s.setter(static_cast<int>(v)); }, 0                    \
  }
#define SCALAR_LONG(key, section, getter, setter)                                                 \
  {                                                                                               \
    key, ScalarType::Long, section, [](const SaveData& s) -> std::int64_t { return s.getter(); }, \
        [](SaveData& s, std::int64_t v) { s.setter(v); }, 0                                       \
  }
#define SCALAR_BOOL(key, section, getter, setter, def)                                                    \
  {                                                                                                       \
    key, ScalarType::Bool, section, [](const SaveData& s) -> std::int64_t { return s.getter() ? 1 : 0; }, \
        [](SaveData& s, std::int64_t v) { s.setter(v != 0); }, def                                        \
  }

enum Section { kCounters = 1, kSettings = 7, kQuestFlags = 17, kBadges = 19 };

const Scalar kScalars[] = {
    SCALAR_INT("TwitterNum", kCounters, getTwitterNum, setTwitterNum),
    SCALAR_INT("LINENum", kCounters, getLINENum, setLINENum),
    SCALAR_INT("ReviewNum", kCounters, getReviewNum, setReviewNum),
    SCALAR_INT("Coin", kCounters, getCoin, setCoin),
    SCALAR_INT("Money", kCounters, getMoney, setMoney),
    SCALAR_INT("TapjoyMoney", kCounters, getTapjoyMoney, setTapjoyMoney),
    SCALAR_INT("KaramukiNum", kSettings, getKaramukiNum, setKaramukiNum),
    SCALAR_BOOL("BGMFlg", kSettings, getBGMFlg, setBGMFlg, 1),
    SCALAR_BOOL("SEFlg", kSettings, getSEFlg, setSEFlg, 1),
    SCALAR_INT("BGM", kSettings, getBGM, setBGM),
    SCALAR_BOOL("YokeijoNotice", kSettings, getYokeijoNotice, setYokeijoNotice, 0),
    SCALAR_INT("MiniGameHiScore", kSettings, getMiniGameHiScore, setMiniGameHiScore),
    SCALAR_INT("MiniGameCunt", kSettings, getMiniGameCunt, setMiniGameCunt),
    SCALAR_INT("MiniGameHeart", kSettings, getMiniGameHeart, setMiniGameHeart),
    SCALAR_LONG("MiniGameLastTime", kSettings, getMiniGameLastTime, setMiniGameLastTime),
    SCALAR_LONG("mFirstLoginDate", kSettings, getFirstLoginDate, setFirstLoginDate),
    SCALAR_INT("CumulativeTotalLoginDates", kSettings, getCumulativeTotalLoginDates,
               setCumulativeTotalLoginDates),
    SCALAR_LONG("LoginDates", kSettings, getLoginDates, setLoginDates),
    SCALAR_BOOL("LoginBonus", kSettings, getLoginBonus, setLoginBonus, 0),
    SCALAR_BOOL("LoginBonusPop", kSettings, getLoginBonusPop, setLoginBonusPop, 0),
    SCALAR_INT("HarvestNumber", kSettings, getHarvestNumber, setHarvestNumber),
    {SaveKeys::kReview, ScalarType::Bool, kQuestFlags,
     [](const SaveData& s) -> std::int64_t { return s.getQuest()->getReview(); },
     [](SaveData& s, std::int64_t v) { s.getQuest()->setReview(v != 0); }, 0},
    {SaveKeys::kSns, ScalarType::Bool, kQuestFlags,
     [](const SaveData& s) -> std::int64_t { return s.getQuest()->getSns(); },
     [](SaveData& s, std::int64_t v) { s.getQuest()->setSns(v != 0); }, 0},
    SCALAR_INT("SoftBonusMiss", kBadges, getSoftBonusMissNum, setSoftBonusMissNum),
    SCALAR_BOOL("IsGetNewMubbo", kBadges, isGetNewMubbo, setIsGetNewMubbo, 0),
    SCALAR_BOOL("IsGetNewUraMubbo", kBadges, isGetNewUraMubbo, setIsGetNewUraMubbo, 0),
    SCALAR_BOOL("IsAchieveQuest", kBadges, isAchieveQuest, setIsAchieveQuest, 0),
    SCALAR_BOOL("IsGetNewTheater", kBadges, isGetNewTheater, setIsGetNewTheater, 0),
};

#undef SCALAR_INT
#undef SCALAR_LONG
#undef SCALAR_BOOL

// The four flag groups of the quest record.
struct QuestGroup {
  const char* key;
  bool (SaveDataQuest::*get)(EQuest) const;
  void (SaveDataQuest::*set)(EQuest, bool);
};
const QuestGroup kQuestGroups[] = {
    {SaveKeys::kQuest, &SaveDataQuest::getQuest, &SaveDataQuest::setQuest},
    {SaveKeys::kQuestUpData, &SaveDataQuest::getQuestUpdate, &SaveDataQuest::setQuestUpdate},
    {SaveKeys::kQuestAppear, &SaveDataQuest::getQuestAppear, &SaveDataQuest::setQuestAppear},
    {SaveKeys::kQuestServer, &SaveDataQuest::getQuestServer, &SaveDataQuest::setQuestServer},
};

struct TheaterGroup {
  const char* key;
  bool (SaveDataTheater::*get)(ETheater) const;
  void (SaveDataTheater::*set)(ETheater, bool);
};
const TheaterGroup kTheaterGroups[] = {
    {SaveKeys::kTheater, &SaveDataTheater::getTheater, &SaveDataTheater::setTheater},
    {SaveKeys::kTheaterUpData, &SaveDataTheater::getTheaterUpdate, &SaveDataTheater::setTheaterUpdate},
    {SaveKeys::kTheaterAppear, &SaveDataTheater::getTheaterAppear, &SaveDataTheater::setTheaterAppear},
};

// Removes every child called name and appends a fresh, empty one.
XMLElement* freshList(XMLElement* root, const char* name) {
  while (XMLElement* old = root->FirstChildElement(name)) root->DeleteChild(old);
  return root->InsertNewChildElement(name);
}

std::string formatKey(const char* format, int n) {
  char key[24];
  std::snprintf(key, sizeof key, format, n);
  return key;
}

void writeMubboList(XMLElement* list, const std::vector<std::unique_ptr<SaveDataMubbo>>& records) {
  for (size_t i = 0; i < records.size(); ++i) {
    XMLElement* ary = IFtinyxml::getNameXmlTagAryInit(list, static_cast<int>(i));
    IFtinyxml::setValueXmlTag(ary, SaveKeys::kMubboNum, records[i]->getHoldrNum());
    for (ESaveDataMubbo flag : SaveKeys::kMubboFlgFileOrder) {
      IFtinyxml::setValueXmlTag(ary, SaveKeys::kMubboFlg[flag], records[i]->getFlg(flag));
    }
  }
}

void readMubboList(XMLElement* list, const std::vector<std::unique_ptr<SaveDataMubbo>>& records) {
  for (size_t i = 0; i < records.size(); ++i) {
    XMLElement* ary = IFtinyxml::getNameXmlTagAry(list, static_cast<int>(i));
    if (!ary) continue;
    records[i]->setHoldrNum(IFtinyxml::getValueXmlTag(ary, SaveKeys::kMubboNum, 0));
    for (int f = 0; f < ESaveDataMubbo_Max; ++f) {
      const ESaveDataMubbo flag = static_cast<ESaveDataMubbo>(f);
      records[i]->setFlg(flag, IFtinyxml::getValueXmlTag(ary, SaveKeys::kMubboFlg[flag], false));
    }
  }
}

}  // namespace

SaveData* SaveData::getInstance() {
  if (!sInstance) {
    // The pointer is set before Initialize() because the records mark the store dirty through it.
    sInstance = new SaveData();
    sInstance->Initialize();
  }
  return sInstance;
}

void SaveData::Destroy() {
  SaveData* instance = sInstance;
  sInstance = nullptr;
  delete instance;
}

SaveData::SaveData() = default;
SaveData::~SaveData() = default;

void SaveData::Initialize() {
  DataClear();
  if (!PlatformIF::SaveDataIF::existSaveData()) return;
  if (Load()) return;
  if (mStoredTextMissing) {
    engine::log(kTag, "the stored save is empty; starting a new game");
    return;
  }
  mLoadFailed = true;
  engine::log(kTag, "the stored save could not be loaded; this run will not save");
}

bool SaveData::Load() {
  std::lock_guard<std::mutex> lock(sMutexSaveData);
  mStoredTextMissing = false;
  if (!mXml.readXMLFile(&mStoredTextMissing)) return false;
  if (!setXmlToData()) {
    engine::log(kTag, "the stored save has no \"%s\" element", SaveKeys::kRoot);
    return false;
  }
  // Saves update this document in place; one that would print unreadable is replaced by a clean one.
  if (!mXml.printsParseable()) {
    engine::log(kTag, "the stored save is damaged; the next save writes a clean document");
    mXml.makeXMLData();
  }
  return true;
}

bool SaveData::Save() {
  std::lock_guard<std::mutex> lock(sMutexSaveData);
  if (mLoadFailed) return false;
  return updateXmlData();
}

void SaveData::SaveDataDoIfFlag() {
  if (!mDirty) return;
  if (mLoadFailed || Save()) mDirty = false;
}

void SaveData::DataClear() {
  setTwitterNum(0);
  setLINENum(0);
  setCoin(3000);
  setMoney(0);
  setTapjoyMoney(0);
  for (int i = 0; i < EYokeijoFood_Max; ++i) setFoodNum(static_cast<EYokeijoFood>(i), 0);

  for (int i = 0; i < EItem_Pot_Max; ++i) setPot(static_cast<EItemPot>(i), i == 0);
  for (int i = 0; i < EItem_UraPot_Max; ++i) setUraPot(static_cast<EItemUraPot>(i), false);

  for (int i = 0; i < EItem_Tamago_Max; ++i) setEggNum(static_cast<EItemTamago>(i), i == 0 ? 1 : 0);
  for (int i = 0; i < EItem_Sio_Max; ++i) setSaltNum(static_cast<EItemSio>(i), 0);
  setKaramukiNum(0);

  setBGMFlg(true);
  setSEFlg(true);
  setBGM(0);
  setYokeijoNotice(false);
  setMiniGameHiScore(0);
  setMiniGameCunt(0);
  setMiniGameHeart(kMiniGameHeartMax);
  setMiniGameLastTime(0);
  setFirstLoginDate(0);
  setCumulativeTotalLoginDates(0);
  setLoginDates(0);
  setHarvestNumber(0);

  for (int i = 0; i < ETutorialYokeijo_Max; ++i) setTutorialYokeijo(static_cast<ETutorialYokeijo>(i), false);
  for (int i = 0; i < ETutorialShop_Max; ++i) setTutorialShop(static_cast<ETutorialShop>(i), false);
  for (int i = 0; i < ETutorialBoil_Max; ++i) setTutorialBoil(static_cast<ETutorialBoil>(i), false);
  for (int i = 0; i < ETutorialPot_Max; ++i) setTutorialPot(static_cast<ETutorialPot>(i), false);
  for (int i = 0; i < ETutorialEtc_Max; ++i) setTutorialEtc(static_cast<ETutorialEtc>(i), false);
  for (int i = 0; i < ERead_Max; ++i) setFlg(static_cast<EReadKind>(i), false);

  mWalls.clear();
  mSkins.clear();
  setGallerySkin(static_cast<EItemSkin>(0));

  mMubbo.clear();
  mMubboUra.clear();
  for (int i = 0; i < EItemMubbo_Max; ++i) {
    mMubbo.push_back(std::make_unique<SaveDataMubbo>());
    mMubboUra.push_back(std::make_unique<SaveDataMubbo>());
  }

  mBoilPot.setPot(EItem_Pot_00);
  mBoilPot.setSkinKind(static_cast<EItemSkin>(0));
  for (int i = 0; i < EItemSioEffectPot_Max; ++i) {
    mBoilPot.setSaltEffect(static_cast<EItemSioEffectPot>(i), false);
    mBoilPot.setInTimeSaltEffect(static_cast<EItemSioEffectPot>(i), 0);
  }
  mBoilPot.setPower(static_cast<ESaveDataPower>(0));
  mBoilEggs.clear();

  mYokeijo.clear();
  addYoKeijo()->init();

  for (int i = 0; i < EQuest_Max; ++i) {
    const EQuest q = static_cast<EQuest>(i);
    mQuest.setQuest(q, false);
    mQuest.setQuestUpdate(q, false);
    mQuest.setQuestAppear(q, false);
    mQuest.setQuestServer(q, !(q >= EQuest_Wall_Sns && q <= EQuest_InfoDialog));
  }
  mQuest.setReview(false);
  mQuest.setSns(false);

  for (int i = 0; i < ETheater_Max; ++i) {
    const ETheater t = static_cast<ETheater>(i);
    mTheater.setTheater(t, false);
    mTheater.setTheaterUpdate(t, true);
    mTheater.setTheaterAppear(t, true);
  }

  infoList.clear();
  SaveSetFlag();
}

void SaveData::DbgDataClear() {
  DataClear();
  Save();
}

// ---- counters and currencies

void SaveData::setTwitterNum(int n) {
  mTwitterNum = n;
  SaveSetFlag();
}
void SaveData::addTwitterNum(int n) {
  setTwitterNum(added(mTwitterNum, n, kShareMax));
}
void SaveData::setLINENum(int n) {
  mLINENum = n;
  SaveSetFlag();
}
void SaveData::addLINENum(int n) {
  setLINENum(added(mLINENum, n, kShareMax));
}
void SaveData::setReviewNum(int n) {
  mReviewNum = n;
  SaveSetFlag();
}
void SaveData::addReviewNum(int n) {
  setReviewNum(added(mReviewNum, n, kShareMax));
}
void SaveData::setCoin(int n) {
  mCoin = n;
  SaveSetFlag();
}
void SaveData::addCoin(int n) {
  setCoin(added(mCoin, n, kCoinMax));
}
void SaveData::delCoin(int n) {
  setCoin(removed(mCoin, n));
}
void SaveData::setMoney(int n) {
  mMoney = n;
  SaveSetFlag();
}
void SaveData::addMoney(int n) {
  setMoney(added(mMoney, n, kMoneyMax));
}
void SaveData::delMoney(int n) {
  setMoney(removed(mMoney, n));
}
void SaveData::setTapjoyMoney(int n) {
  mTapjoyMoney = n;
  SaveSetFlag();
}
void SaveData::addTapjoyMoney(int n) {
  setTapjoyMoney(added(mTapjoyMoney, n, kMoneyMax));
}

int SaveData::getFoodNum(EYokeijoFood food) const {
  return inRange(food, EYokeijoFood_Max) ? mFood[food] : 0;
}
void SaveData::setFoodNum(EYokeijoFood food, int n) {
  if (!inRange(food, EYokeijoFood_Max) || mFood[food] == n) return;
  mFood[food] = n;
  SaveSetFlag();
}
void SaveData::addFoodNum(EYokeijoFood food, int n) {
  if (inRange(food, EYokeijoFood_Max)) setFoodNum(food, added(mFood[food], n, kStockMax));
}
void SaveData::delFoodNum(EYokeijoFood food, int n) {
  if (inRange(food, EYokeijoFood_Max)) setFoodNum(food, removed(mFood[food], n));
}

bool SaveData::getPot(EItemPot pot) const {
  return inRange(pot, EItem_Pot_Max) && mPot[pot];
}
void SaveData::setPot(EItemPot pot, bool owned) {
  if (!inRange(pot, EItem_Pot_Max)) return;
  mPot[pot] = owned;
  SaveSetFlag();
}
bool SaveData::getUraPot(EItemUraPot pot) const {
  return inRange(pot, EItem_UraPot_Max) && mUraPot[pot];
}
void SaveData::setUraPot(EItemUraPot pot, bool owned) {
  if (!inRange(pot, EItem_UraPot_Max)) return;
  mUraPot[pot] = owned;
  SaveSetFlag();
}

int SaveData::getEggNum(EItemTamago kind) const {
  return inRange(kind, EItem_Tamago_Max) ? mEgg[kind] : 0;
}
void SaveData::setEggNum(EItemTamago kind, int n) {
  if (!inRange(kind, EItem_Tamago_Max)) return;
  mEgg[kind] = n;
  SaveSetFlag();
}
void SaveData::addEggNum(EItemTamago kind, int n) {
  if (inRange(kind, EItem_Tamago_Max)) setEggNum(kind, added(mEgg[kind], n, kStockMax));
}
void SaveData::delEggNum(EItemTamago kind, int n) {
  if (inRange(kind, EItem_Tamago_Max)) setEggNum(kind, removed(mEgg[kind], n));
}

int SaveData::getSaltNum(EItemSio kind) const {
  return inRange(kind, EItem_Sio_Max) ? mSalt[kind] : 0;
}
void SaveData::setSaltNum(EItemSio kind, int n) {
  if (!inRange(kind, EItem_Sio_Max)) return;
  mSalt[kind] = n;
  SaveSetFlag();
}
void SaveData::addSaltNum(EItemSio kind, int n) {
  if (inRange(kind, EItem_Sio_Max)) setSaltNum(kind, added(mSalt[kind], n, kStockMax));
}
void SaveData::delSaltNum(EItemSio kind, int n) {
  if (inRange(kind, EItem_Sio_Max)) setSaltNum(kind, removed(mSalt[kind], n));
}

void SaveData::setKaramukiNum(int n) {
  mKaramukiNum = n;
  SaveSetFlag();
}
void SaveData::addKaramukiNum(int n) {
  setKaramukiNum(added(mKaramukiNum, n, kKaramukiMax));
}
void SaveData::delKaramukiNum(int n) {
  setKaramukiNum(removed(mKaramukiNum, n));
}

void SaveData::setAppVersion(const std::string& version) {
  mAppVersion = version;
  SaveSetFlag();
}
void SaveData::setSoftBonusMissNum(int n) {
  mSoftBonusMiss = n;
  SaveSetFlag();
}
void SaveData::addSoftBonusMissNum(int n) {
  setSoftBonusMissNum(added(mSoftBonusMiss, n, INT_MAX));
}

namespace {
// Stores value when it differs from field (after the clamp to max, if any); true when it changed.
template <typename T>
bool storeOnChange(T& field, T value) {
  if (field == value) return false;
  field = value;
  return true;
}
}  // namespace

void SaveData::setIsGetNewMubbo(bool on) {
  if (storeOnChange(mIsGetNewMubbo, on)) SaveSetFlag();
}
void SaveData::setIsGetNewUraMubbo(bool on) {
  if (storeOnChange(mIsGetNewUraMubbo, on)) SaveSetFlag();
}
void SaveData::setIsAchieveQuest(bool on) {
  if (storeOnChange(mIsAchieveQuest, on)) SaveSetFlag();
}
void SaveData::setIsGetNewTheater(bool on) {
  if (storeOnChange(mIsGetNewTheater, on)) SaveSetFlag();
}
void SaveData::setBGMFlg(bool on) {
  if (storeOnChange(mBGMFlg, on)) SaveSetFlag();
}
void SaveData::setSEFlg(bool on) {
  if (storeOnChange(mSEFlg, on)) SaveSetFlag();
}
void SaveData::setBGM(int bgm) {
  if (storeOnChange(mBGM, bgm)) SaveSetFlag();
}
void SaveData::setYokeijoNotice(bool on) {
  if (storeOnChange(mYokeijoNotice, on)) SaveSetFlag();
}

// The capped on-change setters compare the value as given, then store it clamped.
void SaveData::setMiniGameHiScore(int score) {
  if (score == mMiniGameHiScore) return;
  mMiniGameHiScore = std::min(score, kMiniGameHiScoreMax);
  SaveSetFlag();
}
void SaveData::setMiniGameCunt(int n) {
  if (n == mMiniGameCunt) return;
  mMiniGameCunt = std::min(n, kCountMax);
  SaveSetFlag();
}
void SaveData::addMiniGameCunt(int n) {
  setMiniGameCunt(added(mMiniGameCunt, n, kCountMax));
}
void SaveData::setMiniGameHeart(int n) {
  if (n == mMiniGameHeart) return;
  mMiniGameHeart = std::min(n, kMiniGameHeartMax);
  SaveSetFlag();
}
void SaveData::addMiniGameHeart(int n) {
  setMiniGameHeart(added(mMiniGameHeart, n, kMiniGameHeartMax));
}
void SaveData::delMiniGameHeart(int n) {
  setMiniGameHeart(removed(mMiniGameHeart, n));
}
void SaveData::setMiniGameLastTime(time64 t) {
  if (storeOnChange(mMiniGameLastTime, t)) SaveSetFlag();
}
void SaveData::setFirstLoginDate(time64 t) {
  if (storeOnChange(mFirstLoginDate, t)) SaveSetFlag();
}
void SaveData::setCumulativeTotalLoginDates(int n) {
  if (n == mCumulativeTotalLoginDates) return;
  mCumulativeTotalLoginDates = std::min(n, kCountMax);
  SaveSetFlag();
}
void SaveData::addCumulativeTotalLoginDates(int n) {
  setCumulativeTotalLoginDates(added(mCumulativeTotalLoginDates, n, kCountMax));
}
void SaveData::setLoginDates(time64 date) {
  if (storeOnChange(mLoginDates, date)) SaveSetFlag();
}
void SaveData::setLoginBonus(bool on) {
  if (storeOnChange(mLoginBonus, on)) SaveSetFlag();
}
void SaveData::setLoginBonusPop(bool on) {
  if (storeOnChange(mLoginBonusPop, on)) SaveSetFlag();
}
void SaveData::setHarvestNumber(int n) {
  if (n == mHarvestNumber) return;
  mHarvestNumber = std::min(n, kCountMax);
  SaveSetFlag();
}
void SaveData::addHarvestNumber(int n) {
  setHarvestNumber(added(mHarvestNumber, n, kCountMax));
}

bool SaveData::getFlg(EReadKind kind) const {
  return inRange(kind, ERead_Max) && mRead[kind];
}
void SaveData::setFlg(EReadKind kind, bool on) {
  if (!inRange(kind, ERead_Max)) return;
  mRead[kind] = on;
  SaveSetFlag();
}

#define TUTORIAL_ACCESSORS(Name, Enum, field)              \
  bool SaveData::getTutorial##Name(Enum step) const {      \
    return inRange(step, Enum##_Max) && field[step];       \
  }                                                        \
  void SaveData::setTutorial##Name(Enum step, bool done) { \
    if (!inRange(step, Enum##_Max)) return;                \
    field[step] = done;                                    \
    SaveSetFlag();                                         \
  }
TUTORIAL_ACCESSORS(Yokeijo, ETutorialYokeijo, mTutorialYokeijo)
TUTORIAL_ACCESSORS(Shop, ETutorialShop, mTutorialShop)
TUTORIAL_ACCESSORS(Boil, ETutorialBoil, mTutorialBoil)
TUTORIAL_ACCESSORS(Pot, ETutorialPot, mTutorialPot)
TUTORIAL_ACCESSORS(Etc, ETutorialEtc, mTutorialEtc)
#undef TUTORIAL_ACCESSORS

void SaveData::setExpansionFileName(const std::string& name) {
  if (storeOnChange(mExpansionFileName, name)) SaveSetFlag();
}

// ---- lists and records

bool SaveData::getGalleryWall(EItemWall wall) const {
  return std::find(mWalls.begin(), mWalls.end(), wall) != mWalls.end();
}
void SaveData::setGalleryWall(EItemWall wall) {
  if (!inRange(wall, EItemWall_Max) || getGalleryWall(wall)) return;
  mWalls.push_back(wall);
  SaveSetFlag();
}
bool SaveData::getGallerySkin(EItemSkin skin) const {
  return std::find(mSkins.begin(), mSkins.end(), skin) != mSkins.end();
}
void SaveData::setGallerySkin(EItemSkin skin) {
  if (!inRange(skin, EItemSkin_Max) || getGallerySkin(skin)) return;
  mSkins.push_back(skin);
  SaveSetFlag();
}

SaveDataBoilEgg* SaveData::addBoilEgg() {
  if (static_cast<int>(mBoilEggs.size()) >= mBoilPot.getPowerEggNum()) return nullptr;
  mBoilEggs.push_back(std::make_unique<SaveDataBoilEgg>());
  SaveSetFlag();
  return mBoilEggs.back().get();
}

void SaveData::delBoilEgg(SaveDataBoilEgg* egg) {
  auto it = std::find_if(mBoilEggs.begin(), mBoilEggs.end(), [egg](const auto& p) { return p.get() == egg; });
  if (it == mBoilEggs.end()) return;
  mBoilEggs.erase(it);
  SaveSetFlag();
}

SaveDataYokeijo* SaveData::addYoKeijo() {
  if (static_cast<int>(mYokeijo.size()) >= kMaxFloors) return nullptr;
  mYokeijo.push_back(std::make_unique<SaveDataYokeijo>());
  SaveSetFlag();
  return mYokeijo.back().get();
}

void SaveData::delYoKeijo(SaveDataYokeijo* floor) {
  auto it =
      std::find_if(mYokeijo.begin(), mYokeijo.end(), [floor](const auto& p) { return p.get() == floor; });
  if (it == mYokeijo.end()) return;
  mYokeijo.erase(it);
  SaveSetFlag();
}

// ---- news and daily messages

void SaveData::setInfo(const std::string& path, bool read) {
  auto it = infoList.find(path);
  if (it == infoList.end() || it->second == read) return;
  it->second = read;
  SaveSetFlag();
}

void SaveData::downloadSetInfo(const std::vector<std::string>& paths) {
  std::map<std::string, bool> next;
  for (const std::string& path : paths) {
    auto old = infoList.find(path);
    next[path] = old != infoList.end() && old->second;
  }
  infoList.swap(next);
  SaveSetFlag();
}

const std::vector<std::string>& SaveData::getDaily() const {
  const int weekday = Clock::localTime(Clock::now()).tm_wday;
  return dailyList[static_cast<size_t>(std::clamp(weekday, 0, kDays - 1))];
}

bool SaveData::chkDaily() const {
  return std::any_of(dailyList.begin(), dailyList.end(), [](const auto& day) { return !day.empty(); });
}

void SaveData::clrDaily() {
  for (auto& day : dailyList) day.clear();
}

void SaveData::downloadSetDaily(const std::string& text) {
  clrDaily();
  dailyList = DailyMessageParser::parse(text);
}

std::vector<std::string> SaveData::split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t pos; (pos = text.find(separator, start)) != std::string::npos; start = pos + 1) {
    pieces.push_back(text.substr(start, pos - start));
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

// ---- save keys

namespace {
template <typename E, size_t N>
std::string keyOf(const char* const (&keys)[N], E value) {
  return value >= 0 && static_cast<size_t>(value) < N ? keys[value] : "";
}
}  // namespace

std::string SaveData::getStringToFood(EYokeijoFood food) {
  return keyOf(SaveKeys::kFood, food);
}
std::string SaveData::getStringToTutorialYokeijo(ETutorialYokeijo step) {
  return keyOf(SaveKeys::kTutorialYokeijo, step);
}
std::string SaveData::getStringToTutorialShop(ETutorialShop step) {
  return keyOf(SaveKeys::kTutorialShop, step);
}
std::string SaveData::getStringToTutorialBoil(ETutorialBoil step) {
  return keyOf(SaveKeys::kTutorialBoil, step);
}
std::string SaveData::getStringToTutorialPot(ETutorialPot step) {
  return keyOf(SaveKeys::kTutorialPot, step);
}
std::string SaveData::getStringToTutorialEtc(ETutorialEtc step) {
  return keyOf(SaveKeys::kTutorialEtc, step);
}

// ---- the save document

bool SaveData::updateXmlData() {
  if (!mXml.getXMLFile() && !mXml.makeXMLData()) return false;
  setDataToXml();
  return mXml.writeXMLFile();
}

void SaveData::writeScalars(XMLElement* root, int section) {
  for (const Scalar& s : kScalars) {
    if (s.section != section) continue;
    const std::int64_t v = s.get(*this);
    switch (s.type) {
      case ScalarType::Int:
        IFtinyxml::setValueXmlTag(root, s.key, static_cast<int>(v));
        break;
      case ScalarType::Long:
        IFtinyxml::setValueXmlTag(root, s.key, static_cast<time64>(v));
        break;
      case ScalarType::Bool:
        IFtinyxml::setValueXmlTag(root, s.key, v != 0);
        break;
    }
  }
}

void SaveData::readScalars(XMLElement* root) {
  for (const Scalar& s : kScalars) {
    switch (s.type) {
      case ScalarType::Int:
        s.set(*this, IFtinyxml::getValueXmlTag(root, s.key, static_cast<int>(s.def)));
        break;
      case ScalarType::Long:
        s.set(*this, IFtinyxml::getValueXmlTag(root, s.key, static_cast<time64>(s.def)));
        break;
      case ScalarType::Bool:
        s.set(*this, IFtinyxml::getValueXmlTag(root, s.key, s.def != 0));
        break;
    }
  }
  for (int i = 0; i < EYokeijoFood_Max; ++i) {
    setFoodNum(static_cast<EYokeijoFood>(i), IFtinyxml::getValueXmlTag(root, SaveKeys::kFood[i], 0));
  }
  setAppVersion(IFtinyxml::getValueXmlTag(root, SaveKeys::kAppVersion, kDefaultAppVersion));
  setExpansionFileName(
      IFtinyxml::getValueXmlTag(root, SaveKeys::kExpansionFileName, kDefaultExpansionFileName));
}

void SaveData::setDataToXml() {
  tinyxml2::XMLDocument* doc = mXml.getXMLFile();
  XMLElement* root = doc ? doc->FirstChildElement(SaveKeys::kRoot) : nullptr;
  if (!root) return;

  writeScalars(root, kCounters);
  for (int i = 0; i < EYokeijoFood_Max; ++i) IFtinyxml::setValueXmlTag(root, SaveKeys::kFood[i], mFood[i]);

  XMLElement* pot = IFtinyxml::getNameXmlTag(root, SaveKeys::kPot);
  for (int i = 0; i < SaveKeys::kSavedPots; ++i)
    IFtinyxml::setValueXmlTag(pot, SaveKeys::kPotSlot[i], mPot[i]);
  XMLElement* uraPot = IFtinyxml::getNameXmlTag(root, SaveKeys::kUraPot);
  for (int i = 0; i < SaveKeys::kSavedUraPots; ++i) {
    IFtinyxml::setValueXmlTag(uraPot, SaveKeys::kUraPotSlot[i], mUraPot[i]);
  }
  XMLElement* tamago = IFtinyxml::getNameXmlTag(root, SaveKeys::kTamago);
  for (int i = 0; i < EItem_Tamago_Max; ++i)
    IFtinyxml::setValueXmlTag(tamago, SaveKeys::kTamagoKind[i], mEgg[i]);
  XMLElement* sio = IFtinyxml::getNameXmlTag(root, SaveKeys::kSio);
  for (EItemSio kind : SaveKeys::kSioFileOrder)
    IFtinyxml::setValueXmlTag(sio, SaveKeys::kSioKind[kind], mSalt[kind]);

  writeScalars(root, kSettings);

  XMLElement* flg = IFtinyxml::getNameXmlTag(root, SaveKeys::kFlg);
  for (int i = 0; i < ETutorialYokeijo_Max; ++i) {
    IFtinyxml::setValueXmlTag(flg, SaveKeys::kTutorialYokeijo[i], mTutorialYokeijo[i]);
  }
  for (int i = 0; i < ETutorialShop_Max; ++i)
    IFtinyxml::setValueXmlTag(flg, SaveKeys::kTutorialShop[i], mTutorialShop[i]);
  for (int i = 0; i < ETutorialBoil_Max; ++i)
    IFtinyxml::setValueXmlTag(flg, SaveKeys::kTutorialBoil[i], mTutorialBoil[i]);
  for (int i = 0; i < ETutorialPot_Max; ++i)
    IFtinyxml::setValueXmlTag(flg, SaveKeys::kTutorialPot[i], mTutorialPot[i]);
  for (int i = 0; i < ETutorialEtc_Max; ++i)
    IFtinyxml::setValueXmlTag(flg, SaveKeys::kTutorialEtc[i], mTutorialEtc[i]);
  for (int i = 0; i < ERead_Max; ++i) IFtinyxml::setValueXmlTag(flg, SaveKeys::kRead[i], mRead[i]);

  XMLElement* wall = freshList(root, SaveKeys::kWall);
  for (size_t i = 0; i < mWalls.size(); ++i) {
    IFtinyxml::setValueXmlTag(wall, formatKey(SaveKeys::kWallFormat, static_cast<int>(i)).c_str(),
                              static_cast<int>(mWalls[i]));
  }
  XMLElement* skin = freshList(root, SaveKeys::kSkin);
  for (size_t i = 0; i < mSkins.size(); ++i) {
    IFtinyxml::setValueXmlTag(skin, formatKey(SaveKeys::kSkinFormat, static_cast<int>(i)).c_str(),
                              static_cast<int>(mSkins[i]));
  }

  writeMubboList(IFtinyxml::getNameXmlTag(root, SaveKeys::kMubbo), mMubbo);
  writeMubboList(IFtinyxml::getNameXmlTag(root, SaveKeys::kUraMubbo), mMubboUra);

  XMLElement* boil = IFtinyxml::getNameXmlTag(root, SaveKeys::kBoil);
  IFtinyxml::setValueXmlTag(boil, SaveKeys::kBoilPot, mBoilPot.getPot());
  IFtinyxml::setValueXmlTag(boil, SaveKeys::kBoilSkin, mBoilPot.getSkinKind());
  for (int i = 0; i < EItemSioEffectPot_Max; ++i) {
    IFtinyxml::setValueXmlTag(boil, SaveKeys::kPotSalt[i],
                              mBoilPot.getSaltEffect(static_cast<EItemSioEffectPot>(i)));
  }
  for (int i = 0; i < EItemSioEffectPot_Max; ++i) {
    IFtinyxml::setValueXmlTag(boil, SaveKeys::kPotSaltTime[i],
                              mBoilPot.getInTimeSaltEffect(static_cast<EItemSioEffectPot>(i)));
  }
  IFtinyxml::setValueXmlTag(boil, SaveKeys::kBoilPow, mBoilPot.getPower());

  XMLElement* eggs = freshList(root, SaveKeys::kBoilEgg);
  for (size_t i = 0; i < mBoilEggs.size(); ++i) {
    const SaveDataBoilEgg& egg = *mBoilEggs[i];
    XMLElement* ary = IFtinyxml::getNameXmlTagAryInit(eggs, static_cast<int>(i));
    IFtinyxml::setValueXmlTag(ary, SaveKeys::kEggKind, egg.getKind());
    IFtinyxml::setValueXmlTag(ary, SaveKeys::kEggStatus, egg.getStatus());
    IFtinyxml::setValueXmlTag(ary, SaveKeys::kEggMubbo, egg.getMubbo());
    for (EItemSioEffectEgg effect : SaveKeys::kEggSaltFileOrder) {
      IFtinyxml::setValueXmlTag(ary, SaveKeys::kEggSalt[effect], egg.getSaltEffect(effect) ? 1 : 0);
    }
    IFtinyxml::setValueXmlTag(ary, SaveKeys::kEggInTime, egg.getInTime());
    IFtinyxml::setValueXmlTag(ary, SaveKeys::kEggNewTime, egg.getNewTime());
  }

  XMLElement* floors = freshList(root, SaveKeys::kYokeijo);
  for (size_t n = 0; n < mYokeijo.size(); ++n) {
    const SaveDataYokeijo& floor = *mYokeijo[n];
    XMLElement* ary = IFtinyxml::getNameXmlTagAryInit(floors, static_cast<int>(n));
    IFtinyxml::setValueXmlTag(ary, SaveKeys::kFloorFood, floor.getFood());
    IFtinyxml::setValueXmlTag(ary, SaveKeys::kFloorFoodTime, floor.getFoodTime());
    XMLElement* chickens = IFtinyxml::getNameXmlTag(ary, SaveKeys::kFloorNiwatori);
    for (size_t i = 0; i < floor.getNiwatori().size(); ++i) {
      const SaveDataNiwatori& chicken = *floor.getNiwatori()[i];
      XMLElement* c = IFtinyxml::getNameXmlTagAryInit(chickens, static_cast<int>(i));
      IFtinyxml::setValueXmlTag(c, SaveKeys::kNiwatoriType, chicken.getType());
      IFtinyxml::setValueXmlTag(c, SaveKeys::kNiwatoriAge, chicken.getAge());
      for (int a = 0; a < ENiwatoriAge_Max; ++a) {
        IFtinyxml::setValueXmlTag(c, SaveKeys::kNiwatoriAgeTime[a],
                                  chicken.getAgeThreshold(static_cast<ENiwatoriAge>(a)));
      }
    }
    XMLElement* laid = IFtinyxml::getNameXmlTag(ary, SaveKeys::kFloorEgg);
    for (size_t i = 0; i < floor.getNiwatoriEgg().size(); ++i) {
      const SaveDataNiwatoriEgg& egg = *floor.getNiwatoriEgg()[i];
      XMLElement* e = IFtinyxml::getNameXmlTagAryInit(laid, static_cast<int>(i));
      IFtinyxml::setValueXmlTag(e, SaveKeys::kLaidEggType, egg.getTamago());
      IFtinyxml::setValueXmlTag(e, SaveKeys::kLaidEggAngle, egg.getAngle());
      IFtinyxml::setValueXmlTag(e, SaveKeys::kLaidEggWidth, egg.getWidth());
    }
    XMLElement* future = IFtinyxml::getNameXmlTag(ary, SaveKeys::kFloorFuture);
    const size_t kept = std::min(floor.getFuture().size(), static_cast<size_t>(SaveDataYokeijo::kMaxFuture));
    for (size_t i = 0; i < kept; ++i) {
      const SaveDataYokeijoFutureSpawning& lay = floor.getFuture()[i];
      XMLElement* f = IFtinyxml::getNameXmlTagAryInit(future, static_cast<int>(i));
      IFtinyxml::setValueXmlTag(f, SaveKeys::kFutureNiwatori, lay.niwatori);
      IFtinyxml::setValueXmlTag(f, SaveKeys::kFutureTime, lay.time);
      IFtinyxml::setValueXmlTag(f, SaveKeys::kFutureTamago, lay.tamago);
    }
  }

  for (const QuestGroup& g : kQuestGroups) {
    XMLElement* group = IFtinyxml::getNameXmlTag(root, g.key);
    for (int q = 0; q < EQuest_Max; ++q) {
      IFtinyxml::setValueXmlTag(group, SaveKeys::kQuestKey[q], (mQuest.*g.get)(static_cast<EQuest>(q)));
    }
  }
  writeScalars(root, kQuestFlags);
  for (const TheaterGroup& g : kTheaterGroups) {
    XMLElement* group = IFtinyxml::getNameXmlTag(root, g.key);
    for (int t = 0; t < ETheater_Max; ++t) {
      IFtinyxml::setValueXmlTag(group, SaveKeys::kTheaterKey[t], (mTheater.*g.get)(static_cast<ETheater>(t)));
    }
  }

  IFtinyxml::setValueXmlTag(root, SaveKeys::kAppVersion, mAppVersion);
  writeScalars(root, kBadges);

  XMLElement* info = freshList(root, SaveKeys::kInfo);
  int k = 0;
  for (const auto& entry : infoList) {
    if (!entry.second) continue;
    XMLElement* ary = info->InsertNewChildElement(formatKey(SaveKeys::kAryFormat, k++).c_str());
    IFtinyxml::setValueXmlTag(ary, SaveKeys::kInfoPath, entry.first);
  }

  IFtinyxml::setValueXmlTag(root, SaveKeys::kExpansionFileName, mExpansionFileName);
}

bool SaveData::setXmlToData() {
  tinyxml2::XMLDocument* doc = mXml.getXMLFile();
  XMLElement* root = doc ? doc->FirstChildElement(SaveKeys::kRoot) : nullptr;
  if (!root) return false;

  readScalars(root);

  if (XMLElement* pot = root->FirstChildElement(SaveKeys::kPot)) {
    for (int i = 0; i < SaveKeys::kSavedPots; ++i) {
      setPot(static_cast<EItemPot>(i), IFtinyxml::getValueXmlTag(pot, SaveKeys::kPotSlot[i], false));
    }
  }
  if (XMLElement* uraPot = root->FirstChildElement(SaveKeys::kUraPot)) {
    for (int i = 0; i < SaveKeys::kSavedUraPots; ++i) {
      setUraPot(static_cast<EItemUraPot>(i),
                IFtinyxml::getValueXmlTag(uraPot, SaveKeys::kUraPotSlot[i], false));
    }
  }
  if (XMLElement* tamago = root->FirstChildElement(SaveKeys::kTamago)) {
    for (int i = 0; i < EItem_Tamago_Max; ++i) {
      setEggNum(static_cast<EItemTamago>(i), IFtinyxml::getValueXmlTag(tamago, SaveKeys::kTamagoKind[i], 0));
    }
  }
  if (XMLElement* sio = root->FirstChildElement(SaveKeys::kSio)) {
    for (int i = 0; i < EItem_Sio_Max; ++i) {
      setSaltNum(static_cast<EItemSio>(i), IFtinyxml::getValueXmlTag(sio, SaveKeys::kSioKind[i], 0));
    }
  }
  if (XMLElement* flg = root->FirstChildElement(SaveKeys::kFlg)) {
    for (int i = 0; i < ETutorialYokeijo_Max; ++i) {
      setTutorialYokeijo(static_cast<ETutorialYokeijo>(i),
                         IFtinyxml::getValueXmlTag(flg, SaveKeys::kTutorialYokeijo[i], false));
    }
    for (int i = 0; i < ETutorialShop_Max; ++i) {
      setTutorialShop(static_cast<ETutorialShop>(i),
                      IFtinyxml::getValueXmlTag(flg, SaveKeys::kTutorialShop[i], false));
    }
    for (int i = 0; i < ETutorialBoil_Max; ++i) {
      setTutorialBoil(static_cast<ETutorialBoil>(i),
                      IFtinyxml::getValueXmlTag(flg, SaveKeys::kTutorialBoil[i], false));
    }
    for (int i = 0; i < ETutorialPot_Max; ++i) {
      setTutorialPot(static_cast<ETutorialPot>(i),
                     IFtinyxml::getValueXmlTag(flg, SaveKeys::kTutorialPot[i], false));
    }
    for (int i = 0; i < ETutorialEtc_Max; ++i) {
      setTutorialEtc(static_cast<ETutorialEtc>(i),
                     IFtinyxml::getValueXmlTag(flg, SaveKeys::kTutorialEtc[i], false));
    }
    for (int i = 0; i < ERead_Max; ++i) {
      setFlg(static_cast<EReadKind>(i), IFtinyxml::getValueXmlTag(flg, SaveKeys::kRead[i], false));
    }
  }

  if (XMLElement* wall = root->FirstChildElement(SaveKeys::kWall)) {
    mWalls.clear();
    SaveSetFlag();
    for (int i = 0; i < kWallReadMax; ++i) {
      const std::string key = formatKey(SaveKeys::kWallFormat, i);
      if (!wall->FirstChildElement(key.c_str())) break;
      setGalleryWall(static_cast<EItemWall>(IFtinyxml::getValueXmlTag(wall, key.c_str(), -1)));
    }
  }
  if (XMLElement* skin = root->FirstChildElement(SaveKeys::kSkin)) {
    mSkins.clear();
    SaveSetFlag();
    for (int i = 0; i < kSkinReadMax; ++i) {
      const std::string key = formatKey(SaveKeys::kSkinFormat, i);
      if (!skin->FirstChildElement(key.c_str())) break;
      setGallerySkin(static_cast<EItemSkin>(IFtinyxml::getValueXmlTag(skin, key.c_str(), -1)));
    }
  }

  if (XMLElement* mubbo = root->FirstChildElement(SaveKeys::kMubbo)) readMubboList(mubbo, mMubbo);
  if (XMLElement* mubbo = root->FirstChildElement(SaveKeys::kUraMubbo)) readMubboList(mubbo, mMubboUra);

  if (XMLElement* boil = root->FirstChildElement(SaveKeys::kBoil)) {
    mBoilPot.setPot(static_cast<EItemPot>(IFtinyxml::getValueXmlTag(boil, SaveKeys::kBoilPot, 0)));
    mBoilPot.setSkinKind(static_cast<EItemSkin>(IFtinyxml::getValueXmlTag(boil, SaveKeys::kBoilSkin, 0)));
    for (int i = 0; i < EItemSioEffectPot_Max; ++i) {
      const EItemSioEffectPot effect = static_cast<EItemSioEffectPot>(i);
      mBoilPot.setSaltEffect(effect, IFtinyxml::getValueXmlTag(boil, SaveKeys::kPotSalt[i], false));
      mBoilPot.setInTimeSaltEffect(effect,
                                   IFtinyxml::getValueXmlTag(boil, SaveKeys::kPotSaltTime[i], time64{0}));
    }
    mBoilPot.setPower(static_cast<ESaveDataPower>(IFtinyxml::getValueXmlTag(boil, SaveKeys::kBoilPow, 0)));
  }

  if (XMLElement* eggs = root->FirstChildElement(SaveKeys::kBoilEgg)) {
    mBoilEggs.clear();
    SaveSetFlag();
    for (int n = 0; n < kBoilEggReadMax; ++n) {
      XMLElement* ary = IFtinyxml::getNameXmlTagAry(eggs, n);
      if (!ary) break;
      SaveDataBoilEgg* egg = addBoilEgg();
      if (!egg) break;
      egg->setKind(static_cast<EItemTamago>(
          IFtinyxml::getValueXmlTag(ary, SaveKeys::kEggKind, static_cast<int>(EItem_Tamago_Max))));
      egg->setStatus(static_cast<EEggState>(
          IFtinyxml::getValueXmlTag(ary, SaveKeys::kEggStatus, static_cast<int>(EEggState_Max))));
      egg->setMubbo(static_cast<EItemMubbo>(
          IFtinyxml::getValueXmlTag(ary, SaveKeys::kEggMubbo, static_cast<int>(EItemMubbo_Max))));
      for (int i = 0; i < EItemSioEffectEgg_Max; ++i) {
        egg->setSaltEffect(static_cast<EItemSioEffectEgg>(i),
                           IFtinyxml::getValueXmlTag(ary, SaveKeys::kEggSalt[i], false));
      }
      egg->setInTime(IFtinyxml::getValueXmlTag(ary, SaveKeys::kEggInTime, time64{0}));
      egg->setNewTime(IFtinyxml::getValueXmlTag(ary, SaveKeys::kEggNewTime, time64{0}));
    }
  }

  if (XMLElement* floors = root->FirstChildElement(SaveKeys::kYokeijo)) readYokeijo(floors);

  for (const QuestGroup& g : kQuestGroups) {
    XMLElement* group = root->FirstChildElement(g.key);
    if (!group) continue;
    for (int q = 0; q < EQuest_Max; ++q) {
      (mQuest.*g.set)(static_cast<EQuest>(q),
                      IFtinyxml::getValueXmlTag(group, SaveKeys::kQuestKey[q], false));
    }
  }
  for (const TheaterGroup& g : kTheaterGroups) {
    XMLElement* group = root->FirstChildElement(g.key);
    if (!group) continue;
    for (int t = 0; t < ETheater_Max; ++t) {
      (mTheater.*g.set)(static_cast<ETheater>(t),
                        IFtinyxml::getValueXmlTag(group, SaveKeys::kTheaterKey[t], false));
    }
  }

  infoList.clear();
  if (XMLElement* info = root->FirstChildElement(SaveKeys::kInfo)) {
    // The list has no length limit: index its entries once instead of searching for each "Ary<n>".
    std::unordered_map<std::string, XMLElement*> entries;
    for (XMLElement* e = info->FirstChildElement(); e; e = e->NextSiblingElement())
      entries.emplace(e->Name(), e);
    for (int n = 0;; ++n) {
      auto it = entries.find(formatKey(SaveKeys::kAryFormat, n));
      if (it == entries.end()) break;
      infoList[IFtinyxml::getValueXmlTag(it->second, SaveKeys::kInfoPath, "")] = true;
    }
  }
  SaveSetFlag();
  return true;
}

void SaveData::readYokeijo(XMLElement* list) {
  while (!mYokeijo.empty()) mYokeijo.pop_back();
  SaveSetFlag();
  for (int n = 0; n < kMaxFloors; ++n) {
    XMLElement* ary = IFtinyxml::getNameXmlTagAry(list, n);
    if (!ary) continue;
    SaveDataYokeijo* floor = addYoKeijo();
    floor->setFood(static_cast<EYokeijoFood>(
        IFtinyxml::getValueXmlTag(ary, SaveKeys::kFloorFood, static_cast<int>(EYokeijoFood_Max))));
    floor->setFoodTime(IFtinyxml::getValueXmlTag(ary, SaveKeys::kFloorFoodTime, time64{0}));

    XMLElement* chickens = IFtinyxml::getNameXmlTag(ary, SaveKeys::kFloorNiwatori);
    for (int i = 0; i < SaveDataYokeijo::kMaxNiwatori; ++i) {
      XMLElement* c = IFtinyxml::getNameXmlTagAry(chickens, i);
      if (!c) break;
      SaveDataNiwatori* chicken = floor->addNiwatori();
      chicken->setType(static_cast<ENiwatoriType>(IFtinyxml::getValueXmlTag(c, SaveKeys::kNiwatoriType, 0)));
      chicken->setAge(static_cast<ENiwatoriAge>(IFtinyxml::getValueXmlTag(c, SaveKeys::kNiwatoriAge, 0)));
      for (int a = 0; a < ENiwatoriAge_Max; ++a) {
        chicken->setAgeThreshold(static_cast<ENiwatoriAge>(a),
                                 IFtinyxml::getValueXmlTag(c, SaveKeys::kNiwatoriAgeTime[a], time64{0}));
      }
    }
    XMLElement* laid = IFtinyxml::getNameXmlTag(ary, SaveKeys::kFloorEgg);
    for (int i = 0; i < SaveDataYokeijo::kMaxNiwatoriEgg; ++i) {
      XMLElement* e = IFtinyxml::getNameXmlTagAry(laid, i);
      if (!e) break;
      SaveDataNiwatoriEgg* egg = floor->addNiwatoriEgg();
      egg->setTamago(static_cast<EItemTamago>(IFtinyxml::getValueXmlTag(e, SaveKeys::kLaidEggType, 0)));
      egg->setAngle(IFtinyxml::getValueXmlTag(e, SaveKeys::kLaidEggAngle, 0.0f));
      egg->setWigth(IFtinyxml::getValueXmlTag(e, SaveKeys::kLaidEggWidth, 0.0f));
    }
    XMLElement* future = IFtinyxml::getNameXmlTag(ary, SaveKeys::kFloorFuture);
    for (int i = 0; i < SaveDataYokeijo::kMaxFuture; ++i) {
      XMLElement* f = IFtinyxml::getNameXmlTagAry(future, i);
      if (!f) break;
      SaveDataYokeijoFutureSpawning lay;
      lay.niwatori = IFtinyxml::getValueXmlTag(f, SaveKeys::kFutureNiwatori, 0);
      lay.time = IFtinyxml::getValueXmlTag(f, SaveKeys::kFutureTime, time64{0});
      lay.tamago = IFtinyxml::getValueXmlTag(f, SaveKeys::kFutureTamago, 0);
      floor->getFuture().push_back(lay);
    }
  }
  // A farm always has at least one floor.
  if (mYokeijo.empty()) {
    engine::log(kTag, "the stored farm has no floor; starting one");
    addYoKeijo()->init();
  }
}
