/*
 * Turns a list of rows into a scrolling menu. build() works out the height, gets the menu from
 * create() and adds each row through addItem(), while a screen that wants several items on one
 * line calls create() and addItem() itself. Callers give positions from the top down, and
 * placeTopLeft() converts them to the engine's upward y axis. The class keeps no state; the nodes
 * belong to the owner's tree.
 */
#include "game/debug/DebugMenuColumn.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/node/Label.h"
#include "engine/ui/ContainerScrollView.h"
#include "game/data/SaveData.h"
#include "game/ui/LayoutUtils.h"

using namespace engine;

namespace {
constexpr const char* kOn = "ON";
constexpr const char* kOff = "OFF";

// Anchor (0, 0), with the node's top-left corner at (x, y) from the top of its parent.
void placeTopLeft(Node* node, Node* parent, float x, float y) {
  node->setAnchorPoint(Vec2::ZERO);
  // With a parent 960 high, a node 40 high at scale 1 and y 80, the bottom edge goes to 960 - 40 -
  // 80 = 840. The scale counts because a shrunken node is also less tall.
  node->setPosition(
      Vec2(x, parent->getContentSize().height - node->getContentSize().height * node->getScaleY() - y));
}

// A text longer than the room right of x is scaled down to end at the screen's edge, so that its end
// (a switch's ON or OFF) stays readable.
void fitWidth(Node* node, float x) {
  const float room = Director::getInstance()->getVisibleSize().width - x;
  const float width = node->getContentSize().width;
  // Only shrinks: a text 1240 wide with 620 of room gets scale 0.5, and one that fits keeps its
  // scale. The room > 0 test prevents a zero or negative scale when x lies at or past the edge.
  if (width > room && room > 0) node->setScale(room / width);
}
}  // namespace

Menu* DebugMenuColumn::create(Node* owner, float height) {
  const Size visible = Director::getInstance()->getVisibleSize();
  Menu* menu = Menu::create();
  menu->setContentSize(Size(visible.width, std::max(visible.height, height)));
  LayoutUtils::setTopLeftPosition(menu, 0, 0);
  ContainerScrollView* view = ContainerScrollView::create(visible, menu);
  view->setDirection(ContainerScrollView::Direction::VERTICAL);
  view->setContentSize(menu->getContentSize());
  owner->addChild(view);
  return menu;
}

MenuItemLabel* DebugMenuColumn::addItem(Menu* menu, const std::string& text, float fontSize, float x, float y,
                                        int z, const MenuItem::Callback& callback) {
  Label* label = Label::createWithSystemFont(text, kFont, fontSize, Size::ZERO, TextHAlignment::CENTER);
  auto* item = MenuItemLabel::create(label, callback);
  // Must come before placeTopLeft(), which uses the scaled height; in the other order a shrunken
  // item would sit below its row's top.
  fitWidth(item, x);
  placeTopLeft(item, menu, x, y);
  menu->addChild(item, z);
  return item;
}

Label* DebugMenuColumn::addLabel(Menu* menu, const std::string& text, float fontSize, float x, float y) {
  Label* label = Label::createWithSystemFont(text, kFont, fontSize);
  placeTopLeft(label, menu, x, y);
  menu->addChild(label);
  return label;
}

Menu* DebugMenuColumn::build(Node* owner, const std::vector<Row>& rows, float fontSize, float x, float top,
                             float rowHeight, std::vector<MenuItemLabel*>* items) {
  // The extent is the top offset plus one pitch for each row: twelve rows from 0 at pitch 80 give
  // 960.
  Menu* menu = create(owner, top + rowHeight * static_cast<float>(rows.size()));
  for (size_t k = 0; k < rows.size(); ++k) {
    // Copied because rows belongs to the caller and may be gone when the item is touched.
    const auto action = rows[k].action;
    items->push_back(addItem(menu, rows[k].text, fontSize, x, top + rowHeight * static_cast<float>(k),
                             static_cast<int>(k), [action](Ref* sender) {
                               // The cast holds because addItem() makes a MenuItemLabel and the
                               // item is its own sender. The test matters because calling an empty
                               // std::function throws.
                               if (action) action(static_cast<MenuItemLabel*>(sender));
                             }));
  }
  return menu;
}

void DebugMenuColumn::saveAndPop() {
  // Runs before the pop, so the edits are written before the screen below resumes.
  SaveData::getInstance()->SaveDataDoIfFlag();
  Director::getInstance()->popScene();
}

std::string DebugMenuColumn::switchText(const char* label, bool on) {
  return std::string(label) + (on ? kOn : kOff);
}
