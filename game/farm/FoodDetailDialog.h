#pragma once

#include <functional>

#include "game/data/SaveDataEnums.h"
#include "game/ui/NotRemoveDialog.h"
#include "game/util/Clock.h"

namespace engine {
class Label;
class Scene;
}  // namespace engine
class FoodGauge;
class SaveDataYokeijo;

// A floor's food list: each food with its stock, the current one with its time left. Choosing a food in
// stock asks (twice while the current food still runs), then puts it down on the floor; choosing one
// without stock offers the shop's food tab. The time shown is read from the floor's record, so the dialog
// never depends on the gauge it is given staying alive.
class FoodDetailDialog : public NotRemoveDialog {
 public:
  using Callback = std::function<void(EYokeijoFood)>;
  using ShopOpener = std::function<engine::Scene*()>;
  static constexpr float kFadeDelay = 0.25f, kFadeDuration = 0.25f;

  ~FoodDetailDialog() override;

  // Attached to the running scene and hidden; null when no scene runs. `gauge` (may be null) is the
  // floor's feed gauge, restarted when a food is put down and held until the dialog is switched or gone.
  static FoodDetailDialog* create(int floorIndex, FoodGauge* gauge);
  // Switches to that floor and gauge and rebuilds the list.
  void initLayout(int floorIndex, FoodGauge* gauge);
  // Called with the food after it has been put down, saved and the floor's lays rebuilt. May be empty.
  void setBuyCallback(const Callback& callback) { mBuyCallback = callback; }
  // Makes the shop scene (its food tab, arriving behind a white fade) that replaces the farm when the
  // player goes to buy a food. May be empty: the fade then ends on the farm.
  void setShopOpener(const ShopOpener& opener) { mShopOpener = opener; }
  // Pops the list in over 0.25 s.
  void show();

  // A row button pressed; ignored while a question is open.
  void onClickFood(EYokeijoFood food);

  int getFloorIndex() const { return mFloorIndex; }
  engine::Node* getContent() const { return mContent; }
  // The current food's time labels, or null when its row shows none.
  engine::Label* getHoursLabel() const { return mHours; }
  engine::Label* getMinutesLabel() const { return mMinutes; }

  void update(float dt) override;

 protected:
  FoodDetailDialog() = default;
  bool initWithFloor(int floorIndex, FoodGauge* gauge);

 private:
  // The floor's record, or null when the index names no floor.
  SaveDataYokeijo* floorRecord() const;
  time64 restTime() const;
  void holdGauge(FoodGauge* gauge);
  void addFoodRow(engine::Node* menu, int food, int currentFood);
  void addTimeLabels(float x, float y);
  void refreshTime();
  void putDown(EYokeijoFood food);
  void goToShop();

  int mFloorIndex = 0;
  engine::Node* mContent = nullptr;
  FoodGauge* mGauge = nullptr;
  Callback mBuyCallback;
  ShopOpener mShopOpener;
  engine::Label* mHours = nullptr;
  engine::Label* mMinutes = nullptr;
  bool mBusy = false;
};
