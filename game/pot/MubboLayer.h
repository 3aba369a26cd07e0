#pragma once

#include <functional>
#include <map>

#include "engine/node/Layer.h"
#include "game/data/SaveDataEnums.h"
#include "game/pot/PageDrag.h"
#include "game/pot/PotType.h"

namespace engine {
class Event;
class LayerColor;
class Menu;
class Touch;
}  // namespace engine
class MubboDetail;
class MubboDetailListener;

// A modal pager over the cards of one pot's characters, paged left and right with wrap-around.
class MubboLayer : public engine::Layer {
 public:
  static MubboLayer* create(EItemPot pot, EItemMubbo start, EPotType side);
  using engine::Layer::init;
  bool init(EItemMubbo start);

  // Told whenever a card shows a held character.
  void setDetailListener(MubboDetailListener* listener) { mListener = listener; }
  // Runs once when the pager closes.
  void setCallback(const std::function<void()>& callback) { mCallback = callback; }
  // Adds the pager to the running scene and pops it in.
  void show();
  void showPrev();
  void showNext();
  // The card's cancel: closes once.
  void close();

  MubboDetail* getDetail() const { return mDetail; }
  bool isBusy() const { return mBusy; }
  bool isClosing() const { return mClosing; }

  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

 protected:
  MubboLayer(EItemPot pot, EPotType side) : mPot(pot), mSide(side) {}

 private:
  // The target's card, made on first use; a new held card is told to the listener.
  MubboDetail* cardOf(EItemMubbo mubbo);
  void turn(int step);
  void tellShown(MubboDetail* card);

  int mFirst = 0;
  int mEnd = 0;
  EItemPot mPot;
  EPotType mSide;
  engine::LayerColor* mDim = nullptr;
  engine::Menu* mMenu = nullptr;
  std::map<EItemMubbo, MubboDetail*> mCards;
  MubboDetail* mDetail = nullptr;
  std::function<void()> mCallback;
  PageDrag mDrag;
  bool mBusy = false;
  bool mClosing = false;
  MubboDetailListener* mListener = nullptr;
};
