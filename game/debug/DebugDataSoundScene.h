#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/node/Layer.h"

namespace engine {
class MenuItemLabel;
class Ref;
class Scene;
}  // namespace engine

// The sound test: one row for each sound table (effects, voices, music) with a 1-based number that two
// arrows step down and up; touching the number plays that row through the sound manager, under the
// player's switches. Pushed from the debug menu; closing it pops without saving.
class DebugDataSoundScene : public engine::Layer {
 public:
  static constexpr int kSeMax = 43;
  static constexpr int kVoiceMax = 53;
  static constexpr int kBgmMax = 3;

  static engine::Scene* createScene();
  static DebugDataSoundScene* create();
  bool init() override;
  // Each number item shows its number.
  void update(float dt) override;

  void onClickClose(engine::Ref* sender);

  int getSeNumber() const { return mSe; }
  int getVoiceNumber() const { return mVoice; }
  int getBgmNumber() const { return mBgm; }
  // The number items in row order, and the row of each table by name ("SE", "Voice", "BGM").
  const std::vector<engine::MenuItemLabel*>& getNumberItems() const { return mNumbers; }
  const std::map<std::string, int>& getRows() const { return mRows; }

 protected:
  DebugDataSoundScene() = default;

 private:
  struct Table;

  int mSe = 1;
  int mVoice = 1;
  int mBgm = 1;
  std::vector<engine::MenuItemLabel*> mNumbers;
  std::map<std::string, int> mRows;
};
