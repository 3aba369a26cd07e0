/*
 * Keeps the persistent game state in one lazily created store, where reading and writing go
 * through range-checked accessors. Setters change a field and raise a shared dirty flag;
 * SaveDataDoIfFlag() later turns that flag into one write of the whole document. Startup runs the
 * other way: new-game values are set first, then the stored document is applied over them. A
 * failed load blocks writing, so the stored file is not replaced by new-game values. Eggs, floors
 * and character records are owned here and handed out as raw pointers or references.
 */
#include "game/data/SaveData.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <mutex>
#include <string>

#include "engine/base/Log.h"
#include "game/data/DailyMessageParser.h"
#include "game/data/SaveKeys.h"
#include "game/platform/SaveDataIF.h"

namespace {

const char* const kTag = "SaveData";

SaveData* sInstance = nullptr;
// Held by Load() and Save() for the whole document access. It is not recursive, so code running
// under it must not call either of them.
std::mutex sMutexSaveData;

// The bounds the callers pass lie within the int range, so the cast cannot lose bits.
int clampToInt(std::int64_t v, std::int64_t lo, std::int64_t hi) {
  return static_cast<int>(std::clamp(v, lo, hi));
}
// current + n, at most cap (and not below the int range).
int added(int current, int n, int cap) {
  // One operand is widened first, so the sum is made in 64 bits and cannot overflow. With 9999990
  // coins, adding 20 gives 10000010, stored as the cap 9999999.
  return clampToInt(std::int64_t{current} + n, INT_MIN, cap);
}
// current - n, at least 0 (and not above the int range).
int removed(int current, int n) {
  // Taking 5000 from 3000 gives -2000, stored as 0. No failure is reported, so a caller that must
  // refuse a purchase has to compare the balance first.
  return clampToInt(std::int64_t{current} - n, 0, INT_MAX);
}

// Guards each enum used as an array index below. The count itself is out of range: with a count of
// 5, the values 0 to 4 pass.
template <typename E>
bool inRange(E value, int count) {
  return value >= 0 && value < count;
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

// The pointer is cleared before the delete, so it never refers to a store that is being destroyed.
// Pointers to records obtained earlier are invalid afterwards.
void SaveData::Destroy() {
  SaveData* instance = sInstance;
  sInstance = nullptr;
  delete instance;
}

SaveData::SaveData() = default;
SaveData::~SaveData() = default;

// Defaults come first, so without a stored save the store already holds a new game and is dirty,
// and the next SaveDataDoIfFlag() writes it.
void SaveData::Initialize() {
  DataClear();
  if (!PlatformIF::SaveDataIF::existSaveData()) return;
  if (Load()) return;
  // An empty stored save has nothing to preserve, so it does not block saving. Any other failed
  // load does.
  if (mStoredTextMissing) {
    engine::log(kTag, "the stored save is empty; starting a new game");
    return;
  }
  // From here Save() refuses to write, which keeps the unreadable file as it is while the game
  // runs on new-game values.
  mLoadFailed = true;
  engine::log(kTag, "the stored save could not be loaded; this run will not save");
}

bool SaveData::Load() {
  std::lock_guard<std::mutex> lock(sMutexSaveData);
  // The flag describes the latest attempt only, so it is reset before the read can set it.
  mStoredTextMissing = false;
  if (!mXml.readXMLFile(&mStoredTextMissing)) return false;
  if (!setXmlToData()) {
    engine::log(kTag, "the stored save has no \"%s\" element", SaveKeys::kRoot);
    return false;
  }
  return true;
}

// Does not touch the dirty flag. After a direct call the store can still be dirty, and
// SaveDataDoIfFlag() then writes once more.
bool SaveData::Save() {
  std::lock_guard<std::mutex> lock(sMutexSaveData);
  if (mLoadFailed) return false;
  return updateXmlData();
}

void SaveData::SaveDataDoIfFlag() {
  if (!mDirty) return;
  // With a failed load the test stops before Save() and the flag is dropped, so the blocked write
  // is not tried again on every call.
  if (mLoadFailed || Save()) mDirty = false;
}

void SaveData::DataClear() {
  setTwitterNum(0);
  setLINENum(0);
  setCoin(3000);
  setMoney(0);
  setTapjoyMoney(0);
  for (int i = 0; i < EYokeijoFood_Max; ++i) setFoodNum(static_cast<EYokeijoFood>(i), 0);

  // Pot 0 is owned from the start and the others are not. The egg stock below follows the same
  // pattern, with one egg of kind 0.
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
  // Hearts start full, at 3.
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

  // The gallery setters can only append, so the lists are emptied directly. Skin 0 is granted
  // after that; granted earlier, it would be wiped again.
  mWalls.clear();
  mSkins.clear();
  setGallerySkin(static_cast<EItemSkin>(0));

  // Both lists are rebuilt with new records, one per EItemMubbo value, so a record pointer taken
  // before the reset must not be used after it.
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
  // The list was just emptied, so the floor limit cannot be reached and the result is not null
  // here.
  addYoKeijo()->init();

  for (int i = 0; i < EQuest_Max; ++i) {
    const EQuest q = static_cast<EQuest>(i);
    mQuest.setQuest(q, false);
    mQuest.setQuestUpdate(q, false);
    mQuest.setQuestAppear(q, false);
    // Quests from EQuest_Wall_Sns to EQuest_InfoDialog, both included, start with the server
    // switch off and the rest with it on. The test relies on enum order: a quest inserted between
    // those two also starts switched off.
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
  // Clearing a list directly does not mark the store dirty, so it is marked here for the whole
  // reset.
  SaveSetFlag();
}

void SaveData::DbgDataClear() {
  DataClear();
  Save();
}

// ---- counters and currencies

void SaveData::setTwitterNum(int n) {
  // Stored as given and marked dirty even when unchanged. The same holds for the other plain
  // counter and currency setters; their limits are applied by the add and del methods.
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
  // An unchanged stock does not mark the store dirty, unlike the egg and salt setters.
  if (!inRange(food, EYokeijoFood_Max) || mFood[food] == n) return;
  mFood[food] = n;
  SaveSetFlag();
}
// The range is checked here as well as in the setter, because mFood[food] is read before the
// setter is called. The egg and salt methods do the same.
void SaveData::addFoodNum(EYokeijoFood food, int n) {
  if (inRange(food, EYokeijoFood_Max)) setFoodNum(food, added(mFood[food], n, kStockMax));
}
void SaveData::delFoodNum(EYokeijoFood food, int n) {
  if (inRange(food, EYokeijoFood_Max)) setFoodNum(food, removed(mFood[food], n));
}

bool SaveData::getPot(EItemPot pot) const {
  // The range test must come first: it stops the evaluation before an invalid index reaches the
  // array.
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
  // INT_MAX as the cap means there is no game limit, only protection against overflow.
  setSoftBonusMissNum(added(mSoftBonusMiss, n, INT_MAX));
}

namespace {
// Stores value when it differs from field (after the clamp to max, if any); true when it changed.
template <typename T>
bool storeOnChange(T& field, T value) {
  // T is deduced from both arguments, so field and value must have exactly the same type. Setting
  // a value again reports no change and so causes no write.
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
  // Only equality is tested, so a lower score replaces the stored one. The caller decides whether
  // a score is a record.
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
  // With 3 hearts, setMiniGameHeart(5) passes this test, stores 3 again and marks the store dirty.
  // addMiniGameHeart(2) arrives already capped at 3 and returns here.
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

// Generates one getter and setter pair per tutorial group. Enum##_Max pastes the group's own
// limit, so Shop checks against ETutorialShop_Max before touching mTutorialShop. The enum, its
// _Max value and the array size must therefore stay in step.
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
  // The ownership test keeps the list free of duplicates, and its order is the order of purchase.
  // Skins work the same way.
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
  // The limit is asked from the pot on each call, so it follows the pot's current power. Callers
  // must handle null.
  if (static_cast<int>(mBoilEggs.size()) >= mBoilPot.getPowerEggNum()) return nullptr;
  mBoilEggs.push_back(std::make_unique<SaveDataBoilEgg>());
  SaveSetFlag();
  // The vector holds owning pointers, so the egg itself does not move when the list grows, and the
  // returned pointer stays valid until the egg is removed.
  return mBoilEggs.back().get();
}

void SaveData::delBoilEgg(SaveDataBoilEgg* egg) {
  // Eggs are matched by address, not by content. After the erase the caller's pointer is dangling.
  auto it = std::find_if(mBoilEggs.begin(), mBoilEggs.end(), [egg](const auto& p) { return p.get() == egg; });
  if (it == mBoilEggs.end()) return;
  mBoilEggs.erase(it);
  SaveSetFlag();
}

SaveDataYokeijo* SaveData::addYoKeijo() {
  // At 10 floors nothing is added and the store is not marked dirty.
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
  // find() is used because operator[] would insert an unknown path into the list.
  if (it == infoList.end() || it->second == read) return;
  it->second = read;
  SaveSetFlag();
}

void SaveData::downloadSetInfo(const std::vector<std::string>& paths) {
  // The new list is built beside the old one, whose read flags are still needed. With a and b
  // read, downloading a and c leaves a read, c unread and b gone. A path given twice yields one
  // entry.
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
  // tm_wday runs from 0 to 6, matching the seven slots; the clamp keeps the index valid for any
  // other value. The returned reference shows later changes to that day's list.
  return dailyList[static_cast<size_t>(std::clamp(weekday, 0, kDays - 1))];
}

// True if any weekday has messages, so getDaily() can still return an empty list for today.
bool SaveData::chkDaily() const {
  return std::any_of(dailyList.begin(), dailyList.end(), [](const auto& day) { return !day.empty(); });
}

void SaveData::clrDaily() {
  for (auto& day : dailyList) day.clear();
}

// Leaves the dirty flag alone, since daily messages are not part of the save.
void SaveData::downloadSetDaily(const std::string& text) {
  clrDaily();
  dailyList = DailyMessageParser::parse(text);
}

// Splitting "a,b," at ',' gives "a", "b" and "". A text without the separator comes back as a
// single piece, so the result is never empty.
std::vector<std::string> SaveData::split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t pos; (pos = text.find(separator, start)) != std::string::npos; start = pos + 1) {
    pieces.push_back(text.substr(start, pos - start));
  }
  // If the text ends with a separator, start equals its length. substr() allows that position and
  // returns an empty piece.
  pieces.push_back(text.substr(start));
  return pieces;
}

// ---- save keys

namespace {
// N is deduced from the key table, so the check follows the table's real size. Keys are found by
// position: the table must stay in enum order, or values would be saved under another value's key.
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
  // A document is created only when there is none yet; otherwise the existing one is updated and
  // written again.
  if (!mXml.getXMLFile() && !mXml.makeXMLData()) return false;
  setDataToXml();
  return mXml.writeXMLFile();
}

void SaveData::setDataToXml() {
  mDocument.write(*this, mXml);
}

bool SaveData::setXmlToData() {
  // Load() treats false as a failed load, which Initialize() turns into a run that does not save
  // unless the stored text was missing.
  return mDocument.read(*this, mXml);
}
