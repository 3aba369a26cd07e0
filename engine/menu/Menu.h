#pragma once

#include <vector>

#include "engine/node/Layer.h"

namespace engine {

class EventListenerTouchOneByOne;
class MenuItem;

// Holds menu items and drives them by touch through its own swallowing one-by-one listener, bound to the
// virtual handlers below. It claims a touch only when it and its ancestors are visible, it is enabled and
// a visible, enabled item lies under the point; it tracks one touch at a time. Moving re-selects the item
// under the finger, ending activates it, cancelling unselects. Like a layer its position is its
// bottom-left corner; it starts window-sized at the window centre. Colour and opacity cascade to items.
class Menu : public Layer {
 public:
  // Null entries are skipped (a trailing nullptr is allowed).
  template <typename... More>
  static Menu* create(MenuItem* first, More... more) {
    return createWithArray(std::vector<MenuItem*>{first, static_cast<MenuItem*>(more)...});
  }
  static Menu* create();
  static Menu* createWithArray(const std::vector<MenuItem*>& items);
  ~Menu() override;
  bool init() override;
  virtual bool initWithArray(const std::vector<MenuItem*>& items);

  virtual void setEnabled(bool enabled) { mEnabled = enabled; }
  bool isEnabled() const { return mEnabled; }

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;
  void onExit() override;

  // The front-most visible, enabled item under the touch, or null.
  virtual MenuItem* getItemForTouch(Touch* touch);

 protected:
  Menu() = default;
  // True when the menu and every ancestor are visible.
  bool isShownOnScreen() const;
  // Holds a reference to the tracked item.
  void setSelectedItem(MenuItem* item);

  enum class State { WAITING, TRACKING_TOUCH };
  State mState = State::WAITING;
  MenuItem* mSelectedItem = nullptr;
  int mTrackedTouch = -1;
  bool mEnabled = true;
};

}  // namespace engine
