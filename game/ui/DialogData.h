#pragma once

#include <functional>

class DialogBase;

// One row of the dialog-content table. Rows are process-wide constants; dialogs keep references to them.
struct DialogData {
  // 0: one yes button; 1: yes and no; any other value: no buttons.
  int type;
  // UTF-8 with "\n" line breaks, "<red>"/"<default>" colour tags and "%d"/"%s" placeholders.
  const char* message;
  // Adds icons and labels to the dialog after its buttons; empty for most rows.
  std::function<void(DialogBase*)> builder;
};
