#pragma once

#include <functional>

#include "game/ui/NotRemoveDialog.h"

namespace engine {
namespace ui {
class Widget;
}
}  // namespace engine

class WipeEgg;

// The duck's window on the boiling screen: the egg memory game and two outside offers (the maker's other
// apps, the ad wall). Made once per scene and shown again for each opening.
class EntranceDialog : public NotRemoveDialog {
 public:
  static constexpr const char* kLayoutFile = "Scene/boil/entrance/brindo2_gameentrance_1.json";

  // Attached to the running scene, hidden; null when no scene runs or the layout cannot be read.
  static EntranceDialog* create();
  // The owning scene's leave work, run once the closing wipe has covered the screen and before the memory
  // game replaces the scene.
  void setLeaveCallback(const std::function<void()>& leave) { mLeave = leave; }
  // Pops the window in; it takes touches again.
  void show(float duration);

  engine::ui::Widget* getWindow() const { return mWindow; }
  // The closing wipe on the way into the memory game; null otherwise.
  WipeEgg* getWipe() const { return mWipe; }
  bool isEntering() const { return mEntering; }

 protected:
  EntranceDialog() = default;
  bool init() override;

 private:
  void onCancel();
  void onPlay();
  void onOtherApps();
  void onAdWall();
  // The wipe has closed: leave work, then the memory game; a scene that cannot be made uncovers the
  // boiling screen and the window takes touches again.
  void openGame();

  engine::ui::Widget* mWindow = nullptr;
  WipeEgg* mWipe = nullptr;
  bool mEntering = false;
  std::function<void()> mLeave;
};
