#pragma once

#include "engine/node/Node.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Touch;

// A scroll view built in code around a container node (often a menu): touches inside the view drag the
// container, kept within [view - content, 0] along the scrolling axes. Nodes inside the container with
// listeners of their own (menu items) are asked first, so a tap on an item goes to the item.
// Its content size is the container's: the size of what scrolls. The view is what shows.
class ContainerScrollView : public Node {
 public:
  enum class Direction { VERTICAL, HORIZONTAL, BOTH };

  // A view of `viewSize` around `container` (a new empty node when null). Autoreleased.
  static ContainerScrollView* create(const Size& viewSize, Node* container);
  ~ContainerScrollView() override;

  Node* getContainer() const { return mContainer; }
  void setViewSize(const Size& size) { mViewSize = size; }
  const Size& getViewSize() const { return mViewSize; }
  // Sets the size of what scrolls (the container's content size as well).
  void setContentSize(const Size& size) override;
  void setDirection(Direction direction) { mDirection = direction; }
  Direction getDirection() const { return mDirection; }
  // Draws within the view's rectangle only; nothing when that is empty or off-screen.
  void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;
  using Node::visit;

 private:
  ContainerScrollView() = default;
  bool initWithViewSize(const Size& viewSize, Node* container);
  bool onTouchBegan(Touch* touch, Event* event);
  void onTouchMoved(Touch* touch, Event* event);

  Node* mContainer = nullptr;
  EventListenerTouchOneByOne* mListener = nullptr;
  Size mViewSize;
  Direction mDirection = Direction::VERTICAL;
};

}  // namespace engine
