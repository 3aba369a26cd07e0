#pragma once

#include "game/ui/GenericDialog.h"

// The yes/no question for buying a floor, with the bill price shown above the message.
class AddFloorDialog : public GenericDialog {
 public:
  // Not shown yet; null when the layer cannot be made.
  static AddFloorDialog* create(const DialogData& row, int price);

 protected:
  AddFloorDialog(const DialogData& row, int price) : GenericDialog(row), mPrice(price) {}
  bool init() override;

 private:
  int mPrice;
};
