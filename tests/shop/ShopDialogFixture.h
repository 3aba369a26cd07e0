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
  void TearDown() override {
    for (engine::Node* dialog : kept) dialog->release();
    DialogFixture::TearDown();
  }
  // Keeps the dialog alive to the end of the test, so it can be asked after it has gone.
  template <typename D>
  D* keep(D* dialog) {
    if (dialog) {
      dialog->retain();
      kept.push_back(dialog);
    }
    return dialog;
  }
  // Sets the recording callback, shows the dialog and lets it pop in; kept unless `held` is false.
  template <typename D>
  D* open(D* dialog, bool held = true) {
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return nullptr;
    if (held) keep(dialog);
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
  std::vector<engine::Node*> kept;
};
