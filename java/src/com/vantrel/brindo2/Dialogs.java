package com.vantrel.brindo2;

/** The quit, exit-offer and copy-failed dialogs, answered with the "dialog.answer" setting. */
final class Dialogs {
  private final Settings settings;

  Dialogs(Settings settings) {
    this.settings = settings;
  }

  /** Shows the dialog (logs its text) and answers once: finish (default), cancel or home. */
  void show(String text) {
    DataFiles.log("dialog: " + text);
    switch (settings.get("dialog.answer", "finish")) {
      case "cancel":
        AppInterface.post(AppInterface::onAppFinishedCancel);
        break;
      case "home":
        AppInterface.post(AppInterface::onClickHomeButton);
        break;
      default:
        AppInterface.post(AppInterface::onAppFinished);
        break;
    }
  }
}
