#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/menu/MenuItem.h"

namespace engine {
class Label;
class Menu;
class MenuItemLabel;
class Node;
}  // namespace engine

// The scrolling column of text items every debug screen is built from: a menu that is the container of a
// vertical scroll view of the visible size, at least as tall as the screen and as tall as its items, with
// its top showing first. Items and labels are placed by their top-left corner, measured from the menu's top.
class DebugMenuColumn {
 public:
  static constexpr const char* kFont = "Arial";
  // The editors' and the sound test's rows: font size, first row's top and row pitch.
  static constexpr float kRowFontSize = 40;
  static constexpr float kRowTop = 100;
  static constexpr float kRowHeight = 80;
  // The close button's menu above the column.
  static constexpr int kCloseZOrder = 20;

  // One item of a column: its text and what touching it does (none for an empty action).
  struct Row {
    std::string text;
    std::function<void(engine::MenuItemLabel*)> action;
  };

  // A column of rows added to owner, row k with its top-left corner at (x, top + k x rowHeight) and z k;
  // the items are appended to `items`. Returns the menu.
  static engine::Menu* build(engine::Node* owner, const std::vector<Row>& rows, float fontSize, float x,
                             float top, float rowHeight, std::vector<engine::MenuItemLabel*>* items);
  // The text of a switch item: label + "ON" or "OFF".
  static std::string switchText(const char* label, bool on);
  // How the debug screens close: the save if it is dirty, then the running scene pops.
  static void saveAndPop();

  // The menu inside its scroll view, added to owner; `height` is the extent of what it will hold.
  static engine::Menu* create(engine::Node* owner, float height);
  // A label item ("Arial", centred) with its top-left corner at (x, y), added to menu at z; a text wider
  // than the room right of x is scaled down to fit.
  static engine::MenuItemLabel* addItem(engine::Menu* menu, const std::string& text, float fontSize, float x,
                                        float y, int z, const engine::MenuItem::Callback& callback);
  // A system-font label with its top-left corner at (x, y), added to menu.
  static engine::Label* addLabel(engine::Menu* menu, const std::string& text, float fontSize, float x,
                                 float y);
};
