#pragma once

// Item and content enums shared by the save data, the master tables and the game. Members are named
// after their save keys; every enum has a fixed int type so that any stored int is a valid value.

enum EItemTamago : int {
  EItem_Tamago_00,
  EItem_Tamago_01,
  EItem_Tamago_02,
  EItem_Tamago_03,
  EItem_Tamago_04,
  EItem_Tamago_05,
  EItem_Tamago_06,
  EItem_Tamago_07,
  EItem_Tamago_Max  // also "no egg"
};

// Pots 0-5 are real; 6-9 exist only in the tables.
enum EItemPot : int {
  EItem_Pot_00,
  EItem_Pot_01,
  EItem_Pot_02,
  EItem_Pot_03,
  EItem_Pot_04,
  EItem_Pot_05,
  EItem_Pot_06,
  EItem_Pot_07,
  EItem_Pot_08,
  EItem_Pot_09,
  EItem_Pot_Max  // also "no pot yet"
};

enum EItemUraPot : int {
  EItem_UraPot_00,
  EItem_UraPot_01,
  EItem_UraPot_02,
  EItem_UraPot_03,
  EItem_UraPot_04,
  EItem_UraPot_05,
  EItem_UraPot_06,
  EItem_UraPot_07,
  EItem_UraPot_08,
  EItem_UraPot_09,
  EItem_UraPot_Max
};

enum EItemSio : int {
  EItem_Sio_Ara,
  EItem_Sio_Ara_L,
  EItem_Sio_Info,
  EItem_Sio_Info_L,
  EItem_Sio_NotRot,
  EItem_Sio_NotRot_L,
  EItem_Sio_Gold,
  EItem_Sio_Gold_L,
  EItem_Sio_Rot,
  EItem_Sio_Rot_L,
  EItem_Sio_Revi,
  EItem_Sio_Max
};

enum EYokeijoFood : int {
  EYokeijoFood_Nomal,
  EYokeijoFood_Type2,
  EYokeijoFood_Type3,
  EYokeijoFood_Type4,
  EYokeijoFood_Type5,
  EYokeijoFood_Type6,
  EYokeijoFood_Max  // also "no feed"
};

enum EItemWall : int { EItemWall_Max = 18 };
enum EItemSkin : int { EItemSkin_Max = 6 };  // also "no skin yet"
// Characters 0-111 of one set.
enum EItemMubbo : int { EItemMubbo_Max = 112 };  // also "not decided"

enum EReadKind : int {
  ERead_PotComp_00,
  ERead_PotComp_01,
  ERead_PotComp_02,
  ERead_PotComp_03,
  ERead_PotComp_04,
  ERead_PotComp_05,
  ERead_PotComp_06,
  ERead_PotComp_07,
  ERead_PotComp_08,
  ERead_PotComp_09,
  ERead_Complete,
  ERead_Get_UraPot_00,
  ERead_Get_UraPot_01,
  ERead_Get_UraPot_02,
  ERead_Get_UraPot_03,
  ERead_Get_UraPot_04,
  ERead_Get_UraPot_05,
  ERead_Get_UraPot_06,
  ERead_Get_UraPot_07,
  ERead_Get_UraPot_08,
  ERead_Get_UraPot_09,
  ERead_UraPotComp_00,
  ERead_UraPotComp_01,
  ERead_UraPotComp_02,
  ERead_UraPotComp_03,
  ERead_UraPotComp_04,
  ERead_UraPotComp_05,
  ERead_UraPotComp_06,
  ERead_UraPotComp_07,
  ERead_UraPotComp_08,
  ERead_UraPotComp_09,
  ERead_Tuto_Shop_Init,
  ERead_Tuto_Shop_Salt,
  ERead_Tuto_Shop_Bill,
  ERead_Tuto_Shop_Equip,
  ERead_Tuto_Shop_Goods,
  ERead_Tuto_Boil_Duck,
  ERead_Tuto_Boil_Rot,
  ERead_Max
};

enum ETutorialYokeijo : int {
  ETutorialYokeijo_Init_1,
  ETutorialYokeijo_Init_2,
  ETutorialYokeijo_Init_3,
  ETutorialYokeijo_Init_4,
  ETutorialYokeijo_Food,
  ETutorialYokeijo_Age40,
  ETutorialYokeijo_Age60,
  ETutorialYokeijo_Max
};
enum ETutorialShop : int { ETutorialShop_Init, ETutorialShop_Max };
enum ETutorialBoil : int {
  ETutorialBoil_Init,
  ETutorialBoil_SelectEgg,
  ETutorialBoil_DropEgg,
  ETutorialBoil_Karamuki,
  ETutorialBoil_Pot,
  ETutorialBoil_NonEgg,
  ETutorialBoil_Max
};
enum ETutorialPot : int { ETutorialPot_Init, ETutorialPot_Max };
enum ETutorialEtc : int { ETutorialEtc_Init, ETutorialEtc_Max };

// Salts acting on the whole boiling pot.
enum EItemSioEffectPot : int {
  EItemSioEffectPot_Speed,
  EItemSioEffectPot_NotRot,
  EItemSioEffectPot_Gold,
  EItemSioEffectPot_Info,
  EItemSioEffectPot_Rot,
  EItemSioEffectPot_Max
};

// Salts put on one egg.
enum EItemSioEffectEgg : int {
  EItemSioEffectEgg_Speed,
  EItemSioEffectEgg_Speed_L,
  EItemSioEffectEgg_NotRot,
  EItemSioEffectEgg_NotRot_L,
  EItemSioEffectEgg_Gold,
  EItemSioEffectEgg_Gold_L,
  EItemSioEffectEgg_Info,
  EItemSioEffectEgg_Info_L,
  EItemSioEffectEgg_Rot,
  EItemSioEffectEgg_Rot_L,
  EItemSioEffectEgg_Max
};

// Pot power 0-5; the pot holds power + 5 eggs.
enum ESaveDataPower : int { ESaveDataPower_Max = 6 };  // also "not set"

enum ESaveDataMubbo : int {
  ESaveDataMubbo_Book,
  ESaveDataMubbo_Bonus1,
  ESaveDataMubbo_Bonus2,
  ESaveDataMubbo_Bonus3,
  ESaveDataMubbo_Max
};

enum ETheater : int {
  ETheater_00,
  ETheater_01,
  ETheater_02,
  ETheater_03,
  ETheater_04,
  ETheater_05,
  ETheater_06,
  ETheater_07,
  ETheater_08,
  ETheater_09,
  ETheater_Max
};

enum ENiwatoriType : int { ENiwatoriType_Max = 4 };
enum ENiwatoriAge : int { ENiwatoriAge_20, ENiwatoriAge_40, ENiwatoriAge_60, ENiwatoriAge_Max };

// State of a boiling egg: 0 raw, 1 done, 2 over-boiled, 3/4 done/over-boiled special, 5/6 rotten and rotten
// special, 7/8 soft-boiled and soft special; 9 in a record that was never set.
enum EEggState : int {
  EEggState_Nama,
  EEggState_Just,
  EEggState_Over,
  EEggState_RareJust,
  EEggState_RareOver,
  EEggState_Kusa,
  EEggState_RareKusa,
  EEggState_Soft,
  EEggState_RareSoft,
  EEggState_Max
};

// The 60 quests; the member names are their save keys.
enum EQuest : int {
  EQuest_GetEgg_100,
  EQuest_GetEgg_500,
  EQuest_GetEgg_1000,
  EQuest_GetEgg_2000,
  EQuest_GetEgg_3000,
  EQuest_GetEgg_4000,
  EQuest_GetEgg_5000,
  EQuest_GetEgg_6000,
  EQuest_GetEgg_7000,
  EQuest_GetEgg_8000,
  EQuest_GetEgg_9000,
  EQuest_GetEgg_10000,
  EQuest_Pot_00_50,
  EQuest_Pot_01_50,
  EQuest_Pot_02_50,
  EQuest_Pot_03_50,
  EQuest_Pot_04_50,
  EQuest_Pot_05_50,
  EQuest_Pot_06_50,
  EQuest_Pot_07_50,
  EQuest_Pot_08_50,
  EQuest_Pot_09_50,
  EQuest_Pot_00_100,
  EQuest_Pot_01_100,
  EQuest_Pot_02_100,
  EQuest_Pot_03_100,
  EQuest_Pot_04_100,
  EQuest_Pot_05_100,
  EQuest_Pot_06_100,
  EQuest_Pot_07_100,
  EQuest_Pot_08_100,
  EQuest_Pot_09_100,
  EQuest_Wall_Sns,
  EQuest_Facebook,
  EQuest_TwitterPage,
  EQuest_LineStamp,
  EQuest_Chat,
  EQuest_Vantrel_App,
  EQuest_InfoDialog,
  EQuest_Bomb,
  EQuest_Salt_Info,
  EQuest_Large_Salt,
  EQuest_Power,
  EQuest_Power_Max,
  EQuest_BGM,
  EQuest_Wall_6,
  EQuest_Wall_12,
  EQuest_Wall_18,
  EQuest_Tuto,
  EQuest_GameTamago,
  EQuest_GameTamago_Play_10,
  EQuest_GameTamago_Play_25,
  EQuest_GameTamago_Play_50,
  EQuest_GameTamago_Play_100,
  EQuest_GameTamago_Point_10000,
  EQuest_GameTamago_Point_20000,
  EQuest_GameTamago_Point_30000,
  EQuest_GameTamago_Point_40000,
  EQuest_GameTamago_Point_50000,
  EQuest_Secret_Touch_30,
  EQuest_Max
};
