/*
 * Pages a modal pop-up through one pot's character cards, by arrow or by sideways drag. create
 * builds the dim, the arrows and the first card; show puts them on the running scene and pops them
 * in. Both inputs end in turn, which slides the old card off and then asks cardOf for the next
 * one. mBusy locks out paging while cards move, and mClosing does so once close has begun. The
 * listener has to be set before show, which already reports the first card.
 */
#include "game/pot/MubboLayer.h"

#include "engine/action/CallFunc.h"
#include "engine/action/EaseBackIn.h"
#include "engine/action/EaseBackOut.h"
#include "engine/action/FadeTo.h"
#include "engine/action/Hide.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "game/data/ParameterPotData.h"
#include "game/pot/MubboDetail.h"
#include "game/pot/MubboDetailListener.h"
#include "game/ui/AudioManager.h"

using namespace engine;

namespace {
constexpr int kZOrder = 1000;
constexpr float kPop = 0.25f;
constexpr uint8_t kDimAlpha = 128;

float width() {
  return Director::getInstance()->getWinSize().width;
}
}  // namespace

MubboLayer* MubboLayer::create(EItemPot pot, EItemMubbo start, EPotType side) {
  return createInit(new MubboLayer(pot, side), start);
}

bool MubboLayer::init(EItemMubbo start) {
  if (!Layer::init()) return false;
  // The pot's characters are a half-open range: a first index of 10 and a count of 3 give 10, 11
  // and 12.
  mFirst = ParameterPotData::getStartMubboIndex(mPot);
  mEnd = mFirst + ParameterPotData::getPotMubboMaxNum(mPot);
  const Size win = Director::getInstance()->getWinSize();
  mDim = LayerColor::create(Color4B(0, 0, 0, kDimAlpha), win.width, win.height);
  addChild(mDim, -100);
  auto* dimListener = EventListenerTouchOneByOne::create();
  dimListener->setSwallowTouches(true);
  dimListener->onTouchBegan = [](Touch*, Event*) { return true; };
  // Takes the touches that the pager above refuses, as onTouchBegan does while busy or closing, so
  // that they don't reach the scene behind.
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(dimListener, mDim);

  auto* prev =
      MenuItemImage::create("pot_shosai_l_off.png", "pot_shosai_l_on.png", [this](Ref*) { showPrev(); });
  prev->setPosition(91, 304);
  auto* next =
      MenuItemImage::create("pot_shosai_r_off.png", "pot_shosai_r_on.png", [this](Ref*) { showNext(); });
  next->setPosition(549, 304);
  mMenu = Menu::create(prev, next);
  mMenu->setPosition(Vec2::ZERO);
  // Cards are added at the default order, which keeps them above the dim at -100 and below the
  // arrows at 100.
  addChild(mMenu, 100);

  mDetail = MubboDetail::create(start, mSide, true);
  if (!mDetail) return false;
  mDetail->setCancelCallback([this] { close(); });
  mDetail->setPosition(Vec2::ZERO);
  addChild(mDetail);
  mCards[start] = mDetail;

  PageDrag::listen(this);
  return true;
}

void MubboLayer::tellShown(MubboDetail* card) {
  if (mListener && card->isHave()) mListener->onShowMubboDetail(card->getMubboKind());
}

void MubboLayer::show() {
  Scene* scene = Director::getInstance()->getRunningScene();
  if (!scene) return;
  mClosing = false;
  scene->addChild(this, kZOrder);
  AudioManager::getInstance()->playSe(kSeDecide);
  for (Node* n : {static_cast<Node*>(mMenu), static_cast<Node*>(mDetail)}) {
    n->setScale(0);
    n->runAction(EaseBackOut::create(ScaleTo::create(kPop, 1)));
  }
  mDim->setOpacity(0);
  mDim->runAction(FadeTo::create(kPop, kDimAlpha));
  // The first card is made in init, before a listener can be set, so it is reported here; later
  // ones are reported by cardOf.
  tellShown(mDetail);
}

// A card stays a child of the layer once made and is hidden rather than removed, so a revisit
// finds it in mCards and doesn't report it again. Null means the card could not be made, and
// nothing is stored.
MubboDetail* MubboLayer::cardOf(EItemMubbo mubbo) {
  auto found = mCards.find(mubbo);
  if (found != mCards.end()) return found->second;
  MubboDetail* card = MubboDetail::create(mubbo, mSide, false);
  if (!card) return nullptr;
  card->setCancelCallback([this] { close(); });
  addChild(card);
  mCards[mubbo] = card;
  tellShown(card);
  return card;
}

void MubboLayer::showNext() {
  turn(1);
}

void MubboLayer::showPrev() {
  turn(-1);
}

void MubboLayer::turn(int step) {
  if (mBusy || mClosing || mEnd <= mFirst) return;
  AudioManager::getInstance()->playSe(PageDrag::kSePage);
  int target = mDetail->getMubboKind() + step;
  // Wraps at both ends: with characters 10 to 12, next from 12 gives 13 and so 10, and previous
  // from 10 gives 9 and so 12.
  if (target >= mEnd) target = mFirst;
  if (target < mFirst) target = mEnd - 1;
  mBusy = true;
  const float w = width();
  MubboDetail* old = mDetail;
  const Vec2 by(-step * w, 0);
  FiniteTimeAction* out = PageDrag::leave(old->getPositionX() != 0, by);
  const auto next = static_cast<EItemMubbo>(target);
  // The old card is hidden before the new one is shown, because in a pot of one character both are
  // the same card and it has to end up visible.
  old->runAction(Sequence::create(out, CallFunc::create([this, old, next, step, w, by] {
                                    old->setVisible(false);
                                    old->setPosition(Vec2::ZERO);
                                    MubboDetail* card = cardOf(next);
                                    // Puts the old card back at rest and frees paging, so that the
                                    // pager can still be used and closed.
                                    if (!card) {
                                      old->setVisible(true);
                                      mBusy = false;
                                      return;
                                    }
                                    mDetail = card;
                                    // Starts one width out and moves by the same offset as the old
                                    // card: at width 640, next starts at 640 and moves by -640 to
                                    // rest at 0.
                                    card->setPosition(step * w, 0);
                                    card->setVisible(true);
                                    card->runAction(Sequence::create(
                                        PageDrag::enter(by), CallFunc::create([this] { mBusy = false; })));
                                  })));
}

void MubboLayer::close() {
  if (mClosing) return;
  mClosing = true;
  AudioManager::getInstance()->playSe(kSeCancel);
  mMenu->runAction(EaseBackIn::create(ScaleTo::create(kPop, 0)));
  mDetail->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(kPop, 0)), CallFunc::create([this] {
                                        // The callback is taken out first so that it can't run
                                        // twice. retain keeps the layer alive past
                                        // removeFromParent, which may drop the last other
                                        // reference, until the callback has returned.
                                        auto callback = mCallback;
                                        mCallback = nullptr;
                                        retain();
                                        removeFromParent();
                                        if (callback) callback();
                                        release();
                                      })));
}

bool MubboLayer::onTouchBegan(Touch* touch, Event*) {
  if (mBusy || mClosing) return false;
  mDrag.begin(convertTouchToNodeSpace(touch));
  return true;
}

void MubboLayer::onTouchMoved(Touch* touch, Event*) {
  // A turn or a close can start after this touch was claimed, so the state is checked again here
  // and in onTouchEnded.
  if (mBusy || mClosing) return;
  mDetail->setPositionX(mDetail->getPositionX() + touch->getDelta().x * PageDrag::kFollow);
}

void MubboLayer::onTouchEnded(Touch* touch, Event*) {
  if (mBusy || mClosing) return;
  const Vec2 end = convertTouchToNodeSpace(touch);
  if (!mDrag.turns(mDetail->getPositionX(), width(), end)) {
    // Keeps a new drag from pulling against the spring. A plain tap comes here too and blocks
    // paging for the 0.2 s of the move.
    mBusy = true;
    mDetail->runAction(
        Sequence::create(PageDrag::snapBack(Vec2::ZERO), CallFunc::create([this] { mBusy = false; })));
    return;
  }
  if (mDrag.towardsPrev(end)) {
    showPrev();
  } else {
    showNext();
  }
}
