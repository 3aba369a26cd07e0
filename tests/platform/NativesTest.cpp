/*
 * Checks the way back from Java to the game: a request stores a callback object in a holder, an
 * answer arrives, and the holder passes it to that object once. Answers come either through the
 * bridge's Java natives, by way of the java helpers, or straight from the C++ handlers those tests
 * call. CallbackRecorder turns what it receives into text such as "onTweetFinised|true", which
 * take() returns and empties. Further tests cover the ranking window, the order of ad walls, the
 * crediting of points and the product table.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/data/SaveData.h"
#include "game/platform/AdvertisementIF.h"
#include "game/platform/AppInterface.h"
#include "game/platform/CommonIF.h"
#include "game/platform/LobiIF.h"
#include "game/platform/PurchaseIF.h"
#include "game/platform/PurchaseProduct.h"
#include "game/platform/SaveDataIF.h"
#include "game/platform/SnsIF.h"
#include "game/platform/TapjoyIF.h"
#include "game/util/Random.h"
#include "tests/platform/CallbackRecorder.h"
#include "tests/platform/JvmHarness.h"
#include "tests/support/MemorySaveStorage.h"

using android::AppInterface;
namespace P = PlatformIF;

namespace {

// FindClass wants slashes in class names, not dots.
constexpr const char* kBridge = "com/vantrel/brindo2/AppInterface";

// The native's name is looked up at run time, so its spelling must match the Java declaration
// exactly. It can differ from the callback's: onTapjoyFinised is delivered as onTapjoyFinished.
void javaInt(const char* native, int value) {
  JvmHarness::callStaticVoid(kBridge, native, "(I)V", static_cast<jint>(value));
}
void javaVoid(const char* native) {
  JvmHarness::callStaticVoid(kBridge, native, "()V");
}
void javaStringInt(const char* native, const std::string& text, int value) {
  jstring s = JvmHarness::string(text);
  JvmHarness::callStaticVoid(kBridge, native, "(Ljava/lang/String;I)V", s, static_cast<jint>(value));
  JvmHarness::env()->DeleteLocalRef(s);
}
// Sends one ranking row through Java. self stays an int, not a bool, so that a test can send
// values other than 0 and 1.
void javaRow(int position, int self, const std::string& name, const std::string& score = "10",
             const std::string& rank = "1", const std::string& icon = "http://i/1.png") {
  JNIEnv* env = JvmHarness::env();
  jstring n = JvmHarness::string(name), s = JvmHarness::string(score), r = JvmHarness::string(rank),
          i = JvmHarness::string(icon);
  JvmHarness::callStaticVoid(kBridge, "onResultRanking",
                             "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                             static_cast<jint>(position), static_cast<jint>(self), n, s, r, i);
  for (jstring ref : {n, s, r, i}) env->DeleteLocalRef(ref);
}

// Gives each test two fresh recorders, a and b, so that one can replace the other or try to clear
// its request.
class NativesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JvmHarness::env();
    JvmHarness::useRecordingServices();
  }
  // The holders are static and keep pointers to the recorders, which die with the fixture, so a
  // request left unanswered must be removed here. A clear works only for the object that made the
  // request, hence the calls for both a and b.
  void TearDown() override {
    for (CallbackRecorder* r : {&a, &b}) {
      P::PurchaseIF::clearCallback(r);
      P::SnsIF::clearLineCallback(r);
      P::SnsIF::clearTweetCallback(r);
      P::TapjoyIF::clearCallback(r);
      P::LobiIF::clearCallback(r);
      P::CommonIF::clearWallPaperSavedCallback(r);
      AppInterface::clearAppFinishedCallback(r);
    }
    // The random source and the ad wall order are also shared by the whole process; without these
    // resets one test's choice would reach the next.
    Random::setArc4randomForTest(nullptr);
    P::AdvertisementIF::resetForTest();
  }
  CallbackRecorder a, b;
};

// Runs each row as request, answer, answer, then compares everything the recorder got. Because the
// second answer must add nothing, each row also proves that its holder was emptied by the first.
TEST_F(NativesTest, EachNativeMapsJavaValues) {
  struct Case {
    std::function<void(CallbackRecorder*)> request;
    std::function<void()> answer;
    std::string delivered;
  };
  // The rows fix how Java ints are read. For tweets and wallpapers only 1 means true, so 2 gives
  // false. A line post reports true whatever the value, even -7. For inventory only 0 is false, so
  // 3 and -1 are both true. Purchase results and points pass through unchanged, as with 7 and -5.
  const std::vector<Case> cases = {
      {[](auto* r) { P::SnsIF::postTweet(r, "t", "/p"); }, [] { javaInt("onTweetFinised", 1); },
       "onTweetFinised|true"},
      {[](auto* r) { P::SnsIF::postTweet(r, "t", "/p"); }, [] { javaInt("onTweetFinised", 2); },
       "onTweetFinised|false"},
      {[](auto* r) { P::SnsIF::postTweet(r, "t", "/p"); }, [] { javaInt("onTweetFinised", 0); },
       "onTweetFinised|false"},
      {[](auto* r) { P::SnsIF::postImageToLine(r, "/p"); }, [] { javaInt("onLineFinised", 0); },
       "onLineFinised|true"},
      {[](auto* r) { P::SnsIF::postImageToLine(r, 1, "/1", "/2", "/3", "/4"); },
       [] { javaInt("onLineFinised", -7); }, "onLineFinised|true"},
      {[](auto* r) { P::CommonIF::saveWallPaper("w.png", r); }, [] { javaInt("onFinishedWallPaperSave", 1); },
       "onFinishedWallPaperSave|true"},
      {[](auto* r) { P::CommonIF::saveWallPaper("w.png", r); }, [] { javaInt("onFinishedWallPaperSave", 0); },
       "onFinishedWallPaperSave|false"},
      {[](auto* r) { P::CommonIF::saveWallPaper("w.png", r); }, [] { javaInt("onFinishedWallPaperSave", 2); },
       "onFinishedWallPaperSave|false"},
      {[](auto* r) { P::PurchaseIF::checkInventory(r, "x"); },
       [] { javaStringInt("onInventoryFinished", "com.vantrel.brindo2.1000rolls", 0); },
       "onInventoryFinished|com.vantrel.brindo2.1000rolls|false"},
      {[](auto* r) { P::PurchaseIF::checkInventory(r, "x"); },
       [] { javaStringInt("onInventoryFinished", "com.vantrel.brindo2.100rolls", 3); },
       "onInventoryFinished|com.vantrel.brindo2.100rolls|true"},
      {[](auto* r) { P::PurchaseIF::checkInventory(r, "x"); },
       [] { javaStringInt("onInventoryFinished", "id", -1); }, "onInventoryFinished|id|true"},
      {[](auto* r) { P::PurchaseIF::requestPurchase(r, "x"); },
       [] { javaStringInt("onPurchaseFinished", "com.vantrel.brindo2.250rolls", 0); },
       "onPurchaseFinised|com.vantrel.brindo2.250rolls|0"},
      {[](auto* r) { P::PurchaseIF::requestPurchase(r, "x"); },
       [] { javaStringInt("onPurchaseFinished", "id", 1); }, "onPurchaseFinised|id|1"},
      {[](auto* r) { P::PurchaseIF::requestPurchase(r, "x"); },
       [] { javaStringInt("onPurchaseFinished", "id", 7); }, "onPurchaseFinised|id|7"},
      {[](auto* r) { P::TapjoyIF::actTapjoy(r); }, [] { javaVoid("tapjoyFinised"); }, "tapjoyFinished"},
      {[](auto* r) { P::TapjoyIF::showTapjoyDirectPlay(r, "e"); }, [] { javaVoid("tapjoyFinised"); },
       "tapjoyFinished"},
      {[](auto* r) { P::TapjoyIF::updateTapjoyPoint(r); }, [] { javaInt("onTapjoyFinised", 0); },
       "onTapjoyFinished|0"},
      {[](auto* r) { P::TapjoyIF::updateTapjoyPoint(r); }, [] { javaInt("onTapjoyFinised", -5); },
       "onTapjoyFinished|-5"},
      {[](auto* r) { AppInterface::showFinishDialog(r); }, [] { javaVoid("onAppFinished"); },
       "onAppFinished"},
      {[](auto* r) { AppInterface::showFinishDialog(r); }, [] { javaVoid("onAppFinishedCancel"); },
       "onAppFinishedCancel"},
      {[](auto* r) { AppInterface::showExitGameFeatPopup(r); }, [] { javaVoid("onClickHomeButton"); },
       "onClickHomeButton"},
      {[](auto* r) { P::LobiIF::getLobiRanking(r); },
       [] {
         // Rows are held back until onResultFinished. With two rows, both are delivered, in slots
         // 0 and 1, and UTF-8 text and an empty icon must survive the trip through Java. In the
         // next row of the table self is 2, which does not count as the player's own. With no rows
         // or a failed result, one message row arrives in slot 1 instead.
         javaRow(0, 0, "あいう", "900", "1位", "https://i/a.png");
         javaRow(1, 1, "me", "800", "2位", "");
         javaInt("onResultFinished", 0);
       },
       "onResultRanking|0|false|あいう|900|1位|https://i/a.png\nonResultRanking|1|true|me|800|2位|"},
      {[](auto* r) { P::LobiIF::getLobiRanking(r); },
       [] { javaRow(0, 2, "two"), javaInt("onResultFinished", 0); },
       "onResultRanking|0|false|two|10|1|http://i/1.png"},
      {[](auto* r) { P::LobiIF::getLobiRanking(r); }, [] { javaInt("onResultFinished", 1); },
       "onResultRanking|1|false|サーバーに接続できません|||"},
      {[](auto* r) { P::LobiIF::getLobiRanking(r); }, [] { javaInt("onResultFinished", 0); },
       "onResultRanking|1|false|未プレイ|||"},
  };
  // The same recorder serves all rows, so take() must empty it before the next one.
  for (size_t i = 0; i < cases.size(); ++i) {
    cases[i].request(&a);
    cases[i].answer();
    cases[i].answer();  // a second answer finds the holder empty
    EXPECT_EQ(a.take(), cases[i].delivered) << "case " << i;
  }
}

// One kind of holder: how to make a request for a callback object and how the Java side answers it.
struct Holder {
  const char* name;
  // The request has to reach the holder before answer runs, because an answer with no request is
  // dropped.
  std::function<void(CallbackRecorder*)> request;
  std::function<void()> answer;
  // Clears the holder only if the given object made the current request.
  std::function<void(CallbackRecorder*)> clearIfMine;
};

// Answers here call the C++ handlers directly, without Java, so these tests look at the holders
// alone. The ranking entry sends no rows, yet its success still delivers one message row, so the
// expected count of one call fits it as well. Purchase and inventory, and the two tapjoy entries,
// are different requests cleared through the same function.
std::vector<Holder> holders() {
  return {
      {"purchase", [](auto* r) { P::PurchaseIF::requestPurchase(r, "p"); },
       [] { P::PurchaseIF::onPurchaseFinised("p", P::EPurchaseResult_Bought); },
       [](auto* r) { P::PurchaseIF::clearCallback(r); }},
      {"inventory", [](auto* r) { P::PurchaseIF::checkInventory(r, "p"); },
       [] { P::PurchaseIF::onInventoryFinished("p", true); },
       [](auto* r) { P::PurchaseIF::clearCallback(r); }},
      {"tweet", [](auto* r) { P::SnsIF::postTweet(r, "t", "/p"); }, [] { P::SnsIF::onTweetFinised(true); },
       [](auto* r) { P::SnsIF::clearTweetCallback(r); }},
      {"line", [](auto* r) { P::SnsIF::postImageToLine(r, "/p"); }, [] { P::SnsIF::onLineFinised(true); },
       [](auto* r) { P::SnsIF::clearLineCallback(r); }},
      {"wallpaper", [](auto* r) { P::CommonIF::saveWallPaper("w", r); },
       [] { P::CommonIF::onFinishedWallPaperSave(true); },
       [](auto* r) { P::CommonIF::clearWallPaperSavedCallback(r); }},
      {"tapjoy points", [](auto* r) { P::TapjoyIF::updateTapjoyPoint(r); },
       [] { P::TapjoyIF::onTapjoyFinised(0); }, [](auto* r) { P::TapjoyIF::clearCallback(r); }},
      {"tapjoy wall", [](auto* r) { P::TapjoyIF::actTapjoy(r); }, [] { P::TapjoyIF::tapjoyFinised(); },
       [](auto* r) { P::TapjoyIF::clearCallback(r); }},
      {"ranking", [](auto* r) { P::LobiIF::getLobiRanking(r); },
       [] { P::LobiIF::onResultFinished(P::LobiIFResult_Success); },
       [](auto* r) { P::LobiIF::clearCallback(r); }},
      {"quit", [](auto* r) { AppInterface::showFinishDialog(r); }, [] { AppInterface::onAppFinished(); },
       [](auto* r) { AppInterface::clearAppFinishedCallback(r); }},
  };
}

// A new request silently replaces the older one: a is never told, and b gets the first answer. The
// second answer finds nothing to deliver.
TEST_F(NativesTest, HoldersDeliverOnceToTheLatestRequest) {
  for (const Holder& h : holders()) {
    h.request(&a);
    h.request(&b);  // replaces a
    h.answer();
    h.answer();
    EXPECT_EQ(a.calls.size(), 0u) << h.name;
    EXPECT_EQ(b.calls.size(), 1u) << h.name;
    a.take();
    b.take();
  }
}

TEST_F(NativesTest, HoldersClearOnlyForTheirOwner) {
  for (const Holder& h : holders()) {
    h.request(&a);
    // This matters when an old screen is destroyed after a new one has made its request: clearing
    // on behalf of the old one must not cancel the new one.
    h.clearIfMine(&b);  // b is not the owner: a keeps its request
    h.answer();
    EXPECT_EQ(a.calls.size(), 1u) << h.name;
    h.request(&a);
    h.clearIfMine(&a);
    h.answer();
    // Still 1 from the first round: the second request was cleared by its owner, so its answer
    // added nothing.
    EXPECT_EQ(a.calls.size(), 1u) << h.name;
    a.take();
  }
}

// The holder must be emptied before the callback runs. If it were emptied afterwards, the request
// that a makes for b from inside its callback would be wiped, and the second answer would reach
// nobody.
TEST_F(NativesTest, RequestMadeInsideTheCallbackIsKept) {
  for (const Holder& h : holders()) {
    h.request(&a);
    // The hook runs while a is receiving its answer.
    a.hook = [&] { h.request(&b); };
    h.answer();
    h.answer();
    EXPECT_EQ(a.calls.size(), 1u) << h.name;
    EXPECT_EQ(b.calls.size(), 1u) << h.name;
    a.take();
    b.take();
  }
}

// The later inventory request takes the place of the purchase request, so the purchase answer goes
// to b, though b asked for something else. Callers cannot have both requests open at once.
TEST_F(NativesTest, PurchaseAndInventoryShareOneHolder) {
  P::PurchaseIF::requestPurchase(&a, "com.vantrel.brindo2.100rolls");
  P::PurchaseIF::checkInventory(&b, "com.vantrel.brindo2.100rolls");
  P::PurchaseIF::onPurchaseFinised("com.vantrel.brindo2.100rolls", P::EPurchaseResult_Bought);
  EXPECT_EQ(a.take(), "");
  EXPECT_EQ(b.take(), "onPurchaseFinised|com.vantrel.brindo2.100rolls|0");
}

// At most three rows are delivered, chosen to include the player's own row, and slots are
// renumbered from 0.
TEST_F(NativesTest, RankingWindowAroundTheOwnRow) {
  struct Case {
    int rows;
    int own;  // -1: none
    std::string delivered;
  };
  // Builds one expected line: slot is the place in the window, row the position that was sent in.
  auto line = [](int slot, int row, bool self) {
    return "onResultRanking|" + std::to_string(slot) + "|" + (self ? "true" : "false") + "|n" +
           std::to_string(row) + "|s|r|u";
  };
  // The own row sits in the middle where it can: own 4 of 10 gives rows 3, 4, 5. At the ends the
  // window shifts to stay inside the list: own 9 gives 7, 8, 9 and own 0 gives 0, 1, 2. Without an
  // own row only the first two rows are delivered.
  const std::vector<Case> cases = {
      {10, 9, line(0, 7, false) + "\n" + line(1, 8, false) + "\n" + line(2, 9, true)},
      {10, 0, line(0, 0, true) + "\n" + line(1, 1, false) + "\n" + line(2, 2, false)},
      {10, 4, line(0, 3, false) + "\n" + line(1, 4, true) + "\n" + line(2, 5, false)},
      {10, -1, line(0, 0, false) + "\n" + line(1, 1, false)},
      {2, -1, line(0, 0, false) + "\n" + line(1, 1, false)},
      {3, 2, line(0, 0, false) + "\n" + line(1, 1, false) + "\n" + line(2, 2, true)},
  };
  for (const Case& c : cases) {
    P::LobiIF::getLobiRanking(&a);
    for (int i = 0; i < c.rows; ++i)
      P::LobiIF::onResultRanking(i, i == c.own, "n" + std::to_string(i), "s", "r", "u");
    P::LobiIF::onResultFinished(P::LobiIFResult_Success);
    EXPECT_EQ(a.take(), c.delivered) << c.rows << " rows, own " << c.own;
  }
}

TEST_F(NativesTest, RankingRowsWithoutRequestAreDropped) {
  P::LobiIF::getLobiRanking(&a);
  P::LobiIF::onResultFinished(P::LobiIFResult_Success);
  a.take();
  // No request is open at this point, so this late row must not show up in the next ranking.
  P::LobiIF::onResultRanking(0, true, "late", "1", "1", "");
  P::LobiIF::getLobiRanking(&a);
  EXPECT_TRUE(P::LobiIF::getRows().empty());
  P::LobiIF::onResultRanking(0, true, "me", "1", "1", "");
  EXPECT_EQ(P::LobiIF::getRows().size(), 1u);
}

TEST_F(NativesTest, AdWallsAlternateFromARandomFirst) {
  for (std::uint32_t first : {0u, 1u}) {
    P::AdvertisementIF::resetForTest();
    // The source returns the same number on each call, so the alternation cannot come from it; it
    // only picks the first wall. 6 starts with showGameFeat and 7 with showAdCrops.
    Random::setArc4randomForTest([first] { return 6u + first; });
    for (int i = 0; i < 4; ++i) P::AdvertisementIF::showAdvertisement();
    EXPECT_EQ(JvmHarness::takeLog(), first == 0 ? "showGameFeat\nshowAdCrops\nshowGameFeat\nshowAdCrops"
                                                : "showAdCrops\nshowGameFeat\nshowAdCrops\nshowGameFeat");
  }
}

// Points must already be in the save data when the callback runs, so that a screen reading the
// total there sees the new amount.
TEST_F(NativesTest, OfferWallPointsAreCreditedAndSavedBeforeDelivery) {
  MemorySaveStorage storage;
  P::SaveDataIF::setStorageForTest(&storage);
  SaveData::resetForTest();
  const int before = SaveData::getInstance()->getTapjoyMoney();
  P::TapjoyIF::updateTapjoyPoint(&a);
  // Runs during delivery, which is what proves the order. It stays set for the second answer,
  // where the total is still before + 30.
  a.hook = [&] { EXPECT_EQ(SaveData::getInstance()->getTapjoyMoney(), before + 30); };
  javaInt("onTapjoyFinised", 30);
  EXPECT_EQ(a.take(), "onTapjoyFinished|30");
  EXPECT_EQ(storage.writes, 1);
  P::TapjoyIF::updateTapjoyPoint(&a);
  javaInt("onTapjoyFinised", 0);
  EXPECT_EQ(a.take(), "onTapjoyFinished|0");
  EXPECT_EQ(SaveData::getInstance()->getTapjoyMoney(), before + 30);
  // An answer of 0 points is delivered but causes no further write.
  EXPECT_EQ(storage.writes, 1);
  SaveData::resetForTest();
  // storage is a local object, so it must be detached before the test returns.
  P::SaveDataIF::setStorageForTest(nullptr);
}

TEST(PurchaseProductTest, TableOfBundles) {
  EXPECT_EQ(P::PurchaseProduct::find("com.vantrel.brindo2.700rolls")->bills, 700);
  // Wrapped in std::string so that the text is compared, not the pointers.
  EXPECT_EQ(std::string(P::PurchaseProduct::get(P::EPurchaseProduct_1000).productId),
            "com.vantrel.brindo2.1000rolls");
  // find returns null for an unknown id, while get returns an empty entry for a kind outside the
  // table, so only find's result needs a null check.
  EXPECT_EQ(P::PurchaseProduct::find("com.vantrel.brindo2.10rolls"), nullptr);
  // A kind outside the table buys and credits nothing.
  const P::PurchaseProduct& none = P::PurchaseProduct::get(P::EPurchaseProduct_Max);
  EXPECT_EQ(std::string(none.productId), "");
  EXPECT_EQ(none.bills, 0);
}

}  // namespace
