/*
 * Runs the pot screen: it plays the events due on entry, then lets the player page between pots,
 * flip between the front and hidden sides, choose the boiling pot and share screenshots. update()
 * drives the events as a state machine over PotEvent's current event and mEventStep, while window
 * buttons and dialogs just change the step. Pots, name sprites and particles are made on first
 * use, kept in maps and hidden when not shown. mCurrentPot is the pot on display, and mBusy blocks
 * further paging, flips and drags while one is running.
 */
#include "game/pot/PotScene.h"

#include <cmath>
#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseBackIn.h"
#include "engine/action/EaseBackOut.h"
#include "engine/action/EaseBounceOut.h"
#include "engine/action/EaseIn.h"
#include "engine/action/EaseSineIn.h"
#include "engine/action/Hide.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Show.h"
#include "engine/action/Spawn.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/editor/TimelineAction.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/node/Label.h"
#include "engine/node/LayerColor.h"
#include "engine/node/ParticleSystem.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/Widget.h"
#include "game/app/SceneChange.h"
#include "game/data/ParameterPotData.h"
#include "game/data/SaveData.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/platform/SnsIF.h"
#include "game/pot/Pot.h"
#include "game/pot/PotActions.h"
#include "game/pot/PotEvent.h"
#include "game/pot/PotPostText.h"
#include "game/pot/PotTutorial.h"
#include "game/pot/RecordDialog.h"
#include "game/ui/AudioManager.h"
#include "game/ui/DialogContent.h"
#include "game/ui/DialogContentBuilder.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/IFActionManagerEx.h"
#include "game/ui/IFGUIReader.h"
#include "game/ui/LabelEx.h"
#include "game/ui/RadioMenu.h"
#include "game/ui/SnsUtils.h"
#include "game/ui/StepDialog.h"
#include "game/ui/TopMenuLayer.h"
#include "game/util/Random.h"
#include "game/util/Util.h"

using namespace engine;

namespace {

constexpr const char* kPotNames[EItem_Pot_Max] = {"歓迎", "二年後", "浪速",   "満員電車", "ZOO",
                                                  "富豪", "なべ７", "なべ８", "なべ９",   "なべ１０"};
// Index 0 is the background of the front side, index 1 that of the hidden side.
constexpr const char* kBackgrounds[] = {"pot_bg_00.png", "pot_bg_01.png"};
constexpr const char* kPotNameImage = "pot_potname_%02d.png";
constexpr const char* kPotImageA = "pot_nabe_a_%02d.png";
constexpr const char* kFont = "HiraKakuProN-W6";
constexpr const char* kNumberFont = "potnumber_b_00.fnt";
constexpr const char* kLock = "pot_lock_00.png";
constexpr const char* kSmallNum = "pot_smallnum_%d.png";
constexpr const char* kNewBadge = "common_new_00.png";
constexpr const char* kTabPointer = "tutorial_icon_02.png";
// Every event window's OK button.
constexpr const char* kOkButton = "ok_button";
constexpr const char* kReviewedVersion = "1.0.3";
// Pictures only the event windows and the cards use, dropped from the cache when the scene goes.
constexpr const char* kPurged[] = {"billget_00.png",
                                   "celebration_bill_00.png",
                                   "celebration_bill_01.png",
                                   "comp_00.png",
                                   "comp_01.png",
                                   "login_get_effect_00.png",
                                   "newpot_00.png",
                                   "ok_off_00.png",
                                   "ok_on_00.png",
                                   "urapot_00.png"};
constexpr const char* kPurgedPerMubbo[] = {"egg_face_%03d.png", "mubbo_name_%03d.png"};

constexpr int kPotZOrder = 5;
constexpr int kPotNameZOrder = 30;
constexpr int kMenuZOrder = 40;
constexpr int kRemainZOrder = 10;
constexpr int kParticleZOrder = 20;
constexpr int kTabsZOrder = 100;
constexpr int kLockZOrder = 110;
constexpr int kPointerZOrder = 100;
constexpr int kMenuBarZOrder = 999;
// Event windows lie just above the menu bar at 999, and step dialogs at 1001 lie above the
// windows.
constexpr int kEventZOrder = 1000;
constexpr int kTutorialZOrder = 1000;
constexpr int kDialogZOrder = 1001;
constexpr int kBadgeZOrder = 1500;
constexpr float kRecordY = 311;
constexpr float kRecordHiddenX = -124;
constexpr float kFlip = 0.2f;
constexpr float kOkDelay = 1.5f;
constexpr float kDrop = 1.0f;
constexpr float kBillGetShow = 0.4f;
constexpr float kRecordShow = 0.25f;
constexpr float kReviewChance = 0.1f;
constexpr float kShareChance = 0.05f;
constexpr SeType kSeBill = static_cast<SeType>(12);
constexpr SeType kSeEvent = static_cast<SeType>(39);
// The use question answers with sound effect 0.
constexpr SeType kSeUseAnswer = static_cast<SeType>(0);
// The last pot the game has; paging on from it announces updates.
constexpr int kPotCount = 6;
constexpr int kPresentRow = 4;

// The last sub-step of every event step.
constexpr int kStepEnd = 5;

// Tab order in the radio menu.
enum Tab { kTabMaruhi, kTabOmote, kTabUra };

std::string format(const char* f, int n) {
  return swutil::Util::getInstance()->sprintfString(f, n);
}

Size winSize() {
  return Director::getInstance()->getWinSize();
}

// A touch listener that swallows every touch while the node is shown.
void swallowWhileVisible(Node* node) {
  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [node](Touch*, Event*) {
    // A node can be shown itself and still be invisible through a hidden parent, so the whole
    // chain is checked. Returning false lets the touch pass to what lies below, which is why a
    // hidden window need not be removed.
    for (Node* n = node; n; n = n->getParent()) {
      if (!n->isVisible()) return false;
    }
    return true;
  };
  node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

// Acts on the release inside the widget, not on the press. A null widget is accepted, so callers
// can pass the result of a failed cast or lookup.
void onTouchEnd(ui::Widget* widget, const std::function<void()>& f) {
  if (!widget) return;
  widget->addTouchEventListener([f](Ref*, ui::Widget::TouchEventType type) {
    if (type == ui::Widget::TouchEventType::ENDED) f();
  });
}

// Puts a multi-line label where a layout's text stands and hides the text.
LabelEx* replaceText(Node* text, const std::string& message, LabelEx* previous) {
  // The old label goes first, even when no new one can be made. The caller must therefore replace
  // its pointer with the returned value, which may be null.
  if (previous) previous->removeFromParent();
  if (!text || !text->getParent()) return nullptr;
  text->setVisible(false);
  LabelEx* label = LabelEx::createWithSystemFont(message, kFont, 30, 45, LabelEx::kCenter);
  if (!label) return nullptr;
  // The label hangs down from its top-left corner: centre it under the text's place.
  label->setPosition(text->getPosition() - Vec2(label->getContentSize().width / 2, 0));
  text->getParent()->addChild(label, 5);
  return label;
}

void showDialog(const DialogData& row) {
  if (GenericDialog* dialog = GenericDialog::create(row)) dialog->show();
}

}  // namespace

Scene* PotScene::createScene(int side) {
  GoogleAnalytics::trackPageView(GoogleAnalytics::EPageView_PotScene);
  return SceneChange::sceneWith(create(static_cast<EPotType>(side)));
}

PotScene* PotScene::create(EPotType side) {
  return createInit(new PotScene(), side);
}

PotScene::~PotScene() {
  // Balances the retain() in init(). The share callbacks are keyed by this scene and are cleared
  // here so that a late answer does not reach a destroyed object.
  if (mTutorial) mTutorial->release();
  PlatformIF::SnsIF::clearTweetCallback(this);
  PlatformIF::SnsIF::clearLineCallback(this);
  TextureCache* cache = Director::getInstance()->getTextureCache();
  if (!cache) return;
  for (const char* name : kPurged) cache->removeTextureForKey(name);
  for (const char* f : kPurgedPerMubbo) {
    for (int i = 0; i < EItemMubbo_Max; ++i) cache->removeTextureForKey(format(f, i));
  }
}

std::string PotScene::getPotName(EItemPot kind) {
  return kind >= 0 && kind < EItem_Pot_Max ? kPotNames[kind] : "";
}

// A hidden pot has the same number as its front pot, so front pot 3 gives hidden pot 3. A kind out
// of range gives EItem_UraPot_Max.
EItemUraPot PotScene::getUraPotKind(EItemPot kind) {
  return kind >= 0 && kind < EItem_Pot_Max ? static_cast<EItemUraPot>(kind) : EItem_UraPot_Max;
}

// Builds the parts common to both ways in, then splits. With events due, the controls are hidden,
// no pot is shown yet and update() takes over. Otherwise the pot starts at once, and either the
// tutorial runs or the bill gift is rolled, so neither of those happens on a visit that begins
// with an event.
bool PotScene::init(EPotType side) {
  if (!BaseLayer::init(true)) return false;
  const Size win = winSize();
  mBackground = Sprite::create(kBackgrounds[side == EPotType_Ura ? 1 : 0]);
  mBackground->setPosition(win.width / 2, win.height / 2);
  addChild(mBackground, 0);

  // Handed to the menu bar as its leave action: it frees the layout reader and writes out changes
  // still waiting to be saved.
  auto* leave = CallFunc::create([] {
    IFGUIReader::destroyInstance();
    SaveData::getInstance()->SaveDataDoIfFlag();
  });
  mMenuBar = TopMenuLayer::create(leave, ETopMenuLayerStatus_Pot, false);
  if (mMenuBar) {
    mMenuBar->setPosition(Vec2::ZERO);
    addChild(mMenuBar, kMenuBarZOrder);
  }
  createButtons();
  createRemain();

  PageDrag::listen(this);

  mEvent = std::make_unique<PotEvent>();
  // initEvent() puts the controls event after everything that is due, so finding it first means
  // that nothing is due. The side argument is used for the start pot only in that case; events
  // choose their own side.
  if (mEvent->initEvent() != EEventKind_ShowUi) {
    setControlsVisible(false);
    return true;
  }
  startPot(side);
  mTutorial = PotTutorial::create(mMenuBar);
  if (mTutorial) {
    // Held, so the pointer stays good after the tutorial has removed itself.
    mTutorial->retain();
    // Set after startPot(), which creates mCurrentPot. The tutorial pointer is tested at call time
    // because the callback belongs to the pot, not to the tutorial.
    mCurrentPot->setTutoCallback([this] {
      if (mTutorial) mTutorial->nextStep();
    });
    mTutorial->setMubbo(mCurrentPot->getMubboKind(0), mCurrentPot->getMubboWorldPos(0));
    addChild(mTutorial, kTutorialZOrder);
    // The record button is gone for the rest of a tutorial visit. mRecord must become null with
    // it, since setControlsVisible(), showControls() and updateRecordButton() use that to skip the
    // button.
    mRecord->removeFromParent();
    mRecord = nullptr;
  } else {
    rollBillGet();
  }
  return true;
}

void PotScene::createButtons() {
  // Ties a button's pictures, place and click method to the member that will hold it. A null
  // disabled picture means the button has none, and grayDisabled darkens the disabled picture.
  struct Row {
    MenuItemImage** item;
    const char* normal;
    const char* selected;
    const char* disabled;
    Vec2 position;
    bool grayDisabled;
    void (PotScene::*click)();
  };
  const Row rows[] = {
      {&mPrev,
       "pot_l_off_00.png",
       "pot_l_on_00.png",
       "pot_l_not_00.png",
       {40, 841},
       false,
       &PotScene::showPrevPage},
      {&mNext,
       "pot_r_off_00.png",
       "pot_r_on_00.png",
       "pot_r_not_00.png",
       {600, 841},
       true,
       &PotScene::showNextPage},
      {&mUse,
       "pot_use_off_00.png",
       "pot_use_on_00.png",
       "pot_use_now_00.png",
       {320, 251},
       true,
       &PotScene::onClickUse},
      {&mTwitter,
       "snsphoto_tw_off_00.png",
       "snsphoto_tw_on_00.png",
       "snsphoto_tw_not_00.png",
       {584, 348},
       false,
       &PotScene::onClickTwitter},
      {&mLine,
       "snsphoto_line_off_00.png",
       "snsphoto_line_on_00.png",
       "snsphoto_line_not_00.png",
       {584, 258},
       false,
       &PotScene::onClickLine},
      {&mRecord,
       "pot_star_off_00.png",
       "pot_star_on_00.png",
       nullptr,
       {kRecordHiddenX, kRecordY},
       false,
       &PotScene::onClickRecord},
  };
  Menu* menu = Menu::create();
  menu->setPosition(Vec2::ZERO);
  for (const Row& row : rows) {
    // Copied out of the row because the lambda outlives the table, which ends with this function.
    auto click = row.click;
    const std::string disabled = row.disabled ? row.disabled : "";
    auto* item =
        MenuItemImage::create(row.normal, row.selected, disabled, [this, click](Ref*) { (this->*click)(); });
    item->setPosition(row.position);
    if (row.grayDisabled && item->getDisabledImage()) item->getDisabledImage()->setColor(Color3B::GRAY);
    menu->addChild(item);
    *row.item = item;
  }
  // With the anchor on the left edge, the horizontal stretch in updateRecordButton() grows to the
  // right.
  mRecord->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
  addChild(menu, kMenuZOrder);
}

// Builds both the completion picture and the remaining-count group at the same spot; updateUi()
// shows one of them and hides the other. The group's parts share mRemain as parent, so one
// visibility switch covers the number and its two texts.
void PotScene::createRemain() {
  mComplete = Sprite::create("pot_nokorifinish_00.png");
  mComplete->setPosition(320, 320);
  addChild(mComplete, kRemainZOrder);
  mRemain = Node::create();
  mRemain->setPosition(Vec2::ZERO);
  addChild(mRemain, kRemainZOrder);
  mRemainLabel = Label::createWithBMFont(kNumberFont, format("%2d", 0));
  mRemainLabel->setPosition(331, 316);
  mRemain->addChild(mRemainLabel);
  const struct {
    const char* image;
    float x;
  } texts[] = {{"pot_nokoritxt_00.png", 266}, {"pot_nokoritxt_01.png", 371}};
  for (const auto& t : texts) {
    Sprite* s = Sprite::create(t.image);
    s->setPosition(t.x, 314);
    mRemain->addChild(s);
  }
}

void PotScene::setControlsVisible(bool visible) {
  for (Node* node : {static_cast<Node*>(mPrev), static_cast<Node*>(mNext), static_cast<Node*>(mUse),
                     static_cast<Node*>(mRecord), static_cast<Node*>(mTwitter), static_cast<Node*>(mLine)}) {
    if (node) node->setVisible(visible);
  }
  // Hiding covers the remaining count and the completion picture too, but showing does not bring
  // them back: which of the two belongs on screen depends on the pot, so updateUi() must follow.
  if (!visible) {
    mRemain->setVisible(false);
    mComplete->setVisible(false);
  }
}

void PotScene::startPot(EPotType side) {
  // getPot() returns a newly made pot hidden, hence the explicit show. The name sprite is shared
  // by both sides of a pot and is mirrored for the hidden one.
  mCurrentPot = getPot(PotEvent::boilingPot(), side);
  mCurrentPot->setVisible(true);
  if (Sprite* name = getPotNameSprite(mCurrentPot->getPotKind())) {
    name->setScaleX(mCurrentPot->getPotType() == EPotType_Ura ? -1 : 1);
  }
  addParticle(mCurrentPot->getPotKind());
  updateRecordButton(mCurrentPot->getPotKind(), mCurrentPot->getPotType());
  updateUi();
}

// Spends one random number on two chances. It only sets mBillGetType; the dialog itself is opened
// by the next update(), when the scene is running.
void PotScene::rollBillGet() {
  SaveData* save = SaveData::getInstance();
  float r = Random::uniform();
  if (save->getAppVersion() != kReviewedVersion && save->getQuest()->getReview()) {
    if (r < kReviewChance) {
      mBillGetType = EBillGetType_Review;
      return;
    }
    // Removes the share of the range already used by the review chance. A roll of 0.12 misses the
    // review at 0.10, becomes 0.02 and is below 0.05, so it gives the share offer. Without the
    // subtraction, a roll that missed the review could never be below 0.05.
    r -= kReviewChance;
  }
  if (save->getTwitterNum() == 0 && save->getLINENum() == 0 && save->getQuest()->getSns() &&
      r < kShareChance) {
    mBillGetType = EBillGetType_Share;
  }
}

Pot* PotScene::getPot(EItemPot kind, EPotType side) {
  auto& pots = side == EPotType_Ura ? mUraPots : mOmotePots;
  auto found = pots.find(kind);
  // A known pot is reused with the position, scale and visibility it was left with, so callers set
  // those before showing it.
  if (found != pots.end()) return found->second;
  return createPot(kind, side);
}

Pot* PotScene::createPot(EItemPot kind, EPotType side) {
  Pot* pot = Pot::create(kind, side);
  addChild(pot, kPotZOrder);
  createPotName(kind);
  if (side == EPotType_Omote) mOmotePots[kind] = pot;
  if (side == EPotType_Ura) mUraPots[kind] = pot;
  pot->setVisible(false);
  return pot;
}

Sprite* PotScene::createPotName(EItemPot kind) {
  // Both sides of a pot share this one sprite, so the second side's createPot() call finds the
  // first one's. Calling it again is harmless and doubles as a lookup that cannot miss.
  auto found = mPotNames.find(kind);
  if (found != mPotNames.end()) return found->second;
  Sprite* name = Sprite::create(format(kPotNameImage, kind));
  name->setPosition(kNameX, kNameY);
  addChild(name, kPotNameZOrder);
  mPotNames[kind] = name;
  return name;
}

Sprite* PotScene::getPotNameSprite(EItemPot kind) const {
  auto found = mPotNames.find(kind);
  return found == mPotNames.end() ? nullptr : found->second;
}

void PotScene::changeEventPot(EItemPot kind, EPotType side) {
  // Must come before mCurrentPot changes, because it hides the pot and name that pointer leads to.
  // Position and scale are then reset, since a cached pot may have been left off screen by a page
  // turn.
  hideCurrentPot();
  mCurrentPot = getPot(kind, side);
  mCurrentPot->setPosition(Vec2::ZERO);
  mCurrentPot->setScale(1);
  mCurrentPot->setVisible(true);
  mBackground->setTexture(kBackgrounds[side == EPotType_Ura ? 1 : 0]);
}

void PotScene::onEnter() {
  BaseLayer::onEnter();
  scheduleUpdate();
}

// Takes at most one event step per frame. Step 0 opens the window, step 1 waits for its OK, step 2
// reacts to it and kStepEnd pays; steps 3 and 4 mean what each event makes of them. A waiting step
// falls into the default case of its handler and does nothing until a callback changes mEventStep.
void PotScene::update(float) {
  const EEventKind event = mEvent->getEvent();
  const EItemPot boiling = PotEvent::boilingPot();
  if (event < EEventKind_ShowUi && mEventStep == kStepEnd) {
    // Every event ends alike: it pays, saves and hands over to the next.
    finishEventStep();
    if (mMenuBar) mMenuBar->updateBill();
  } else if (event == EEventKind_PotComp || event == EEventKind_UraPotComp) {
    updateEventComp(event == EEventKind_PotComp ? EPotType_Omote : EPotType_Ura);
  } else if (event >= EEventKind_GetUraPot_00 && event <= EEventKind_GetUraPot_09) {
    updateEventGetUraPot(static_cast<EItemPot>(event - EEventKind_GetUraPot_00));
  } else if (event == EEventKind_GetPot) {
    updateEventGetPot(static_cast<EItemPot>(boiling + 1));
  } else if (event == EEventKind_ShowUi) {
    showControls();
  }

  // Zero means that no gift is waiting. The type is cleared below whether or not the dialog could
  // be made, so one roll is tried once and not again on the next frame.
  if (mBillGetType != 0) {
    mBillGetDialog = BillGetDialog::create(mBillGetType);
    if (mBillGetDialog) {
      mBillGetDialog->setCallback([this](bool ok, int bills) { onBillGot(ok, bills); });
      mBillGetDialog->show(kBillGetShow);
    }
    mBillGetType = static_cast<EBillGetType>(0);
  }
  SaveData* save = SaveData::getInstance();
  if (!mMenuBar) return;
  // Asks for the event again instead of using the local copy, because showControls() may have just
  // moved the cursor to idle. The pot's mark goes only when the events are through and neither
  // side has a new character left.
  if (mEvent->getEvent() == EEventKind_Idle && !save->isGetNewMubbo() && !save->isGetNewUraMubbo()) {
    mMenuBar->setVisibleExclamation(ETopMenuLayerStatus_Pot, false);
  }
  if (save->isAchieveQuest()) mMenuBar->setVisibleExclamation(ETopMenuLayerStatus_Etc, true);
}

void PotScene::showControls() {
  // An event normally leaves its pot on display, and that one is kept. This covers events that
  // ended without showing a pot, such as a hidden pot whose window could not be loaded.
  if (!mCurrentPot) startPot(EPotType_Omote);
  setControlsVisible(true);
  // Starts hidden so that updateRecordButton() decides: it shows the button and slides it in, or
  // leaves it out of sight while its exit plays.
  if (mRecord) mRecord->setVisible(false);
  updateRecordButton(mCurrentPot->getPotKind(), mCurrentPot->getPotType());
  updateUi();
  addParticle(mCurrentPot->getPotKind());
  // Moves on to idle, so this function runs for one frame only.
  mEvent->nextEvent();
}

void PotScene::onBillGot(bool ok, int bills) {
  if (!ok) return;
  if (GenericDialog* dialog = GenericDialog::create(DialogContent::kPotBillReward)) {
    DialogContentBuilder::setBillCount(dialog, bills);
    dialog->show();
  }
  AudioManager::getInstance()->playSe(kSeBill);
  if (mMenuBar) mMenuBar->updateBill();
}

Node* PotScene::getEventLayer() const {
  // The pointers stay set after a window closes, so visibility decides which window counts as
  // open.
  if (mCompLayer && mCompLayer->isVisible()) return mCompLayer;
  if (mOpenPanel && mOpenPanel->layout && mOpenPanel->layout->isVisible()) return mOpenPanel->layout;
  return nullptr;
}

// Pays before moving the cursor, since payEvent() grants the entry under it. A hidden pot already
// paid on OK is not granted twice. The step returns to 0 so that the next event opens its own
// window.
void PotScene::finishEventStep() {
  mEvent->payEvent();
  mEvent->nextEvent();
  mEventStep = 0;
  SaveData::getInstance()->SaveDataDoIfFlag();
}

void PotScene::updateEventComp(EPotType side) {
  switch (mEventStep) {
    case 0: {
      showEventPot(PotEvent::boilingPot(), side);
      mCurrentPot->setPlaying(false);
      const Size win = winSize();
      // The main and hidden sets can both be completed on one visit, so a layer from the first
      // event may still be here, hidden, when the second one starts.
      if (mCompLayer) mCompLayer->removeFromParent();
      mCompLayer = LayerColor::create(Color4B(0, 0, 0, 128), win.width, win.height);
      addChild(mCompLayer, kEventZOrder);
      swallowWhileVisible(mCompLayer);
      ui::Widget* layout = IFGUIReader::getInstance()->widgetFromJsonFile(kCompleteLayout);
      auto* ok = layout ? dynamic_cast<ui::Widget*>(layout->getChildByName(kOkButton)) : nullptr;
      if (!ok) {
        // Without its window or its OK button the event cannot be answered: it pays and goes on.
        mCompLayer->setVisible(false);
        // Goes to step 2 and not straight to the end, because step 2 restarts the pot that was
        // stopped above.
        mEventStep = 2;
        return;
      }
      mCompLayer->addChild(layout);
      for (const char* name : {"get_effect", "comp_billget", "comp_text"}) {
        IFActionManagerEx::getInstance()->playActionByName("brindo2_complete.json", name);
      }
      // The amounts in these texts must match PotEvent::kCompBills (50) and kUraCompBills (25),
      // which are what is actually paid.
      replaceText(layout->getChildByName("Label_5"),
                  side == EPotType_Omote ? "札束x50を獲得しました！" : "札束x25を獲得しました！", nullptr);
      // The button stays away for 1.5 seconds so the window's animation can be seen before it is
      // dismissed.
      ok->setVisible(false);
      ok->runAction(Sequence::create(DelayTime::create(kOkDelay), Show::create()));
      onTouchEnd(ok, [this] {
        // Accepts one answer: the first OK moves the step to 2, so a second tap on the button
        // changes nothing.
        if (mEventStep != 1) return;
        AudioManager::getInstance()->playSe(kSeDecide);
        mEventStep = 2;
        mCompLayer->setVisible(false);
      });
      AudioManager::getInstance()->playSe(kSeEvent);
      mEventStep = 1;
      return;
    }
    case 2:
      mCurrentPot->setPlaying(true);
      mEventStep = 3;
      return;
    case 3:
      mEventStep = kStepEnd;
      return;
    default:
      return;
  }
}

// Fills a loaded window for one pot and starts the drop. The panel's sprites are created on first
// use and given new textures after that, so one window can announce several pots in a row. Every
// property an earlier opening may have changed is set again here.
void PotScene::openEventPanel(EventPanel& panel, EItemPot kind, bool ura, const std::string& message) {
  const Size win = winSize();
  ui::Widget* layout = panel.layout;
  const std::string base = ura ? "brindo2_urapot.json" : "brindo2_newpot.json";
  layout->setTouchEnabled(true);
  layout->setVisible(true);
  if (Node* glow = layout->getChildByName("effect_pot")) {
    // The pulse is started once per loaded layout; on a reused window the glow is the same node
    // and is already running.
    if (glow != panel.glow) {
      glow->setLocalZOrder(-2);
      glow->setScale(PotActions::kGlowScale);
      glow->runAction(PotActions::glowPulse());
      panel.glow = glow;
    }
  }
  if (Node* still = layout->getChildByName(ura ? "urapot_00" : "newpot_00")) still->setVisible(false);
  if (!panel.pot) {
    panel.pot = Sprite::create(format(kPotImageA, kind));
    layout->addChild(panel.pot, -1);
  } else {
    panel.pot->setTexture(format(kPotImageA, kind));
  }
  panel.pot->stopAllActions();
  panel.pot->setVisible(true);
  // Starts one window height above its base point. In a window 1136 high that is 568 - 120 + 1136
  // = 1584, well above the top edge, from where it falls to the pot's own position.
  panel.pot->setPosition(win.width / 2, win.height / 2 - 120 + win.height);
  // The hidden pot uses the front pot's picture, darkened and mirrored, instead of one of its own.
  panel.pot->setColor(ura ? Color3B::GRAY : Color3B::WHITE);
  panel.pot->setScaleX(ura ? -1 : 1);
  Node* box = layout->getChildByName("Panel_5");
  if (box) {
    // Layers inside the window from back to front: glow at -2, pot at -1, this box at 2 and the OK
    // button at 10.
    box->setLocalZOrder(2);
    box->setVisible(false);
    if (!panel.name) {
      panel.name = Sprite::create(format(kPotNameImage, kind));
      box->addChild(panel.name);
    } else {
      panel.name->setTexture(format(kPotNameImage, kind));
    }
    panel.name->setPosition(319, 262);
    panel.name->setScaleX(ura ? -1 : 1);
  }
  panel.message = replaceText(layout->getChildByName("Label_6"), message, panel.message);
  if (Node* ok = layout->getChildByName(kOkButton)) ok->setLocalZOrder(10);
  // The text box and its animations wait for the drop to end. They are part of the pot's own
  // action, so stopping that action also cancels them.
  panel.pot->runAction(
      Sequence::create(EaseBounceOut::create(MoveTo::create(kDrop, ParameterPotData::getPotAPosition(kind))),
                       CallFunc::create([box, base] {
                         if (box) box->setVisible(true);
                         for (const char* name : {"newpot_text", "newpot_dialog"}) {
                           IFActionManagerEx::getInstance()->playActionByName(base, name);
                         }
                       })));
  mOpenPanel = &panel;
  AudioManager::getInstance()->playSe(kSeEvent);
}

void PotScene::onEventOk() {
  // Guards against a second tap and against an OK with no window open, since the lines below use
  // mOpenPanel unchecked.
  if (mEventStep != 1 || !mOpenPanel) return;
  AudioManager::getInstance()->playSe(kSeDecide);
  // An OK before the drop has ended stops it where it is.
  mOpenPanel->pot->stopAllActions();
  mOpenPanel->pot->setVisible(false);
  mOpenPanel->layout->setVisible(false);
  const EEventKind event = mEvent->getEvent();
  // A hidden pot is owned from here on, so its side can be shown.
  if (event >= EEventKind_GetUraPot_00 && event <= EEventKind_GetUraPot_09) mEvent->payEvent();
  mEventStep = 2;
}

void PotScene::updateEventGetUraPot(EItemPot uraPot) {
  switch (mEventStep) {
    case 0: {
      hideCurrentPot();
      mBackground->setTexture(kBackgrounds[1]);
      // The window is kept between hidden pots, as several may be announced on one visit. On
      // failure loadEventPanel() has already finished the event and reset the step, so this must
      // return without setting it.
      if (!loadEventPanel(mUraPanel, kUraPotLayout, false)) return;
      const std::string message =
          uraPot == EItem_Pot_00
              ? "腐ったむっぼを収集するための\nなべをお贈りします！\n２つ目からは「おみせ」で買えるよ。"
              : swutil::Util::getInstance()->sprintfString(
                    "お買い上げありがとうございます！\n「%"
                    "s」で腐ったむっぼをコレクション\nできるようになりました。",
                    getPotName(uraPot).c_str());
      openEventPanel(mUraPanel, uraPot, true, message);
      mEventStep = 1;
      return;
    }
    case 2:
      showEventPot(uraPot, EPotType_Ura);
      // Only the first hidden pot comes with an explanation; those bought in the shop end the
      // event right after being shown.
      if (uraPot != EItem_Pot_00) {
        mEventStep = kStepEnd;
        return;
      }
      // The state machine waits at step 3 while these pages are open and continues at step 4,
      // which adds the tab pointer. The -1 means that no page plays the present sound.
      addEventDialog({DialogContent::kPotUraGot, DialogContent::kPotUraPeel, DialogContent::kPotUraShop,
                      DialogContent::kPotSideSwitch},
                     4, -1);
      return;
    case 4:
      addTabPointer();
      mEventStep = kStepEnd;
      return;
    default:
      return;
  }
}

void PotScene::hideCurrentPot() {
  if (!mCurrentPot) return;
  mCurrentPot->setVisible(false);
  // The name is a separate child of the scene, so hiding the pot alone would leave it on screen.
  if (Sprite* name = getPotNameSprite(mCurrentPot->getPotKind())) name->setVisible(false);
}

bool PotScene::loadEventPanel(EventPanel& panel, const char* file, bool fresh) {
  if (fresh && panel.layout) {
    panel.layout->removeFromParent();
    // The sprites and the label were children of the removed layout. Resetting the whole panel
    // drops those pointers together, so openEventPanel() builds new ones.
    panel = EventPanel();
  }
  if (panel.layout) return true;
  panel.layout = IFGUIReader::getInstance()->widgetFromJsonFile(file);
  if (!panel.layout) {
    // Without its window the event still pays and the scene goes on.
    finishEventStep();
    return false;
  }
  addChild(panel.layout, kEventZOrder);
  // Attached once when the layout is loaded, not on each opening, so a reused window does not
  // collect several handlers.
  onTouchEnd(dynamic_cast<ui::Widget*>(panel.layout->getChildByName(kOkButton)), [this] { onEventOk(); });
  return true;
}

void PotScene::showEventPot(EItemPot kind, EPotType side) {
  changeEventPot(kind, side);
  // changeEventPot() may have hidden this very name when the pot was already on display, so it is
  // shown again here.
  if (Sprite* name = createPotName(kind)) {
    name->setScaleX(side == EPotType_Ura ? -1 : 1);
    name->setVisible(true);
  }
}

void PotScene::addEventDialog(const std::vector<DialogData>& rows, int after, int presentRow) {
  // Closing the dialog writes the step to continue from. Until then the step is 3, which has no
  // case in the two events that use this function, so update() waits. If no dialog can be made,
  // the explanation is skipped and the event still goes on.
  StepDialog* dialog = StepDialog::create(
      rows, [this, after] { mEventStep = after; }, nullptr);
  if (!dialog) {
    mEventStep = after;
    return;
  }
  if (presentRow >= 0) dialog->setShowSe(presentRow, kSeBill);
  addChild(dialog, kDialogZOrder);
  mEventStep = 3;
}

void PotScene::addTabPointer() {
  // Removes an earlier pointer first so that two are not shown. It stays until the front tab is
  // pressed, where onClickTabOmote() removes it.
  if (mTutorialPointer) mTutorialPointer->removeFromParent();
  mTutorialPointer = Sprite::create(kTabPointer);
  mTutorialPointer->setPosition(kTabPointerX, kTabPointerY);
  mTutorialPointer->runAction(PotActions::pointerBob());
  addChild(mTutorialPointer, kPointerZOrder);
}

void PotScene::updateEventGetPot(EItemPot pot) {
  switch (mEventStep) {
    case 0: {
      hideCurrentPot();
      mBackground->setTexture(kBackgrounds[0]);
      // Asks for a freshly loaded window, unlike the hidden pot event, which reuses its own.
      if (!loadEventPanel(mNewPanel, kNewPotLayout, true)) return;
      const std::string message = swutil::Util::getInstance()->sprintfString(
          "おめでとうございます！\n「%s」収集率が一定数を超えたので\n新しいなべを入手しました。",
          getPotName(static_cast<EItemPot>(pot - 1)).c_str());
      openEventPanel(mNewPanel, pot, false, message);
      mEventStep = 1;
      return;
    }
    case 2:
      showEventPot(pot, EPotType_Omote);
      // Only the first new pot explains the rules; later ones go straight to the end, where the
      // pot is granted.
      if (pot != EItem_Pot_01) {
        mEventStep = kStepEnd;
        return;
      }
      // The bombs are paid with the pot itself at the step's end.
      addEventDialog(
          {DialogContent::kPotNewEggs, DialogContent::kPotCompleteBills, DialogContent::kPotComplete,
           DialogContent::kPotPresent, DialogContent::kPotPresentBombs, DialogContent::kPotBombHint},
          kStepEnd, kPresentRow);
      return;
    default:
      return;
  }
}

// Brings the controls in line with mCurrentPot, so that pointer must be changed before this is
// called. The next button is not disabled on the last pot: showNextPage() explains there why it
// cannot go on.
void PotScene::updateUi() {
  if (!mCurrentPot) return;
  const EItemPot kind = mCurrentPot->getPotKind();
  mUse->setEnabled(PotEvent::boilingPot() != kind);
  createPotRadioButton();
  mPrev->setEnabled(kind != EItem_Pot_00);
  // With 30 characters in the pot and 27 shown, the label reads " 3", padded to two places. With
  // all 30 shown, the completion picture takes its place.
  const int shown = mCurrentPot->getMubboNum();
  const int total = ParameterPotData::getPotMubboMaxNum(kind);
  mComplete->setVisible(shown == total);
  mRemain->setVisible(shown != total);
  if (shown != total) mRemainLabel->setString(format("%2d", total - shown));
}

bool PotScene::hasUnseen(EItemPot kind, bool ura) const {
  SaveData* save = SaveData::getInstance();
  const auto& list = ura ? save->getMubboUra() : save->getMubbo();
  const int first = ParameterPotData::getStartMubboIndex(kind);
  const int end = first + ParameterPotData::getPotMubboMaxNum(kind);
  for (int i = first; i < end && i < static_cast<int>(list.size()); ++i) {
    // Held but without the book flag means that the player has not looked at this character yet;
    // one such character is enough.
    if (list[i]->getHoldrNum() > 0 && !list[i]->getFlg(ESaveDataMubbo_Book)) return true;
  }
  return false;
}

MenuItemImage* PotScene::addTab(const char* normal, const char* selected, float x,
                                void (PotScene::*click)()) {
  auto* item = MenuItemImage::create(normal, selected, selected, [this, click](Ref*) { (this->*click)(); });
  item->setPosition(x, 156);
  mTabs->addChild(item);
  return item;
}

void PotScene::createPotRadioButton() {
  // The tabs are rebuilt on every update because their counts, badges and locks depend on the pot
  // and the save. The lock sprites are children of the scene, not of the menu, so they must be
  // removed separately.
  if (mTabs) mTabs->removeFromParent();
  for (Sprite** lock : {&mLockMaruhi, &mLockUra}) {
    if (*lock) (*lock)->removeFromParent();
    *lock = nullptr;
  }
  mTabs = RadioMenu::create();
  mTabs->setPosition(Vec2::ZERO);
  addChild(mTabs, kTabsZOrder);
  const EItemPot kind = mCurrentPot->getPotKind();
  const EPotType side = mCurrentPot->getPotType();
  const int total = ParameterPotData::getPotMubboMaxNum(kind);

  // The three tabs are added in the order of the Tab enum, whose values selectCurrentTab() passes
  // to the menu. This one is shown gray, locked and with a count of 0.
  MenuItemImage* maruhi =
      addTab("pot_maruhi_off_00.png", "pot_maruhi_on_00.png", 103, &PotScene::onClickTabMaruhi);
  maruhi->setColor(Color3B::GRAY);
  mLockMaruhi = Sprite::create(kLock);
  mLockMaruhi->setPosition(104, 150);
  addChild(mLockMaruhi, kLockZOrder);
  addGetMubboNum(maruhi, 0, total);

  MenuItemImage* omote =
      addTab("pot_omote_off_00.png", "pot_omote_on_00.png", 318, &PotScene::onClickTabOmote);
  addGetMubboNum(omote, PotEvent::getHeldKinds(kind, false), total);
  // A side gets its badge only while the other one is on display, as a pointer to what waits
  // there.
  if (side != EPotType_Omote && hasUnseen(kind, false)) addExclamation(omote);

  MenuItemImage* ura = addTab("pot_ura_off_00.png", "pot_ura_on_00.png", 534, &PotScene::onClickTabUra);
  if (!SaveData::getInstance()->getUraPot(EItem_UraPot_00)) {
    ura->setColor(Color3B::GRAY);
    mLockUra = Sprite::create(kLock);
    mLockUra->setPosition(534, 150);
    addChild(mLockUra, kLockZOrder);
  }
  addGetMubboNum(ura, PotEvent::getHeldKinds(kind, true), total);
  if (side != EPotType_Ura && hasUnseen(kind, true)) addExclamation(ura);
  // Comes last, since a new menu does not yet know which side is showing.
  selectCurrentTab();
}

void PotScene::selectCurrentTab() {
  if (!mTabs || !mCurrentPot) return;
  const EPotType side = mCurrentPot->getPotType();
  // Derives the selection from the pot on display and not from the last click. Handlers that
  // refuse a click call this to put the mark back on the right tab.
  mTabs->setSelection(side == EPotType_Ura ? kTabUra : side == EPotType_Maruhi ? kTabMaruhi : kTabOmote);
  mSelectedTab = mTabs->getSelection();
}

void PotScene::addGetMubboNum(Node* tab, int held, int total) {
  const Size s = tab->getContentSize();
  const float y = s.height / 2 - 23;
  Sprite* slash = Sprite::create("pot_slash_00.png");
  slash->setPosition(s.width / 2 + 30, y);
  tab->addChild(slash);
  const struct {
    // Splits both numbers into two digits around the slash. Held 7 of 30 gives 0 and 7 on its left
    // and 3 and 0 on its right. A leading zero is drawn, and values above 99 would lose their
    // hundreds.
    int digit;
    float dx;
  } digits[] = {{total / 10 % 10, 41}, {total % 10, 55}, {held / 10 % 10, 5}, {held % 10, 18}};
  for (const auto& d : digits) {
    Sprite* digit = Sprite::create(format(kSmallNum, d.digit));
    digit->setPosition(s.width / 2 + d.dx, y);
    tab->addChild(digit);
  }
}

void PotScene::addExclamation(Node* tab) {
  Sprite* badge = Sprite::create(kNewBadge);
  const Size s = tab->getContentSize();
  badge->setPosition(s.width * 3 / 4, s.height * 3 / 4);
  badge->runAction(PotActions::newBadgePulse());
  tab->addChild(badge, kBadgeZOrder);
}

void PotScene::onClickTabMaruhi() {
  if (!mBusy) {
    AudioManager::getInstance()->playSe(kSeDecide);
    showDialog(DialogContent::kPotMoreComing);
  }
  // Outside the busy test, because the click has already moved the menu's mark and this side
  // cannot be opened.
  selectCurrentTab();
}

void PotScene::onClickTabOmote() {
  if (mBusy) {
    selectCurrentTab();
    return;
  }
  if (mTutorialPointer) {
    mTutorialPointer->removeFromParent();
    mTutorialPointer = nullptr;
  }
  AudioManager::getInstance()->playSe(kSeDecide);
  mSelectedTab = mTabs->getSelection();
  changePotAction(EPotType_Omote);
}

void PotScene::onClickTabUra() {
  if (mBusy) {
    selectCurrentTab();
    return;
  }
  AudioManager::getInstance()->playSe(kSeDecide);
  // The first hidden pot opens the hidden side for every front pot, whichever one is on display.
  if (!SaveData::getInstance()->getUraPot(EItem_UraPot_00)) {
    showDialog(DialogContent::kPotUraHint);
    selectCurrentTab();
    return;
  }
  mSelectedTab = mTabs->getSelection();
  changePotAction(EPotType_Ura);
}

void PotScene::changePotAction(EPotType side) {
  // Pressing the tab of the side already showing ends here, before mBusy is set; otherwise nothing
  // would clear it.
  if (!mCurrentPot || mCurrentPot->getPotType() == side) return;
  const EItemPot kind = mCurrentPot->getPotKind();
  updateRecordButton(kind, side);
  // Stays set through both halves of the flip and is cleared by the last action on the new pot.
  mBusy = true;
  mCurrentPot->stopAllActions();
  Pot* target = getPot(kind, side);
  target->setPosition(Vec2::ZERO);
  target->setVisible(false);
  Pot* old = mCurrentPot;
  Sprite* name = getPotNameSprite(kind);
  if (name) name->runAction(EaseBackIn::create(ScaleTo::create(kFlip, 0, 1)));
  // Imitates turning a card: the old side shrinks to zero width in 0.2 seconds, the sides are
  // swapped while nothing can be seen, and the new one widens in another 0.2. The shared name
  // sprite does the same and ends at scale 1 or -1.
  old->runAction(Sequence::create(
      EaseBackIn::create(ScaleTo::create(kFlip, 0, 1)), CallFunc::create([this, old, target, name, side] {
        old->setVisible(false);
        // The old pot stays in its map, so its width is restored for later use.
        old->setScale(1);
        mBackground->setTexture(kBackgrounds[side == EPotType_Ura ? 1 : 0]);
        if (name)
          name->runAction(EaseBackOut::create(ScaleTo::create(kFlip, side == EPotType_Ura ? -1 : 1, 1)));
        target->setScale(0, 1);
        target->setVisible(true);
        target->runAction(Sequence::create(EaseBackOut::create(ScaleTo::create(kFlip, 1, 1)),
                                           CallFunc::create([this] { mBusy = false; })));
        // Changed before updateUi(), which reads the pot and its side from here. As this runs in
        // an action after the shrink, the tab menu is not rebuilt inside its own click.
        mCurrentPot = target;
        updateUi();
      })));
}

bool PotScene::onTouchBegan(Touch* touch, Event*) {
  // Refusing the touch also keeps its later moves and its end from arriving here.
  if (mBusy || !mCurrentPot) return false;
  mDrag.begin(convertTouchToNodeSpace(touch));
  // A touch counts as a possible egg tap until onTouchMoved() sees a step large enough to be a
  // drag.
  mCurrentPot->setIsEggTouchEvent(true);
  return true;
}

void PotScene::onTouchMoved(Touch* touch, Event*) {
  if (mBusy || !mCurrentPot) return;
  const float dx = touch->getDelta().x;
  // The pot follows the finger scaled by kFollow while the name follows it one to one, so the two
  // may drift apart during a drag.
  mCurrentPot->setPositionX(mCurrentPot->getPositionX() + dx * PageDrag::kFollow);
  if (Sprite* name = getPotNameSprite(mCurrentPot->getPotKind()))
    name->setPositionX(name->getPositionX() + dx);
  // dx is the step since the previous move, not the distance from where the touch began.
  if (dx > kEggTouchSlop || dx < -kEggTouchSlop) mCurrentPot->setIsEggTouchEvent(false);
}

void PotScene::onTouchEnded(Touch* touch, Event*) {
  if (!mCurrentPot || mBusy) return;
  const Vec2 end = convertTouchToNodeSpace(touch);
  // The drag was too small to turn the page, so the pot and its name return to their places. mBusy
  // holds off other input until the pot has arrived.
  if (!mDrag.turns(mCurrentPot->getPositionX(), winSize().width, end)) {
    mBusy = true;
    mCurrentPot->runAction(
        Sequence::create(PageDrag::snapBack(Vec2::ZERO), CallFunc::create([this] { mBusy = false; })));
    if (Sprite* name = getPotNameSprite(mCurrentPot->getPotKind())) {
      name->runAction(PageDrag::snapBack(Vec2(kNameX, kNameY)));
    }
    return;
  }
  if (mDrag.towardsPrev(end)) {
    showPrevPage();
  } else {
    showNextPage();
  }
}

void PotScene::bounceBack() {
  // Puts the pot and its name back after a page turn that was refused, since a drag may have left
  // them off their resting places.
  mCurrentPot->runAction(PageDrag::snapBack(Vec2::ZERO));
  if (Sprite* name = getPotNameSprite(mCurrentPot->getPotKind())) {
    name->runAction(PageDrag::snapBack(Vec2(kNameX, kNameY)));
  }
}

void PotScene::showNextPage() {
  if (mBusy || !mCurrentPot) return;
  AudioManager::getInstance()->playSe(PageDrag::kSePage);
  const EItemPot kind = mCurrentPot->getPotKind();
  const auto next = static_cast<EItemPot>(kind + 1);
  // From the sixth pot, kind 5, next is 6 and equals kPotCount: the player gets the news pages
  // instead of a turn. Testing this first keeps the ownership query below within the existing
  // pots.
  if (next >= kPotCount) {
    bounceBack();
    const std::vector<DialogData> rows = {DialogContent::kPotUpdateComing, DialogContent::kPotNewsPages};
    if (StepDialog* dialog = StepDialog::create(rows, nullptr, nullptr)) addChild(dialog, kDialogZOrder);
    return;
  }
  // Both sides page only as far as the front pots owned.
  if (!SaveData::getInstance()->getPot(next)) {
    if (mCurrentPot->getPotType() == EPotType_Ura) {
      showDialog(DialogContent::kPotShopLater);
    } else if (GenericDialog* dialog = GenericDialog::create(DialogContent::kPotCollectHint)) {
      // The number needed differs from pot to pot, so it is laid over the dialog's fixed text as a
      // separate label. The right anchor keeps its last digit in place whatever its length.
      Label* count =
          Label::createWithSystemFont(format("%d", ParameterPotData::getNextPotNum(kind)), kFont, 28);
      count->setColor(Color3B::RED);
      count->setAnchorPoint(Vec2::ANCHOR_MIDDLE_RIGHT);
      count->setPosition(245, 678);
      count->setName(kNeededCountName);
      dialog->getContentLayer()->addChild(count);
      dialog->show();
    }
    bounceBack();
    return;
  }
  turnPage(next, -1);
}

void PotScene::showPrevPage() {
  if (mBusy || !mCurrentPot) return;
  AudioManager::getInstance()->playSe(PageDrag::kSePage);
  const EItemPot kind = mCurrentPot->getPotKind();
  if (kind == EItem_Pot_00) {
    bounceBack();
    return;
  }
  // No ownership test is needed going back: the first pot was handled above, and this step leads
  // towards it.
  turnPage(static_cast<EItemPot>(kind - 1), 1);
}

// Direction is -1 for the next pot and 1 for the previous one. With a width of 640 and direction
// -1, the old pot leaves by -640, and the new one starts at 640 and enters by -640 to rest at 0.
void PotScene::turnPage(EItemPot target, float direction) {
  mBusy = true;
  const float width = winSize().width;
  const EPotType side = mCurrentPot->getPotType();
  Pot* old = mCurrentPot;
  old->stopAllActions();
  removeParticle(old->getPotKind());
  // A drag may already have moved the pot away from 0 while a button press has not; leave() is
  // told which case this is.
  const bool offRest = old->getPositionX() != 0;
  // Makes a new action on every call, because the pot and its name cannot share one action object.
  // It captures by reference, which is fine as it is used only before this function returns.
  auto out = [&] { return PageDrag::leave(offRest, Vec2(direction * width, 0)); };
  Pot* incoming = getPot(target, side);
  Sprite* oldName = getPotNameSprite(old->getPotKind());
  Sprite* newName = createPotName(target);
  if (oldName) oldName->runAction(Sequence::create(out(), Hide::create()));
  old->runAction(Sequence::create(
      out(), CallFunc::create([this, old, incoming, newName, target, side, direction, width] {
        old->setVisible(false);
        incoming->setPosition(-direction * width, 0);
        incoming->setScale(1);
        incoming->setVisible(true);
        if (newName) {
          // The name starts beside the screen with the same offset as the pot, so both come in
          // together and end at their resting places.
          newName->setPosition(kNameX - direction * width, kNameY);
          newName->setScale(side == EPotType_Ura ? -1 : 1, 1);
          newName->setVisible(true);
          newName->runAction(PageDrag::enter(Vec2(direction * width, 0)));
        }
        incoming->runAction(Sequence::create(PageDrag::enter(Vec2(direction * width, 0)),
                                             CallFunc::create([this, incoming, target, side] {
                                               // Settles everything once the new pot has arrived.
                                               // Until then mCurrentPot still points to the old
                                               // one, which is why the kind and side are captured
                                               // and passed on.
                                               updateRecordButton(target, side);
                                               mCurrentPot = incoming;
                                               addParticle(target);
                                               mBusy = false;
                                               updateUi();
                                             })));
      })));
}

void PotScene::onClickUse() {
  AudioManager::getInstance()->playSe(kSeDecide);
  GenericDialog* dialog = GenericDialog::create(DialogContent::kPotChangeAsk);
  if (!dialog) return;
  dialog->setDecisionSe(kSeUseAnswer);
  dialog->setCallback([this](DialogButton button) {
    if (button != DialogButton_Yes || !mCurrentPot) return;
    SaveData* save = SaveData::getInstance();
    // Changing the boiling pot empties the boiler: eggs are taken from the back until none are
    // left, which relies on delBoilEgg() shortening the list. Any answer other than yes has
    // returned before this point.
    save->getBoilPot()->setPot(mCurrentPot->getPotKind());
    while (!save->getBoilEgg().empty()) save->delBoilEgg(save->getBoilEgg().back().get());
    save->SaveSetFlag();
    mUse->setEnabled(false);
  });
  dialog->show();
}

void PotScene::onClickRecord() {
  if (!mCurrentPot) return;
  // The dialog is built once and filled again for the current pot on later clicks.
  if (!mRecordDialog) {
    mRecordDialog = RecordDialog::create(mCurrentPot->getPotKind());
  } else {
    mRecordDialog->initLayout(mCurrentPot->getPotKind());
  }
  if (mRecordDialog) mRecordDialog->show(kRecordShow);
}

// Takes the kind and side as arguments because changePotAction() and turnPage() call it before
// mCurrentPot has changed.
void PotScene::updateRecordButton(EItemPot kind, EPotType side) {
  if (!mRecord) return;
  bool show = false;
  if (side == EPotType_Omote) show = SaveData::getInstance()->getPot(kind);
  // The hidden side goes by the announcement flag, not by ownership, so a hidden pot that was
  // bought but not yet announced has no record button.
  if (side == EPotType_Ura) show = PotEvent::checkGetUraPot(getUraPotKind(kind));
  // Stops a slide still under way, so that two moves do not pull the button in different
  // directions.
  mRecord->stopAllActions();
  if (show) {
    mRecord->setVisible(true);
    // Slides in over 0.4 seconds: the button reaches x 0 while stretching, bulges a little more,
    // squeezes together, then settles at its resting place, x -12.
    mRecord->runAction(Sequence::create(
        Spawn::create(EaseSineIn::create(MoveTo::create(0.1f, Vec2(0, kRecordY))),
                      ScaleTo::create(0.1f, 1.2f, 1)),
        ScaleTo::create(0.1f, 1.25f, 1), ScaleTo::create(0.1f, 0.9f, 1),
        Spawn::create(ScaleTo::create(0.1f, 1, 1), MoveTo::create(0.1f, Vec2(-12, kRecordY)))));
  } else {
    // Leans out to x -4 first, then leaves to the left and is hidden at the end, so it cannot be
    // pressed off screen.
    mRecord->runAction(Sequence::create(
        Spawn::create(MoveTo::create(0.1f, Vec2(-4, kRecordY)), ScaleTo::create(0.1f, 1.2f, 1)),
        Spawn::create(EaseIn::create(MoveTo::create(0.1f, Vec2(-170, kRecordY)), 2),
                      ScaleTo::create(0.1f, 1, 1)),
        Hide::create()));
  }
}

void PotScene::onClickTwitter() {
  if (!mShareEnabled) return;
  // One lock serves both share buttons, so a second post cannot start while one is open.
  // onTweetFinised() or onLineFinised() lifts it.
  mShareEnabled = false;
  SnsUtils::clearScreenShot();
  SnsUtils::postTwitterScreenShot(this, PotPostText::screenshot());
}

void PotScene::onClickLine() {
  if (!mShareEnabled) return;
  mShareEnabled = false;
  SnsUtils::clearScreenShot();
  SnsUtils::postLineScreenShot(this);
}

void PotScene::onTweetFinised(bool success) {
  // Lifted before the result is looked at, so a post that failed can be tried again.
  mShareEnabled = true;
  if (!success) return;
  showDialog(DialogContent::kPosted);
  GoogleAnalytics::trackButtonEvent("[なべ]Twitter投稿");
}

void PotScene::onLineFinised(bool success) {
  mShareEnabled = true;
  // Success is counted as for Twitter, but no dialog is shown here.
  if (success) GoogleAnalytics::trackButtonEvent("[なべ]Line投稿");
}

void PotScene::addParticle(EItemPot kind) {
  auto found = mParticles.find(kind);
  // An effect made earlier is just shown again, so returning to a pot does not create a second
  // one.
  if (found != mParticles.end()) {
    found->second->setVisible(true);
    return;
  }
  const Size win = winSize();
  const char* file = nullptr;
  Vec2 at;
  if (kind == EItem_Pot_00) {
    file = "kamifubuki.plist";
    at = Vec2(320, 1109);
  } else if (kind == EItem_Pot_05) {
    file = "pot_kira.plist";
    at = Vec2(win.width / 2, win.height / 2);
  }
  // Pots other than EItem_Pot_00 and EItem_Pot_05 have no effect and get no map entry, so
  // removeParticle() finds nothing for them.
  if (!file) return;
  ParticleSystem* particle = ParticleSystem::create(file);
  if (!particle) return;
  particle->setPosition(at);
  addChild(particle, kParticleZOrder, kind);
  mParticles[kind] = particle;
}

void PotScene::removeParticle(EItemPot kind) {
  auto found = mParticles.find(kind);
  // Hides the effect without removing it; addParticle() shows the same one when the pot comes
  // back.
  if (found != mParticles.end()) found->second->setVisible(false);
}
