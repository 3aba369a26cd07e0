#pragma once

#include <vector>

#include "engine/node/Layer.h"
#include "game/debug/DebugMenuColumn.h"

namespace engine {
class Label;
class MenuItemLabel;
class Ref;
class Scene;
}  // namespace engine

// The first save-data editor: currencies, stocks, character holdings, wallpapers and skins, the farm and
// the login days, each changed by one item. Pushed from the debug menu; closing it saves and pops.
class DebugDataItemScene : public engine::Layer {
 public:
  static constexpr int kItems = 20;

  static engine::Scene* createScene();
  static DebugDataItemScene* create();
  bool init() override;
  void update(float dt) override;

  // The save if it is dirty, then the editor pops.
  void onClickClose(engine::Ref* sender);

  // The rows both editors share: farm filled, farm eggs filled, farm reset and the next login-day step.
  static std::vector<DebugMenuColumn::Row> farmAndLoginRows();

  const std::vector<engine::MenuItemLabel*>& getItems() const { return mItems; }
  engine::Label* getMoneyLabel() const { return mMoney; }
  engine::Label* getCoinLabel() const { return mCoin; }

 protected:
  DebugDataItemScene() = default;

 private:
  void showAmounts();

  std::vector<engine::MenuItemLabel*> mItems;
  engine::Label* mMoney = nullptr;
  engine::Label* mCoin = nullptr;
};
