/*
 * Shows one of up to three child nodes according to the item's selected and enabled flags. The
 * image setters share replaceImage(), and each flag change ends in updateImagesVisibility(), so
 * the visible child follows the flags.
 */
#include "engine/menu/MenuItemSprite.h"

#include "engine/base/Create.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const Callback& callback) {
  return create(normal, selected, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       const Callback& callback) {
  return createWith(new MenuItemSprite(), [&](MenuItemSprite* item) {
    return item->initWithNormalSprite(normal, selected, disabled, callback);
  });
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                          const Callback& callback) {
  // The normal image is required; the other two may be null.
  if (!normal || !initWithCallback(callback)) return false;
  setNormalImage(normal);
  setSelectedImage(selected);
  setDisabledImage(disabled);
  return true;
}

// slot is the address of one of the three image members, whose old node is removed and replaced.
void MenuItemSprite::replaceImage(Node** slot, Node* image) {
  if (*slot == image) return;
  if (image) {
    image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    image->setPosition(Vec2::ZERO);
    addChild(image);
  }
  if (*slot) removeChild(*slot, true);
  *slot = image;
  // Runs for each slot, but the size comes from the normal image; clearing that image keeps the
  // last size.
  if (mNormal) setContentSize(mNormal->getContentSize());
  updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
  replaceImage(&mNormal, image);
}
void MenuItemSprite::setSelectedImage(Node* image) {
  replaceImage(&mSelectedImage, image);
}
void MenuItemSprite::setDisabledImage(Node* image) {
  replaceImage(&mDisabled, image);
}

void MenuItemSprite::updateImagesVisibility() {
  Node* shown = mNormal;
  // Disabled outranks selected: an item that is both, with no disabled image, shows the normal
  // one.
  if (!isEnabled()) {
    if (mDisabled) shown = mDisabled;
  } else if (isSelected() && mSelectedImage) {
    shown = mSelectedImage;
  }
  for (Node* image : {mNormal, mSelectedImage, mDisabled})
    if (image) image->setVisible(image == shown);
}

void MenuItemSprite::selected() {
  // The base call sets the flag that updateImagesVisibility() reads, so it must come first.
  MenuItem::selected();
  updateImagesVisibility();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  updateImagesVisibility();
}

}  // namespace engine
