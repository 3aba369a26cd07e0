/*
 * Wraps a label node as a menu item, copying the label's size whenever the label or its text is
 * set here, and swapping its colour as the item is disabled and enabled.
 */
#include "engine/menu/MenuItemLabel.h"

#include "engine/base/Create.h"
#include "engine/node/Label.h"

namespace engine {

namespace {
const Color3B kDisabledColor(126, 126, 126);
}  // namespace

MenuItemLabel* MenuItemLabel::create(Node* label) {
  return create(label, Callback());
}

MenuItemLabel* MenuItemLabel::create(Node* label, const Callback& callback) {
  if (!label) return nullptr;
  return createWith(new MenuItemLabel(), [&](MenuItemLabel* item) {
    item->initWithCallback(callback);
    item->setLabel(label);
  });
}

void MenuItemLabel::setLabel(Node* label) {
  if (label == mLabel) return;
  if (label) {
    // Anchored at the item's origin, the label covers the box from (0, 0) that Menu tests touches
    // against.
    label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    label->setPosition(Vec2::ZERO);
    addChild(label);
    setContentSize(label->getContentSize());
  }
  if (mLabel) removeChild(mLabel, true);
  mLabel = label;
}

void MenuItemLabel::setString(const std::string& text) {
  if (auto* label = dynamic_cast<Label*>(mLabel)) {
    label->setString(text);
    setContentSize(label->getContentSize());
  }
}

void MenuItemLabel::setEnabled(bool enabled) {
  // Only a real change saves the colour; a second disable would otherwise store the grey as the
  // backup.
  if (enabled != isEnabled() && mLabel) {
    if (!enabled) {
      mColorBackup = mLabel->getColor();
      mLabel->setColor(kDisabledColor);
    } else {
      mLabel->setColor(mColorBackup);
    }
  }
  MenuItem::setEnabled(enabled);
}

}  // namespace engine
