/*
 * Places a node by its top-left corner, y counted down from the top of the visible area.
 */
#include "game/ui/LayoutUtils.h"

#include "engine/director/Director.h"
#include "engine/node/Node.h"

void LayoutUtils::setTopLeftPosition(engine::Node* node, float x, float y, float scaleX, float scaleY) {
  if (!node) return;
  const float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
  node->setAnchorPoint(engine::Vec2(0, 0));
  // The anchor is the bottom-left corner, so the scaled height is subtracted too: 960 visible,
  // height 100, scale 2 and y 10 give 750.
  node->setPosition(engine::Vec2(x, visibleHeight - scaleY * node->getContentSize().height - y));
  node->setScale(scaleX, scaleY);
}

void LayoutUtils::setTopLeftPosition(engine::Node* node, float x, float y, float scale) {
  setTopLeftPosition(node, x, y, scale, scale);
}

void LayoutUtils::setTopLeftPosition(engine::Node* node, float x, float y) {
  setTopLeftPosition(node, x, y, 1.0f, 1.0f);
}
