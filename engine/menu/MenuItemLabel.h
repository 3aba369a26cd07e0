#pragma once

#include <string>

#include "engine/base/Color3B.h"
#include "engine/menu/MenuItem.h"

namespace engine {

// An item showing a label node; its size follows the label. Disabled, the label is shown grey.
class MenuItemLabel : public MenuItem {
 public:
  static MenuItemLabel* create(Node* label, const Callback& callback);
  static MenuItemLabel* create(Node* label);

  Node* getLabel() const { return mLabel; }
  void setLabel(Node* label);
  // Sets the text when the label is a Label.
  void setString(const std::string& text);
  void setEnabled(bool enabled) override;

 private:
  MenuItemLabel() = default;
  Node* mLabel = nullptr;
  Color3B mColorBackup = Color3B::WHITE;
};

}  // namespace engine
