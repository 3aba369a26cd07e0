#pragma once

#include <map>
#include <string>

// The debug switches.
enum EDebugSaveData : int {
  EDebugSaveData_SoftBoil,
  EDebugSaveData_Boil,
  EDebugSaveData_Serial,
  EDebugSaveData_FPS,
  EDebugSaveData_ServerQuest,
  EDebugSaveData_AllQuest,
  EDebugSaveData_LayEggPace,
  EDebugSaveData_Theater,
  EDebugSaveData_Login,
  EDebugSaveData_Max
};

// Nine debug switches kept in the engine's key-value store, one boolean entry per switch.
class DebugSaveData {
 public:
  // The singleton, created and initialised from the key-value store on first use.
  static DebugSaveData* getInstance();
  // Test only: forgets the singleton so the next getInstance() reads the store again.
  static void resetForTest();

  ~DebugSaveData();

  // Reads every switch from the store; FPS takes the engine's current show-statistics setting.
  void Initialize();
  // Sets the switch, stores it and flushes the store. Values outside the table are ignored.
  void setFlg(EDebugSaveData flag, bool on);
  // False for values outside the table.
  bool getFlg(EDebugSaveData flag) const;
  // The switch's key in the store, "EDebugSaveData_" + its name; empty outside the table.
  static std::string getEnumToString(EDebugSaveData flag);

 private:
  DebugSaveData() = default;
  std::map<std::string, bool> mFlags;
};
