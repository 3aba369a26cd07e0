/*
 * Fixes the spelling of the save document's element names as compile-time constants, so that
 * writing and reading agree. Single strings name values, groups and lists; the name arrays are
 * indexed by an enum value or slot number. Three FileOrder arrays hold enum values instead:
 * walking one gives the sequence in the file, and each value taken from it indexes the name array
 * beside it. Some names are aliases of others, so a changed string can reach more than one place
 * in the document.
 */
#pragma once

#include "game/data/SaveDataEnums.h"
#include "game/util/XmlValue.h"

// Every element name of the save document, in one place. The writer and the reader both use these. A name
// used at two places in the document (the root's "Pot" group and the boiling pot's "Pot" value) is spelt
// once.
namespace SaveKeys {

inline constexpr const char* kRoot = "root";
// List entries are named by a prefix and their index: "Ary0", "Wall_0", "Skin_0", ...
inline constexpr const char* kAryPrefix = XmlValue::kAryPrefix;
inline constexpr const char* kWallPrefix = "Wall_";
inline constexpr const char* kSkinPrefix = "Skin_";

// Values directly under the root.
inline constexpr const char* kTwitterNum = "TwitterNum";
inline constexpr const char* kLINENum = "LINENum";
inline constexpr const char* kReviewNum = "ReviewNum";
inline constexpr const char* kCoin = "Coin";
inline constexpr const char* kMoney = "Money";
inline constexpr const char* kTapjoyMoney = "TapjoyMoney";
inline constexpr const char* kKaramukiNum = "KaramukiNum";
inline constexpr const char* kBGMFlg = "BGMFlg";
inline constexpr const char* kSEFlg = "SEFlg";
inline constexpr const char* kBGM = "BGM";
inline constexpr const char* kYokeijoNotice = "YokeijoNotice";
inline constexpr const char* kMiniGameHiScore = "MiniGameHiScore";
// This spelling is the stored one; with another string the reader would no longer find a value
// saved under it.
inline constexpr const char* kMiniGameCunt = "MiniGameCunt";
inline constexpr const char* kMiniGameHeart = "MiniGameHeart";
inline constexpr const char* kMiniGameLastTime = "MiniGameLastTime";
// The stored name starts with a lower-case m, which the constant's own name does not show.
inline constexpr const char* kFirstLoginDate = "mFirstLoginDate";
inline constexpr const char* kCumulativeTotalLoginDates = "CumulativeTotalLoginDates";
inline constexpr const char* kLoginDates = "LoginDates";
inline constexpr const char* kLoginBonus = "LoginBonus";
inline constexpr const char* kLoginBonusPop = "LoginBonusPop";
inline constexpr const char* kHarvestNumber = "HarvestNumber";
inline constexpr const char* kSoftBonusMiss = "SoftBonusMiss";
inline constexpr const char* kIsGetNewMubbo = "IsGetNewMubbo";
inline constexpr const char* kIsGetNewUraMubbo = "IsGetNewUraMubbo";
inline constexpr const char* kIsAchieveQuest = "IsAchieveQuest";
inline constexpr const char* kIsGetNewTheater = "IsGetNewTheater";

// Groups and lists directly under the root.
inline constexpr const char* kPot = "Pot";
inline constexpr const char* kUraPot = "UraPot";
// kFutureTamago is an alias of this, so a new string here also renames the egg kind of the
// scheduled lays.
inline constexpr const char* kTamago = "Tamago";
inline constexpr const char* kSio = "Sio";
inline constexpr const char* kFlg = "Flg";
inline constexpr const char* kWall = "Wall";
inline constexpr const char* kSkin = "Skin";
inline constexpr const char* kMubbo = "Mubbo";
inline constexpr const char* kUraMubbo = "UraMubbo";
inline constexpr const char* kBoil = "Boil";
inline constexpr const char* kBoilEgg = "BoilEgg";
inline constexpr const char* kYokeijo = "Yokeijo";
inline constexpr const char* kQuest = "Quest";
inline constexpr const char* kQuestUpData = "QuestUpData";
inline constexpr const char* kQuestAppear = "QuestAppear";
inline constexpr const char* kQuestServer = "QuestServer";
inline constexpr const char* kReview = "Review";
// The string is all capitals; XML element names are case-sensitive, so "Sns" would not match it.
inline constexpr const char* kSns = "SNS";
inline constexpr const char* kTheater = "Theater";
inline constexpr const char* kTheaterUpData = "TheaterUpData";
inline constexpr const char* kTheaterAppear = "TheaterAppear";
inline constexpr const char* kInfo = "Info";
inline constexpr const char* kAppVersion = "AppVersion";
inline constexpr const char* kExpansionFileName = "ExpansionFileName";

// Indexed by feed value 0-5. EYokeijoFood_Max, which a floor holds when it has no feed, is one
// past the end and has no name here, so it must be tested before indexing. The first name is
// stored as "Nomal".
inline constexpr const char* kFood[EYokeijoFood_Max] = {"EYokeijoFood_Nomal", "EYokeijoFood_Type2",
                                                        "EYokeijoFood_Type3", "EYokeijoFood_Type4",
                                                        "EYokeijoFood_Type5", "EYokeijoFood_Type6"};

// Only pot slots 0-7 and hidden pots 0-5 are saved.
inline constexpr int kSavedPots = 8;
// Goes together with the names in kUraPotSlot: a larger size without a new name would leave a null
// pointer at the end, while a surplus name would not compile.
inline constexpr int kSavedUraPots = 6;
// Slot 3 is "EItem_Pot_03". An index of kSavedPots or more reads past the array, although kRead
// below has names for pots up to 09.
inline constexpr const char* kPotSlot[kSavedPots] = {"EItem_Pot_00", "EItem_Pot_01", "EItem_Pot_02",
                                                     "EItem_Pot_03", "EItem_Pot_04", "EItem_Pot_05",
                                                     "EItem_Pot_06", "EItem_Pot_07"};
inline constexpr const char* kUraPotSlot[kSavedUraPots] = {"EItem_UraPot_00", "EItem_UraPot_01",
                                                           "EItem_UraPot_02", "EItem_UraPot_03",
                                                           "EItem_UraPot_04", "EItem_UraPot_05"};
// Covers kinds 0-7. A newly added laid egg starts as kind 8, which has no name here and must not
// be used as an index.
inline constexpr const char* kTamagoKind[EItem_Tamago_Max] = {
    "EItem_Tamago_00", "EItem_Tamago_01", "EItem_Tamago_02", "EItem_Tamago_03",
    "EItem_Tamago_04", "EItem_Tamago_05", "EItem_Tamago_06", "EItem_Tamago_07"};

// Salt keys by EItemSio value, and the order in which the file lists them.
inline constexpr const char* kSioKind[EItem_Sio_Max] = {
    "EItem_Sio_Ara",    "EItem_Sio_Ara_L",    "EItem_Sio_Info", "EItem_Sio_Info_L",
    "EItem_Sio_NotRot", "EItem_Sio_NotRot_L", "EItem_Sio_Gold", "EItem_Sio_Gold_L",
    "EItem_Sio_Rot",    "EItem_Sio_Rot_L",    "EItem_Sio_Revi"};
// Holds each of the 11 salts once. The third entry is EItem_Sio_NotRot, whose name is the fifth in
// kSioKind, so file position and enum value differ. A repeated value would list one salt twice
// and, at this size, push another out.
inline constexpr EItemSio kSioFileOrder[EItem_Sio_Max] = {
    EItem_Sio_Ara,  EItem_Sio_Ara_L,  EItem_Sio_NotRot, EItem_Sio_NotRot_L, EItem_Sio_Gold, EItem_Sio_Gold_L,
    EItem_Sio_Info, EItem_Sio_Info_L, EItem_Sio_Revi,   EItem_Sio_Rot,      EItem_Sio_Rot_L};

// "Flg": the tutorial steps, then the read flags.
inline constexpr const char* kTutorialYokeijo[ETutorialYokeijo_Max] = {
    "ETutorialYokeijo_Init_1", "ETutorialYokeijo_Init_2", "ETutorialYokeijo_Init_3",
    "ETutorialYokeijo_Init_4", "ETutorialYokeijo_Food",   "ETutorialYokeijo_Age40",
    "ETutorialYokeijo_Age60"};
inline constexpr const char* kTutorialShop[ETutorialShop_Max] = {"ETutorialShop_Init"};
// The stored key of the last boil step is spelt "ETUtorialBoil_NonEgg"; files depend on it.
inline constexpr const char* kTutorialBoil[ETutorialBoil_Max] = {
    "ETutorialBoil_Init",     "ETutorialBoil_SelectEgg", "ETutorialBoil_DropEgg",
    "ETutorialBoil_Karamuki", "ETutorialBoil_Pot",       "ETUtorialBoil_NonEgg"};
inline constexpr const char* kTutorialPot[ETutorialPot_Max] = {"ETutorialPot_Init"};
inline constexpr const char* kTutorialEtc[ETutorialEtc_Max] = {"ETutorialEtc_Init"};
// The names form blocks: 0-9 are ERead_PotComp, 10 is ERead_Complete, 11-20 are ERead_Get_UraPot,
// 21-30 are ERead_UraPotComp, and the ERead_Tuto names start at 31. Hidden pot 4 thus has its
// names at 15 and 25. The pot blocks run to 09, beyond the slots that kPotSlot and kUraPotSlot
// cover.
inline constexpr const char* kRead[ERead_Max] = {
    "ERead_PotComp_00",     "ERead_PotComp_01",     "ERead_PotComp_02",      "ERead_PotComp_03",
    "ERead_PotComp_04",     "ERead_PotComp_05",     "ERead_PotComp_06",      "ERead_PotComp_07",
    "ERead_PotComp_08",     "ERead_PotComp_09",     "ERead_Complete",        "ERead_Get_UraPot_00",
    "ERead_Get_UraPot_01",  "ERead_Get_UraPot_02",  "ERead_Get_UraPot_03",   "ERead_Get_UraPot_04",
    "ERead_Get_UraPot_05",  "ERead_Get_UraPot_06",  "ERead_Get_UraPot_07",   "ERead_Get_UraPot_08",
    "ERead_Get_UraPot_09",  "ERead_UraPotComp_00",  "ERead_UraPotComp_01",   "ERead_UraPotComp_02",
    "ERead_UraPotComp_03",  "ERead_UraPotComp_04",  "ERead_UraPotComp_05",   "ERead_UraPotComp_06",
    "ERead_UraPotComp_07",  "ERead_UraPotComp_08",  "ERead_UraPotComp_09",   "ERead_Tuto_Shop_Init",
    "ERead_Tuto_Shop_Salt", "ERead_Tuto_Shop_Bill", "ERead_Tuto_Shop_Equip", "ERead_Tuto_Shop_Goods",
    "ERead_Tuto_Boil_Duck", "ERead_Tuto_Boil_Rot"};

// One character record ("Mubbo", "UraMubbo" entries); flag keys by ESaveDataMubbo value.
inline constexpr const char* kMubboNum = "Num";
inline constexpr const char* kMubboFlg[ESaveDataMubbo_Max] = {
    "ESaveDataMubbo_Book", "ESaveDataMubbo_Bonus1", "ESaveDataMubbo_Bonus2", "ESaveDataMubbo_Bonus3"};
// Gives the sequence only; the name comes from kMubboFlg at the listed value. ESaveDataMubbo_Book
// is the first name there but the last entry here, so the two arrays cannot be walked with one
// index.
inline constexpr ESaveDataMubbo kMubboFlgFileOrder[ESaveDataMubbo_Max] = {
    ESaveDataMubbo_Bonus1, ESaveDataMubbo_Bonus2, ESaveDataMubbo_Bonus3, ESaveDataMubbo_Book};

// "Boil": the boiling pot.
inline constexpr const char* kBoilPot = kPot;
inline constexpr const char* kBoilSkin = kSkin;
inline constexpr const char* kBoilPow = "Pow";
inline constexpr const char* kPotSalt[EItemSioEffectPot_Max] = {
    "EItemSioEffectPot_Speed", "EItemSioEffectPot_NotRot", "EItemSioEffectPot_Gold", "EItemSioEffectPot_Info",
    "EItemSioEffectPot_Rot"};
// Runs parallel to kPotSalt: the same index gives the same effect, and each name is that effect's
// name plus "_Time". A new effect needs an entry at the same position in both.
inline constexpr const char* kPotSaltTime[EItemSioEffectPot_Max] = {
    "EItemSioEffectPot_Speed_Time", "EItemSioEffectPot_NotRot_Time", "EItemSioEffectPot_Gold_Time",
    "EItemSioEffectPot_Info_Time", "EItemSioEffectPot_Rot_Time"};

// "BoilEgg" entries; salt keys by EItemSioEffectEgg value, and their order in the file.
inline constexpr const char* kEggKind = "Kind";
inline constexpr const char* kEggStatus = "Status";
// Alias of kMubbo, told apart from the root's "Mubbo" by lying inside a "BoilEgg" entry.
inline constexpr const char* kEggMubbo = kMubbo;
inline constexpr const char* kEggInTime = "InTime";
inline constexpr const char* kEggNewTime = "NewTime";
// Each effect is followed directly by its _L form, so plain ones sit at even indexes and _L ones
// at odd: Gold is 4 and Gold_L is 5.
inline constexpr const char* kEggSalt[EItemSioEffectEgg_Max] = {
    "EItemSioEffectEgg_Speed",    "EItemSioEffectEgg_Speed_L", "EItemSioEffectEgg_NotRot",
    "EItemSioEffectEgg_NotRot_L", "EItemSioEffectEgg_Gold",    "EItemSioEffectEgg_Gold_L",
    "EItemSioEffectEgg_Info",     "EItemSioEffectEgg_Info_L",  "EItemSioEffectEgg_Rot",
    "EItemSioEffectEgg_Rot_L"};
// Lists the five plain effects first and their _L forms after them, where kEggSalt alternates the
// two. The second entry is EItemSioEffectEgg_NotRot, value 2, and the seventh is
// EItemSioEffectEgg_NotRot_L, value 3. Walking kEggSalt by plain index would give a different
// sequence.
inline constexpr EItemSioEffectEgg kEggSaltFileOrder[EItemSioEffectEgg_Max] = {
    EItemSioEffectEgg_Speed,  EItemSioEffectEgg_NotRot,  EItemSioEffectEgg_Gold,     EItemSioEffectEgg_Info,
    EItemSioEffectEgg_Rot,    EItemSioEffectEgg_Speed_L, EItemSioEffectEgg_NotRot_L, EItemSioEffectEgg_Gold_L,
    EItemSioEffectEgg_Info_L, EItemSioEffectEgg_Rot_L};

// "Yokeijo" entries: a floor, its chickens, laid eggs and lay schedule.
inline constexpr const char* kFloorFood = "Food";
inline constexpr const char* kFloorFoodTime = "FoodTime";
inline constexpr const char* kFloorNiwatori = "Niwatori";
inline constexpr const char* kFloorEgg = "Egg";
inline constexpr const char* kFloorFuture = "Future";
inline constexpr const char* kNiwatoriType = "Type";
inline constexpr const char* kNiwatoriAge = "Age";
// Names of a chicken's three stage times, indexed by ENiwatoriAge, while kNiwatoriAge names the
// stage itself. SaveDataYokeijo::init sets these as points in time, not as spans.
inline constexpr const char* kNiwatoriAgeTime[ENiwatoriAge_Max] = {"ENiwatoriAge_20", "ENiwatoriAge_40",
                                                                   "ENiwatoriAge_60"};
inline constexpr const char* kLaidEggType = kNiwatoriType;
inline constexpr const char* kLaidEggAngle = "Angle";
inline constexpr const char* kLaidEggWidth = "Width";
// Here "Niwatori" is the index of a chicken in the floor's list, while kFloorNiwatori uses the
// same word for the list itself.
inline constexpr const char* kFutureNiwatori = kFloorNiwatori;
inline constexpr const char* kFutureTime = "Time";
inline constexpr const char* kFutureTamago = kTamago;

// Indexed by EQuest value, so a name put in the middle shifts every later one against its
// enumerator. After the 12 EQuest_GetEgg names, the pot names ending in _50 fill 12-21 and those
// ending in _100 fill 22-31, so pot 3 is at 15 and 25. The numbers in the GetEgg, Play and Point
// names are the steps of the ladders in DebugDataEdit.
inline constexpr const char* kQuestKey[EQuest_Max] = {
    "EQuest_GetEgg_100",
    "EQuest_GetEgg_500",
    "EQuest_GetEgg_1000",
    "EQuest_GetEgg_2000",
    "EQuest_GetEgg_3000",
    "EQuest_GetEgg_4000",
    "EQuest_GetEgg_5000",
    "EQuest_GetEgg_6000",
    "EQuest_GetEgg_7000",
    "EQuest_GetEgg_8000",
    "EQuest_GetEgg_9000",
    "EQuest_GetEgg_10000",
    "EQuest_Pot_00_50",
    "EQuest_Pot_01_50",
    "EQuest_Pot_02_50",
    "EQuest_Pot_03_50",
    "EQuest_Pot_04_50",
    "EQuest_Pot_05_50",
    "EQuest_Pot_06_50",
    "EQuest_Pot_07_50",
    "EQuest_Pot_08_50",
    "EQuest_Pot_09_50",
    "EQuest_Pot_00_100",
    "EQuest_Pot_01_100",
    "EQuest_Pot_02_100",
    "EQuest_Pot_03_100",
    "EQuest_Pot_04_100",
    "EQuest_Pot_05_100",
    "EQuest_Pot_06_100",
    "EQuest_Pot_07_100",
    "EQuest_Pot_08_100",
    "EQuest_Pot_09_100",
    "EQuest_Wall_Sns",
    "EQuest_Facebook",
    "EQuest_TwitterPage",
    "EQuest_LineStamp",
    "EQuest_Chat",
    "EQuest_Vantrel_App",
    "EQuest_InfoDialog",
    "EQuest_Bomb",
    "EQuest_Salt_Info",
    "EQuest_Large_Salt",
    "EQuest_Power",
    "EQuest_Power_Max",
    "EQuest_BGM",
    "EQuest_Wall_6",
    "EQuest_Wall_12",
    "EQuest_Wall_18",
    "EQuest_Tuto",
    "EQuest_GameTamago",
    "EQuest_GameTamago_Play_10",
    "EQuest_GameTamago_Play_25",
    "EQuest_GameTamago_Play_50",
    "EQuest_GameTamago_Play_100",
    "EQuest_GameTamago_Point_10000",
    "EQuest_GameTamago_Point_20000",
    "EQuest_GameTamago_Point_30000",
    "EQuest_GameTamago_Point_40000",
    "EQuest_GameTamago_Point_50000",
    "EQuest_Secret_Touch_30",
};
// SaveDataTheater::getStringToTheater indexes this only after its range check, which a direct
// reader has to make for itself.
inline constexpr const char* kTheaterKey[ETheater_Max] = {
    "ETheater_00", "ETheater_01", "ETheater_02", "ETheater_03", "ETheater_04",
    "ETheater_05", "ETheater_06", "ETheater_07", "ETheater_08", "ETheater_09"};

// "Info" entries.
inline constexpr const char* kInfoPath = "Path";

}  // namespace SaveKeys
