#pragma once

#include <functional>
#include <string>

#include "game/platform/TapjoyCallback.h"
#include "game/ui/NotRemoveDialog.h"

namespace engine {
namespace ui {
class Widget;
}
}  // namespace engine

// Why the offer of free bills is shown: 0 from a chance roll, 1 when the player is short of bills.
enum ETapjoyType : int { ETapjoyType_Random = 0, ETapjoyType_ShortOfMoney = 1 };

// The offer of free bills through the offer wall. Start opens the wall (offline it tells the player the
// network is missing); cancel declines. The wall's closing asks for the points and ends the offer.
class TapjoyDialog : public NotRemoveDialog, public PlatformIF::TapjoyCallback {
 public:
  // Withdraws this dialog from the offer wall's holders, so a late answer reaches nothing.
  ~TapjoyDialog() override;
  using Callback = std::function<void()>;

  static constexpr const char* kLayoutFile = "common/bill_get_dialog/brindo2_review_2.json";

  // Attached to the running scene and visible at once; null when no scene runs or the layout is missing.
  static TapjoyDialog* create();

  void setTapjoyType(ETapjoyType type) { mType = type; }
  // Called when the wall has closed. May be empty.
  void setCallback(const Callback& callback) { mEndCallback = callback; }
  // Called when the offer is declined or cannot open. May be empty.
  void setCancelCallback(const Callback& callback) { mCancelCallback = callback; }
  void setDirectPlayEvent(const std::string& event) { mDirectPlayEvent = event; }

  // The wall has closed: asks for the points earned, then the end callback.
  void tapjoyFinished() override;
  // The points are read from the save data by the screens.
  void onTapjoyFinished(int points) override;

  void onClickStart();
  void onClickCancel();

  engine::ui::Widget* getLayout() const { return mLayout; }

 protected:
  TapjoyDialog() = default;
  bool init() override;

 private:
  // Opens the wall, or offline shows the network notice and takes the cancel path.
  void startOffer();

  Callback mEndCallback;
  Callback mCancelCallback;
  ETapjoyType mType = ETapjoyType_Random;
  std::string mDirectPlayEvent;
  engine::ui::Widget* mLayout = nullptr;
};
