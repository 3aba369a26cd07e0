#pragma once

#include <functional>

#include "game/ui/EIFUIHorizontalScrollView.h"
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

// What the extras menu and its sub-screens share: the tiled background, their own menu bar on the
// extras button with an image button over that button leading back to the extras menu, and the touch
// catcher that drives the screen's list and tells list buttons whether the touch was a drag.
class ExtrasFrame {
 public:
  static constexpr const char* kOverlayName = "btn_etc_overlay";
  static constexpr const char* kOverlayIconName = "btn_etc_overlay_icon";
  static constexpr int kBackgroundTiles = 5;
  static constexpr float kListMargin = 218;
  // A touch with more move events than this is a drag, not a tap.
  static constexpr int kTapMoveLimit = 3;
  // Where the touch catcher takes touches: the whole window, or only the list's own rectangle.
  enum class CatchArea { kWindow, kList };

  // The background's z order on screens that keep it behind their layout's own z order.
  static constexpr int kBackgroundBehind = -1;

  // Adds the background (at backgroundZ), the menu bar and the overlay button to layer, before the
  // screen adds its layout; false when the bar's layout cannot be loaded. With saveOnLeave the bar's own
  // scene changes also write the save. With start false the bar plays its arrival and the overlay shows
  // 0.3 s later.
  bool build(engine::Layer* layer, bool saveOnLeave = false, bool start = true, int backgroundZ = 0);
  // Only the menu bar (the extras menu itself has no overlay and no tiled background).
  bool addMenu(engine::Layer* layer, bool saveOnLeave, bool start);
  // Takes over a vertical list view (margin 218, from the top) and adds the touch catcher to layout at
  // z 10.
  void bindList(engine::Node* layout, engine::ui::ScrollView* view, CatchArea area = CatchArea::kWindow);
  // Binds the vertical list (again, after its rows changed), back at its top.
  void rebindList(engine::ui::ScrollView* view);
  // Only the touch catcher of bindList, for a list that is bound already.
  void addCatcher(engine::Node* layout, engine::ui::ScrollView* view, CatchArea area);
  // Takes over a horizontal row view (margin 218, from the left) and adds a window-wide touch catcher.
  void bindRow(engine::Node* layout, engine::ui::ScrollView* view);
  // One frame: the extras badge while a quest reward is pending, then the list.
  void update(float dt);
  // One frame of the list only.
  void updateList(float dt);

  // Whether the current (or last) touch dragged the list.
  bool isMoved() const { return mMoved; }
  TopMenuLayer* getMenu() const { return mMenu; }
  ScrollController& getScroll() { return *mActive; }
  // While the gate answers false the overlay button does nothing.
  void setOverlayGate(const std::function<bool()>& gate) { mOverlayGate = gate; }
  bool isLeaving() const { return mLeaving; }

  // Plays se, releases the layout loader and replaces the running scene by makeNext's, plainly. Only the
  // first call counts, so two buttons let go in one frame change the scene once.
  void leave(SeType se, const std::function<engine::Scene*()>& makeNext);
  // leave() to the extras menu.
  void leaveToOther(SeType se);
  // The screen starts leaving; false when it already is (leave() claims the same way).
  bool claimLeave();
  // Releases the layout loader and replaces the running scene by makeNext's, plainly.
  static void replaceNow(const std::function<engine::Scene*()>& makeNext);

  // The badge's bounce, for ever: up 4 while growing to 1.2 in 0.4 s, eased out, then back in 0.2 s.
  static void bounceForever(engine::Node* node);
  // The extras menu's five background tiles, stacked from the bottom of layer at z.
  static void addBackground(engine::Layer* layer, int z);

 private:
  void addOverlay(bool start);

  IFUIScrollView mScroll;
  EIFUIHorizontalScrollView mRow;
  ScrollController* mActive = &mScroll;
  TopMenuLayer* mMenu = nullptr;
  std::function<bool()> mOverlayGate;
  bool mLeaving = false;
  bool mMoved = false;
  int mMoveCount = 0;
};
