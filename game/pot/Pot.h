#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/node/Layer.h"
#include "game/data/SaveDataEnums.h"
#include "game/pot/MubboDetailListener.h"
#include "game/pot/PotType.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine
class PotEgg;
class SaveDataMubbo;

// One pot on one side as the pot scene shows it: its two images and one egg per character of the pot
// held on that side. Touching an egg opens the character cards. A hidden side whose hidden pot is not
// owned carries a buy overlay that leads to the shop.
class Pot : public engine::Layer, public MubboDetailListener {
 public:
  static constexpr const char* kBuyLayout = "Scene/pot/pot/brindo2_pot_urabuy_1.json";
  static constexpr const char* kBuyButton = "pot_urabuy_off";

  static Pot* create(EItemPot kind, EPotType side);
  bool init() override;

  EPotType getPotType() const { return mSide; }
  EItemPot getPotKind() const { return mKind; }
  // Eggs standing in the pot: the characters of the pot held on this side.
  int getMubboNum() const;
  // The i-th egg's position in the character layer (mirrored on the hidden side); zero when none.
  engine::Vec2 getMubboPos(int i) const;
  // The same position in world space, where it is seen.
  engine::Vec2 getMubboWorldPos(int i) const;
  // The i-th egg's character; EItemMubbo_Max when there is none.
  EItemMubbo getMubboKind(int i) const;
  PotEgg* getMubbo(int i) const;
  // Pots 0-5 map to hidden pots 0-5; any other to EItem_UraPot_Max.
  static EItemUraPot getUraPotKind(EItemPot kind);

  void setIsEggTouchEvent(bool enabled) { mEggTouch = enabled; }
  bool isEggTouchEvent() const { return mEggTouch; }
  bool isCardOpen() const { return mCardOpen; }
  // Starts or stops every egg's timer.
  void setPlaying(bool playing);
  // Shown eggs play, hidden ones stop.
  void setVisible(bool visible) override;
  // Runs once when the next card pager closes.
  void setTutoCallback(const std::function<void()>& callback) { mTutoCallback = callback; }
  engine::Node* getMubboLayer() const { return mMubboLayer; }
  engine::Node* getBuyOverlay() const { return mBuyOverlay; }

  // A card showed a held character: its badge goes and it counts as seen.
  void onShowMubboDetail(EItemMubbo mubbo) override;

  // Claims a touch inside the egg while the egg is seen; the page drag sees it too.
  bool onTouchBeganMubbo(PotEgg* egg, engine::Touch* touch);
  // Opens the cards from the egg when the touch ends on it, no card is open and egg touches are on.
  void onTouchEndedMubbo(PotEgg* egg, engine::Touch* touch);

 protected:
  Pot(EItemPot kind, EPotType side) : mKind(kind), mSide(side) {}

 private:
  static bool hasUnseen(const std::vector<std::unique_ptr<SaveDataMubbo>>& list);
  void addBuyOverlay();
  void onClickBuy();
  void openCards(EItemMubbo start);
  void onCardsClosed();

  EItemPot mKind;
  EPotType mSide;
  bool mEggTouch = true;
  engine::Node* mMubboLayer = nullptr;
  bool mCardOpen = false;
  std::function<void()> mTutoCallback;
  engine::Node* mBuyOverlay = nullptr;
  bool mBuying = false;
};
