/*
 * Turns platform callbacks into lines of text, so a test can compare a whole sequence of answers,
 * in order, with one string. The overrides format their arguments and pass the line to add(),
 * which stores it and then runs the hook if one is set. take() returns the lines and empties the
 * list, so successive checks don't see each other's calls.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/platform/AppFinishedCallback.h"
#include "game/platform/ExpansionDownloadCallback.h"
#include "game/platform/LineCallback.h"
#include "game/platform/LobiCallback.h"
#include "game/platform/PurchaseCallback.h"
#include "game/platform/TapjoyCallback.h"
#include "game/platform/TweetCallback.h"
#include "game/platform/WallPaperSavedCallback.h"

// Implements every callback interface of the platform facades and logs each call as "operation|arg|...".
// hook, when set, runs after each logged call (to make a new request from inside a callback).
class CallbackRecorder : public PlatformIF::AppFinishedCallback,
                         public PlatformIF::ExpansionDownloadCallback,
                         public PlatformIF::PurchaseCallback,
                         public PlatformIF::TweetCallback,
                         public PlatformIF::LineCallback,
                         public PlatformIF::TapjoyCallback,
                         public PlatformIF::LobiCallback,
                         public PlatformIF::WallPaperSavedCallback {
 public:
  std::vector<std::string> calls;
  // Used up by the next logged call; set it again to act on a later one.
  std::function<void()> hook;

  void onAppFinished() override { add("onAppFinished"); }
  void onAppFinishedCancel() override { add("onAppFinishedCancel"); }
  void onClickHomeButton() override { add("onClickHomeButton"); }
  void onDownloadFinished(bool success) override { add("onDownloadFinished|" + flag(success)); }
  void onPurchaseFinised(const std::string& id, PlatformIF::EPurchaseResult result) override {
    // The result is logged as its enum number, so tests compare with endings such as "|0".
    add("onPurchaseFinised|" + id + "|" + std::to_string(static_cast<int>(result)));
  }
  void onInventoryFinished(const std::string& id, bool owned) override {
    add("onInventoryFinished|" + id + "|" + flag(owned));
  }
  void onTweetFinised(bool success) override { add("onTweetFinised|" + flag(success)); }
  void onLineFinised(bool success) override { add("onLineFinised|" + flag(success)); }
  void tapjoyFinished() override { add("tapjoyFinished"); }
  void onTapjoyFinished(int points) override { add("onTapjoyFinished|" + std::to_string(points)); }
  void onResultRanking(int slot, bool self, std::string name, std::string score, std::string rank,
                       std::string iconUrl) override {
    add("onResultRanking|" + std::to_string(slot) + "|" + flag(self) + "|" + name + "|" + score + "|" + rank +
        "|" + iconUrl);
  }
  void onFinishedWallPaperSave(bool success) override { add("onFinishedWallPaperSave|" + flag(success)); }

  // The calls so far, joined by newlines, and forgotten.
  std::string take() {
    // Two calls "a" and "b" give "a\nb"; with no calls the text is empty.
    std::string text;
    for (const std::string& call : calls) text += (text.empty() ? "" : "\n") + call;
    calls.clear();
    return text;
  }

 private:
  static std::string flag(bool value) { return value ? "true" : "false"; }
  void add(const std::string& call) {
    // Logged before the hook runs, so answers the hook sets off come after this one.
    calls.push_back(call);
    if (hook) {
      // The hook is moved out and cleared before it runs. A callback arriving during the run
      // therefore can't start it again, and the hook may install a new one without destroying the
      // function being executed.
      auto run = std::move(hook);
      hook = nullptr;
      run();
    }
  }
};
