#pragma once

#include <functional>
#include <string>

#include "game/ui/DialogBase.h"
#include "game/ui/EmphasisData.h"
#include "game/ui/SoundTypes.h"

// The answer of a GenericEmphasisDialog.
enum EmphasisDialogButton : int { EmphasisDialogButton_Yes = 0, EmphasisDialogButton_No = 1 };

// An emphasis row as a window: its red block, and 80 below the last red line its black block.
namespace engine {
struct Color3B;
}

class GenericEmphasisDialog : public DialogBase {
 public:
  using Callback = std::function<void(EmphasisDialogButton)>;

  // Keeps its own copy of the row, so callers may pass an edited local copy. Not shown yet.
  static GenericEmphasisDialog* create(const EmphasisData& row);
  // Called once with the answer, just before the dialog closes; may be empty.
  void setCallback(const Callback& callback) { mCallback = callback; }
  // Lays out both blocks and pops the dialog in; nothing while it is already shown.
  void show() override;

  void onClickYes();
  void onClickNo();

  static constexpr float kRedAboveCentre = 140;
  static constexpr float kBlackBelowRed = 80;

 protected:
  explicit GenericEmphasisDialog(const EmphasisData& row) : mRow(row) {}
  bool init() override;

 private:
  // One centred label per line of `text`, centred on `centreY`; returns the last line's y.
  float addLines(const std::string& text, float centreY, const engine::Color3B& color);

  EmphasisData mRow;
  Callback mCallback;
  bool mLaidOut = false;
};
