/*
 * Draws one side of a pot with its eggs between the back and front images, and turns a tap on an
 * egg into the card pager. init reads the save data and makes the eggs; onTouchEndedMubbo stops
 * them and opens the cards, onShowMubboDetail records what the pager reports as seen, and
 * onCardsClosed sets the eggs going again. mCardOpen spans that whole time and bars a second
 * pager. A hidden side that isn't owned gets an overlay whose button fades to white and goes to
 * the shop.
 */
#include "game/pot/Pot.h"

#include "engine/action/CallFunc.h"
#include "engine/action/FadeTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/app/SceneChange.h"
#include "game/data/ParameterPotData.h"
#include "game/data/SaveData.h"
#include "game/pot/MubboLayer.h"
#include "game/pot/PotActions.h"
#include "game/pot/PotEgg.h"
#include "game/shop/ShopScene.h"
#include "game/ui/AudioManager.h"
#include "game/ui/IFGUIReader.h"
#include "game/util/Clock.h"
#include "game/util/Util.h"

using namespace engine;

namespace {

constexpr const char* kPotImageA = "pot_nabe_a_%02d.png";
constexpr const char* kPotImageB = "pot_nabe_b_%02d.png";
// The one pot drawn without a front rim.
constexpr EItemPot kPotWithoutB = EItem_Pot_02;
constexpr int kBuyZOrder = 50;
constexpr int kFadeZOrder = 5000;
constexpr float kBuyFade = 0.4f;
constexpr SeType kSeEggTouch = static_cast<SeType>(8);
// The shop's hidden-pot page.
constexpr int kShopUraPotPage = 6;
constexpr float kShopFade = 0.5f;

// A node's own flag stays true when a parent is hidden, so the whole chain is checked; otherwise
// the eggs of a hidden pot would claim touches.
bool visibleWithAncestors(const Node* node) {
  for (; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

// Tests in the node's own space, so mirrored and tilted eggs need no extra care. The far edges are
// out: at width 80, x 0 is inside and x 80 is not.
bool inside(const Node* node, const Touch* touch) {
  const Vec2 p = node->convertTouchToNodeSpace(touch);
  const Size& s = node->getContentSize();
  return p.x >= 0 && p.y >= 0 && p.x < s.width && p.y < s.height;
}

}  // namespace

Pot* Pot::create(EItemPot kind, EPotType side) {
  return createInit(new Pot(kind, side));
}

EItemUraPot Pot::getUraPotKind(EItemPot kind) {
  return kind >= EItem_Pot_00 && kind <= EItem_Pot_05 ? static_cast<EItemUraPot>(kind) : EItem_UraPot_Max;
}

bool Pot::init() {
  if (!Layer::init()) return false;
  swutil::Util* util = swutil::Util::getInstance();
  const bool ura = mSide == EPotType_Ura;
  Sprite* a = Sprite::create(util->sprintfString(kPotImageA, mKind));
  a->setPosition(ParameterPotData::getPotAPosition(mKind));
  addChild(a, 0);
  Sprite* b = nullptr;
  if (mKind != kPotWithoutB) {
    b = Sprite::create(util->sprintfString(kPotImageB, mKind));
    b->setPosition(ParameterPotData::getPotBPosition(mKind));
    addChild(b, 2);
  }
  if (ura) {
    for (Sprite* s : {a, b}) {
      if (!s) continue;
      s->setScaleX(-1);
      s->setColor(Color3B::GRAY);
    }
    if (!SaveData::getInstance()->getUraPot(getUraPotKind(mKind))) addBuyOverlay();
  }

  // Window-sized, so that mirroring it mirrors the eggs about the window's centre.
  mMubboLayer = Layer::create();
  mMubboLayer->setPosition(Vec2::ZERO);
  addChild(mMubboLayer, 1);

  const auto& list = ura ? SaveData::getInstance()->getMubboUra() : SaveData::getInstance()->getMubbo();
  const time64 now = Clock::now();
  const int count = ParameterPotData::getPotMubboMaxNum(mKind);
  const int first = ParameterPotData::getStartMubboIndex(mKind);
  // Stops at the end of the save list as well as of the pot's range, so a shorter list isn't read
  // past its end.
  for (int i = first; i < first + count && i < static_cast<int>(list.size()); ++i) {
    if (list[i]->getHoldrNum() == 0) continue;
    const auto mubbo = static_cast<EItemMubbo>(i);
    PotEgg* egg = PotEgg::create(mubbo, now, mSide, count);
    if (!egg) continue;
    if (ura) egg->setScaleX(-1);
    egg->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
    egg->setPosition(ParameterPotData::getPotMubboPos(mubbo));
    egg->setRotation(ParameterPotData::getPotMubboRotate(mubbo));
    // The tag is the character's index, by which onShowMubboDetail finds the egg again.
    mMubboLayer->addChild(egg, static_cast<int>(ParameterPotData::getPotMubboZorder(mubbo)), i);
    auto* listener = EventListenerTouchOneByOne::create();
    // The pot scene's paging sees the same touch.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this, egg](Touch* t, Event*) { return onTouchBeganMubbo(egg, t); };
    listener->onTouchEnded = [this, egg](Touch* t, Event*) { onTouchEndedMubbo(egg, t); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, egg);
  }
  // The layer and its eggs are both flipped: the layer shows an egg at x 100 of a 640 window at
  // 540, and the egg's own flip turns its picture back the right way round.
  if (ura) mMubboLayer->setScaleX(-1);
  return true;
}

int Pot::getMubboNum() const {
  return static_cast<int>(mMubboLayer->getChildrenCount());
}

// i is a place among the eggs, not a character index: a pot holding characters 10 and 12 has
// places 0 and 1.
PotEgg* Pot::getMubbo(int i) const {
  if (i < 0 || i >= getMubboNum()) return nullptr;
  return dynamic_cast<PotEgg*>(mMubboLayer->getChildren()[static_cast<size_t>(i)]);
}

Vec2 Pot::getMubboPos(int i) const {
  PotEgg* egg = getMubbo(i);
  return egg ? egg->getPosition() : Vec2::ZERO;
}

// Goes through the layer so that its mirroring counts. A missing egg gives the layer's origin in
// world space, which need not be zero, so check i first.
Vec2 Pot::getMubboWorldPos(int i) const {
  return mMubboLayer->convertToWorldSpace(getMubboPos(i));
}

EItemMubbo Pot::getMubboKind(int i) const {
  PotEgg* egg = getMubbo(i);
  return egg ? egg->getMubboKind() : EItemMubbo_Max;
}

void Pot::setPlaying(bool playing) {
  for (Node* child : mMubboLayer->getChildren()) {
    if (auto* egg = dynamic_cast<PotEgg*>(child)) egg->setPlaying(playing);
  }
}

void Pot::setVisible(bool visible) {
  Layer::setVisible(visible);
  // The layer is null until init has made it.
  if (mMubboLayer) setPlaying(visible);
}

bool Pot::onTouchBeganMubbo(PotEgg* egg, Touch* touch) {
  return visibleWithAncestors(egg) && inside(egg, touch);
}

void Pot::onTouchEndedMubbo(PotEgg* egg, Touch* touch) {
  if (!mEggTouch) return;
  AudioManager::getInstance()->playSe(kSeEggTouch);
  if (mCardOpen || !inside(egg, touch)) return;
  // Set before openCards, whose failure path calls onCardsClosed and clears it again.
  mCardOpen = true;
  setPlaying(false);
  openCards(egg->getMubboKind());
}

void Pot::onCardsClosed() {
  if (mTutoCallback) {
    // Emptied before the call so that the callback can set a new one. isCardOpen is still true
    // while it runs.
    auto callback = mTutoCallback;
    mTutoCallback = nullptr;
    callback();
  }
  mCardOpen = false;
  setPlaying(true);
}

void Pot::openCards(EItemMubbo start) {
  MubboLayer* cards = MubboLayer::create(mKind, start, mSide);
  if (!cards) {
    onCardsClosed();
    return;
  }
  // The pager keeps plain pointers to this pot, here and in the callback, so the pot has to
  // outlive it.
  cards->setDetailListener(this);
  cards->setCallback([this] { onCardsClosed(); });
  cards->show();
}

void Pot::onShowMubboDetail(EItemMubbo mubbo) {
  if (Node* egg = mMubboLayer->getChildByTag(mubbo)) egg->removeChildByTag(PotEgg::kNewMarkTag);
  SaveData* save = SaveData::getInstance();
  const bool ura = mSide == EPotType_Ura;
  const auto& list = ura ? save->getMubboUra() : save->getMubbo();
  if (mubbo < 0 || mubbo >= static_cast<int>(list.size())) return;
  list[mubbo]->setFlg(ESaveDataMubbo_Book, true);
  save->SaveSetFlag();
  // Runs after the Book flag is set, so the character just shown no longer counts. With two
  // unseen, the first leaves this on and the second clears it; once off, it isn't turned on here.
  if (save->isGetNewMubbo()) save->setIsGetNewMubbo(hasUnseen(save->getMubbo()));
  if (save->isGetNewUraMubbo()) save->setIsGetNewUraMubbo(hasUnseen(save->getMubboUra()));
}

bool Pot::hasUnseen(const std::vector<std::unique_ptr<SaveDataMubbo>>& list) {
  for (const auto& m : list) {
    if (m->getHoldrNum() > 0 && !m->getFlg(ESaveDataMubbo_Book)) return true;
  }
  return false;
}

void Pot::addBuyOverlay() {
  ui::Widget* layout = IFGUIReader::getInstance()->widgetFromJsonFile(kBuyLayout);
  if (!layout) return;
  // Keeps the layout itself from taking touches, which are meant for its button.
  layout->setTouchEnabled(false);
  addChild(layout, kBuyZOrder);
  mBuyOverlay = layout;
  if (auto* button = dynamic_cast<ui::Widget*>(layout->getChildByName(kBuyButton))) {
    button->addTouchEventListener([this](Ref*, ui::Widget::TouchEventType type) {
      if (type == ui::Widget::TouchEventType::ENDED) onClickBuy();
    });
  }
}

void Pot::onClickBuy() {
  if (mBuying) return;
  // Stays set, since the scene is about to be replaced and a second tap must not start another
  // fade.
  mBuying = true;
  AudioManager::getInstance()->playSe(kSeDecide);
  IFGUIReader::destroyInstance();
  SaveData::getInstance()->SaveDataDoIfFlag();
  Scene* scene = Director::getInstance()->getRunningScene();
  if (scene)
    PotActions::fadeToWhite(scene, kFadeZOrder, kBuyFade, [] {
      // The shop is created once the screen is fully white and is given white as its fade colour,
      // which hides the swap.
      SceneChange::replace(ShopScene::createColorFadeScene(Color3B::WHITE, kShopFade, kShopUraPotPage));
    });
}
