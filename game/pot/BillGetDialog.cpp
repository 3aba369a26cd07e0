/*
 * Builds a reward window from the table entry for its kind and pays bills for the action its
 * buttons start. A review pays at once on the button press, while a share pays only when the LINE
 * or Twitter result comes back through SnsIF with success. Both paths add the money, raise a
 * counter and then save, and the owner is told through the callback. Timed steps run as actions on
 * this window, and the destructor withdraws it from both post holders.
 */
#include "game/pot/BillGetDialog.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Create.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/data/SaveData.h"
#include "game/platform/CommonIF.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/platform/SnsIF.h"
#include "game/pot/PotPostText.h"
#include "game/ui/AudioManager.h"
#include "game/ui/IFGUIReader.h"
#include "game/ui/SnsUtils.h"
#include "game/util/Util.h"

namespace {
const char* const kFont = "HiraKakuProN-W6";
// The app version whose review ends the pot scene's review offers.
const char* const kReviewedVersion = "1.0.3";
// Seconds from paying to the owner's callback for a review or a LINE post; a Twitter result calls
// back at once.
const float kCallbackDelay = 1.0f;
const float kPostDelay = 0.3f;

// Wraps the constant in a function so that the share row can fill the same bills pointer as
// reviewBills().
int shareBills() {
  return BillGetDialog::kShareBills;
}
}  // namespace

// The window of each kind: its panel, its text (filled with the bills it pays) and its buttons.
struct BillGetDialog::Window {
  const char* layout;
  const char* panel;
  const char* text;
  const char* message;
  // Called when the window is built, so the review text shows the amount due at that moment.
  int (*bills)();
  // Unused slots stay null and are skipped by buildWindow().
  Button buttons[3];
};

const BillGetDialog::Window* BillGetDialog::windowOf(EBillGetType kind) {
  static const Window kWindows[] = {
      {kReviewLayout,
       "review_00",
       "text_0",
       "アプリを評価してくれた方には\n札束%dをプレゼントします！\nわーい",
       &BillGetDialog::reviewBills,
       {{"button_00", &BillGetDialog::onClickReview}, {"button_01", &BillGetDialog::onClickNoThanks}, {}}},
      {kShareLayout,
       "review_01",
       "text",
       "アプリをシェアしてくれた方には\n札束%dをプレゼントします！\nやったー",
       &shareBills,
       {{"button_00", &BillGetDialog::onClickLine},
        {"button_01", &BillGetDialog::onClickTwitter},
        {"button_02", &BillGetDialog::onClickNoThanks}}},
  };
  if (kind == EBillGetType_Review) return &kWindows[0];
  if (kind == EBillGetType_Share) return &kWindows[1];
  return nullptr;
}

BillGetDialog* BillGetDialog::create(EBillGetType kind) {
  return engine::createWith(new BillGetDialog(kind), [](BillGetDialog* d) { return d->init(); });
}

BillGetDialog::~BillGetDialog() {
  // Each call acts only if this window is still the stored receiver, so a newer window's pending
  // post survives.
  PlatformIF::SnsIF::clearLineCallback(this);
  PlatformIF::SnsIF::clearTweetCallback(this);
}

bool BillGetDialog::init() {
  if (!NotRemoveDialog::init()) return false;
  setVisible(false);
  const Window* window = windowOf(mKind);
  if (!window) return true;
  mLayout = IFGUIReader::getInstance()->widgetFromJsonFile(window->layout);
  if (!mLayout) {
    // The window is already attached to the scene by now, so a missing layout must detach it
    // again.
    removeFromParentAndCleanup(true);
    return false;
  }
  addChild(mLayout, 1);
  buildWindow(*window);
  return true;
}

void BillGetDialog::buildWindow(const Window& window) {
  engine::ui::Widget* panel = engine::ui::Helper::seekWidgetByName(mLayout, window.panel);
  if (!panel) return;
  if (auto* text =
          dynamic_cast<engine::ui::Text*>(engine::ui::Helper::seekWidgetByName(panel, window.text))) {
    text->setFontName(kFont);
    text->setTextHorizontalAlignment(engine::TextHAlignment::CENTER);
    text->setString(swutil::Util::getInstance()->sprintfString(window.message, window.bills()));
  }
  for (const Button& button : window.buttons) {
    if (!button.name) continue;
    engine::ui::Widget* widget = engine::ui::Helper::seekWidgetByName(panel, button.name);
    if (!widget) continue;
    auto handler = button.handler;
    widget->addTouchEventListener([this, handler](engine::Ref*, engine::ui::Widget::TouchEventType type) {
      if (type == engine::ui::Widget::TouchEventType::ENDED) (this->*handler)();
    });
  }
}

int BillGetDialog::reviewBills() {
  return SaveData::getInstance()->getReviewNum() > 0 ? kLaterReviewBills : kFirstReviewBills;
}

void BillGetDialog::onClickReview() {
  answerOnce(kSeDecide, [this] {
    GoogleAnalytics::trackButtonEvent("[誘導]レビューをかく");
    PlatformIF::CommonIF::showReviewPage();
    // Read before addReviewNum(1) below: with no reviews counted yet this is 25, and after the
    // count rises it would be 15. The same value goes on to the callback.
    const int bills = reviewBills();
    SaveData* save = SaveData::getInstance();
    save->addMoney(bills);
    save->setAppVersion(kReviewedVersion);
    save->addReviewNum(1);
    save->SaveDataDoIfFlag();
    after(kCallbackDelay, [this, bills] { callBack(true, bills); });
  });
}

void BillGetDialog::onClickLine() {
  answerOnce(kSeDecide, [this] {
    after(kPostDelay, [this] {
      SnsUtils::clearScreenShot();
      SnsUtils::postLineScreenShot(this);
    });
  });
}

void BillGetDialog::onClickTwitter() {
  answerOnce(kSeDecide, [this] {
    after(kPostDelay, [this] {
      SnsUtils::clearScreenShot();
      SnsUtils::postTwitterScreenShot(this, PotPostText::screenshot());
    });
  });
}

void BillGetDialog::onClickNoThanks() {
  // The empty action pays nothing and does not call the owner's callback.
  answerOnce(kSeCancel, [] {});
}

void BillGetDialog::onLineFinised(bool success) {
  if (success) {
    payShare(&SaveData::addLINENum);
    after(kCallbackDelay, [this] { callBack(true, kShareBills); });
    GoogleAnalytics::trackButtonEvent("[誘導]Line投稿");
  }
  close();
}

void BillGetDialog::onTweetFinised(bool success) {
  if (success) {
    payShare(&SaveData::addTwitterNum);
    GoogleAnalytics::trackButtonEvent("[誘導]Twitter投稿");
  }
  // Runs for failures too; bills is then still 25 although nothing was paid, so the receiver must
  // look at success first.
  callBack(success, kShareBills);
}

// The member pointer picks the counter to raise, so LINE and Twitter share one payment routine.
void BillGetDialog::payShare(void (SaveData::*count)(int)) {
  SaveData* save = SaveData::getInstance();
  save->addMoney(kShareBills);
  (save->*count)(1);
  save->SaveDataDoIfFlag();
}

void BillGetDialog::after(float delay, const std::function<void()>& then) {
  runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(then)));
}

void BillGetDialog::callBack(bool success, int bills) {
  // Calling an empty std::function would throw, so a window without a callback skips it.
  if (mCallback) mCallback(success, bills);
}
