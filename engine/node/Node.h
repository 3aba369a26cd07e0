#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/Color3B.h"
#include "engine/base/SchedulerTarget.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

class Action;
class EventDispatcher;
class Renderer;
class Touch;

// The base of everything in the scene graph. A node owns its children (one reference each), keeps them in
// (z, arrival) order and draws them after a visit of its negative-z children and itself.
// Position, anchor and content size are in design points; rotation is in degrees, clockwise.
class Node : public SchedulerTarget {
 public:
  static const int INVALID_TAG = -1;

  // An empty node (autoreleased), or null when init() fails.
  static Node* create();
  virtual bool init();
  ~Node() override;

  // Children. Every form goes through the three-argument virtual one; a subclass that overrides it adds
  // `using Node::addChild;` (or its base's) so the shorter forms stay visible on it. A null child, the node
  // itself or a child that already has a parent is refused (and logged).
  void addChild(Node* child);
  void addChild(Node* child, int localZOrder);
  virtual void addChild(Node* child, int localZOrder, int tag);
  // Detaches the child (onExit when running; cleanup() first when asked) and drops the reference.
  virtual void removeChild(Node* child, bool cleanup = true);
  // Same as removeFromParentAndCleanup(true).
  void removeFromParent();
  virtual void removeFromParentAndCleanup(bool cleanup);
  // Removes the first direct child with the tag, like removeChild; nothing when there is none.
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildren();
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  // Moves the child to the end of its new z group.
  virtual void reorderChild(Node* child, int localZOrder);
  // Same as the parent's reorderChild(this, z); on a node without a parent it only stores z.
  void setLocalZOrder(int localZOrder);
  int getLocalZOrder() const { return mLocalZOrder; }

  // Direct children only; the first match in child order, or null.
  virtual Node* getChildByTag(int tag) const;
  virtual Node* getChildByName(const std::string& name) const;
  const std::vector<Node*>& getChildren() const { return mChildren; }
  size_t getChildrenCount() const { return mChildren.size(); }
  Node* getParent() const { return mParent; }

  void setTag(int tag) { mTag = tag; }
  int getTag() const { return mTag; }
  void setName(const std::string& name) { mName = name; }
  const std::string& getName() const { return mName; }
  // The names from the top-most ancestor down to this node, joined by "/" (unnamed nodes left out).
  std::string getNamePath() const;

  // Set by the layout reader on what it builds: a name lookup below such a node that finds nothing is a
  // resource fault, reported to LookupAudit.
  void setLoadedFromLayout(bool loaded) { mLoadedFromLayout = loaded; }
  bool isLoadedFromLayout() const { return mLoadedFromLayout; }
  // Reports a name lookup below this node that found nothing (only for nodes loaded from a layout).
  void auditMissingChild(const std::string& name) const;

  // Geometry.
  virtual void setPosition(const Vec2& position);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  void setPositionX(float x) { setPosition(Vec2(x, mPosition.y)); }
  void setPositionY(float y) { setPosition(Vec2(mPosition.x, y)); }
  const Vec2& getPosition() const { return mPosition; }
  float getPositionX() const { return mPosition.x; }
  float getPositionY() const { return mPosition.y; }
  virtual void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return mAnchorPoint; }
  Vec2 getAnchorPointInPoints() const;
  // true: the position is the node's bottom-left corner; the anchor stays the scale and rotation pivot.
  virtual void ignoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return mIgnoreAnchorPointForPosition; }
  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return mContentSize; }
  // The content rectangle put through this node's transform, in the parent's space.
  Rect getBoundingBox() const;

  virtual void setScale(float scale);
  void setScale(float scaleX, float scaleY);
  virtual void setScaleX(float scaleX);
  virtual void setScaleY(float scaleY);
  // The x scale (the scale when both are equal).
  float getScale() const { return mScaleX; }
  float getScaleX() const { return mScaleX; }
  float getScaleY() const { return mScaleY; }
  // Sets both rotation skews.
  virtual void setRotation(float degrees);
  float getRotation() const { return mRotationSkewX; }
  // Skew X turns the node's y axis, skew Y its x axis; 180 on one of them mirrors the node.
  virtual void setRotationSkewX(float degrees);
  virtual void setRotationSkewY(float degrees);
  float getRotationSkewX() const { return mRotationSkewX; }
  float getRotationSkewY() const { return mRotationSkewY; }

  // Look. Visibility only affects drawing (of the whole subtree).
  virtual void setVisible(bool visible);
  virtual bool isVisible() const { return mVisible; }
  virtual void setOpacity(uint8_t opacity);
  virtual uint8_t getOpacity() const { return mOpacity; }
  // Own opacity times every cascading ancestor's, /255 per level.
  uint8_t getDisplayedOpacity() const;
  virtual void setColor(const Color3B& color);
  virtual const Color3B& getColor() const { return mColor; }
  Color3B getDisplayedColor() const;
  // A cascading node passes its displayed opacity or colour on to its children.
  virtual void setCascadeOpacityEnabled(bool enabled) { mCascadeOpacity = enabled; }
  bool isCascadeOpacityEnabled() const { return mCascadeOpacity; }
  virtual void setCascadeColorEnabled(bool enabled) { mCascadeColor = enabled; }
  bool isCascadeColorEnabled() const { return mCascadeColor; }

  // Space conversion; world space is design space (origin bottom-left).
  AffineTransform getNodeToParentTransform() const;
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const;
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  // Node space measured from the anchor point instead of the bottom-left corner.
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  Vec2 convertTouchToNodeSpace(const Touch* touch) const;

  // The director's event dispatcher, where listeners for this node are added.
  EventDispatcher* getEventDispatcher() const;

  // Actions: run on this node, stepped while it is running (between onEnter and onExit).
  // Returns the action.
  Action* runAction(Action* action);
  void stopAction(Action* action);
  void stopAllActions();
  size_t getNumberOfRunningActions() const;

  // Scheduling: update(dt) once per tick after the actions, while running; made before onEnter, it starts
  // on enter.
  void scheduleUpdate();
  void unscheduleUpdate();
  void update(float dt) override;
  // A callback under `key`: every tick (interval 0) or every `interval` seconds.
  void schedule(const std::function<void(float)>& callback, const std::string& key);
  void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
  // Once, at the first step where `delay` seconds have passed.
  void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void unscheduleAllCallbacks();
  // The same for a member function of this node's class, e.g. schedule(&TitleLayer::tick); the function
  // itself is the key, so unschedule(&TitleLayer::tick) stops it and scheduling it again replaces it.
  template <class T>
  void schedule(void (T::*selector)(float), float interval = 0) {
    T* self = static_cast<T*>(this);
    schedule([self, selector](float dt) { (self->*selector)(dt); }, interval, selectorKey(selector));
  }
  template <class T>
  void scheduleOnce(void (T::*selector)(float), float delay) {
    T* self = static_cast<T*>(this);
    scheduleOnce([self, selector](float dt) { (self->*selector)(dt); }, delay, selectorKey(selector));
  }
  template <class T>
  void unschedule(void (T::*selector)(float)) {
    unschedule(selectorKey(selector));
  }
  template <class T>
  bool isScheduled(void (T::*selector)(float)) const {
    return isScheduled(selectorKey(selector));
  }

  // Lifecycle: onEnter when the node joins the running scene, onExit when it leaves; cleanup stops every
  // action and schedule of the subtree.
  virtual void onEnter();
  virtual void onExit();
  virtual void cleanup();
  bool isRunning() const override { return mRunning; }

  // Draws the subtree with the director's renderer, from this node's parent's world transform.
  void visit();
  // Draws the subtree: negative-z children, the node itself, then the rest; nothing when invisible.
  virtual void visit(Renderer* renderer, const AffineTransform& parentToWorld);
  // Draws this node alone, `transform` being node space to world space.
  virtual void draw(Renderer* renderer, const AffineTransform& transform);

 protected:
  Node();

 private:
  template <class T>
  static std::string selectorKey(void (T::*selector)(float)) {
    return memberFunctionKey(typeid(T).name(), &selector, sizeof selector);
  }
  // A schedule key no string key of the game can collide with.
  static std::string memberFunctionKey(const char* typeName, const void* bytes, size_t size);
  void insertChild(Node* child, int localZOrder);
  void detachChild(size_t index, bool cleanup);

  Node* mParent = nullptr;
  std::vector<Node*> mChildren;
  int mLocalZOrder = 0;
  unsigned long mOrderOfArrival = 0;
  int mTag = INVALID_TAG;
  std::string mName;

  Vec2 mPosition;
  Vec2 mAnchorPoint;
  Size mContentSize;
  bool mIgnoreAnchorPointForPosition = false;
  float mScaleX = 1, mScaleY = 1;
  float mRotationSkewX = 0, mRotationSkewY = 0;

  bool mVisible = true;
  uint8_t mOpacity = 255;
  Color3B mColor;
  bool mCascadeOpacity = false;
  bool mCascadeColor = false;
  bool mRunning = false;
  bool mLoadedFromLayout = false;
};

}  // namespace engine
