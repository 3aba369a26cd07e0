#pragma once

#include <functional>

#include "game/data/SaveDataEnums.h"
#include "game/farm/NiwatoriDialog.h"
#include "game/ui/NotRemoveDialog.h"

namespace engine {
class Label;
class MenuItem;
class Sprite;
}  // namespace engine
class FoodGauge;
class NiwatoriShopDialog;
class SaveDataYokeijo;
class TopMenuLayer;

// The floor window: the floor's number, its food with the time left, and five rows, each a chicken (with a
// dismiss button) or an empty place whose hire button opens the chicken shop. Until the farm tutorial's
// quest is achieved it has no cancel button, dismissing does nothing and a purchase closes it.
class FloorDetailDialog : public NotRemoveDialog {
 public:
  using BuyCallback = std::function<void(ENiwatoriType)>;
  using SellCallback = std::function<void(int)>;
  static constexpr int kRows = 5;
  static constexpr float kCancelReturnDelay = 0.25f;

  // Withdraws its callback from the chicken shop it made, which lives on the scene.
  ~FloorDetailDialog() override;

  // Attached to the running scene and hidden; null when no scene runs. The scene's menu bar (not owned;
  // may be null) is handed on to the chicken shop.
  static FloorDetailDialog* create(int floorIndex, TopMenuLayer* menu);
  // Switches to that floor and rebuilds the window from its record; a floor index without a record gives
  // an empty window.
  void initLayout(int floorIndex);
  // The floor adds the bought chicken and charges its price. May be empty.
  void setBuyCallback(const BuyCallback& callback) { mBuyCallback = callback; }
  // The floor removes the chicken at that index. May be empty.
  void setSellCallback(const SellCallback& callback) { mSellCallback = callback; }
  // Pops the window in over 0.25 s.
  void show();

  void onClickSell(int index);
  void onClickHire();
  void onClickCancel();

  int getFloorIndex() const { return mFloorIndex; }
  engine::Node* getContent() const { return mContent; }
  // Null during the tutorial.
  engine::MenuItem* getCancelButton() const { return mCancel; }
  // Null until the first hire.
  NiwatoriShopDialog* getShop() const { return mShop; }
  // Null once the tutorial is over.
  engine::Sprite* getTutorialMarker() const { return mMarker; }
  FoodGauge* getGauge() const { return mGauge; }
  // Whether the time display shows the no-food text.
  bool isShowingNoFood() const;

  void update(float dt) override;

 protected:
  FloorDetailDialog() = default;
  bool initWithFloor(int floorIndex, TopMenuLayer* menu);

 private:
  static bool isTutorialOver();
  SaveDataYokeijo* floorRecord() const;
  void addFloorNumber();
  void addFood(const SaveDataYokeijo& floor);
  void addChickenRow(engine::Node* row, int index, int breed, int age);
  void addEmptyRow(engine::Node* row);
  void addTutorialMarker();
  // Shows the no-food text or the time left, laid out one part after another.
  void refreshTime();
  void onShopResult(DialogResult result, ENiwatoriType type);

  TopMenuLayer* mTopMenu = nullptr;
  int mFloorIndex = 0;
  BuyCallback mBuyCallback;
  SellCallback mSellCallback;
  engine::Node* mContent = nullptr;
  engine::MenuItem* mCancel = nullptr;
  NiwatoriShopDialog* mShop = nullptr;
  engine::Sprite* mMarker = nullptr;
  engine::Sprite* mNoFood = nullptr;
  engine::Sprite* mTimeLeft = nullptr;
  engine::Label* mHours = nullptr;
  engine::Sprite* mHoursUnit = nullptr;
  engine::Label* mMinutes = nullptr;
  FoodGauge* mGauge = nullptr;
  bool mBusy = false;
};
