#pragma once

#include "game/data/SaveDataEnums.h"
#include "game/ui/NotRemoveDialog.h"

namespace engine {
class Label;
namespace ui {
class Widget;
}
}  // namespace engine

// The pot's record window: how many characters the player holds of this pot and of all pots, both sets,
// with a button that leads to the quest list. Made once and refilled for another pot.
class RecordDialog : public NotRemoveDialog {
 public:
  static constexpr const char* kLayout = "Scene/pot/pot/brindo2_pot_count.json";

  // Attached to the running scene, hidden; null without a running scene or the layout.
  static RecordDialog* create(EItemPot pot);
  // Shows this pot's name and counts.
  void initLayout(EItemPot pot);
  // Copies held of the pot's characters (all pots for EItem_Pot_Max) over both sets.
  static int countHeld(EItemPot pot);

  engine::ui::Widget* getLayout() const { return mLayout; }
  engine::Label* getPotCountLabel() const { return mPotCount; }
  engine::Label* getTotalCountLabel() const { return mTotalCount; }

  void onClickCancel();
  void onClickQuest();

 protected:
  explicit RecordDialog(EItemPot pot) : mPot(pot) {}
  bool init() override;

 private:
  EItemPot mPot;
  engine::ui::Widget* mLayout = nullptr;
  engine::Label* mPotCount = nullptr;
  engine::Label* mTotalCount = nullptr;
  bool mQuestPressed = false;
};
