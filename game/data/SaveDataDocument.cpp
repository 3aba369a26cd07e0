/*
 * Moves a SaveData object to and from the children of the save document's root element, updating
 * the document in place instead of rebuilding it. Both write and read begin with attach, which
 * refreshes the cached child indexes when the document or its root has changed. Tables of keys and
 * accessors drive the scalars and fixed groups in both directions, so a slot number means the same
 * element in each. Variable-length lists go through writeList, which keeps the text of the last
 * written entries and rebuilds just those that differ.
 */
#include "game/data/SaveDataDocument.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "game/data/IFtinyxml.h"
#include "game/data/SaveData.h"
#include "game/data/SaveKeys.h"
#include "game/util/XmlValue.h"

using tinyxml2::XMLElement;

namespace {

const char* const kTag = "SaveData";
const char* const kDefaultAppVersion = "0.0.0";
const char* const kDefaultExpansionFileName = "main.0.com.vantrel.brindo2.obb";

// ---- values in indexed elements

void putNumber(XMLElement* element, std::int64_t value) {
  char text[XmlValue::kTextSize];
  XmlValue::setText(element, XmlValue::formatLong(value, text));
}
void putFlag(XMLElement* element, bool value) {
  XmlValue::setText(element, value ? "1" : "0");
}
void putText(XMLElement* element, const std::string& value) {
  XmlValue::setText(element, value.c_str());
}

// The values (-1 when unreadable) of the entries prefix0, prefix1, ... of a list, up to the first missing
// one and at most max.
std::vector<int> numberedValues(const XMLElement* list, const char* prefix, int max) {
  std::vector<int> values;
  char key[XmlValue::kTextSize];
  // With entries 0, 1 and 3 present and a max of 10, the loop returns two values and never sees
  // entry 3. An unreadable entry still adds its -1, so later values keep their positions.
  for (int i = 0; i < max; ++i) {
    const XMLElement* entry = list->FirstChildElement(XmlValue::numbered(prefix, i, key));
    if (!entry) break;
    values.push_back(XmlValue::intOr(entry, -1));
  }
  return values;
}

// ---- scalars directly under "root": written in the given section of the document, always read back
// through their setters with the given default.

enum class ScalarType { Int, Long, Bool };
// get and set carry the value as a 64-bit integer, so numbers, times and flags fit one table; type
// then decides how the text is written and parsed. def matters on reading alone.
struct Scalar {
  const char* key;
  ScalarType type;
  int section;
  std::int64_t (*get)(const SaveData&);
  void (*set)(SaveData&, std::int64_t);
  std::int64_t def;
};

// The lambdas capture nothing, so they convert to plain function pointers. The default of 0 means
// that a key missing from the document passes 0 to the setter instead of leaving the field alone.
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
// Flag rows choose their own default, because some of them must be on when the document has no
// such key.
#define SCALAR_BOOL(key, section, getter, setter, def)                                                    \
  {                                                                                                       \
    key, ScalarType::Bool, section, [](const SaveData& s) -> std::int64_t { return s.getter() ? 1 : 0; }, \
        [](SaveData& s, std::int64_t v) { s.setter(v != 0); }, def                                        \
  }

// Sections are the passes of write: each scalars(section) call there handles just the rows tagged
// with it. read ignores sections and walks the table once. A new section needs its own call in
// write, or its rows would be read but not saved.
enum Section { kCounters, kSettings, kQuestFlags, kBadges };

namespace K = SaveKeys;

// A row's position is its slot in the root index; the 28 rows take slots 0 to 27. The Review and
// Sns rows are spelled out because their accessors are on the quest object, which the macros can't
// reach.
const Scalar kScalars[] = {
    SCALAR_INT(K::kTwitterNum, kCounters, getTwitterNum, setTwitterNum),
    SCALAR_INT(K::kLINENum, kCounters, getLINENum, setLINENum),
    SCALAR_INT(K::kReviewNum, kCounters, getReviewNum, setReviewNum),
    SCALAR_INT(K::kCoin, kCounters, getCoin, setCoin),
    SCALAR_INT(K::kMoney, kCounters, getMoney, setMoney),
    SCALAR_INT(K::kTapjoyMoney, kCounters, getTapjoyMoney, setTapjoyMoney),
    SCALAR_INT(K::kKaramukiNum, kSettings, getKaramukiNum, setKaramukiNum),
    SCALAR_BOOL(K::kBGMFlg, kSettings, getBGMFlg, setBGMFlg, 1),
    SCALAR_BOOL(K::kSEFlg, kSettings, getSEFlg, setSEFlg, 1),
    SCALAR_INT(K::kBGM, kSettings, getBGM, setBGM),
    SCALAR_BOOL(K::kYokeijoNotice, kSettings, getYokeijoNotice, setYokeijoNotice, 0),
    SCALAR_INT(K::kMiniGameHiScore, kSettings, getMiniGameHiScore, setMiniGameHiScore),
    SCALAR_INT(K::kMiniGameCunt, kSettings, getMiniGameCunt, setMiniGameCunt),
    SCALAR_INT(K::kMiniGameHeart, kSettings, getMiniGameHeart, setMiniGameHeart),
    SCALAR_LONG(K::kMiniGameLastTime, kSettings, getMiniGameLastTime, setMiniGameLastTime),
    SCALAR_LONG(K::kFirstLoginDate, kSettings, getFirstLoginDate, setFirstLoginDate),
    SCALAR_INT(K::kCumulativeTotalLoginDates, kSettings, getCumulativeTotalLoginDates,
               setCumulativeTotalLoginDates),
    SCALAR_LONG(K::kLoginDates, kSettings, getLoginDates, setLoginDates),
    SCALAR_BOOL(K::kLoginBonus, kSettings, getLoginBonus, setLoginBonus, 0),
    SCALAR_BOOL(K::kLoginBonusPop, kSettings, getLoginBonusPop, setLoginBonusPop, 0),
    SCALAR_INT(K::kHarvestNumber, kSettings, getHarvestNumber, setHarvestNumber),
    {K::kReview, ScalarType::Bool, kQuestFlags,
     [](const SaveData& s) -> std::int64_t { return s.getQuest()->getReview(); },
     [](SaveData& s, std::int64_t v) { s.getQuest()->setReview(v != 0); }, 0},
    {K::kSns, ScalarType::Bool, kQuestFlags,
     [](const SaveData& s) -> std::int64_t { return s.getQuest()->getSns(); },
     [](SaveData& s, std::int64_t v) { s.getQuest()->setSns(v != 0); }, 0},
    SCALAR_INT(K::kSoftBonusMiss, kBadges, getSoftBonusMissNum, setSoftBonusMissNum),
    SCALAR_BOOL(K::kIsGetNewMubbo, kBadges, isGetNewMubbo, setIsGetNewMubbo, 0),
    SCALAR_BOOL(K::kIsGetNewUraMubbo, kBadges, isGetNewUraMubbo, setIsGetNewUraMubbo, 0),
    SCALAR_BOOL(K::kIsAchieveQuest, kBadges, isAchieveQuest, setIsAchieveQuest, 0),
    SCALAR_BOOL(K::kIsGetNewTheater, kBadges, isGetNewTheater, setIsGetNewTheater, 0),
};
constexpr int kScalarCount = static_cast<int>(sizeof kScalars / sizeof kScalars[0]);

#undef SCALAR_INT
#undef SCALAR_LONG
#undef SCALAR_BOOL

// ---- the children of "root": the scalars, the feed stocks, then these.

constexpr int kQuestGroupCount = 4;    // achieved, update mark, appear mark, server flag
constexpr int kTheaterGroupCount = 3;  // obtained, update mark, appear mark

// Two names reserve a run of values: kRootQuest is 12 and covers 12 to 15, kRootTheater is 16 and
// covers 16 to 18, so kRootInfo is 19. kRootQuest + q is therefore the entry of quest group q.
enum RootEntry {
  kRootPot,
  kRootUraPot,
  kRootTamago,
  kRootSio,
  kRootFlg,
  kRootWall,
  kRootSkin,
  kRootMubbo,
  kRootUraMubbo,
  kRootBoil,
  kRootBoilEgg,
  kRootYokeijo,
  kRootQuest,                                    // the quest groups
  kRootTheater = kRootQuest + kQuestGroupCount,  // the theater groups
  kRootInfo = kRootTheater + kTheaterGroupCount,
  kRootAppVersion,
  kRootExpansionFileName,
  kRootEntryCount
};
// Must follow the order of RootEntry, whose values index it. The fixed size rejects a surplus key
// at compile time, but a forgotten one would just leave a null pointer at the end.
const char* const kRootEntryKeys[kRootEntryCount] = {K::kPot,           K::kUraPot,
                                                     K::kTamago,        K::kSio,
                                                     K::kFlg,           K::kWall,
                                                     K::kSkin,          K::kMubbo,
                                                     K::kUraMubbo,      K::kBoil,
                                                     K::kBoilEgg,       K::kYokeijo,
                                                     K::kQuest,         K::kQuestUpData,
                                                     K::kQuestAppear,   K::kQuestServer,
                                                     K::kTheater,       K::kTheaterUpData,
                                                     K::kTheaterAppear, K::kInfo,
                                                     K::kAppVersion,    K::kExpansionFileName};

// Slots in the root index run scalars, foods, entries. With 28 scalars, food 0 is slot 28 and
// entry 0 comes EYokeijoFood_Max slots later. The sums hold only while K::kFood has exactly
// EYokeijoFood_Max keys, because rootKeys appends that whole array.
int scalarSlot(int i) {
  return i;
}
int foodSlot(int i) {
  return kScalarCount + i;
}
int entrySlot(int entry) {
  return kScalarCount + EYokeijoFood_Max + entry;
}

// Built on first use and then kept, so the pointers passed to mRoot.build stay valid. The order of
// the appended blocks must match the three slot functions; swapping two blocks would store values
// under each other's keys.
const std::vector<const char*>& rootKeys() {
  static const std::vector<const char*> keys = [] {
    std::vector<const char*> k;
    for (const Scalar& s : kScalars) k.push_back(s.key);
    k.insert(k.end(), std::begin(K::kFood), std::end(K::kFood));
    k.insert(k.end(), std::begin(kRootEntryKeys), std::end(kRootEntryKeys));
    return k;
  }();
  return keys;
}

// ---- groups of fixed keys under "root"

// "Flg": runs of tutorial steps, then the read flags.
struct FlagRun {
  const char* const* keys;
  int count;
  bool (*get)(const SaveData&, int);
  void (*set)(SaveData&, int, bool);
};
// Converts the plain index to the run's own enum, so that runs over different enums share one pair
// of function signatures.
#define FLAG_RUN(keys, Enum, count, getter, setter)                          \
  {                                                                          \
    keys, count, [](const SaveData& s, int i) { return s.getter(Enum(i)); }, \
        [](SaveData& s, int i, bool v) { s.setter(Enum(i), v); }             \
  }
// A flag's slot is its index plus the counts of the runs before it: after a first run of 3 flags,
// flag 0 of the second run would be slot 3. flgKeys, write and read all step through this table in
// order, so they agree without a stored offset.
const FlagRun kFlagRuns[] = {
    FLAG_RUN(K::kTutorialYokeijo, ETutorialYokeijo, ETutorialYokeijo_Max, getTutorialYokeijo,
             setTutorialYokeijo),
    FLAG_RUN(K::kTutorialShop, ETutorialShop, ETutorialShop_Max, getTutorialShop, setTutorialShop),
    FLAG_RUN(K::kTutorialBoil, ETutorialBoil, ETutorialBoil_Max, getTutorialBoil, setTutorialBoil),
    FLAG_RUN(K::kTutorialPot, ETutorialPot, ETutorialPot_Max, getTutorialPot, setTutorialPot),
    FLAG_RUN(K::kTutorialEtc, ETutorialEtc, ETutorialEtc_Max, getTutorialEtc, setTutorialEtc),
    FLAG_RUN(K::kRead, EReadKind, ERead_Max, getFlg, setFlg),
};
#undef FLAG_RUN

const std::vector<const char*>& flgKeys() {
  static const std::vector<const char*> keys = [] {
    std::vector<const char*> k;
    for (const FlagRun& run : kFlagRuns) k.insert(k.end(), run.keys, run.keys + run.count);
    return k;
  }();
  return keys;
}

// "Sio" in the order of the file.
const std::vector<const char*>& sioKeys() {
  // Slot i is the i-th kind in K::kSioFileOrder, not kind i, so write and read translate the slot
  // through that array before they touch the data.
  static const std::vector<const char*> keys = [] {
    std::vector<const char*> k;
    for (EItemSio kind : K::kSioFileOrder) k.push_back(K::kSioKind[kind]);
    return k;
  }();
  return keys;
}

// "Boil": the pot, its skin, the salt effects, their start times and the power.
enum BoilKey {
  kBoilPot,
  kBoilSkin,
  kBoilSalt,
  // With five pot effects the salts take slots 2 to 6, their times 7 to 11 and the power 12, which
  // makes 13 keys. boilKeys appends its keys in the same order.
  kBoilSaltTime = kBoilSalt + EItemSioEffectPot_Max,
  kBoilPow = kBoilSaltTime + EItemSioEffectPot_Max,
  kBoilKeyCount
};
const std::vector<const char*>& boilKeys() {
  static const std::vector<const char*> keys = [] {
    std::vector<const char*> k = {K::kBoilPot, K::kBoilSkin};
    k.insert(k.end(), std::begin(K::kPotSalt), std::end(K::kPotSalt));
    k.insert(k.end(), std::begin(K::kPotSaltTime), std::end(K::kPotSaltTime));
    k.push_back(K::kBoilPow);
    return k;
  }();
  return keys;
}

// One character record: the count, then the flags in the order of the file.
const char* const kMubboRecordKeys[] = {
    K::kMubboNum, K::kMubboFlg[K::kMubboFlgFileOrder[0]], K::kMubboFlg[K::kMubboFlgFileOrder[1]],
    K::kMubboFlg[K::kMubboFlgFileOrder[2]], K::kMubboFlg[K::kMubboFlgFileOrder[3]]};

// A group of flags of a record, one per key value.
template <typename Record, typename Key>
struct FlagGroup {
  // Member pointers let one loop serve groups that differ just in the accessor called; the caller
  // supplies the record object.
  bool (Record::*get)(Key) const;
  void (Record::*set)(Key, bool);
};
// Row g is stored under root entry kRootQuest + g, so swapping two rows would exchange their flags
// in existing saves. The theater rows are tied to kRootTheater in the same way.
const FlagGroup<SaveDataQuest, EQuest> kQuestGroups[kQuestGroupCount] = {
    {&SaveDataQuest::getQuest, &SaveDataQuest::setQuest},
    {&SaveDataQuest::getQuestUpdate, &SaveDataQuest::setQuestUpdate},
    {&SaveDataQuest::getQuestAppear, &SaveDataQuest::setQuestAppear},
    {&SaveDataQuest::getQuestServer, &SaveDataQuest::setQuestServer},
};
const FlagGroup<SaveDataTheater, ETheater> kTheaterGroups[kTheaterGroupCount] = {
    {&SaveDataTheater::getTheater, &SaveDataTheater::setTheater},
    {&SaveDataTheater::getTheaterUpdate, &SaveDataTheater::setTheaterUpdate},
    {&SaveDataTheater::getTheaterAppear, &SaveDataTheater::setTheaterAppear},
};

// Indexes both mGroups and groupSpecs, so the order here and there must agree. Quest groups take
// ids 6 to 9 and theater groups 10 to 12, 13 in total: the six single specs plus the four and
// three added by the loops.
enum GroupId {
  kGroupPot,
  kGroupUraPot,
  kGroupTamago,
  kGroupSio,
  kGroupFlg,
  kGroupBoil,
  kGroupQuest,
  kGroupTheater = kGroupQuest + kQuestGroupCount,
  kGroupCount = kGroupTheater + kTheaterGroupCount
};
// entry is the RootEntry holding the group, and keys[i] names the child in slot i. The key array
// is borrowed and has to outlive the spec.
struct GroupSpec {
  int entry;
  const char* const* keys;
  int count;
};
const std::vector<GroupSpec>& groupSpecs() {
  static const std::vector<GroupSpec> specs = [] {
    // The data() pointers taken here stay valid because the vectors behind sioKeys, flgKeys and
    // boilKeys are static and not modified once built.
    std::vector<GroupSpec> g = {
        {kRootPot, K::kPotSlot, K::kSavedPots},
        {kRootUraPot, K::kUraPotSlot, K::kSavedUraPots},
        {kRootTamago, K::kTamagoKind, EItem_Tamago_Max},
        {kRootSio, sioKeys().data(), EItem_Sio_Max},
        {kRootFlg, flgKeys().data(), static_cast<int>(flgKeys().size())},
        {kRootBoil, boilKeys().data(), kBoilKeyCount},
    };
    // The quest groups share one set of child keys and differ in their parent element; the theater
    // groups do likewise.
    for (int q = 0; q < kQuestGroupCount; ++q) g.push_back({kRootQuest + q, K::kQuestKey, EQuest_Max});
    for (int t = 0; t < kTheaterGroupCount; ++t)
      g.push_back({kRootTheater + t, K::kTheaterKey, ETheater_Max});
    return g;
  }();
  return specs;
}

// ---- variable-length lists under "root"

enum ListId { kListWall, kListSkin, kListBoilEgg, kListYokeijo, kListInfo, kListCount };
// Gives the root entry of a list id, and through it both the key and the root slot. The two
// character lists have no id here, since writeMubbo updates them in place through child indexes.
const int kListEntry[kListCount] = {kRootWall, kRootSkin, kRootBoilEgg, kRootYokeijo, kRootInfo};

// Takes a list entry's values as text only, to compare them with the values written last time.
class EntryValues {
 public:
  // Writes into the caller's string, whose capacity is thus reused from entry to entry; the string
  // must outlive this object.
  explicit EntryValues(std::string& out) : mOut(out) { mOut.clear(); }
  void open(const char*) { mOut += '\x01'; }
  void close() { mOut += '\x02'; }
  // Keys can be left out because entry n is compared only with the former entry n. The same writer
  // gives the same key sequence for it, and a change in the number of nested items shows in the
  // open and close marks.
  void text(const char*, const char* text) {
    mOut += text;
    // The zero keeps neighbouring values apart: without it, 1 then 23 would compare equal to 12
    // then 3.
    mOut += '\0';
  }

 private:
  std::string& mOut;
};

// Builds a list entry's elements, placing the entry after a given one of the list (first when null).
class EntryBuilder {
 public:
  EntryBuilder(XMLElement* list, XMLElement* after) : mList(list), mAfter(after) {}
  // mOpen is the path of unclosed elements, and its last one receives the next child. Calls to
  // open and close must balance, as pop_back on an empty vector is undefined.
  void open(const char* key) { mOpen.push_back(add(key)); }
  void close() { mOpen.pop_back(); }
  void text(const char* key, const char* text) {
    XMLElement* element = add(key);
    element->InsertEndChild(element->GetDocument()->NewText(text));
  }
  XMLElement* entry() const { return mEntry; }

 private:
  XMLElement* add(const char* key) {
    if (!mOpen.empty()) return mOpen.back()->InsertNewChildElement(key);
    // With nothing open, this element is the entry itself: a wall or skin arrives here straight
    // from text, an egg or floor from open. One builder serves one entry, since a second top-level
    // element would replace mEntry.
    mEntry = mList->GetDocument()->NewElement(key);
    if (mAfter) {
      mList->InsertAfterChild(mAfter, mEntry);
    } else {
      mList->InsertFirstChild(mEntry);
    }
    return mEntry;
  }

  XMLElement* mList;
  XMLElement* mAfter;
  XMLElement* mEntry = nullptr;
  std::vector<XMLElement*> mOpen;
};

// Both sinks receive numbers in the same text form, so the compared text and the built element
// can't differ in formatting.
template <typename Sink>
void number(Sink& sink, const char* key, std::int64_t value) {
  char text[XmlValue::kTextSize];
  sink.text(key, XmlValue::formatLong(value, text));
}

// Runs once with EntryValues and, if the text differs, again with EntryBuilder, so the output must
// depend on nothing but n and the egg. read finds the fields by key, so the order here shapes the
// document but doesn't affect reading.
template <typename Sink>
void writeBoilEgg(Sink& sink, int n, const SaveDataBoilEgg& egg) {
  char name[XmlValue::kTextSize];
  sink.open(XmlValue::aryName(n, name));
  number(sink, K::kEggKind, egg.getKind());
  number(sink, K::kEggStatus, egg.getStatus());
  number(sink, K::kEggMubbo, egg.getMubbo());
  for (EItemSioEffectEgg effect : K::kEggSaltFileOrder)
    number(sink, K::kEggSalt[effect], egg.getSaltEffect(effect));
  number(sink, K::kEggInTime, egg.getInTime());
  number(sink, K::kEggNewTime, egg.getNewTime());
  sink.close();
}

// Writes the food, then three nested lists, under the same rule as writeBoilEgg: both passes must
// see the same floor. A list without items still gets its element, and readYokeijo looks for it by
// key.
template <typename Sink>
void writeFloor(Sink& sink, int n, const SaveDataYokeijo& floor) {
  char name[XmlValue::kTextSize];
  sink.open(XmlValue::aryName(n, name));
  number(sink, K::kFloorFood, floor.getFood());
  number(sink, K::kFloorFoodTime, floor.getFoodTime());
  sink.open(K::kFloorNiwatori);
  for (size_t i = 0; i < floor.getNiwatori().size(); ++i) {
    const SaveDataNiwatori& chicken = *floor.getNiwatori()[i];
    // The buffer that held the floor's name can be overwritten, because tinyxml2 has already
    // copied that name into the document and the comparing sink doesn't use names.
    sink.open(XmlValue::aryName(static_cast<int>(i), name));
    number(sink, K::kNiwatoriType, chicken.getType());
    number(sink, K::kNiwatoriAge, chicken.getAge());
    for (int a = 0; a < ENiwatoriAge_Max; ++a)
      number(sink, K::kNiwatoriAgeTime[a], chicken.getAgeThreshold(static_cast<ENiwatoriAge>(a)));
    sink.close();
  }
  sink.close();
  sink.open(K::kFloorEgg);
  for (size_t i = 0; i < floor.getNiwatoriEgg().size(); ++i) {
    const SaveDataNiwatoriEgg& egg = *floor.getNiwatoriEgg()[i];
    sink.open(XmlValue::aryName(static_cast<int>(i), name));
    number(sink, K::kLaidEggType, egg.getTamago());
    // Angle and width go out through floatAsInt and come back through floatAsIntOr in readYokeijo.
    // The two must remain a matching pair, or stored eggs would be misread.
    number(sink, K::kLaidEggAngle, XmlValue::floatAsInt(egg.getAngle()));
    number(sink, K::kLaidEggWidth, XmlValue::floatAsInt(egg.getWidth()));
    sink.close();
  }
  sink.close();
  sink.open(K::kFloorFuture);
  // Stores no more lays than readYokeijo takes back: with kMaxFuture + 2 of them, the last two are
  // not written. The floor's own list keeps them.
  const size_t kept = std::min(floor.getFuture().size(), static_cast<size_t>(SaveDataYokeijo::kMaxFuture));
  for (size_t i = 0; i < kept; ++i) {
    const SaveDataYokeijoFutureSpawning& lay = floor.getFuture()[i];
    sink.open(XmlValue::aryName(static_cast<int>(i), name));
    number(sink, K::kFutureNiwatori, lay.niwatori);
    number(sink, K::kFutureTime, lay.time);
    number(sink, K::kFutureTamago, lay.tamago);
    sink.close();
  }
  sink.close();
  sink.close();
}

}  // namespace

// Both vectors are sized here for good and addressed by id; the indexes and lists inside are
// filled as they are first needed.
SaveDataDocument::SaveDataDocument() : mGroups(kGroupCount), mLists(kListCount) {}
SaveDataDocument::~SaveDataDocument() = default;

// Returns null when there is no document or no root element; write then does nothing and read
// reports false.
XMLElement* SaveDataDocument::attach(IFtinyxml& xml) {
  tinyxml2::XMLDocument* doc = xml.getXMLFile();
  XMLElement* root = doc ? doc->FirstChildElement(K::kRoot) : nullptr;
  // The generation is tested as well as the pointer, because a new document could have its root at
  // the address of a freed one, and the cached child pointers would then look current.
  if (xml.generation() != mGeneration || !root || mRoot.parent() != root) {
    mGeneration = xml.generation();
    for (XmlChildIndex& g : mGroups) g.clear();
    for (int list = 0; list < 2; ++list) {
      mMubboLists[list].clear();
      mMubboRecords[list].clear();
    }
    // Text kept from another document says nothing about the entries of this one, and the kept
    // element would still point into the old tree. An empty KeptList makes the next writeList
    // replace the list in full.
    for (KeptList& list : mLists) list = KeptList();
    const std::vector<const char*>& keys = rootKeys();
    mRoot.build(root, keys.data(), static_cast<int>(keys.size()));
  }
  return root;
}

// With create false, an absent element gives null, and the reader leaves that part of the data
// alone. With create true the element is obtained through need, which is why write uses the result
// unchecked.
XmlChildIndex* SaveDataDocument::group(int id, bool create) {
  const GroupSpec& rows = groupSpecs()[static_cast<size_t>(id)];
  const int slot = entrySlot(rows.entry);
  XMLElement* element = create ? mRoot.need(slot) : mRoot.at(slot);
  if (!element) return nullptr;
  XmlChildIndex& index = mGroups[static_cast<size_t>(id)];
  // The index is built on first use and again if the group's element is a different one; otherwise
  // repeated writes reuse it.
  if (index.parent() != element) index.build(element, rows.keys, rows.count);
  return &index;
}

// The returned reference lasts until a call with a higher n, which may resize the vector and move
// its records. Callers therefore finish one record before asking for the next.
XmlChildIndex& SaveDataDocument::mubboRecord(int list, int n) {
  std::vector<XmlChildIndex>& records = mMubboRecords[list];
  if (records.size() <= static_cast<size_t>(n)) records.resize(static_cast<size_t>(n) + 1);
  XmlChildIndex& record = records[static_cast<size_t>(n)];
  XMLElement* element = mMubboLists[list].need(n);
  // Slot 0 is the count, so the flag at position f of the file order is in slot f + 1. That is the
  // reason for one key more than there are flags.
  if (record.parent() != element) record.build(element, kMubboRecordKeys, ESaveDataMubbo_Max + 1);
  return record;
}

// ---- writing

void SaveDataDocument::write(const SaveData& data, IFtinyxml& xml) {
  if (!attach(xml)) return;
  // i counts all the rows, including skipped ones, because it doubles as the root slot.
  auto scalars = [&](int section) {
    for (int i = 0; i < kScalarCount; ++i) {
      const Scalar& s = kScalars[i];
      if (s.section != section) continue;
      XMLElement* element = mRoot.need(scalarSlot(i));
      if (s.type == ScalarType::Bool) {
        putFlag(element, s.get(data) != 0);
      } else {
        putNumber(element, s.get(data));
      }
    }
  };

  scalars(kCounters);
  for (int i = 0; i < EYokeijoFood_Max; ++i)
    putNumber(mRoot.need(foodSlot(i)), data.getFoodNum(EYokeijoFood(i)));

  XmlChildIndex* pot = group(kGroupPot, true);
  for (int i = 0; i < K::kSavedPots; ++i) putFlag(pot->need(i), data.getPot(EItemPot(i)));
  XmlChildIndex* uraPot = group(kGroupUraPot, true);
  for (int i = 0; i < K::kSavedUraPots; ++i) putFlag(uraPot->need(i), data.getUraPot(EItemUraPot(i)));
  XmlChildIndex* tamago = group(kGroupTamago, true);
  for (int i = 0; i < EItem_Tamago_Max; ++i) putNumber(tamago->need(i), data.getEggNum(EItemTamago(i)));
  XmlChildIndex* sio = group(kGroupSio, true);
  for (int i = 0; i < EItem_Sio_Max; ++i) putNumber(sio->need(i), data.getSaltNum(K::kSioFileOrder[i]));

  scalars(kSettings);

  XmlChildIndex* flg = group(kGroupFlg, true);
  int flag = 0;
  for (const FlagRun& run : kFlagRuns) {
    for (int i = 0; i < run.count; ++i) putFlag(flg->need(flag++), run.get(data, i));
  }

  const std::vector<EItemWall>& walls = data.getGalleryWall();
  // The generic lambda is compiled for both sinks. Entries are numbered by position, so removing
  // the first of walls 4, 7 and 9 rewrites entries 0 and 1 as 7 and 9 and deletes entry 2.
  writeList(kListWall, static_cast<int>(walls.size()), [&](auto& sink, int n) {
    char key[XmlValue::kTextSize];
    number(sink, XmlValue::numbered(K::kWallPrefix, n, key), walls[static_cast<size_t>(n)]);
  });
  const std::vector<EItemSkin>& skins = data.getGallerySkin();
  writeList(kListSkin, static_cast<int>(skins.size()), [&](auto& sink, int n) {
    char key[XmlValue::kTextSize];
    number(sink, XmlValue::numbered(K::kSkinPrefix, n, key), skins[static_cast<size_t>(n)]);
  });

  writeMubbo(data, 0);
  writeMubbo(data, 1);

  const SaveDataBoilPot& boilPot = *data.getBoilPot();
  XmlChildIndex* boil = group(kGroupBoil, true);
  putNumber(boil->need(kBoilPot), boilPot.getPot());
  putNumber(boil->need(kBoilSkin), boilPot.getSkinKind());
  for (int i = 0; i < EItemSioEffectPot_Max; ++i)
    putFlag(boil->need(kBoilSalt + i), boilPot.getSaltEffect(EItemSioEffectPot(i)));
  for (int i = 0; i < EItemSioEffectPot_Max; ++i)
    putNumber(boil->need(kBoilSaltTime + i), boilPot.getInTimeSaltEffect(EItemSioEffectPot(i)));
  putNumber(boil->need(kBoilPow), boilPot.getPower());

  const auto& eggs = data.getBoilEgg();
  writeList(kListBoilEgg, static_cast<int>(eggs.size()),
            [&](auto& sink, int n) { writeBoilEgg(sink, n, *eggs[static_cast<size_t>(n)]); });
  const auto& floors = data.getYokeijo();
  writeList(kListYokeijo, static_cast<int>(floors.size()),
            [&](auto& sink, int n) { writeFloor(sink, n, *floors[static_cast<size_t>(n)]); });

  for (int g = 0; g < kQuestGroupCount; ++g) {
    XmlChildIndex* quests = group(kGroupQuest + g, true);
    for (int q = 0; q < EQuest_Max; ++q)
      putFlag(quests->need(q), (data.getQuest()->*kQuestGroups[g].get)(EQuest(q)));
  }
  scalars(kQuestFlags);
  for (int g = 0; g < kTheaterGroupCount; ++g) {
    XmlChildIndex* episodes = group(kGroupTheater + g, true);
    for (int t = 0; t < ETheater_Max; ++t)
      putFlag(episodes->need(t), (data.getTheater()->*kTheaterGroups[g].get)(ETheater(t)));
  }

  putText(mRoot.need(entrySlot(kRootAppVersion)), data.getAppVersion());
  scalars(kBadges);

  // Only paths marked true are stored, so one held as false is absent after a reload. The pointers
  // refer to keys inside the map, which stay in place because the map isn't changed during the
  // write.
  std::vector<const std::string*> read;
  for (const auto& entry : data.infoList) {
    if (entry.second) read.push_back(&entry.first);
  }
  writeList(kListInfo, static_cast<int>(read.size()), [&](auto& sink, int n) {
    char name[XmlValue::kTextSize];
    sink.open(XmlValue::aryName(n, name));
    sink.text(K::kInfoPath, read[static_cast<size_t>(n)]->c_str());
    sink.close();
  });

  putText(mRoot.need(entrySlot(kRootExpansionFileName)), data.getExpansionFileName());
}

// List 0 is stored under kRootMubbo and list 1 under kRootUraMubbo; the same number picks the
// matching records in data.
void SaveDataDocument::writeMubbo(const SaveData& data, int list) {
  XMLElement* element = mRoot.need(entrySlot(list == 0 ? kRootMubbo : kRootUraMubbo));
  if (mMubboLists[list].parent() != element) {
    mMubboLists[list].buildAry(element, EItemMubbo_Max);
    // The record indexes point at children of the former list element, so they have to go together
    // with its index.
    mMubboRecords[list].clear();
  }
  const auto& records = list == 0 ? data.getMubbo() : data.getMubboUra();
  for (size_t i = 0; i < records.size(); ++i) {
    XmlChildIndex& record = mubboRecord(list, static_cast<int>(i));
    putNumber(record.need(0), records[i]->getHoldrNum());
    for (int f = 0; f < ESaveDataMubbo_Max; ++f)
      putFlag(record.need(f + 1), records[i]->getFlg(K::kMubboFlgFileOrder[f]));
  }
}

// Brings a list element in line with count entries. Each entry is first turned into text: if it
// equals the text kept for n, its element stays, otherwise a new element takes its place. With a,
// b, c kept and a, x wanted, a stays, x is inserted after it, b is deleted, and c goes as surplus.
// This relies on the element's children and kept.entries matching in number and order between
// calls, so no other code may add or remove children there.
template <typename WriteEntry>
void SaveDataDocument::writeList(int id, int count, WriteEntry writeEntry) {
  KeptList& kept = mLists[static_cast<size_t>(id)];
  XMLElement* root = mRoot.parent();
  const int slot = entrySlot(kListEntry[id]);
  if (!kept.element) {
    // The first write into this document: whatever list it held is replaced.
    const char* key = kRootEntryKeys[kListEntry[id]];
    while (XMLElement* old = root->FirstChildElement(key)) root->DeleteChild(old);
    kept.element = root->InsertNewChildElement(key);
    kept.entries.clear();
    // The root slot may still point at an element the loop has just deleted, so it is redirected
    // to the new one.
    mRoot.set(slot, kept.element);
  } else {
    // tinyxml2 moves a node that is already in the document, so kept.element stays valid. The
    // order of the writeList calls in write thus decides the order of these lists among
    // themselves.
    root->InsertEndChild(kept.element);  // last in "root", where a list written anew goes
  }
  XMLElement* list = kept.element;
  XMLElement* previous = nullptr;
  // old is the existing element for entry n, or null once they run out. previous is the element
  // settled for n - 1, null at the start so that the builder inserts at the front.
  XMLElement* old = list->FirstChildElement();
  for (int n = 0; n < count; ++n) {
    EntryValues values(mScratch);
    writeEntry(values, n);
    const size_t i = static_cast<size_t>(n);
    // A match means old isn't null, since there is one child per kept text; hence the unchecked
    // step to its sibling.
    if (i < kept.entries.size() && kept.entries[i] == mScratch) {
      previous = old;
      old = old->NextSiblingElement();
      continue;
    }
    // The new entry goes in after previous, which places it directly before old, so the positions
    // of later entries are not disturbed.
    EntryBuilder builder(list, previous);
    writeEntry(builder, n);
    previous = builder.entry();
    if (old) {
      XMLElement* replaced = old;
      // The step must come before DeleteChild, which destroys the node together with its sibling
      // link.
      old = old->NextSiblingElement();
      list->DeleteChild(replaced);
    }
    if (i < kept.entries.size()) {
      // The swap hands the new text over without copying; the outdated text left in mScratch is
      // cleared by the next EntryValues.
      kept.entries[i].swap(mScratch);
    } else {
      kept.entries.push_back(mScratch);
    }
  }
  while (old) {
    XMLElement* gone = old;
    old = old->NextSiblingElement();
    list->DeleteChild(gone);
  }
  // Drops the texts of deleted entries to keep one text per child. If the list grew, the size
  // already equals count.
  kept.entries.resize(static_cast<size_t>(count));
}

// ---- reading

bool SaveDataDocument::read(SaveData& data, IFtinyxml& xml) {
  // On false, data is untouched. Beyond this point missing parts are handled in two ways: scalars,
  // food counts and the two texts get a default, while an absent group or list leaves what data
  // already holds. infoList is the exception, as it is emptied in either case.
  if (!attach(xml)) return false;

  for (int i = 0; i < kScalarCount; ++i) {
    const Scalar& s = kScalars[i];
    const XMLElement* element = mRoot.at(scalarSlot(i));
    // Long rows have their own parser so that 64-bit times are not cut to an int on the way in.
    switch (s.type) {
      case ScalarType::Int:
        s.set(data, XmlValue::intOr(element, static_cast<int>(s.def)));
        break;
      case ScalarType::Long:
        s.set(data, XmlValue::longOr(element, s.def));
        break;
      case ScalarType::Bool:
        s.set(data, XmlValue::boolOr(element, s.def != 0));
        break;
    }
  }
  for (int i = 0; i < EYokeijoFood_Max; ++i)
    data.setFoodNum(EYokeijoFood(i), XmlValue::intOr(mRoot.at(foodSlot(i)), 0));
  data.setAppVersion(XmlValue::textOr(mRoot.at(entrySlot(kRootAppVersion)), kDefaultAppVersion));
  data.setExpansionFileName(
      XmlValue::textOr(mRoot.at(entrySlot(kRootExpansionFileName)), kDefaultExpansionFileName));

  // Inside a group that exists, a missing key is passed on as false or 0, so an incomplete group
  // still resets the fields it lacks.
  if (XmlChildIndex* pot = group(kGroupPot, false)) {
    for (int i = 0; i < K::kSavedPots; ++i) data.setPot(EItemPot(i), XmlValue::boolOr(pot->at(i), false));
  }
  if (XmlChildIndex* uraPot = group(kGroupUraPot, false)) {
    for (int i = 0; i < K::kSavedUraPots; ++i)
      data.setUraPot(EItemUraPot(i), XmlValue::boolOr(uraPot->at(i), false));
  }
  if (XmlChildIndex* tamago = group(kGroupTamago, false)) {
    for (int i = 0; i < EItem_Tamago_Max; ++i)
      data.setEggNum(EItemTamago(i), XmlValue::intOr(tamago->at(i), 0));
  }
  if (XmlChildIndex* sio = group(kGroupSio, false)) {
    for (int i = 0; i < EItem_Sio_Max; ++i)
      data.setSaltNum(K::kSioFileOrder[i], XmlValue::intOr(sio->at(i), 0));
  }
  if (XmlChildIndex* flg = group(kGroupFlg, false)) {
    int flag = 0;
    for (const FlagRun& run : kFlagRuns) {
      for (int i = 0; i < run.count; ++i) run.set(data, i, XmlValue::boolOr(flg->at(flag++), false));
    }
  }

  XmlChildIndex entries;
  if (const XMLElement* wall = mRoot.at(entrySlot(kRootWall))) {
    // Emptying the vector first makes the stored list replace the current one instead of adding to
    // it. Direct access bypasses the setters, so SaveSetFlag is called by hand, even for a list
    // that turns out to be empty.
    data.mWalls.clear();
    data.SaveSetFlag();
    for (int v : numberedValues(wall, K::kWallPrefix, SaveData::kWallReadMax))
      data.setGalleryWall(EItemWall(v));
  }
  if (const XMLElement* skin = mRoot.at(entrySlot(kRootSkin))) {
    data.mSkins.clear();
    data.SaveSetFlag();
    for (int v : numberedValues(skin, K::kSkinPrefix, SaveData::kSkinReadMax))
      data.setGallerySkin(EItemSkin(v));
  }

  readMubbo(data, 0);
  readMubbo(data, 1);

  if (XmlChildIndex* boil = group(kGroupBoil, false)) {
    SaveDataBoilPot* pot = data.getBoilPot();
    // A missing number goes in as 0, but one outside the setter's range is ignored and the pot
    // keeps its value. A pot that was never chosen is written as 10, one past the last valid
    // number, and is ignored in this way.
    pot->setPot(EItemPot(XmlValue::intOr(boil->at(kBoilPot), 0)));
    pot->setSkinKind(EItemSkin(XmlValue::intOr(boil->at(kBoilSkin), 0)));
    for (int i = 0; i < EItemSioEffectPot_Max; ++i) {
      pot->setSaltEffect(EItemSioEffectPot(i), XmlValue::boolOr(boil->at(kBoilSalt + i), false));
      pot->setInTimeSaltEffect(EItemSioEffectPot(i), XmlValue::longOr(boil->at(kBoilSaltTime + i), 0));
    }
    pot->setPower(ESaveDataPower(XmlValue::intOr(boil->at(kBoilPow), 0)));
  }

  if (XMLElement* eggs = mRoot.at(entrySlot(kRootBoilEgg))) {
    data.mBoilEggs.clear();
    data.SaveSetFlag();
    entries.buildAry(eggs, SaveData::kBoilEggReadMax);
    // Takes eggs up to the first gap or the read limit, and stops early if addBoilEgg gives no
    // egg.
    for (int n = 0; n < entries.size() && entries.at(n); ++n) {
      const XMLElement* ary = entries.at(n);
      SaveDataBoilEgg* egg = data.addBoilEgg();
      if (!egg) break;
      // The three Max defaults are values the setters refuse, so a missing field stays as
      // addBoilEgg left it. A stored kind of 3 is accepted, one of 8 is not.
      egg->setKind(EItemTamago(XmlValue::intOr(ary->FirstChildElement(K::kEggKind), EItem_Tamago_Max)));
      egg->setStatus(EEggState(XmlValue::intOr(ary->FirstChildElement(K::kEggStatus), EEggState_Max)));
      egg->setMubbo(EItemMubbo(XmlValue::intOr(ary->FirstChildElement(K::kEggMubbo), EItemMubbo_Max)));
      for (int i = 0; i < EItemSioEffectEgg_Max; ++i)
        egg->setSaltEffect(EItemSioEffectEgg(i),
                           XmlValue::boolOr(ary->FirstChildElement(K::kEggSalt[i]), false));
      egg->setInTime(XmlValue::longOr(ary->FirstChildElement(K::kEggInTime), 0));
      egg->setNewTime(XmlValue::longOr(ary->FirstChildElement(K::kEggNewTime), 0));
    }
  }

  // Without the element the current farm stays, and the rule of at least one floor in readYokeijo
  // isn't applied.
  if (XMLElement* floors = mRoot.at(entrySlot(kRootYokeijo))) readYokeijo(data, floors);

  for (int g = 0; g < kQuestGroupCount; ++g) {
    XmlChildIndex* quests = group(kGroupQuest + g, false);
    if (!quests) continue;
    for (int q = 0; q < EQuest_Max; ++q)
      (data.getQuest()->*kQuestGroups[g].set)(EQuest(q), XmlValue::boolOr(quests->at(q), false));
  }
  for (int g = 0; g < kTheaterGroupCount; ++g) {
    XmlChildIndex* episodes = group(kGroupTheater + g, false);
    if (!episodes) continue;
    for (int t = 0; t < ETheater_Max; ++t)
      (data.getTheater()->*kTheaterGroups[g].set)(ETheater(t), XmlValue::boolOr(episodes->at(t), false));
  }

  data.infoList.clear();
  if (XMLElement* info = mRoot.at(entrySlot(kRootInfo))) {
    // Sized from the element's own children, as no constant bounds the number of stored paths
    // here.
    entries.buildAry(info, XmlChildIndex::countChildren(info));
    for (int n = 0; n < entries.size() && entries.at(n); ++n)
      data.infoList[XmlValue::textOr(entries.at(n)->FirstChildElement(K::kInfoPath), "")] = true;
  }
  // infoList was emptied and refilled directly, past the setters, so the flag has to be raised
  // here.
  data.SaveSetFlag();
  return true;
}

// Fills the records data already has and neither adds nor removes one. The list number selects the
// element and the records as in writeMubbo.
void SaveDataDocument::readMubbo(SaveData& data, int list) {
  XMLElement* element = mRoot.at(entrySlot(list == 0 ? kRootMubbo : kRootUraMubbo));
  if (!element) return;
  mMubboLists[list].buildAry(element, EItemMubbo_Max);
  mMubboRecords[list].clear();
  const auto& records = list == 0 ? data.getMubbo() : data.getMubboUra();
  for (size_t i = 0; i < records.size(); ++i) {
    // Tested before mubboRecord, which asks for the element through need and so would add it to
    // the document during a read. A gap is skipped: that record keeps its values, and later ones
    // still match their numbers.
    if (!mMubboLists[list].at(static_cast<int>(i))) continue;
    const XmlChildIndex& record = mubboRecord(list, static_cast<int>(i));
    records[i]->setHoldrNum(XmlValue::intOr(record.at(0), 0));
    for (int f = 0; f < ESaveDataMubbo_Max; ++f)
      records[i]->setFlg(K::kMubboFlgFileOrder[f], XmlValue::boolOr(record.at(f + 1), false));
  }
}

// Replaces the whole farm: the current floors are dropped before the stored ones are added, so no
// pointer to an old floor's contents should be held across a read.
void SaveDataDocument::readYokeijo(SaveData& data, XMLElement* list) {
  while (!data.mYokeijo.empty()) data.mYokeijo.pop_back();
  data.SaveSetFlag();
  XmlChildIndex floors;
  floors.buildAry(list, SaveData::kMaxFloors);
  XmlChildIndex entries;
  for (int n = 0; n < floors.size(); ++n) {
    XMLElement* ary = floors.at(n);
    // A gap doesn't end the loop: stored floors 0 and 2 become the first and second floor. The
    // lists inside a floor do end at their first gap.
    if (!ary) continue;
    SaveDataYokeijo* floor = data.addYoKeijo();
    floor->setFood(EYokeijoFood(XmlValue::intOr(ary->FirstChildElement(K::kFloorFood), EYokeijoFood_Max)));
    floor->setFoodTime(XmlValue::longOr(ary->FirstChildElement(K::kFloorFoodTime), 0));

    // One index object serves the three inner lists of each floor in turn, so a loop must be
    // finished before the next buildAry call.
    entries.buildAry(ary->FirstChildElement(K::kFloorNiwatori), SaveDataYokeijo::kMaxNiwatori);
    for (int i = 0; i < entries.size() && entries.at(i); ++i) {
      const XMLElement* c = entries.at(i);
      SaveDataNiwatori* chicken = floor->addNiwatori();
      chicken->setType(ENiwatoriType(XmlValue::intOr(c->FirstChildElement(K::kNiwatoriType), 0)));
      chicken->setAge(ENiwatoriAge(XmlValue::intOr(c->FirstChildElement(K::kNiwatoriAge), 0)));
      for (int a = 0; a < ENiwatoriAge_Max; ++a)
        chicken->setAgeThreshold(ENiwatoriAge(a),
                                 XmlValue::longOr(c->FirstChildElement(K::kNiwatoriAgeTime[a]), 0));
    }
    entries.buildAry(ary->FirstChildElement(K::kFloorEgg), SaveDataYokeijo::kMaxNiwatoriEgg);
    for (int i = 0; i < entries.size() && entries.at(i); ++i) {
      const XMLElement* e = entries.at(i);
      SaveDataNiwatoriEgg* egg = floor->addNiwatoriEgg();
      egg->setTamago(EItemTamago(XmlValue::intOr(e->FirstChildElement(K::kLaidEggType), 0)));
      egg->setAngle(XmlValue::floatAsIntOr(e->FirstChildElement(K::kLaidEggAngle), 0.0f));
      egg->setWigth(XmlValue::floatAsIntOr(e->FirstChildElement(K::kLaidEggWidth), 0.0f));
    }
    entries.buildAry(ary->FirstChildElement(K::kFloorFuture), SaveDataYokeijo::kMaxFuture);
    for (int i = 0; i < entries.size() && entries.at(i); ++i) {
      const XMLElement* f = entries.at(i);
      SaveDataYokeijoFutureSpawning lay;
      lay.niwatori = XmlValue::intOr(f->FirstChildElement(K::kFutureNiwatori), 0);
      lay.time = XmlValue::longOr(f->FirstChildElement(K::kFutureTime), 0);
      lay.tamago = XmlValue::intOr(f->FirstChildElement(K::kFutureTamago), 0);
      floor->getFuture().push_back(lay);
    }
  }
  // A farm always has at least one floor.
  if (data.mYokeijo.empty()) {
    // Reached when the farm element exists but yields no floor entry. The added floor gets init,
    // which the floors read above don't, as their values come from the document.
    engine::log(kTag, "the stored farm has no floor; starting one");
    data.addYoKeijo()->init();
  }
}
