#pragma once

#include <utility>
#include <vector>

#include "engine/node/Scene.h"
#include "game/shop/DetailDialog.h"
#include "game/ui/GenericDialog.h"
#include "tests/ui/DialogFixture.h"

// A purchase dialog test: records the answers and finds the notices the dialogs show.
class ShopDialogFixture : public DialogFixture {
 protected:
  // Sets the recording callback, shows the dialog and lets it pop in.
  template <typename D>
  D* open(D* dialog) {
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return nullptr;
    dialog->setCallback([this](ShopDialogButton button, int count) { answers.emplace_back(button, count); });
    dialog->show();
    stepSeconds(0.25f);
    return dialog;
  }
  // The topmost open GenericDialog on the running scene, or null.
  GenericDialog* notice() const {
    GenericDialog* last = nullptr;
    for (engine::Node* node : scene->getChildren())
      if (auto* dialog = dynamic_cast<GenericDialog*>(node); dialog && !dialog->isClosing()) last = dialog;
    return last;
  }
  // Answers the topmost notice with yes; false when there is none.
  bool answerNotice() {
    GenericDialog* dialog = notice();
    if (!dialog) return false;
    const bool tapped = tap("buttons/yes", dialog);
    stepSeconds(0.25f);
    return tapped;
  }

  std::vector<std::pair<ShopDialogButton, int>> answers;
};
