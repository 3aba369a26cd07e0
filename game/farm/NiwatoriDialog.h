#pragma once

#include <functional>

#include "game/data/SaveDataEnums.h"
#include "game/ui/DialogBase.h"

class TapjoyDialog;

// The chicken shop's answer: closed without buying, or bought.
enum DialogResult : int { DialogResult_Close = 0, DialogResult_Buy = 1 };

// The buy window of one breed: its description, picture, name and price. Buying with too few coins only
// says so; with too few bills it leads to the offer of free bills and the window goes.
class NiwatoriDialog : public DialogBase {
 public:
  using Callback = std::function<void(DialogResult)>;

  // Not shown yet; null when the layer cannot be made.
  static NiwatoriDialog* create(ENiwatoriType type);

  // The offer of free bills shown when bills are short (not owned; may be null).
  void setTapjoyDialog(TapjoyDialog* offer) { mOffer = offer; }
  // Called once with the answer: bought (the floor charges the price) or closed. May be empty.
  void setCallback(const Callback& callback) { mCallback = callback; }

  void onClickBuy();
  void onClickCancel();

  engine::Node* getWindow() const { return mWindow; }

 protected:
  explicit NiwatoriDialog(ENiwatoriType type) : mType(type) {}
  bool init() override;

 private:
  void offerFreeBills();

  TapjoyDialog* mOffer = nullptr;
  ENiwatoriType mType;
  Callback mCallback;
  engine::Node* mWindow = nullptr;
};
