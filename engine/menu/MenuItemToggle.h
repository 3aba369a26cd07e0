#pragma once

#include <vector>

#include "engine/menu/MenuItem.h"

namespace engine {

// An item that steps through sub-items on each activation, showing the selected one, then calls back.
class MenuItemToggle : public MenuItem {
 public:
  // Null entries are skipped (a trailing nullptr is allowed).
  template <typename... More>
  static MenuItemToggle* createWithCallback(const Callback& callback, MenuItem* first, More... more) {
    return createWithCallback(callback, std::vector<MenuItem*>{first, static_cast<MenuItem*>(more)...});
  }
  static MenuItemToggle* createWithCallback(const Callback& callback, const std::vector<MenuItem*>& items);
  static MenuItemToggle* create(MenuItem* item);
  ~MenuItemToggle() override;

  void addSubItem(MenuItem* item);
  // Out-of-range indexes are ignored.
  void setSelectedIndex(unsigned int index);
  unsigned int getSelectedIndex() const { return mIndex; }
  MenuItem* getSelectedItem() const;
  const std::vector<MenuItem*>& getSubItems() const { return mItems; }

  void activate() override;
  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 private:
  MenuItemToggle() = default;
  std::vector<MenuItem*> mItems;
  unsigned int mIndex = 0;
};

}  // namespace engine
