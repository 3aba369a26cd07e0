#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color3B.h"
#include "game/ui/DialogBase.h"
#include "game/ui/SoundTypes.h"

struct DialogData;

namespace engine {
namespace ui {
class RichText;
}
}  // namespace engine

// The answer of a GenericDialog.
enum DialogButton : int { DialogButton_Yes = 0, DialogButton_No = 1 };

// A row of the dialog-content table as a window: the message, centred line by line, over one of four
// window pictures, with a yes button (kind 0), yes and no (kind 1) or none (any other kind).
class GenericDialog : public DialogBase {
 public:
  using Callback = std::function<void(DialogButton)>;

  // Not shown yet; the message is a copy of the row's, the row's builder has run. Null when the
  // layer cannot be made.
  static GenericDialog* create(const DialogData& row);

  // Called once with the answer, just before the dialog closes; may be empty.
  void setCallback(const Callback& callback) { mCallback = callback; }
  void setDecisionSe(SeType se) { mDecisionSe = se; }
  void setShowSe(SeType se) { mShowSe = se; }
  // The dialog's colour is its message's text colour, used where the message's own tags set none.
  void setColor(const engine::Color3B& color) override { mColor = color; }
  // Replaces every occurrence of `pattern`, going on after each inserted text, so a replacement that
  // holds the pattern is not scanned again. An empty pattern changes nothing.
  void replaceMessage(const std::string& pattern, const std::string& replacement);
  std::string getMessage() const { return mMessage; }
  // The message's lines once shown, top first.
  const std::vector<engine::ui::RichText*>& getLines() const { return mLines; }

  // Plays the show sound, lays out the message's lines and pops the dialog in; nothing while it is
  // already shown.
  void show() override;

  void onClickYes();
  void onClickNo();

  // The lines' centre: 110 above the window's centre; lines are 40 apart.
  static constexpr float kLinesAboveCentre = 110;
  static constexpr float kLineSpacing = 40;

 protected:
  explicit GenericDialog(const DialogData& row);
  bool init() override;

 private:
  // The row, only while the dialog is being made.
  const DialogData* mRow;
  std::string mMessage;
  SeType mDecisionSe = kSeDecide;
  SeType mShowSe = kSeWindowOpen;
  Callback mCallback;
  engine::Color3B mColor = engine::Color3B(0, 0, 0);
  std::vector<engine::ui::RichText*> mLines;
};
