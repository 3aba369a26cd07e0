#pragma once

#include "engine/ui/Layout.h"

namespace engine {
namespace ui {

// A view onto an inner container that may be larger than the view. Children added to the scroll view go
// into the inner container, whose size is never smaller than the view's on either axis. With its own
// touches on, a drag moves the container along the direction, kept within the view (bouncing back on
// release when bounce is on); with them off the view never moves by itself.
class ScrollView : public Layout {
 public:
  enum class Direction { NONE = 0, VERTICAL = 1, HORIZONTAL = 2, BOTH = 3 };

  static ScrollView* create();
  bool init() override;

  void setDirection(Direction direction) { mDirection = direction; }
  // The same by number: 0 none, 1 vertical, 2 horizontal, 3 both; another number is logged and ignored.
  void setDirection(int direction);
  Direction getDirection() const { return mDirection; }
  void setBounceEnabled(bool enabled) { mBounce = enabled; }
  bool isBounceEnabled() const { return mBounce; }

  Layout* getInnerContainer() const { return mInner; }
  // Clamped to at least the view's size on each axis. The container is placed with its top-left at the
  // view's top-left.
  void setInnerContainerSize(const Size& size);
  const Size& getInnerContainerSize() const;
  // Also clamps the inner container again; a container that grows is placed again as above.
  void setContentSize(const Size& size) override;

  // Children go into the inner container.
  using Layout::addChild;
  void addChild(Node* child, int localZOrder, int tag) override;
  void removeChild(Node* child, bool cleanup) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  // Same as removeAllChildrenWithCleanup(cleanup).
  void removeAllChildren(bool cleanup) { removeAllChildrenWithCleanup(cleanup); }
  using Layout::removeAllChildren;
  Node* getChildByName(const std::string& name) const override;
  Node* getChildByTag(int tag) const override;

  // Records the touch (as the start of a drag); with own touches on, claims it like any widget.
  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;
  // Springs a bounced container back into the view.
  void update(float dt) override;
  // Draws within the view's rectangle only; nothing when that is empty or off-screen.
  void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;
  using Layout::visit;

 protected:
  ScrollView() = default;

 private:
  // The container position range along each axis: [min, 0].
  Vec2 minInnerPosition() const;
  Vec2 clampInner(const Vec2& position) const;
  void endDrag();

  Layout* mInner = nullptr;
  Direction mDirection = Direction::VERTICAL;
  bool mBounce = false;
  bool mDragging = false;
  Vec2 mTouchStart;
  Vec2 mLastTouch;
};

}  // namespace ui
}  // namespace engine
