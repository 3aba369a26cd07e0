/*
 * Collects ranking rows from Java and, when the request ends, gives up to three of them to the
 * waiting callback. getLobiRanking stores the callback and empties the shared row list,
 * onResultRanking fills the list while a callback waits, and onResultFinished takes the callback
 * and delivers the chosen lines. The rows stay readable through getRows until the next request.
 */
#include "game/platform/LobiIF.h"

#include "game/platform/AppInterface.h"
#include "game/platform/LobiCallback.h"

namespace PlatformIF {

namespace {

std::vector<LobiIFRanking> sRows;

// Points into the vector given to panelLines, so it is valid only while that vector stays
// unchanged.
struct PanelLine {
  const LobiIFRanking* row;
  int slot;
};

// The rows the three-line panel shows, each with its slot.
std::vector<PanelLine> panelLines(const std::vector<LobiIFRanking>& rows) {
  std::vector<PanelLine> lines;
  const int count = static_cast<int>(rows.size());
  // The count is tested first, so front() is not reached with an empty list. This branch keeps the
  // position Java sent as the slot; the others number their slots from 0.
  if (count <= 3 || rows.front().self) {
    for (int i = 0; i < count && i < 3; ++i) lines.push_back({&rows[i], rows[i].position});
    return lines;
  }
  // The player is last: of 5 rows, those at index 2, 3 and 4 go to slots 0, 1 and 2.
  if (rows.back().self) {
    for (int i = 0; i < 3; ++i) lines.push_back({&rows[count - 3 + i], i});
    return lines;
  }
  // The player is in between and gets the middle line: at index 2, rows 1, 2 and 3 are shown. The
  // loop bounds keep both neighbours inside the list.
  for (int k = 1; k < count - 1; ++k) {
    if (rows[k].self) {
      for (int i = 0; i < 3; ++i) lines.push_back({&rows[k - 1 + i], i});
      return lines;
    }
  }
  // No row is the player's own, so the first two are shown.
  for (int i = 0; i < 2; ++i) lines.push_back({&rows[i], i});
  return lines;
}

}  // namespace

CallbackHolder<LobiCallback> LobiIF::sLobiCallback;

void LobiIF::showLobiChat() {
  android::AppInterface::showLobiChat();
}
void LobiIF::showLobiRanking() {
  android::AppInterface::showLobiRanking();
}
void LobiIF::sendLobiRanking(int score) {
  android::AppInterface::sendLobiRanking(score);
}
bool LobiIF::getLobiReady() {
  return android::AppInterface::getLobiReady();
}

void LobiIF::getLobiRanking(LobiCallback* callback) {
  sLobiCallback.store(callback);
  sRows.clear();
  android::AppInterface::getLobiRanking();
}

void LobiIF::onResultRanking(int position, bool self, const std::string& name, const std::string& score,
                             const std::string& rank, const std::string& iconUrl) {
  if (!sLobiCallback.get()) return;
  sRows.push_back({position, self, name, score, rank, iconUrl});
}

void LobiIF::onResultFinished(LobiIFResult result) {
  // Taken out before anything is delivered, so the callback can start a new request without losing
  // it here.
  LobiCallback* callback = sLobiCallback.take();
  if (!callback) return;
  // Without rows the callback still gets one line, with a message in place of the name.
  if (sRows.empty()) {
    const char* text = result == LobiIFResult_NotConnected ? "サーバーに接続できません" : "未プレイ";
    callback->onResultRanking(1, false, text, "", "", "");
    return;
  }
  // Copies, so that a new request made inside the callback cannot change what is delivered.
  std::vector<LobiIFRanking> delivered;
  std::vector<int> slots;
  for (const PanelLine& line : panelLines(sRows)) {
    delivered.push_back(*line.row);
    slots.push_back(line.slot);
  }
  for (size_t i = 0; i < delivered.size(); ++i) {
    const LobiIFRanking& row = delivered[i];
    callback->onResultRanking(slots[i], row.self, row.name, row.score, row.rank, row.iconUrl);
  }
}

// Rows already collected stay, but later ones are dropped because no callback waits.
void LobiIF::clearCallback() {
  sLobiCallback.clear();
}

void LobiIF::clearCallback(LobiCallback* owner) {
  sLobiCallback.clearIf(owner);
}

const std::vector<LobiIFRanking>& LobiIF::getRows() {
  return sRows;
}

}  // namespace PlatformIF
