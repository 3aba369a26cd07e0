/*
 * Checks the node tree: child order and lookup, removal, geometry, coordinate conversion,
 * cascading colour and the small value types underneath. Every test that creates nodes first
 * builds a SceneTestDriver, even when it never steps it. Tests that need a scheduled callback or
 * an action also run a scene, and those that watch progress step the driver to advance it.
 * Geometry is compared through `expectRect` and child order through `tagsOf`.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/MoveBy.h"
#include "engine/director/Director.h"
#include "engine/event/Touch.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/node/Label.h"
#include "engine/node/Layer.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/testing/SceneTestDriver.h"
#include "game/app/DesignSize.h"

using namespace engine;

namespace {

// Lists tags in the order `getChildren()` stores the children, so a test can compare the whole
// order at once.
std::vector<int> tagsOf(const Node* parent) {
  std::vector<int> tags;
  for (Node* child : parent->getChildren()) tags.push_back(child->getTag());
  return tags;
}

// Anchors are fractions of the content size, so a node needs a size before its anchor has a
// visible effect.
Node* sized(float w, float h) {
  Node* n = Node::create();
  n->setContentSize(Size(w, h));
  return n;
}

// Compares with a tolerance because rotated boxes come out of floating-point trigonometry and are
// rarely exact.
void expectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.origin.x, x, 1e-3);
  EXPECT_NEAR(r.origin.y, y, 1e-3);
  EXPECT_NEAR(r.size.width, w, 1e-3);
  EXPECT_NEAR(r.size.height, h, 1e-3);
}

TEST(Node, ChildrenKeepZThenArrivalOrderAndReorderGoesLastInTheNewGroup) {
  SceneTestDriver driver(kDesignSize);
  Node* parent = Node::create();
  // The arguments after the child are z, then tag. Tags follow the order of arrival, which makes
  // the sorted result easy to read.
  parent->addChild(Node::create(), 1, 10);
  parent->addChild(Node::create(), -1, 11);
  parent->addChild(Node::create(), 1, 12);
  parent->addChild(Node::create(), 0, 13);
  parent->addChild(Node::create(), 1, 14);
  // z -1 holds 11, z 0 holds 13, and z 1 holds 10, 12 and 14 as they arrived. The order is right
  // without a step in between.
  EXPECT_EQ(tagsOf(parent), (std::vector<int>{11, 13, 10, 12, 14}));
  // The z value stays at 1, yet the call still moves the child behind its equals, so 10 goes after
  // 14.
  parent->reorderChild(parent->getChildByTag(10), 1);
  EXPECT_EQ(tagsOf(parent), (std::vector<int>{11, 13, 12, 14, 10}));
  parent->getChildByTag(11)->setLocalZOrder(1001);
  EXPECT_EQ(tagsOf(parent), (std::vector<int>{13, 12, 14, 10, 11}));
  EXPECT_EQ(parent->getChildren().at(0)->getTag(), 13);
  EXPECT_EQ(parent->getChildrenCount(), 5u);
}

TEST(Node, LookupByTagAndNameReturnsTheFirstDirectChild) {
  SceneTestDriver driver(kDesignSize);
  Node* parent = Node::create();
  Node* a = Node::create();
  a->setName("dup");
  Node* b = Node::create();
  b->setName("dup");
  Node* grandchild = Node::create();
  grandchild->setName("deep");
  // Both children share tag 5 and the name "dup", so the lookups below must settle on the one
  // added first.
  parent->addChild(a, 0, 5);
  parent->addChild(b, 0, 5);
  a->addChild(grandchild);
  EXPECT_EQ(parent->getChildByTag(5), a);
  EXPECT_EQ(parent->getChildByName("dup"), a);
  // The search covers direct children and does not descend to the grandchild.
  EXPECT_EQ(parent->getChildByName("deep"), nullptr);
  EXPECT_EQ(parent->getChildByTag(99), nullptr);
  EXPECT_EQ(grandchild->getParent(), a);
}

TEST(Node, RemovalWithAndWithoutCleanupAndReAddingElsewhere) {
  SceneTestDriver driver(kDesignSize);
  Scene* scene = Scene::create();
  Director::getInstance()->runWithScene(scene);
  driver.step();
  Node* child = Node::create();
  scene->addChild(child);
  int ticks = 0;
  child->schedule([&](float) { ++ticks; }, "t");
  // 60 points in one second is one point per step, at 60 steps a second.
  child->runAction(MoveBy::create(1, Vec2(60, 0)));
  driver.step();
  EXPECT_EQ(ticks, 1);

  // Keeps the child alive while no parent holds it; the reference is given up once `other` has
  // taken it in.
  child->retain();
  child->removeFromParentAndCleanup(false);
  EXPECT_FALSE(child->isRunning());
  driver.step(3);
  EXPECT_EQ(ticks, 1);  // paused while out of the scene
  // The step that starts the action does not move the node yet, and the three steps outside the
  // scene do not count. The next step after re-adding moves it by 1.
  EXPECT_EQ(child->getPositionX(), 0);
  Node* other = Node::create();
  scene->addChild(other);
  other->addChild(child);
  child->release();
  driver.step();
  EXPECT_EQ(ticks, 2);  // resumed when re-added
  EXPECT_NEAR(child->getPositionX(), 1, 1e-3);

  child->retain();
  child->removeFromParent();  // with cleanup: the schedule is gone
  // Removal without cleanup kept the schedule earlier; this one deletes it, so re-adding the node
  // would not bring it back.
  EXPECT_FALSE(child->isScheduled("t"));
  child->release();
  other->addChild(Node::create());
  other->removeAllChildrenWithCleanup(false);
  EXPECT_EQ(other->getChildrenCount(), 0u);
}

TEST(Node, LayersAndScenesIgnoreTheirAnchorForPositionButPivotOnIt) {
  SceneTestDriver driver(kDesignSize);
  Layer* layer = Layer::create();
  EXPECT_EQ(layer->getContentSize(), Size(640, 1136));
  EXPECT_EQ(layer->getAnchorPoint(), Vec2(0.5f, 0.5f));
  layer->setContentSize(Size(100, 100));
  layer->setPosition(10, 20);
  // With the anchor ignored, the position is the bottom-left corner: the box starts at (10, 20)
  // despite the centred anchor.
  expectRect(layer->getBoundingBox(), 10, 20, 100, 100);
  layer->setScale(2);
  expectRect(layer->getBoundingBox(), -40, -30, 200, 200);  // grows around its centre (60, 70)

  Node* sprite = sized(100, 50);
  sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
  sprite->setPosition(200, 200);
  // Here the position is where the anchor goes, so the box starts at 200 - 50 = 150 and 200 - 25 =
  // 175.
  expectRect(sprite->getBoundingBox(), 150, 175, 100, 50);
  sprite->ignoreAnchorPointForPosition(true);
  expectRect(sprite->getBoundingBox(), 200, 200, 100, 50);

  Scene* scene = Scene::create();
  EXPECT_EQ(scene->getContentSize(), Size(640, 1136));
  EXPECT_EQ(scene->getAnchorPoint(), Vec2(0.5f, 0.5f));
  scene->setPosition(5, 6);
  expectRect(scene->getBoundingBox(), 5, 6, 640, 1136);
  scene->setScale(0.5f);
  // The pivot is the centre, (5 + 320, 6 + 568) = (325, 574). Half of the scaled size is 160 x
  // 284, so the box starts at (165, 290).
  expectRect(scene->getBoundingBox(), 165, 290, 320, 568);
}

TEST(Node, BoundingBoxFollowsScaleRotationAndMirroring) {
  SceneTestDriver driver(kDesignSize);
  Node* n = sized(100, 50);
  n->setAnchorPoint(Vec2(0, 0));
  n->setPosition(10, 10);
  n->setRotation(90);  // clockwise: the width now points down
  // The node turns about its corner at (10, 10). The 100-point width reaches down to y = -90 and
  // the 50-point height points right, so the box is 50 wide and 100 high.
  expectRect(n->getBoundingBox(), 10, -90, 50, 100);
  n->setRotation(0);
  n->setScale(-1, 1);
  EXPECT_FLOAT_EQ(n->getScaleX(), -1);
  // Mirrored about x = 10, the width runs from -90 to 10. The box still has a positive size.
  expectRect(n->getBoundingBox(), -90, 10, 100, 50);
  // Each transform is reset before the next one is set, since they would otherwise combine.
  n->setScale(1);
  n->setRotationSkewY(180);  // mirrors left-right
  expectRect(n->getBoundingBox(), -90, 10, 100, 50);
  n->setRotationSkewY(0);
  n->setRotationSkewX(180);  // mirrors top-bottom
  // Flipped about y = 10, the 50-point height runs from -40 to 10 while x is unchanged.
  expectRect(n->getBoundingBox(), 10, -40, 100, 50);
}

TEST(Node, SpaceConversionsRoundTripThroughNestedTransforms) {
  SceneTestDriver driver(kDesignSize);
  Node* outer = sized(200, 200);
  outer->setAnchorPoint(Vec2(0.5f, 0.5f));
  outer->setPosition(320, 568);
  outer->setRotation(30);
  // Unequal scales, a negative one and a rotation together make the inverse transform non-trivial;
  // an error in the order of the steps would show in the round trip.
  outer->setScale(1.5f, -2);
  Node* inner = sized(10, 10);
  inner->setPosition(40, 60);
  outer->addChild(inner);
  Vec2 world = inner->convertToWorldSpace(Vec2(3, 4));
  Vec2 back = inner->convertToNodeSpace(world);
  EXPECT_NEAR(back.x, 3, 1e-3);
  EXPECT_NEAR(back.y, 4, 1e-3);
  // (100, 100) is the centre of the 200 x 200 node and also its anchor, so it must land on the
  // node's position whatever the rotation and scale.
  Vec2 centre = outer->convertToWorldSpace(Vec2(100, 100));
  EXPECT_NEAR(centre.x, 320, 1e-3);
  EXPECT_NEAR(centre.y, 568, 1e-3);
  Touch touch;
  // The touch carries the world point computed above, so converting it must lead back to the same
  // local x of 3.
  touch.setTouchInfo(0, world, true);
  Vec2 viaTouch = inner->convertTouchToNodeSpace(&touch);
  EXPECT_NEAR(viaTouch.x, 3, 1e-3);
}

TEST(Node, RemoveChildByTagTakesTheFirstDirectMatchWithOrWithoutCleanup) {
  SceneTestDriver driver(kDesignSize);
  Scene* scene = Scene::create();
  Director::getInstance()->runWithScene(scene);
  driver.step();
  Node* first = Node::create();
  Node* second = Node::create();
  Node* kept = Node::create();
  scene->addChild(first, 0, 7);
  scene->addChild(second, 0, 7);
  scene->addChild(kept, 0, 8);
  // Both nodes are inspected after they leave the scene, so the test holds its own references
  // until the end.
  first->retain();
  second->retain();
  first->runAction(MoveBy::create(1, Vec2(10, 0)));
  second->runAction(MoveBy::create(1, Vec2(10, 0)));

  // Two children have tag 7. One call removes only the first of them, with cleanup unless told
  // otherwise.
  scene->removeChildByTag(7);
  EXPECT_EQ(first->getParent(), nullptr);
  EXPECT_EQ(first->getNumberOfRunningActions(), 0u);  // cleaned up
  EXPECT_EQ(scene->getChildByTag(7), second);
  scene->removeChildByTag(7, false);
  EXPECT_EQ(second->getParent(), nullptr);
  EXPECT_EQ(second->getNumberOfRunningActions(), 1u);  // paused, not stopped
  scene->removeChildByTag(7);                          // none left: nothing happens
  // The invalid tag matches nothing here, so `kept` stays in place.
  scene->removeChildByTag(Node::INVALID_TAG);
  EXPECT_EQ(tagsOf(scene), (std::vector<int>{8}));
  first->release();
  second->release();
}

TEST(Node, AnchorConstantsAndAnchorRelativeNodeSpace) {
  SceneTestDriver driver(kDesignSize);
  struct Case {
    // Refers to the library's constant itself; those outlive the table, so the reference stays
    // valid.
    const Vec2& anchor;
    float x, y;
  };
  const Case cases[] = {
      {Vec2::ANCHOR_MIDDLE, 0.5f, 0.5f},     {Vec2::ANCHOR_BOTTOM_LEFT, 0, 0},
      {Vec2::ANCHOR_MIDDLE_BOTTOM, 0.5f, 0}, {Vec2::ANCHOR_BOTTOM_RIGHT, 1, 0},
      {Vec2::ANCHOR_MIDDLE_LEFT, 0, 0.5f},   {Vec2::ANCHOR_MIDDLE_RIGHT, 1, 0.5f},
      {Vec2::ANCHOR_TOP_LEFT, 0, 1},         {Vec2::ANCHOR_MIDDLE_TOP, 0.5f, 1},
      {Vec2::ANCHOR_TOP_RIGHT, 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.anchor, Vec2(c.x, c.y));
    // The anchor is the origin of anchor-relative space, wherever the node sits and however it turns.
    Node* n = sized(200, 100);
    n->setAnchorPoint(c.anchor);
    n->setPosition(320, 568);
    n->setRotation(30);
    n->setScale(2);
    // (320, 568) is the node's position and therefore where its anchor lies, so it must convert to
    // zero for every anchor.
    Vec2 atAnchor = n->convertToNodeSpaceAR(Vec2(320, 568));
    EXPECT_NEAR(atAnchor.x, 0, 1e-3);
    EXPECT_NEAR(atAnchor.y, 0, 1e-3);
    Vec2 world = n->convertToWorldSpace(Vec2(150, 20));
    Vec2 relative = n->convertToNodeSpaceAR(world);
    // Anchor-relative coordinates are the local point minus anchor times size. For the middle
    // anchor, (150, 20) becomes 150 - 100 = 50 and 20 - 50 = -30.
    EXPECT_NEAR(relative.x, 150 - 200 * c.x, 1e-3);
    EXPECT_NEAR(relative.y, 20 - 100 * c.y, 1e-3);
  }
  // Holds for a node that has never been part of a scene.
  EXPECT_EQ(Node::create()->getEventDispatcher(), Director::getInstance()->getEventDispatcher());
}

TEST(Node, OpacityAndColourCascadeOnlyFromCascadingParents) {
  SceneTestDriver driver(kDesignSize);
  Node* parent = Node::create();
  Node* child = Node::create();
  Node* grandchild = Node::create();
  parent->addChild(child);
  child->addChild(grandchild);
  parent->setOpacity(128);
  child->setOpacity(128);
  EXPECT_EQ(child->getDisplayedOpacity(), 128);  // plain nodes do not cascade
  parent->setCascadeOpacityEnabled(true);
  // 128 * 128 / 255 is about 64. Switching the flag on updates children that are already attached.
  EXPECT_EQ(child->getDisplayedOpacity(), 64);
  // Cascading changes the displayed value and leaves the node's own setting as it was.
  EXPECT_EQ(child->getOpacity(), 128);
  // The child itself does not cascade yet, so the dimming stops there and the grandchild shows its
  // own 255.
  EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);
  child->setCascadeOpacityEnabled(true);
  EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);

  parent->setColor(Color3B::GRAY);
  child->setColor(Color3B::YELLOW);
  EXPECT_EQ(child->getDisplayedColor(), Color3B::YELLOW);
  parent->setCascadeColorEnabled(true);
  // Yellow is (255, 255, 0) and gray is 166 in each channel, so the product over 255 is (166, 166,
  // 0).
  EXPECT_EQ(child->getDisplayedColor(), Color3B(166, 166, 0));
}

TEST(Node, DefaultAnchorAndCascadePerKind) {
  SceneTestDriver driver(kDesignSize);
  // Layers, scenes and menus are placed by their bottom-left corner; everything pivots on the centre.
  // Only menus and menu items cascade.
  struct Case {
    const char* kind;
    Node* node;
    bool ignoresAnchor, cascades;
    Vec2 anchor;
  } cases[] = {
      {"Node", Node::create(), false, false, Vec2::ZERO},
      {"Scene", Scene::create(), true, false, Vec2::ANCHOR_MIDDLE},
      {"Layer", Layer::create(), true, false, Vec2::ANCHOR_MIDDLE},
      {"LayerColor", LayerColor::create(Color4B::BLACK), true, false, Vec2::ANCHOR_MIDDLE},
      {"Sprite", Sprite::create(), false, false, Vec2::ANCHOR_MIDDLE},
      {"Label", Label::createWithSystemFont("a", "Arial", 20), false, false, Vec2::ANCHOR_MIDDLE},
      {"Menu", Menu::create(), true, true, Vec2::ANCHOR_MIDDLE},
      {"MenuItem", MenuItem::create(), false, true, Vec2::ANCHOR_MIDDLE},
  };
  // The kind is added to each message, because the line number alone would not tell which row
  // failed.
  for (const Case& c : cases) {
    EXPECT_EQ(c.node->isIgnoreAnchorPointForPosition(), c.ignoresAnchor) << c.kind;
    EXPECT_EQ(c.node->getAnchorPoint(), c.anchor) << c.kind;
    EXPECT_EQ(c.node->isCascadeOpacityEnabled(), c.cascades) << c.kind;
    EXPECT_EQ(c.node->isCascadeColorEnabled(), c.cascades) << c.kind;
  }
}

TEST(Node, IsVisibleIsTheNodesOwnFlag) {
  SceneTestDriver driver(kDesignSize);
  Node* parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child);
  parent->setVisible(false);
  // The flag says nothing about ancestors. Code that needs to know whether a node is really shown
  // has to look at its parents too.
  EXPECT_TRUE(child->isVisible());
  EXPECT_FALSE(parent->isVisible());
}

TEST(Node, LayerColorIsWindowSizedUnlessGivenASize) {
  SceneTestDriver driver(kDesignSize);
  LayerColor* full = LayerColor::create(Color4B(0, 0, 0, 128));
  EXPECT_EQ(full->getContentSize(), Size(640, 1136));
  // The alpha of the given colour becomes the node's opacity, and the other three channels its
  // colour.
  EXPECT_EQ(full->getOpacity(), 128);
  LayerColor* small = LayerColor::create(Color4B(255, 255, 255, 50), 640, 220);
  EXPECT_EQ(small->getContentSize(), Size(640, 220));
  EXPECT_EQ(small->getColor(), Color3B::WHITE);
}

TEST(Node, StandardColoursAndValueTypes) {
  EXPECT_EQ(Color3B::ORANGE, Color3B(255, 127, 0));
  // The cascade tests compute their expected colours from this 166, so changing the constant would
  // break them as well.
  EXPECT_EQ(Color3B::GRAY, Color3B(166, 166, 166));
  EXPECT_EQ(Color3B::MAGENTA, Color3B(255, 0, 255));
  EXPECT_FLOAT_EQ(Vec2(3, 4).length(), 5);
  EXPECT_FLOAT_EQ(Vec2(1, 1).distance(Vec2(4, 5)), 5);
  // Multiplication binds first: (3, 4) * 2 = (6, 8), and adding (1, 2) gives (7, 10).
  EXPECT_EQ(Vec2(1, 2) + Vec2(3, 4) * 2, Vec2(7, 10));
  Rect r(0, 0, 10, 10);
  // The far edges belong to the rectangle, so its corner at (10, 10) counts as inside, while 10.1
  // is already out.
  EXPECT_TRUE(r.containsPoint(Vec2(10, 10)));
  EXPECT_FALSE(r.containsPoint(Vec2(10.1f, 5)));
  EXPECT_TRUE(r.intersectsRect(Rect(5, 5, 10, 10)));
  EXPECT_FALSE(r.intersectsRect(Rect(11, 0, 2, 2)));
}

}  // namespace
