#pragma once

#include "game/shop/DetailDialog.h"

// The purchase window of a bomb pack or a hidden pot: one unit, no quantity chooser.
class EquipDetailDialog : public DetailDialog {
 public:
  // Not shown yet; null when the layer cannot be made. The row must outlive the dialog.
  static EquipDetailDialog* create(const ItemData& item);

 protected:
  explicit EquipDetailDialog(const ItemData& item) : DetailDialog(item) {}
  bool buildLayout() override;
};
