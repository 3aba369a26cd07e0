#include "game/ui/ShellNotice.h"

#include "engine/base/Log.h"

namespace {

constexpr const char* kNames[] = {"network error", "LINE app missing", "Twitter client missing",
                                  "screenshot failed"};

}  // namespace

void ShellNotice::show(Kind kind, const std::function<void()>& closed) {
  engine::log("ShellNotice", "notice: %s", kNames[kind]);
  if (closed) closed();
}
