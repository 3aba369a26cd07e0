#include "game/ui/ShellNotice.h"

#include "engine/director/Director.h"
#include "game/ui/DialogContent.h"
#include "game/ui/GenericDialog.h"

namespace {

// By Kind.
const DialogData* const kRows[] = {&DialogContent::kNoNetwork, &DialogContent::kLineAppMissing,
                                   &DialogContent::kTwitterAppMissing, &DialogContent::kScreenshotFailed};

}  // namespace

void ShellNotice::show(Kind kind, const std::function<void()>& closed) {
  GenericDialog* dialog =
      engine::Director::getInstance()->getRunningScene() ? GenericDialog::create(*kRows[kind]) : nullptr;
  if (!dialog) {
    // Nothing to show it on: the caller still goes on as after the player's answer.
    if (closed) closed();
    return;
  }
  dialog->setCallback([closed](DialogButton) {
    if (closed) closed();
  });
  dialog->show();
}
