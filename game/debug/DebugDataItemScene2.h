#pragma once

#include <vector>

#include "engine/node/Layer.h"

namespace engine {
class MenuItemLabel;
class Ref;
class Scene;
}  // namespace engine

// The second save-data editor: the farm, the counters behind quests and login rewards, salt effects, quest
// state, the next pot, the lay-pace flag and the pot's power. Pushed from the debug menu; closing it saves
// and pops.
class DebugDataItemScene2 : public engine::Layer {
 public:
  static constexpr int kItems = 12;

  static engine::Scene* createScene();
  static DebugDataItemScene2* create();
  bool init() override;
  void update(float dt) override;

  // The save if it is dirty, then the editor pops.
  void onClickClose(engine::Ref* sender);

  const std::vector<engine::MenuItemLabel*>& getItems() const { return mItems; }

 protected:
  DebugDataItemScene2() = default;

 private:
  std::vector<engine::MenuItemLabel*> mItems;
};
