/*
 * Checks the C++ side of the Java bridge against recording services in a test VM, which log a call
 * as "method|arg|..." and return whatever result the test has set. Two tables drive most of the
 * tests: outgoing() pairs a facade call with its expected log line, and withResults() pairs a Java
 * method with a call whose result is turned into text. The same tables are run normally, with the
 * methods hidden and, for results, with Java throwing. The remaining tests cover when a callback
 * is stored and when it is used up. Hidden methods and stored callbacks outlast a call, so
 * TearDown undoes them.
 */
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/jni/JniHelper.h"
#include "engine/platform/FileUtils.h"
#include "game/platform/AdCropsIF.h"
#include "game/platform/AdMobIF.h"
#include "game/platform/AppInterface.h"
#include "game/platform/CommonIF.h"
#include "game/platform/GameFeatIF.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/platform/LobiIF.h"
#include "game/platform/PurchaseIF.h"
#include "game/platform/SnsIF.h"
#include "game/platform/TapjoyIF.h"
#include "tests/platform/CallbackRecorder.h"
#include "tests/platform/JvmHarness.h"
#include "tests/support/TempDir.h"

using android::AppInterface;
namespace P = PlatformIF;

namespace {

struct OutgoingCase {
  std::function<void()> call;
  std::string javaCall;  // what the recording services log: "method|arg|..."
};

// Holds the recorder and the temporary directory that the table entries refer to, so the lambdas
// from outgoing() must not be kept beyond the test.
class BridgeCallsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JvmHarness::env();
    JvmHarness::useRecordingServices();
    // The file has to exist under a search path: the wallpaper case passes the bare name
    // "wall_03.png" and expects Java to receive this full path.
    wallpaper = dir.write("wall_03.png", "png");
    engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
  }
  void TearDown() override {
    // Hidden methods would otherwise stay hidden for the tests that follow.
    engine::JniHelper::clearHiddenMethodsForTest();
    // The facades keep plain pointers to the recorder, which dies with this fixture. They are
    // withdrawn here so that a later answer can't reach a destroyed object.
    P::PurchaseIF::clearCallback(&recorder);
    P::SnsIF::clearLineCallback(&recorder);
    P::SnsIF::clearTweetCallback(&recorder);
    P::TapjoyIF::clearCallback(&recorder);
    P::LobiIF::clearCallback(&recorder);
    P::CommonIF::clearWallPaperSavedCallback(&recorder);
    AppInterface::clearAppFinishedCallback(&recorder);
  }

  // Every outgoing operation that passes something or returns nothing, with the Java call it must make.
  std::vector<OutgoingCase> outgoing() {
    // The lambda that uses this array captures it by value, because it runs after this function
    // has returned.
    const int date[6] = {2027, 1, 31, 23, 59, 5};
    CallbackRecorder* r = &recorder;
    // Built anew on each call, because the wallpaper entry depends on this test's directory. Where
    // a method takes no arguments, the expected line is the bare method name without a bar.
    return {
        {[] { AppInterface::removeCopyExpansionFile("/data/main.obb"); },
         "removeCopyExpansionFile|/data/main.obb"},
        {[r] { AppInterface::showExpansionFileCopyFailedDialog(r, r); }, "showExpansionFileCopyFailedDialog"},
        {[r] { P::PurchaseIF::requestPurchase(r, "com.vantrel.brindo2.250rolls"); },
         "requestPurchase|com.vantrel.brindo2.250rolls"},
        {[r] { P::PurchaseIF::checkInventory(r, "com.vantrel.brindo2.100rolls"); },
         "checkInventory|com.vantrel.brindo2.100rolls"},
        {[r] { P::SnsIF::postImageToLine(r, "/w/screenshot.jpg"); }, "postImageToLine|/w/screenshot.jpg"},
        {[r] { P::SnsIF::postImageToLine(r, 2, "/a.png", "/b.png", "/c.png", "/d.png"); },
         "postImageToLine|2|/a.png|/b.png|/c.png|/d.png"},
        {[] { P::SnsIF::postTextToLine("むっぼ たまご"); }, "postTextToLine|むっぼ たまご"},
        {[] { P::SnsIF::showLineStamp(); }, "showLineStamp"},
        {[r] { P::SnsIF::postTweet(r, "ゆでたよ #むっぼたまご", "/w/s.jpg"); },
         "postTweet|ゆでたよ #むっぼたまご|/w/s.jpg"},
        {[r] { P::SnsIF::postTweet(r, "text", -1, "/1", "/2", "/3", "/4"); },
         "postTweet|text|-1|/1|/2|/3|/4"},
        {[] { P::SnsIF::showTwitterPage(); }, "showTwitterPage"},
        {[] { P::SnsIF::showFacebookPage(); }, "showFacebookPage"},
        {[] { P::AdMobIF::showAdView(); }, "showAd"},
        {[] { P::AdMobIF::hideAdView(); }, "hideAd"},
        {[] { P::AdMobIF::bringAdView(); }, "moveAdLayoutUpper"},
        {[] { P::GameFeatIF::actGameFeat(); }, "showGameFeat"},
        {[] { P::GameFeatIF::showGameFeatePopup(); }, "showGameFeatPopup"},
        {[r] { AppInterface::showExitGameFeatPopup(r); }, "showExitGameFeatPopup"},
        {[] { P::AdCropsIF::showAppList(); }, "showAdCrops"},
        {[r] { P::TapjoyIF::actTapjoy(r); }, "showTapjoy"},
        {[r] { P::TapjoyIF::showTapjoyDirectPlay(r, "daily_bonus"); }, "showTapjoyDirectPlay|daily_bonus"},
        {[r] { P::TapjoyIF::updateTapjoyPoint(r); }, "updateTapjoyPoint"},
        {[] { AppInterface::writePlayData("<a/>", 4); }, "writePlayData|<a/>"},
        {[date] { AppInterface::addNotifyBoil(date, "たまごがゆで上がったよ♪"); },
         "addNotifyBoil|[2027, 1, 31, 23, 59, 5]|たまごがゆで上がったよ♪"},
        {[] { AppInterface::clrNotifyBoil(); }, "clrNotifyBoil"},
        {[] { AppInterface::finishSplash(); }, "finishSplash"},
        {[] { P::CommonIF::showReviewPage(); }, "showReviewPage"},
        {[] { P::CommonIF::showVantrelApp(); }, "showVantrelApp"},
        {[] { P::LobiIF::showLobiChat(); }, "showLobiChat"},
        {[r] { P::LobiIF::getLobiRanking(r); }, "getLobiRanking"},
        {[] { P::LobiIF::sendLobiRanking(123456); }, "sendLobiRanking|123456"},
        {[] { P::LobiIF::showLobiRanking(); }, "showLobiRanking"},
        {[r] { AppInterface::showFinishDialog(r); }, "showFinishDialog"},
        {[r] { P::CommonIF::saveWallPaper("wall_03.png", r); }, "saveWallPaper|" + wallpaper},
        {[] { GoogleAnalytics::trackButtonEvent("ショップ：ボタン"); }, "trackButtonEvent|ショップ：ボタン"},
        {[] { GoogleAnalytics::trackPageView("ゆでる画面"); }, "trackPageView|ゆでる画面"},
    };
  }

  // Every operation with a result: the Java method, the call, and the result as text.
  struct ResultCase {
    // Doubles as the key for setResult and hideMethodForTest, and its prefix tells the tests
    // whether to expect text or a bool.
    const char* javaMethod;
    std::function<std::string()> call;
  };
  static std::vector<ResultCase> withResults() {
    // Writes bools as "true" or "false", so text and bool results fit one table. The lambdas copy
    // it because they outlive this function.
    auto b = [](bool v) { return std::string(v ? "true" : "false"); };
    return {
        {"getAppVersion", [] { return P::CommonIF::getAppVersion(); }},
        {"getExpansionFilePath", [] { return AppInterface::getExpansionFilePath(); }},
        {"getExpansionFileName", [] { return AppInterface::getExpansionFileName(); }},
        {"copyExpansionFile", [b] { return b(AppInterface::copyExpansionFile()); }},
        {"removeCopyExpansionFile", [b] { return b(AppInterface::removeCopyExpansionFile("/x")); }},
        {"checkNetwork", [b] { return b(P::SnsIF::checkNetwork()); }},
        {"checkLineApp", [b] { return b(P::SnsIF::checkLineApp()); }},
        {"checkTweetApp", [b] { return b(P::SnsIF::checkTweetApp()); }},
        {"existPlayData", [b] { return b(AppInterface::existPlayData()); }},
        {"writePlayData", [b] { return b(AppInterface::writePlayData("x", 1)); }},
        {"getLobiReady", [b] { return b(P::LobiIF::getLobiReady()); }},
    };
  }

  TempDir dir;
  std::string wallpaper;
  CallbackRecorder recorder;
};

TEST_F(BridgeCallsTest, EveryOutgoingCallReachesJavaWithItsArguments) {
  // The lines are gathered and compared once, so a failure shows the whole sequence. A call that
  // never reaches Java leaves an empty line in `actual`.
  std::string expected, actual;
  for (const OutgoingCase& c : outgoing()) {
    c.call();
    expected += c.javaCall + "\n";
    actual += JvmHarness::takeLog() + "\n";
  }
  EXPECT_EQ(actual, expected);
}

TEST_F(BridgeCallsTest, CallsLeaveNoLocalReferencesBehind) {
  // The checked JNI of the test VM warns on stdout when a thread's local references pile up.
  const std::string capture = dir.path() + "stdout.txt";
  // Text already buffered has to go to the real stdout before descriptor 1 is redirected.
  fflush(stdout);
  // The descriptor itself is swapped, not just the C++ stream, so output the VM writes to
  // descriptor 1 is captured as well.
  const int saved = dup(1);
  const int file = open(capture.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
  dup2(file, 1);
  // One leaked reference per call would pass unnoticed; twenty rounds of both tables let leaks add
  // up until the VM warns.
  for (int round = 0; round < 20; ++round) {
    for (const OutgoingCase& c : outgoing()) c.call();
    for (const ResultCase& c : withResults()) c.call();
    // readPlayData hands its buffer to the caller, who releases it with free.
    free(AppInterface::readPlayData());
    JvmHarness::takeLog();
  }
  // Flushes into the capture file before stdout is restored; otherwise the buffered text would end
  // up on the terminal and be missed by the search.
  fflush(stdout);
  // Restored before the check, so that a failure message is printed to the real stdout.
  dup2(saved, 1);
  close(saved);
  close(file);
  std::ifstream in(capture);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str().find("JNI local refs"), std::string::npos) << text.str();
}

TEST_F(BridgeCallsTest, ResultsComeBackFromJava) {
  for (const ResultCase& c : withResults()) {
    // Methods starting with "get" return text, except getLobiReady, which returns a bool. So
    // getAppVersion is tried with text, and checkNetwork with "true".
    bool isText =
        std::string(c.javaMethod).rfind("get", 0) == 0 && std::string(c.javaMethod) != "getLobiReady";
    JvmHarness::setResult(c.javaMethod, isText ? "1.2.3 テキスト" : "true");
    EXPECT_EQ(c.call(), isText ? "1.2.3 テキスト" : "true") << c.javaMethod;
    // A second, opposite value shows that the result really comes from Java and is not a constant.
    // The first text holds Japanese, so its conversion is covered too.
    JvmHarness::setResult(c.javaMethod, isText ? "" : "false");
    EXPECT_EQ(c.call(), isText ? "" : "false") << c.javaMethod;
  }
}

TEST_F(BridgeCallsTest, MissingMethodsAreSilentNoOpsWithNeutralResults) {
  // Java would answer "true" to these, so a neutral result below can only come from the method
  // being hidden.
  for (const ResultCase& c : withResults()) JvmHarness::setResult(c.javaMethod, "true");
  JvmHarness::setResult("readPlayData", "<root/>");
  for (const OutgoingCase& c : outgoing()) {
    // Cuts the name off at the first bar: "sendLobiRanking|123456" gives "sendLobiRanking".
    // Without a bar, find returns npos and substr keeps the whole line.
    std::string method = c.javaCall.substr(0, c.javaCall.find('|'));
    engine::JniHelper::hideMethodForTest(method);
  }
  for (const ResultCase& c : withResults()) engine::JniHelper::hideMethodForTest(c.javaMethod);
  engine::JniHelper::hideMethodForTest("readPlayData");

  for (const OutgoingCase& c : outgoing()) c.call();
  for (const ResultCase& c : withResults()) {
    std::string neutral =
        std::string(c.javaMethod).rfind("get", 0) == 0 && std::string(c.javaMethod) != "getLobiReady"
            ? ""
            : "false";
    EXPECT_EQ(c.call(), neutral) << c.javaMethod;
  }
  EXPECT_EQ(AppInterface::readPlayData(), nullptr);
  // Empty because no call got through, although both tables were run in full.
  EXPECT_EQ(JvmHarness::takeLog(), "");
}

TEST_F(BridgeCallsTest, JavaExceptionsGiveNeutralResultsAndAreCleared) {
  // This result makes the Java method throw instead of returning.
  for (const ResultCase& c : withResults()) JvmHarness::setResult(c.javaMethod, "!throw");
  JvmHarness::setResult("readPlayData", "!throw");
  JvmHarness::setResult("postTweet", "!throw");
  for (const ResultCase& c : withResults()) {
    std::string neutral =
        std::string(c.javaMethod).rfind("get", 0) == 0 && std::string(c.javaMethod) != "getLobiReady"
            ? ""
            : "false";
    EXPECT_EQ(c.call(), neutral) << c.javaMethod;
    // A pending exception has to be cleared at once, since most JNI functions must not be called
    // while one is waiting.
    EXPECT_FALSE(JvmHarness::env()->ExceptionCheck()) << c.javaMethod;
  }
  EXPECT_EQ(AppInterface::readPlayData(), nullptr);
  // A call without a result has to clear the exception as well.
  P::SnsIF::postTweet(&recorder, "t", "/p");
  EXPECT_FALSE(JvmHarness::env()->ExceptionCheck());
  // The same method threw a moment ago; a normal answer now shows that the failure left nothing
  // behind.
  JvmHarness::setResult("checkNetwork", "true");
  EXPECT_TRUE(P::SnsIF::checkNetwork());
}

TEST_F(BridgeCallsTest, QuitDialogsStoreTheirCallbackOnlyWhenTheMethodExists) {
  CallbackRecorder earlier, later;
  // Stored while the method still exists. The two calls made after hiding must not replace it, so
  // the answer goes to `earlier` and `later` hears nothing.
  AppInterface::showFinishDialog(&earlier);
  engine::JniHelper::hideMethodForTest("showFinishDialog");
  engine::JniHelper::hideMethodForTest("showExitGameFeatPopup");
  AppInterface::showFinishDialog(&later);
  AppInterface::showExitGameFeatPopup(&later);
  AppInterface::onAppFinished();
  EXPECT_EQ(earlier.take(), "onAppFinished");
  EXPECT_EQ(later.take(), "");
  AppInterface::onAppFinished();  // a second answer finds nothing stored
  EXPECT_EQ(earlier.take(), "");
}

TEST_F(BridgeCallsTest, CopyFailedDialogStoresBothCallbacksEvenWhenMissing) {
  // Unlike the quit dialogs, this one keeps its callbacks although the Java method is missing. The
  // home button is reported to the second of the two.
  engine::JniHelper::hideMethodForTest("showExpansionFileCopyFailedDialog");
  CallbackRecorder download;
  AppInterface::showExpansionFileCopyFailedDialog(&download, &recorder);
  AppInterface::onClickHomeButton();
  EXPECT_EQ(recorder.take(), "onClickHomeButton");
}

TEST_F(BridgeCallsTest, PageViewTableReachesJavaUnchanged) {
  std::string expected;
  for (int page = 0; page < GoogleAnalytics::EPageView_Max; ++page) {
    GoogleAnalytics::trackPageView(static_cast<GoogleAnalytics::EPageView>(page));
    // takeLog joins its entries with newlines and adds none at the end, so the separator is left
    // out for page 0.
    expected += std::string(page ? "\n" : "") + "trackPageView|" +
                GoogleAnalytics::getPageName(static_cast<GoogleAnalytics::EPageView>(page));
  }
  EXPECT_EQ(JvmHarness::takeLog(), expected);
  // The loop takes its names from getPageName, so a changed name would alter both sides alike. The
  // literal list pins the names and their order.
  EXPECT_EQ(
      expected,
      "trackPageView|ゆでる画面\ntrackPageView|なべ画面\ntrackPageView|おみせ画面\ntrackPageView|養鶏所画面\n"
      "trackPageView|そのた画面\ntrackPageView|ぶりんどクエスト画面\ntrackPageView|むっぼ衰弱画面");
}

TEST_F(BridgeCallsTest, AnswersArrivingInsideTheCallFindTheCallbackStored) {
  // Java now answers before the outgoing call returns. A facade that stored its callback only
  // after calling Java would lose the answer.
  JvmHarness::setImmediateAnswers(true);
  // In this mode the set result is the answer itself: "0" arrives as purchase result 0, "1" as a
  // successful tweet, "cancel" as onAppFinishedCancel.
  JvmHarness::setResult("requestPurchase", "0");
  JvmHarness::setResult("postTweet", "1");
  JvmHarness::setResult("showFinishDialog", "cancel");
  P::PurchaseIF::requestPurchase(&recorder, "com.vantrel.brindo2.700rolls");
  P::SnsIF::postTweet(&recorder, "t", "/p");
  AppInterface::showFinishDialog(&recorder);
  EXPECT_EQ(recorder.take(),
            "onPurchaseFinised|com.vantrel.brindo2.700rolls|0\nonTweetFinised|true\nonAppFinishedCancel");
}

}  // namespace
