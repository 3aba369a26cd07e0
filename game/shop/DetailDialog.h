#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/shop/ItemData.h"
#include "game/ui/DialogBase.h"

namespace engine {
class Label;
class MenuItem;
class Node;
class Sprite;
struct Vec2;
}  // namespace engine

// The answer of a purchase dialog.
enum ShopDialogButton : int { ShopDialogButton_Buy = 0, ShopDialogButton_Cancel = 1 };

// The purchase window of a feed or salt row: the row's pictures and description, the stock held, and a
// quantity chooser whose plus and minus repeat while held. Answers once, through the callback.
class DetailDialog : public DialogBase {
 public:
  using Callback = std::function<void(ShopDialogButton, int count)>;

  static constexpr int kRepeatDelay = 10;
  static constexpr int kRepeatEvery = 3;

  // Not shown yet; null when the layer cannot be made. The row must outlive the dialog.
  static DetailDialog* create(const ItemData& item);

  // Called with the answer and the quantity; may be empty.
  void setCallback(const Callback& callback) { mCallback = callback; }
  // Sound effect 4, then the opening; nothing while already shown.
  void show() override;

  // The purse this row is paid from: coins, bills, or 0 for rows not paid in either.
  int getMoney() const;
  // What the player holds of this row: stock, bombs, or 1/0 for an owned wallpaper.
  int getItemNum() const;
  static int getItemMaxNum();

  int getQuantity() const { return mQuantity; }
  bool isBusy() const { return mBusy; }
  const ItemData& getItem() const { return mItem; }

  // One step up, within the purse and the stock limit; shows the limit message once when full.
  void Increment();
  // One step down, never below 1.
  void Decrement();
  // A completed touch on plus or minus: restarts the hold repeat and steps once.
  void onClickIncrement();
  void onClickDecrement();
  void initButtonRepeat();
  // Counts a held frame; true on the frames the held button repeats (13th, 16th, 19th ...).
  bool updateButtonRepeat();

  // A file name made from a format with one number in it.
  static std::string numbered(const char* format, int number);

  // The description as rich text, one line per "\n" piece, its top-left corner at `position`; returns
  // the lines, top first.
  static std::vector<engine::Node*> addDescription(engine::Node* parent, const engine::Vec2& position,
                                                   const std::string& text);

  virtual void onClickBuy();
  virtual void onClickCancel();

  void update(float dt) override;

 protected:
  explicit DetailDialog(const ItemData& item) : mItem(item) {}
  bool init() override;
  // Builds the window; false when it cannot.
  virtual bool buildLayout();

  // The callback, when set, with this answer. Callers keep the dialog retained around it, since the
  // callback may close it.
  void answer(ShopDialogButton button);
  // Closes at once, without the closing animation.
  void closeNow();
  void setBusy(bool busy) { mBusy = busy; }
  void setQuantity(int quantity) { mQuantity = quantity; }

  // A menu at the origin holding the items added with addButton.
  engine::Node* addMenu();
  engine::MenuItem* addButton(engine::Node* menu, const char* name, const std::string& normal,
                              const std::string& pressed, const engine::Vec2& position,
                              const std::function<void()>& onTap);
  static engine::Sprite* addSprite(engine::Node* parent, const std::string& image, const char* name,
                                   const engine::Vec2& position, int z = 0);
  // A bitmap-font label anchored middle right.
  static engine::Label* addNumber(engine::Node* parent, const char* name, const char* font, int value,
                                  const engine::Vec2& position, int z = 0);

 private:
  void refreshLabels();

  const ItemData& mItem;
  Callback mCallback;
  int mQuantity = 0;
  engine::Label* mQuantityLabel = nullptr;
  engine::Label* mTotalLabel = nullptr;
  engine::Sprite* mCurrencyIcon = nullptr;
  engine::MenuItem* mPlus = nullptr;
  engine::MenuItem* mMinus = nullptr;
  int mRepeatCount = 0;
  int mRepeatDelay = kRepeatDelay;
  bool mBusy = false;
  bool mLimitShown = false;
};
