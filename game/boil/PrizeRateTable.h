#pragma once

// What a roulette slot pays; LoginBonus::addPrize grants it.
enum EPrize : int {
  EPrize_Sio_Ara,
  EPrize_Sio_Info,
  EPrize_Sio_NotRot,
  EPrize_Sio_Gold,
  EPrize_Sio_Rot,
  EPrize_Sio_Revi,
  EPrize_Sio_Set,
  EPrize_Food_Type2,
  EPrize_Food_Type3,
  EPrize_Food_Type4,
  EPrize_Food_Type5,
  EPrize_Food_Type6,
  EPrize_Food_Set,
  EPrize_Bomb_10,
  EPrize_Bomb_30,
  EPrize_Coin_500,
  EPrize_Coin_3000,
  EPrize_Bill_1,
  EPrize_Bill_10,
  EPrize_Bill_100,
  EPrize_Bill_100_Coin_3000,
  EPrize_Max
};

// The three prize wheels of the login roulette.
enum ERoulette : int { ERoulette_0, ERoulette_1, ERoulette_2, ERoulette_Max };

// One slot of a roulette wheel: the name shown with the result, the prize, its chance of being drawn (0 for
// slots drawn on the wheel but never won) and the gift flag.
struct PrizeRateTable {
  const char* name;
  EPrize prize;
  float rate;
  bool flag;
};
