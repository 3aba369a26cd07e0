#pragma once

#include "engine/menu/Menu.h"

// A menu in which one item stays shown selected. A touch is claimed only when an item lies under it, so
// touches beside every item reach the scene. Ending on another item makes it the selection and activates
// it; ending on the selection activates nothing; a cancel shows the selection again.
class RadioMenu : public engine::Menu {
 public:
  // Autoreleased, empty; items are added as children.
  static RadioMenu* create();
  ~RadioMenu() override;

  // Unselects the previous selection and shows `item` selected, without activating it.
  void setSelection(engine::MenuItem* item);
  // The same for the index-th child; an index without a menu item is ignored.
  void setSelection(int index);
  engine::MenuItem* getSelection() const { return mSelection; }

  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
  void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
  void onExit() override;

 protected:
  RadioMenu() = default;

 private:
  // Holds a reference to the selection.
  void holdSelection(engine::MenuItem* item);
  void endTracking();

  engine::MenuItem* mSelection = nullptr;
};
