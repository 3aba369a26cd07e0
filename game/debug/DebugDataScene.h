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

// The debug menu: resets the save data, opens the sound test and the two save-data editors (pushed on top
// of it, popping back), and switches the debug flags, each item showing its flag. No screen of the game
// opens it; open it as the root scene, since the reset and the editors' farm edits free records that a
// scene below it would still hold. Closing it saves if needed and pops it.
class DebugDataScene : public engine::Layer {
 public:
  static constexpr int kItems = 12;
  static constexpr float kFontSize = 60;

  static engine::Scene* createScene();
  static DebugDataScene* create();
  bool init() override;
  // Every flag item's text from the stored flag.
  void update(float dt) override;

  // The save if it is dirty, then the menu pops.
  void onClickClose(engine::Ref* sender);

  // The items in display order.
  const std::vector<engine::MenuItemLabel*>& getItems() const { return mItems; }
  // From a flag's name ("SoftBoil", "FPS" ...) to the index of its item.
  const std::map<std::string, int>& getFlagItems() const { return mFlagItems; }

 protected:
  DebugDataScene() = default;

 private:
  std::vector<engine::MenuItemLabel*> mItems;
  std::map<std::string, int> mFlagItems;
};
