#pragma once

#include <array>
#include <functional>

#include "game/boil/PrizeRateTable.h"
#include "game/ui/NotRemoveDialog.h"

namespace engine {
class Armature;
namespace ui {
class Widget;
class Text;
}  // namespace ui
}  // namespace engine

// The daily login roulette: the player starts and stops one of three prize wheels and wins one slot. Made
// once per scene and shown again for each opening; the prize rules are LoginBonus's.
class LoginDialog : public NotRemoveDialog {
 public:
  // Where the spin is.
  enum ESpinState : int {
    ESpin_Wait,
    ESpin_StartPressed,
    ESpin_Spinning,
    ESpin_StopPressed,
    ESpin_Stopping,
    ESpin_Stopped,
    ESpin_ShowPrize,
    ESpin_PrizeShown,
    ESpin_NoNetwork,
    ESpin_Idle,
  };
  enum EMessage : int { EMessage_Get, EMessage_Get2, EMessage_Max };

  static constexpr const char* kLayoutFile = "Scene/boil/login_dialog/brindo2_loginbonus_1.json";
  static constexpr const char* kArmatureFile = "Scene/boil/login_dialog/brindo2_login_mov.ExportJson";

  // Attached to the running scene, hidden; null when no scene runs or the layout cannot be read.
  static LoginDialog* create();
  // Runs when the prize result is shown and when the dialog is cancelled.
  void setCallback(const std::function<void()>& callback) { mCallback = callback; }
  // Opens the dialog: online it offers a spin of today's wheel with the slot already drawn; offline it
  // shows the bare wheel and then the no-network notice.
  void show(bool network);
  // Drops the pending steps, saves when dirty and shrinks the dialog away; it stays in the scene for the next
  // opening.
  void close();
  // Resets the buttons, the prize pictures and the wheel for a new opening, and draws the slot.
  void initLayout();
  // Grants the drawn slot's prize.
  void addPrize();

  void update(float dt) override;

  ESpinState getSpinState() const { return mSpinState; }
  ERoulette getRoulette() const { return mRouletteIndex; }
  const PrizeRateTable& getDrawnSlot() const { return mSlot; }
  float getTargetAngle() const { return mTargetAngle; }
  engine::ui::Widget* getLayout() const { return mLayout; }
  engine::ui::Widget* getWheel(ERoulette roulette) const { return mRoulette[roulette]; }
  engine::Armature* getArmature() const { return mArmature; }

 protected:
  LoginDialog() = default;
  bool init() override;
  void dismiss() override { close(); }

 private:
  engine::ui::Widget* child(engine::Node* parent, const char* name) const;
  void onCancel();
  void onStart();
  void onStop();
  void onClose();
  // The prize picture pops in, the got picture follows and ends in ESpin_PrizeShown; pays the prize.
  void showPrize();
  void showResultDialog();
  void showNoNetworkDialog();
  // Runs `then` after `delay` seconds on the dialog.
  void after(float delay, const std::function<void()>& then);
  void setText(const char* text);

  engine::ui::Widget* mLayout = nullptr;
  engine::ui::Widget* mCancel = nullptr;
  engine::ui::Widget* mStart = nullptr;
  engine::ui::Widget* mStopButton = nullptr;
  engine::ui::Widget* mClose = nullptr;
  PrizeRateTable mSlot{"", EPrize_Sio_Ara, 0.0f, false};
  float mTargetAngle = 0;
  ERoulette mRouletteIndex = ERoulette_0;
  std::array<engine::ui::Widget*, ERoulette_Max> mRoulette{};
  std::array<engine::ui::Widget*, EPrize_Max> mPrize{};
  std::array<engine::ui::Widget*, EMessage_Max> mGet{};
  ESpinState mSpinState = ESpin_Idle;
  engine::ui::Widget* mShake = nullptr;
  engine::ui::Widget* mGetEffect = nullptr;
  engine::ui::Widget* mArrow = nullptr;
  engine::ui::Widget* mBalloon = nullptr;
  engine::ui::Text* mText = nullptr;
  engine::Armature* mArmature = nullptr;
  bool mNetwork = false;
  std::function<void()> mCallback;
};
