#pragma once

#include <functional>

#include "game/data/SaveDataEnums.h"
#include "game/farm/NiwatoriDialog.h"
#include "game/ui/NotRemoveDialog.h"

namespace engine {
namespace ui {
class Widget;
}
}  // namespace engine
class TapjoyDialog;
class TopMenuLayer;

// The chicken shop: the four breeds with their prices. Touching one opens its buy window; a purchase is
// reported as (bought, breed), closing as (closed, ENiwatoriType_Max). It keeps one offer of free bills for
// its buy windows and credits the offer wall's pending bills when the offer ends.
class NiwatoriShopDialog : public NotRemoveDialog {
 public:
  using Callback = std::function<void(DialogResult, ENiwatoriType)>;
  static constexpr const char* kLayoutFile = "Scene/Yokeijo/niwa_dialog/brindo2_ykj_niwashop.json";
  static constexpr float kCancelReturnDelay = 0.25f;

  // Withdraws its callbacks from the offer of free bills, which lives on the scene, so the offer cannot
  // call back into a gone shop.
  ~NiwatoriShopDialog() override;

  // Attached to the running scene, hidden; null when no scene runs or the layout is missing.
  static NiwatoriShopDialog* create();

  // The scene's menu bar (not owned; may be null), whose bills are refreshed after a credit.
  void setTopMenu(TopMenuLayer* menu) { mTopMenu = menu; }
  void setCallback(const Callback& callback) { mCallback = callback; }
  // Pops the shop in over 0.25 s.
  void show() { NotRemoveDialog::show(kPopDuration); }

  void onClickItem(ENiwatoriType type);
  void onClickCancel();

  engine::ui::Widget* getLayout() const { return mLayout; }
  engine::ui::Widget* getCancelButton() const { return mCancel; }
  // Null until the first item is touched.
  TapjoyDialog* getOfferDialog() const { return mOffer; }

 protected:
  NiwatoriShopDialog() = default;
  bool init() override;

 private:
  void makeOfferDialog();
  void onBuyWindowResult(ENiwatoriType type, DialogResult result);
  // Adds what the offer wall paid, up to the bill cap (the rest stays pending), and shows the amount added.
  void showCancelLater();

  TopMenuLayer* mTopMenu = nullptr;
  Callback mCallback;
  engine::ui::Widget* mLayout = nullptr;
  engine::ui::Widget* mCancel = nullptr;
  TapjoyDialog* mOffer = nullptr;
};
