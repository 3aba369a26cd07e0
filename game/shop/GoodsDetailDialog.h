#pragma once

#include "game/platform/LineCallback.h"
#include "game/platform/TweetCallback.h"
#include "game/platform/WallPaperSavedCallback.h"
#include "game/shop/DetailDialog.h"
#include "game/ui/EmphasisData.h"

// A wallpaper shown full screen: bought when not owned (after it has been saved to the device), and
// saved to the device or shared on LINE or Twitter when owned. While a question or a request to the device
// is open the dialog is busy and ignores its buttons; it withdraws itself from the platform's holders
// when it goes, so a late answer reaches nothing.
class GoodsDetailDialog : public DetailDialog,
                          public PlatformIF::TweetCallback,
                          public PlatformIF::LineCallback,
                          public PlatformIF::WallPaperSavedCallback {
 public:
  ~GoodsDetailDialog() override;
  // Not shown yet; null when the layer cannot be made. The row must outlive the dialog.
  static GoodsDetailDialog* create(const ItemData& item);

  // Sound effect 1, then the opening; nothing while already shown.
  void show() override;
  // The end of a purchase: answers buy once the wallpaper is saved.
  void onClickBuy() override;
  void onTweetFinised(bool success) override;
  void onLineFinised(bool success) override;
  void onFinishedWallPaperSave(bool success) override;

  void onClickGoodsBuy();
  void onClickSave();
  void onClickLine();
  void onClickTweet();

  // The wallpaper's picture file.
  std::string getPictureName() const;

 protected:
  explicit GoodsDetailDialog(const ItemData& item) : DetailDialog(item) {}
  bool buildLayout() override;

 private:
  // Shows the question; yes saves the picture to the device (as a purchase or not), no frees the buttons.
  template <typename Question>
  void askThenSave(Question* question, bool purchasing);
  // Asks the device to save the picture; busy until it answers.
  void saveToDevice(bool purchasing);
  // Quest 32 after a share: with its clear dialog it is achieved with the badge and its popup shows
  // after `popupDelay` seconds; otherwise a network quest still open is achieved quietly.
  static void clearShareQuest(float popupDelay);

  EmphasisData mQuestion{};
  bool mPurchasing = false;
};
