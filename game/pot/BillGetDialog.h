#pragma once

#include <functional>

#include "game/platform/LineCallback.h"
#include "game/platform/TweetCallback.h"
#include "game/ui/NotRemoveDialog.h"

class SaveData;
namespace engine {
namespace ui {
class Widget;
}
}  // namespace engine

// What the window asks for: a review of the app, or a screenshot shared on LINE or Twitter.
enum EBillGetType : int { EBillGetType_Review = 1, EBillGetType_Share = 2 };

// The window that pays bills for a review of the app or for a shared screenshot. Its owner shows it with
// show(0.4). A share pays only when the post reports success.
class BillGetDialog : public NotRemoveDialog,
                      public PlatformIF::TweetCallback,
                      public PlatformIF::LineCallback {
 public:
  static constexpr const char* kReviewLayout = "common/bill_get_dialog/brindo2_review_0.json";
  static constexpr const char* kShareLayout = "common/bill_get_dialog/brindo2_review_1.json";
  static constexpr int kFirstReviewBills = 25;
  static constexpr int kLaterReviewBills = 15;
  static constexpr int kShareBills = 25;

  // Gets whether the reward was paid and the bills it was worth.
  using Callback = std::function<void(bool success, int bills)>;

  // Attached to the running scene, hidden; null when no scene runs or the kind's layout is missing. A kind
  // other than review or share makes an empty window.
  static BillGetDialog* create(EBillGetType kind);
  // Withdraws this window from the post holders, so a late post result pays nothing.
  ~BillGetDialog() override;

  // May be empty.
  void setCallback(const Callback& callback) { mCallback = callback; }
  // The bills the next review pays: the first pays more.
  static int reviewBills();

  void onClickReview();
  void onClickLine();
  void onClickTwitter();
  void onClickNoThanks();

  void onLineFinised(bool success) override;
  void onTweetFinised(bool success) override;

  engine::ui::Widget* getLayout() const { return mLayout; }

 protected:
  explicit BillGetDialog(EBillGetType kind) : mKind(kind) {}
  bool init() override;

 private:
  struct Button {
    const char* name;
    void (BillGetDialog::*handler)();
  };
  struct Window;
  static const Window* windowOf(EBillGetType kind);
  // Binds a panel's buttons to their handlers and fills its text.
  void buildWindow(const Window& window);
  // Pays a share and raises its channel's post count.
  void payShare(void (SaveData::*count)(int));
  // Runs `then` after `delay` seconds on this window.
  void after(float delay, const std::function<void()>& then);
  void callBack(bool success, int bills);

  EBillGetType mKind;
  Callback mCallback;
  engine::ui::Widget* mLayout = nullptr;
};
