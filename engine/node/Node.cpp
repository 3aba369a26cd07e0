/*
 * Implements the scene tree: ownership of children, their drawing order, transforms, and the
 * enter, exit and cleanup passes. A parent holds one reference to each child and keeps mChildren
 * sorted by z-order, which insertion and drawing both rely on. Adding a child to a running parent
 * calls its onEnter; removal calls onExit, then optionally cleanup, and drops the reference last.
 * World transforms and displayed colours are computed by climbing the parents on demand, so no
 * cached value can go stale. Actions, timers and listeners live in the Director's managers, keyed
 * by node.
 */
#include "engine/node/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/LookupAudit.h"
#include "engine/base/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/Touch.h"
#include "engine/renderer/Renderer.h"

namespace engine {

namespace {
// Shared by all nodes: an insertion or a reorder takes the next number.
unsigned long sNextArrival = 1;
}  // namespace

Node::Node() = default;

Node* Node::create() {
  return createInit(new Node());
}

bool Node::init() {
  return true;
}

Node::~Node() {
  Director* director = Director::getInstance();
  // The managers are told to forget this address before it becomes invalid.
  director->getActionManager()->removeAllActionsFromTarget(this);
  director->getScheduler()->unscheduleAllForTarget(this);
  director->getEventDispatcher()->removeEventListenersForTarget(this);
  for (Node* child : mChildren) {
    // A child retained elsewhere outlives this node, so its parent link must not be left dangling.
    child->mParent = nullptr;
    child->release();
  }
}

void Node::addChild(Node* child) {
  // A null child gets placeholder values here and is rejected by the three-argument overload.
  addChild(child, child ? child->mLocalZOrder : 0, child ? child->mTag : INVALID_TAG);
}

void Node::addChild(Node* child, int localZOrder) {
  addChild(child, localZOrder, child ? child->mTag : INVALID_TAG);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  if (!child || child == this) return;
  // Refusing a second parent keeps a node in at most one child list, so a single mParent link is
  // enough.
  if (child->mParent) {
    log("Node", "addChild: the node already has a parent; detach it first");
    return;
  }
  child->retain();
  child->mTag = tag;
  child->mParent = this;
  insertChild(child, localZOrder);
  // Comes last, so that onEnter already finds the child linked and in the list, and may even
  // remove it again.
  if (mRunning) child->onEnter();
}

void Node::insertChild(Node* child, int localZOrder) {
  child->mLocalZOrder = localZOrder;
  child->mOrderOfArrival = sNextArrival++;
  // upper_bound places the child after siblings of equal order: adding z 1 to 0, 1, 1, 2 puts it
  // at index 3, so newer siblings draw on top.
  auto pos = std::upper_bound(mChildren.begin(), mChildren.end(), localZOrder,
                              [](int z, const Node* n) { return z < n->mLocalZOrder; });
  mChildren.insert(pos, child);
}

// Exit and cleanup run while the child is still linked, so its handlers can reach the parent.
void Node::detachChild(size_t index, bool cleanup) {
  Node* child = mChildren[index];
  if (child->mRunning) child->onExit();
  // Without cleanup, the child's actions and scheduled callbacks stay registered, which suits a
  // node that will be added again.
  if (cleanup) child->cleanup();
  // onExit may have reordered or removed children; find the child again.
  auto it = std::find(mChildren.begin(), mChildren.end(), child);
  // onExit may have removed the child itself; that removal has already dropped the parent's
  // reference, so a second release must not follow.
  if (it == mChildren.end()) return;
  mChildren.erase(it);
  child->mParent = nullptr;
  child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->mParent != this) return;
  auto it = std::find(mChildren.begin(), mChildren.end(), child);
  if (it != mChildren.end()) detachChild(static_cast<size_t>(it - mChildren.begin()), cleanup);
}

void Node::removeFromParent() {
  removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (mParent) mParent->removeChild(this, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren() {
  removeAllChildrenWithCleanup(true);
}

// Takes the last child and rereads the size at each turn, since onExit may change the list;
// children added meanwhile are removed as well.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
  while (!mChildren.empty()) detachChild(mChildren.size() - 1, cleanup);
}

// Moves the child without exit or enter calls and without touching its reference count. Even with
// an unchanged order it goes in front of its equals.
void Node::reorderChild(Node* child, int localZOrder) {
  if (!child || child->mParent != this) return;
  auto it = std::find(mChildren.begin(), mChildren.end(), child);
  if (it == mChildren.end()) return;
  mChildren.erase(it);
  insertChild(child, localZOrder);
}

void Node::setLocalZOrder(int localZOrder) {
  // Goes through the parent because changing the number alone would leave mChildren unsorted. A
  // detached node just stores it for a later addChild.
  if (mParent)
    mParent->reorderChild(this, localZOrder);
  else
    mLocalZOrder = localZOrder;
}

// Searches direct children only; with duplicate tags the first in drawing order wins.
Node* Node::getChildByTag(int tag) const {
  for (Node* child : mChildren)
    if (child->mTag == tag) return child;
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* child : mChildren)
    if (child->mName == name) return child;
  auditMissingChild(name);
  return nullptr;
}

std::string Node::getNamePath() const {
  std::string path;
  for (const Node* node = this; node; node = node->mParent) {
    if (node->mName.empty()) continue;
    // Built from the leaf upwards by prepending; unnamed nodes leave no gap, so "scene", "" and
    // "button" give "scene/button".
    path = path.empty() ? node->mName : node->mName + "/" + path;
  }
  return path;
}

void Node::auditMissingChild(const std::string& name) const {
  // The flags come first, so the path is built only for a miss that will be recorded.
  if (mLoadedFromLayout && LookupAudit::isEnabled())
    LookupAudit::record(LookupAudit::Kind::CHILD, name, getNamePath());
}

void Node::setPosition(const Vec2& position) {
  mPosition = position;
}
void Node::setAnchorPoint(const Vec2& anchor) {
  mAnchorPoint = anchor;
}
Vec2 Node::getAnchorPointInPoints() const {
  return Vec2(mAnchorPoint.x * mContentSize.width, mAnchorPoint.y * mContentSize.height);
}
void Node::ignoreAnchorPointForPosition(bool ignore) {
  mIgnoreAnchorPointForPosition = ignore;
}
void Node::setContentSize(const Size& size) {
  mContentSize = size;
}

// The result is in the parent's coordinates and covers this node's own content size, not children
// that stick out.
Rect Node::getBoundingBox() const {
  return getNodeToParentTransform().apply(Rect(0, 0, mContentSize.width, mContentSize.height));
}

void Node::setScale(float scale) {
  setScaleX(scale);
  setScaleY(scale);
}
void Node::setScale(float scaleX, float scaleY) {
  setScaleX(scaleX);
  setScaleY(scaleY);
}
void Node::setScaleX(float scaleX) {
  mScaleX = scaleX;
}
void Node::setScaleY(float scaleY) {
  mScaleY = scaleY;
}
void Node::setRotation(float degrees) {
  setRotationSkewX(degrees);
  setRotationSkewY(degrees);
}
void Node::setRotationSkewX(float degrees) {
  mRotationSkewX = degrees;
}
void Node::setRotationSkewY(float degrees) {
  mRotationSkewY = degrees;
}

void Node::setVisible(bool visible) {
  mVisible = visible;
}
void Node::setOpacity(uint8_t opacity) {
  mOpacity = opacity;
}
void Node::setColor(const Color3B& color) {
  mColor = color;
}

uint8_t Node::getDisplayedOpacity() const {
  unsigned value = getOpacity();
  for (const Node* p = mParent; p; p = p->mParent) {
    // The first ancestor that does not cascade ends the climb, even if nodes above it do.
    if (!p->mCascadeOpacity) break;
    // Scales in unsigned, since the product does not fit in 8 bits, and rounds down: 200 under a
    // parent at 128 gives 25600 / 255 = 100.
    value = value * p->getOpacity() / 255;
  }
  return static_cast<uint8_t>(value);
}

Color3B Node::getDisplayedColor() const {
  const Color3B& own = getColor();
  unsigned r = own.r, g = own.g, b = own.b;
  // Follows the same climb as the opacity, but obeys the separate colour flag and multiplies per
  // channel.
  for (const Node* p = mParent; p; p = p->mParent) {
    if (!p->mCascadeColor) break;
    const Color3B& c = p->getColor();
    r = r * c.r / 255;
    g = g * c.g / 255;
    b = b * c.b / 255;
  }
  return Color3B(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

// Scales and rotates around the anchor, then places the anchor at the position. Positive angles
// turn clockwise with y upwards: at 90 degrees a = 0 and b = -1, so (1, 0) maps to (0, -1).
AffineTransform Node::getNodeToParentTransform() const {
  const float kRad = static_cast<float>(M_PI) / 180.0f;
  float cx = std::cos(mRotationSkewX * kRad), sx = std::sin(mRotationSkewX * kRad);
  float cy = std::cos(mRotationSkewY * kRad), sy = std::sin(mRotationSkewY * kRad);
  AffineTransform t;
  t.a = cy * mScaleX;
  t.b = -sy * mScaleX;
  t.c = sx * mScaleY;
  t.d = cx * mScaleY;
  Vec2 anchor = getAnchorPointInPoints();
  Vec2 pos = mPosition;
  // Shifts the target by the anchor, so an unscaled, unrotated node has its bottom-left corner at
  // mPosition while the anchor remains the pivot.
  if (mIgnoreAnchorPointForPosition) pos += anchor;
  // Chosen so that the anchor point lands on pos: with size 100 x 50, anchor (0.5, 0.5), position
  // (200, 100) and scale 2, tx = 200 - 100 = 100 and ty = 100 - 50 = 50.
  t.tx = pos.x - (t.a * anchor.x + t.c * anchor.y);
  t.ty = pos.y - (t.b * anchor.x + t.d * anchor.y);
  return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform t = getNodeToParentTransform();
  // The ancestor goes on the left because the node's own transform has to be applied first;
  // swapping the operands would break rotated or scaled parents.
  for (const Node* p = mParent; p; p = p->mParent) t = p->getNodeToParentTransform().concat(t);
  return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
  return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
  return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
  return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  // Measures from the anchor instead of the bottom-left corner, so a world point on the anchor
  // gives (0, 0).
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
  return touch ? convertToNodeSpace(touch->getLocation()) : Vec2::ZERO;
}

EventDispatcher* Node::getEventDispatcher() const {
  return Director::getInstance()->getEventDispatcher();
}

Action* Node::runAction(Action* action) {
  if (action) Director::getInstance()->getActionManager()->addAction(action, this);
  // Returned even when null, so creation and start can be written as one expression.
  return action;
}

void Node::stopAction(Action* action) {
  if (action) Director::getInstance()->getActionManager()->removeAction(action);
}

void Node::stopAllActions() {
  Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this);
}

size_t Node::getNumberOfRunningActions() const {
  return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate() {
  Director::getInstance()->getScheduler()->scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
  Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
  schedule(callback, 0, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
  // Key and node together identify the callback, so different nodes can use the same key.
  // scheduleOnce differs only in passing true.
  Director::getInstance()->getScheduler()->schedule(callback, this, interval, false, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
  Director::getInstance()->getScheduler()->schedule(callback, this, delay, true, key);
}

void Node::unschedule(const std::string& key) {
  Director::getInstance()->getScheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
  return Director::getInstance()->getScheduler()->isScheduled(key, this);
}

// Turns a type name and raw bytes into a repeatable text key, so the same input finds its callback
// again. Hex keeps zero bytes out of the key: 0x3f becomes "3f".
std::string Node::memberFunctionKey(const char* typeName, const void* bytes, size_t size) {
  static const char kHex[] = "0123456789abcdef";
  // The leading control character keeps these keys apart from ordinary readable ones.
  std::string key = std::string("\x01") + typeName + ":";
  const auto* b = static_cast<const unsigned char*>(bytes);
  for (size_t i = 0; i < size; ++i) {
    key += kHex[b[i] >> 4];
    key += kHex[b[i] & 15];
  }
  return key;
}

void Node::unscheduleAllCallbacks() {
  Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void Node::onEnter() {
  // Set before the children are entered, so a child added by a handler during the pass is entered
  // by addChild.
  mRunning = true;
  // Handlers may add, remove or release children, so the pass walks a copy and holds a reference
  // to each node in it.
  std::vector<Node*> children = mChildren;
  for (Node* child : children) child->retain();
  for (Node* child : children) {
    // Skips a child that was removed meanwhile or already entered by addChild, and stops entering
    // once this node has itself exited.
    if (child->mParent == this && mRunning && !child->mRunning) child->onEnter();
    child->release();
  }
}

void Node::onExit() {
  // Cleared first, so a child added during the exit pass is not entered.
  mRunning = false;
  std::vector<Node*> children = mChildren;
  for (Node* child : children) child->retain();
  for (Node* child : children) {
    if (child->mParent == this && child->mRunning) child->onExit();
    child->release();
  }
}

// Clears actions and callbacks for the whole subtree, whether running or not. Event listeners are
// not touched here; the destructor removes them.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  std::vector<Node*> children = mChildren;
  for (Node* child : children) child->retain();
  for (Node* child : children) {
    child->cleanup();
    child->release();
  }
}

// Draws from this node down, with the ancestors' transforms included, so it also works for a node
// inside a tree.
void Node::visit() {
  Renderer* renderer = Director::getInstance()->getRenderer();
  visit(renderer, mParent ? mParent->getNodeToWorldTransform() : AffineTransform::IDENTITY);
}

void Node::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
  // Hides the whole subtree, since children are reached only from here.
  if (!mVisible) return;
  AffineTransform toWorld = parentToWorld.concat(getNodeToParentTransform());
  size_t i = 0;
  // Relies on the sorted list: children with negative order are drawn first and so lie behind this
  // node's own content. Orders -1, 0 and 5 give -1, the node, 0, 5. The bound is reread in case a
  // visit changes the list.
  for (; i < mChildren.size() && mChildren[i]->mLocalZOrder < 0; ++i) mChildren[i]->visit(renderer, toWorld);
  draw(renderer, toWorld);
  for (; i < mChildren.size(); ++i) mChildren[i]->visit(renderer, toWorld);
}

void Node::draw(Renderer*, const AffineTransform&) {}

}  // namespace engine
