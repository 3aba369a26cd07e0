#pragma once

#include <string>

#include "game/data/SaveDataEnums.h"

// The flags of the 10 comic episodes; held by value in the store.
class SaveDataTheater {
 public:
  // Episodes outside 0-9 read false and are ignored by the setters.
  bool getTheater(ETheater episode) const;
  void setTheater(ETheater episode, bool on);
  bool getTheaterUpdate(ETheater episode) const;
  void setTheaterUpdate(ETheater episode, bool on);
  bool getTheaterAppear(ETheater episode) const;
  void setTheaterAppear(ETheater episode, bool on);
  // "ETheater_00" .. "ETheater_09"; empty outside 0-9.
  static std::string getStringToTheater(ETheater episode);

 private:
  bool mObtained[ETheater_Max] = {};
  bool mUpdate[ETheater_Max] = {};
  bool mAppear[ETheater_Max] = {};
};
