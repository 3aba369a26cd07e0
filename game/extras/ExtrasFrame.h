#pragma once

#include <functional>

#include "game/ui/IFUIScrollView.h"
#include "game/ui/SoundTypes.h"

namespace engine {
class Layer;
class Node;
class Scene;
namespace ui {
class ScrollView;
}
}  // namespace engine
class TopMenuLayer;

// What every sub-screen of the extras menu shares: the tiled background, its own menu bar on the extras
// button with an image button over that button leading back to the extras menu, and the touch catcher
// that drives the screen's list and tells list buttons whether the touch was a drag.
class ExtrasFrame {
 public:
  static constexpr const char* kOverlayName = "btn_etc_overlay";
  static constexpr int kBackgroundTiles = 5;
  static constexpr float kListMargin = 218;
  // A touch with more move events than this is a drag, not a tap.
  static constexpr int kTapMoveLimit = 3;

  // Adds the background and the menu bar to layer, before the screen adds its layout; false when the
  // bar's layout cannot be loaded. With saveOnLeave the bar's own scene changes also write the save.
  bool build(engine::Layer* layer, bool saveOnLeave = false);
  // Takes over view (margin 218, from the top) and adds the touch catcher to layout at z 10.
  void bindList(engine::Node* layout, engine::ui::ScrollView* view);
  // One frame: the extras badge while a quest reward is pending, then the list.
  void update(float dt);

  // Whether the current (or last) touch dragged the list.
  bool isMoved() const { return mMoved; }
  TopMenuLayer* getMenu() const { return mMenu; }
  IFUIScrollView& getScroll() { return mScroll; }

  // Plays se, releases the layout loader and replaces the running scene by makeNext's, plainly. Only the
  // first call counts, so two buttons let go in one frame change the scene once.
  void leave(SeType se, const std::function<engine::Scene*()>& makeNext);
  // leave() to the extras menu; nothing while no extras menu is registered with the menu bar.
  void leaveToOther(SeType se);

 private:
  void addBackground(engine::Layer* layer);
  void addOverlay();

  IFUIScrollView mScroll;
  TopMenuLayer* mMenu = nullptr;
  bool mLeaving = false;
  bool mMoved = false;
  int mMoveCount = 0;
};
