#pragma once

#include "engine/menu/MenuItem.h"

namespace engine {

// An item shown by one of three image nodes: normal, selected (while held) and disabled (while disabled).
// A missing selected or disabled image falls back to the normal one. The item's size is the normal image's.
class MenuItemSprite : public MenuItem {
 public:
  static MenuItemSprite* create(Node* normal, Node* selected, const Callback& callback);
  static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, const Callback& callback);

  void setNormalImage(Node* image);
  void setSelectedImage(Node* image);
  void setDisabledImage(Node* image);
  Node* getNormalImage() const { return mNormal; }
  Node* getSelectedImage() const { return mSelectedImage; }
  Node* getDisabledImage() const { return mDisabled; }

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 protected:
  MenuItemSprite() = default;
  bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const Callback& callback);

 private:
  void replaceImage(Node** slot, Node* image);
  void updateImagesVisibility();
  Node* mNormal = nullptr;
  Node* mSelectedImage = nullptr;
  Node* mDisabled = nullptr;
};

}  // namespace engine
