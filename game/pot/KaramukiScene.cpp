/*
 * Takes one boiled egg from shell to reward as a state machine that advances once per frame.
 * initLayer builds the screen from a copy of the egg record; input handlers leave flags and points
 * behind, and update calls the step chosen by mStep, which reads them, counts mCounter down and
 * picks its successor. Hand peeling and the bomb are two branches that meet at step 7, followed by
 * reveal, coin count-up, tenth-copy bonus, reward and exit. Coins, bills and holdings are credited
 * in step 15, so earlier displays work out the coming totals themselves.
 */
#include "game/pot/KaramukiScene.h"

#include <cstdlib>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseIn.h"
#include "engine/action/EaseOut.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/node/Label.h"
#include "engine/node/Layer.h"
#include "engine/node/ParticleSystem.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/renderer/TextureCache.h"
#include "game/app/SceneChange.h"
#include "game/boil/BoilScene.h"
#include "game/data/DebugSaveData.h"
#include "game/data/ParameterPotData.h"
#include "game/data/SaveData.h"
#include "game/data/SaveDataBoilEgg.h"
#include "game/data/SaveDataMubbo.h"
#include "game/extras/TheaterScene.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/platform/SnsIF.h"
#include "game/pot/PotEvent.h"
#include "game/pot/PotPostText.h"
#include "game/pot/PotScene.h"
#include "game/pot/ShellSprite.h"
#include "game/ui/AudioManager.h"
#include "game/ui/DialogContent.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/IFGUIReader.h"
#include "game/ui/LayoutUtils.h"
#include "game/ui/SnsUtils.h"
#include "game/util/Random.h"
#include "game/util/Util.h"

using namespace engine;

namespace {
constexpr const char* kLog = "KaramukiScene";
constexpr const char* kBombFont = "bomb_num_w_00.fnt";
constexpr float kHelpFade = 0.5f;
constexpr float kHelpRate = 4.0f;
// Horizontal finger travel over the egg that sets off one wobble, and the angle the egg leans by;
// onTouchMoved uses both with either sign.
constexpr float kWobbleDistance = 67.5f;
constexpr float kWobbleAngle = 1.85f;
// The rest of the shell bursts once fewer pieces are left than this share of the shell.
constexpr int kBurstPercentEasy = 85;
constexpr int kBurstPercentNormal = 89;
constexpr int kCountUpStep = 8;
constexpr int kBillsPerTenth = 1;
constexpr int kBillsPerTenthRare = 5;
constexpr int kRare = KaramukiEgg::kSpecialRarity;

constexpr SeType kSePeel = static_cast<SeType>(9);
constexpr SeType kSePeelHidden = static_cast<SeType>(16);
constexpr SeType kSeBomb = static_cast<SeType>(17);
constexpr SeType kSeBlast = static_cast<SeType>(18);
constexpr SeType kSeReveal = static_cast<SeType>(38);
constexpr SeType kSeRevealRare = static_cast<SeType>(39);
constexpr SeType kSeCountUp = static_cast<SeType>(5);

// The inside pictures by rarity 0 to 3, of the main and of the hidden set (which has none of its own for
// rarity 2).
const char* const kInside[2][4] = {
    {"egg_naka_00.png", "egg_naka_02.png", "egg_naka_03.png", "egg_naka_01.png"},
    {"kusa_egg_naka_00.png", "kusa_egg_naka_02.png", "egg_naka_03.png", "kusa_egg_naka_01.png"},
};
// The one rare character drawn with the inside of rarity 1, in either set.
constexpr int kPlainInsideRare = 83;

using Step = void (KaramukiScene::*)();
}  // namespace

std::string KaramukiScene::numberText(const char* pattern, int n) {
  return swutil::Util::getInstance()->sprintfString(pattern, n);
}

Scene* KaramukiScene::createScene(SaveDataBoilEgg* egg) {
  return SceneChange::sceneWith(create(egg));
}

KaramukiScene* KaramukiScene::create(SaveDataBoilEgg* egg) {
  // The constructor dereferences the record to copy it, so null has to be turned away before that.
  if (!egg) {
    log(kLog, "no egg to peel");
    return nullptr;
  }
  return createWith(new KaramukiScene(egg), [](KaramukiScene* s) { return s->initWithEgg(); });
}

// Two views of the same egg: mEgg is the saved record, needed to delete it in step 15, and
// mEggCopy is what everything else reads, since it outlives the record.
KaramukiScene::KaramukiScene(SaveDataBoilEgg* egg) : mEgg(egg), mEggCopy(*egg) {}

KaramukiScene::~KaramukiScene() {
  // The post holders were given this object as their callback, so without these two calls a post
  // finishing after the screen is gone would reach a destroyed object.
  PlatformIF::SnsIF::clearTweetCallback(this);
  PlatformIF::SnsIF::clearLineCallback(this);
  if (!mFaceImage.empty()) Director::getInstance()->getTextureCache()->removeTextureForKey(mFaceImage);
  // Gives back the retain initLayer made for each piece still listed. Pieces peeled by hand were
  // released in step 4 and are no longer in the list.
  for (ShellSprite* piece : mPieces) piece->release();
}

bool KaramukiScene::initWithEgg() {
  if (!BaseLayer::init(true)) return false;
  // Remembered now because step 15 marks this tutorial as done and still has to know that the
  // screen started inside it.
  mInTutorial = !SaveData::getInstance()->getTutorialBoil(ETutorialBoil_Karamuki);
  initLayer();
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
  listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
  listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
  listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  return true;
}

void KaramukiScene::onEnter() {
  BaseLayer::onEnter();
  scheduleUpdate();
}

// Settles the random and egg-dependent modes. It has to run before any sprite is made, because
// mHiddenSet picks the pictures and mEasy is handed to the shell pieces.
void KaramukiScene::chooseModes() {
  mEasy = (Random::arc4random() & 1u) == 0;
  const int state = mEggCopy.getState();
  if (mEggCopy.isHidden()) {
    mHiddenSet = true;
    mSoftBonus = false;
    return;
  }
  mHiddenSet = false;
  mSoftBonus = false;
  if (state != EEggState_Soft && state != EEggState_RareSoft) return;
  SaveData* save = SaveData::getInstance();
  // The soft bonus is certain while the peeling tutorial is open or the debug flag is set, and
  // otherwise comes up on one draw in two. The draw is made only when the first two tests fail.
  if (!save->getTutorialBoil(ETutorialBoil_Karamuki) ||
      DebugSaveData::getInstance()->getFlg(EDebugSaveData_SoftBoil) || (Random::arc4random() & 1u) == 0) {
    mSoftBonus = true;
    return;
  }
  // A failed draw is counted in the save data, and the third one gives the bonus after all and
  // restarts the count. A lucky draw returns earlier without resetting it, so the three misses
  // need not follow each other: miss, win, miss, win, miss ends in a bonus.
  save->addSoftBonusMissNum(1);
  if (save->getSoftBonusMissNum() == 3) {
    mSoftBonus = true;
    save->setSoftBonusMissNum(0);
  }
}

std::string KaramukiScene::getNormalShell() const {
  const int kind = mEggCopy.getKind();
  return numberText("kara_normal_%02d.png", kind >= 1 && kind <= 7 ? kind : 0);
}

std::string KaramukiScene::getRareShell() const {
  const int kind = mEggCopy.getKind();
  return numberText("kara_rare_%02d.png", kind >= 1 && kind <= 7 ? kind : 0);
}

// Builds everything visible before the reveal. The z orders leave gaps that initLayer2 fills
// later: background 0, floor 3, bomb 5, help 6, shadow 7, egg 8 and share buttons 13 here; colour
// 1, sun 2, pot button 4, result 9 and sparkles 11 there.
void KaramukiScene::initLayer() {
  chooseModes();
  const Size window = Director::getInstance()->getWinSize();
  const int rare = mEggCopy.getRare();

  Sprite* back = Sprite::create("muki_bg_00.png");
  back->setPosition(320, 568);
  addChild(back, 0);
  Sprite* floor = Sprite::create("muki_bg_01.png");
  floor->setPosition(320, 265);
  addChild(floor, 3);

  Sprite* help = Sprite::create("mukihelp_00.png");
  help->setPosition(320, 953);
  help->setOpacity(0);
  addChild(help, 6, kHelpTag);

  mShadowLayer = Layer::create();
  mShadowLayer->setAnchorPoint(Vec2(0.5f, 0.2f));
  Sprite* shade = Sprite::create("muki_shade_00.png");
  LayoutUtils::setTopLeftPosition(shade, 192, 726);
  mShadowLayer->addChild(shade);
  addChild(mShadowLayer, 7);

  // A rarity outside 0 to kRare falls back to column 0, which keeps the index inside kInside as
  // long as kRare stays below 4.
  int rareRow = rare >= 0 && rare <= kRare ? rare : 0;
  if (rare == kRare && mEggCopy.getMubbo() == kPlainInsideRare) rareRow = 1;
  const char* inside = kInside[mHiddenSet][rareRow];
  mInsideSprite = Sprite::create(inside);
  // The anchor sits near the foot of the egg, so squashing, stretching and turning work from there
  // instead of from the middle.
  mInsideSprite->setAnchorPoint(Vec2(0.5f, 0.15f));
  mInsideSprite->setPosition(320, 430);
  // The name is kept in a member because the destructor uses it as the key for dropping this
  // character's face from the texture cache.
  mFaceImage = numberText(mHiddenSet ? "kusa_egg_face_%03d.png" : "egg_face_%03d.png", mEggCopy.getMubbo());
  Sprite* face = Sprite::create(mFaceImage);
  face->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
  face->setPosition(0, 0);
  mInsideSprite->addChild(face);

  std::string shell;
  if (mHiddenSet)
    shell = mEggCopy.getKind() != EItem_Tamago_07 && rare == kRare ? "kusa_kara_01.png" : "kusa_kara_00.png";
  else
    shell = rare == kRare ? getRareShell() : getNormalShell();
  Layer* shellLayer = Layer::create();
  for (int index = 0; index < ShellSprite::kPieceCount; ++index) {
    ShellSprite* piece = ShellSprite::create(mEggCopy, index, shell, mEasy);
    // A piece that could not be made is skipped, so mPieces may start with fewer than kPieceCount
    // entries; nothing may use a position in the list as a piece index.
    if (!piece) continue;
    const ShellSprite::Row& row = ShellSprite::row(index);
    // The row table's coordinates are doubled to get screen units: a row at 100, 150 is placed at
    // 200, 300.
    LayoutUtils::setTopLeftPosition(piece, row.x * 2, row.y * 2, 1.0f, 1.0f);
    shellLayer->addChild(piece, static_cast<int>(row.z));
    // The list holds its own reference to each piece, given back either in step 4 or in the
    // destructor.
    piece->retain();
    mPieces.push_back(piece);
  }

  mEggGroupLayer = Layer::create();
  // Puts the pivot of the whole egg group at the height where the inside sprite stands, so the
  // wobble rocks shell and character together about the foot.
  mEggGroupLayer->setAnchorPoint(Vec2(0.5f, mInsideSprite->getPositionY() / window.height));
  mEggGroupLayer->addChild(mInsideSprite, 0);
  mEggGroupLayer->addChild(shellLayer, 2);
  addChild(mEggGroupLayer, 8);

  mBombLayer = Layer::create();
  auto* bomb = MenuItemImage::create("auto_karamuki_off.png", "auto_karamuki_on.png",
                                     [this](Ref* sender) { onClickAutoKaramuki(sender); });
  const Vec2 bombPlace(584, 310);
  bomb->setPosition(bombPlace);
  bomb->setName("auto_karamuki");
  mBombMenu = Menu::create(bomb);
  mBombMenu->setPosition(0, 0);
  mBombLayer->addChild(mBombMenu, 5);
  mBombCountLabel = Label::createWithBMFont(kBombFont, "0");
  mBombCountLabel->setPosition(565, 242);
  mBombLayer->addChild(mBombCountLabel, 5);
  // The anchor is given as a share of the window so that the layer scales about the button itself.
  // In a window 640 wide, 584 becomes 0.9125. Without it, the shrinking in step 5 would drift away
  // from the button.
  mBombLayer->setAnchorPoint(Vec2(bombPlace.x / window.width, bombPlace.y / window.height));
  const int bombs = SaveData::getInstance()->getKaramukiNum();
  if (bombs < 1)
    mBombLayer->setVisible(false);
  else
    mBombCountLabel->setString(numberText("%d", bombs));
  addChild(mBombLayer, 5);

  auto* twitter =
      MenuItemImage::create("snsphoto_tw_off_00.png", "snsphoto_tw_on_00.png", "snsphoto_tw_on_00.png",
                            [this](Ref* sender) { onClickTwitter(sender); });
  twitter->setPosition(569, 1059);
  twitter->setName("twitter");
  auto* line = MenuItemImage::create("snsphoto_line_off_00.png", "snsphoto_line_on_00.png",
                                     "snsphoto_line_on_00.png", [this](Ref* sender) { onClickLine(sender); });
  line->setPosition(459, 1059);
  line->setName("line");
  Menu* share = Menu::create(twitter, line);
  share->setPosition(0, 0);
  share->setName("share");
  addChild(share, 13);
}

void KaramukiScene::sethelpVisible(bool visible) {
  Node* help = getChildByTag(kHelpTag);
  if (!help) return;
  // Clearing the old pulse first keeps repeated calls from stacking several endless fades on one
  // sprite. One pulse lasts 1.5 seconds: half a second each for fading in, holding and fading out.
  help->stopAllActions();
  help->setOpacity(0);
  if (!visible) return;
  help->runAction(RepeatForever::create(
      Sequence::create(EaseIn::create(FadeIn::create(kHelpFade), kHelpRate), DelayTime::create(kHelpFade),
                       EaseOut::create(FadeOut::create(kHelpFade), kHelpRate))));
}

void KaramukiScene::onClickAutoKaramuki(Ref*) {
  mBombRequested = true;
}

// mTouched stays set until a step clears it, so even a short tap between two frames is noticed.
// mMoved is true from the moment the finger lands, not only once it travels, which lets a tap peel
// in step 4. Returning true claims the touch so that the later events arrive.
bool KaramukiScene::onTouchBegan(Touch* touch, Event*) {
  mTouched = true;
  mMoved = true;
  const Vec2 parent = getParent() ? getParent()->getPosition() : Vec2();
  mTouchPoint = touch->getLocation() - parent;
  mTouchDelta = Vec2();
  mWobbleAnchorX = touch->getLocationInView().x;
  return true;
}

void KaramukiScene::onTouchMoved(Touch* touch, Event*) {
  mMoved = true;
  const Vec2 parent = getParent() ? getParent()->getPosition() : Vec2();
  const Vec2 before = mTouchPoint;
  mTouchPoint = touch->getLocation() - parent;
  mTouchDelta = mTouchPoint - before;

  const Vec2 view = touch->getLocationInView();
  const Size size = mInsideSprite->getContentSize();
  const Vec2 centre = mInsideSprite->getPosition();
  const Rect area(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
  // Off the egg, the wobble's starting point follows the finger, so only travel made over the egg
  // counts towards the distance.
  if (!area.containsPoint(view)) {
    mWobbleAnchorX = view.x;
    return;
  }
  if (!mWobbleReady) return;
  // Travel to the right makes d negative. With the start at 200, a finger at 270 gives -70 and a
  // lean of +1.85 degrees, one at 130 gives 70 and -1.85, and one at 250 does nothing.
  const float d = mWobbleAnchorX - view.x;
  if (d > -kWobbleDistance && d < kWobbleDistance) return;
  const float angle = d <= -kWobbleDistance ? kWobbleAngle : -kWobbleAngle;
  // Blocks a second swing until this one has finished, 0.22 seconds later. Overlapping RotateTo
  // actions would fight over the same angle. The next distance is then measured from where this
  // swing was triggered.
  mWobbleReady = false;
  const float swingX = view.x;
  mEggGroupLayer->runAction(
      Sequence::create(EaseOut::create(RotateTo::create(0.07f, angle), 1.2f), DelayTime::create(0.07f),
                       EaseIn::create(RotateTo::create(0.08f, 0), 1.2f), CallFunc::create([this, swingX] {
                         mWobbleReady = true;
                         mWobbleAnchorX = swingX;
                       })));
}

void KaramukiScene::onTouchEnded(Touch*, Event*) {
  mMoved = false;
  mTouchDelta = Vec2();
  mWobbleAnchorX = 0;
}

void KaramukiScene::onTouchCancelled(Touch*, Event*) {
  mMoved = false;
  mTouchDelta = Vec2();
}

void KaramukiScene::update(float) {
  // The position in this table is the step number, so entries must not be moved or removed.
  // stepWait keeps a number in place without work: 14 is left by the bonus window's OK button, and
  // 22 rests while the scene change takes over.
  static const Step kSteps[] = {
      &KaramukiScene::step0,  &KaramukiScene::step1,  &KaramukiScene::step2,    &KaramukiScene::step3,
      &KaramukiScene::step4,  &KaramukiScene::step5,  &KaramukiScene::step6,    &KaramukiScene::step7,
      &KaramukiScene::step8,  &KaramukiScene::step9,  &KaramukiScene::step10,   &KaramukiScene::stepWait,
      &KaramukiScene::step12, &KaramukiScene::step13, &KaramukiScene::stepWait, &KaramukiScene::step15,
      &KaramukiScene::step16, &KaramukiScene::step17, &KaramukiScene::step18,   &KaramukiScene::step19,
      &KaramukiScene::step20, &KaramukiScene::step21, &KaramukiScene::stepWait,
  };
  if (mStep < 0 || mStep >= static_cast<int>(sizeof kSteps / sizeof kSteps[0])) return;
  const Step step = kSteps[mStep];
  (this->*step)();
}

void KaramukiScene::stepWait() {}

void KaramukiScene::step0() {
  mCounter = 0;
  mStep = 1;
}

void KaramukiScene::step1() {
  // The counter arrives as 0 and drops to -1, so the steam starts on the first call. Steps testing
  // for more than 0 pass on call n for a counter of n, while those testing for 0 or more pass on
  // call n + 1.
  if (--mCounter > 0) return;
  runAnimYuge();
  mCounter = 60;
  mStep = 2;
}

// Gives the player 60 frames before the help hint appears. The bomb is tested before the touch,
// because pressing its button may count as a touch as well.
void KaramukiScene::step2() {
  --mCounter;
  if (mBombRequested) {
    mCounter = 0;
    mStep = 5;
  } else if (mTouched) {
    sethelpVisible(false);
    mCounter = 0;
    mStep = 4;
  } else if (mCounter < 1) {
    sethelpVisible(true);
    mCounter = 0;
    mStep = 3;
  }
}

void KaramukiScene::step3() {
  if (mBombRequested) {
    sethelpVisible(false);
    mStep = 5;
  } else if (mTouched) {
    sethelpVisible(false);
    mStep = 4;
  }
}

void KaramukiScene::step4() {
  if (mBombRequested) {
    mStep = 5;
    return;
  }
  if (!mMoved) return;
  int peeled = 0;
  // Every remaining piece is offered the current finger point and stroke and decides itself
  // whether it comes off. A peeled piece leaves the list at once, so it is neither tested again
  // nor thrown by the burst. Several pieces in one frame share one sound.
  for (auto it = mPieces.begin(); it != mPieces.end();) {
    if ((*it)->runAnimKaramuuki(mTouchPoint, mTouchDelta)) {
      (*it)->release();
      it = mPieces.erase(it);
      ++peeled;
    } else {
      ++it;
    }
  }
  if (peeled > 0) AudioManager::getInstance()->playSe(mHiddenSet ? kSePeelHidden : kSePeel);
  const double percent = mEasy ? kBurstPercentEasy : kBurstPercentNormal;
  // Rounded down, so with 49 pieces easy mode gives 0.15 * 49 = 7.35, or 7, and bursts at 6 left;
  // normal mode gives 0.11 * 49 = 5.39, or 5, and bursts at 4 left.
  const int threshold = static_cast<int>((1.0 - percent * 0.01) * ShellSprite::kPieceCount);
  if (static_cast<int>(mPieces.size()) >= threshold) return;
  runBounce();
  burstPieces();
  mCounter = getAnimSeqCounter();
  mStep = 7;
}

// Entered once at most, since no later step leads back here. mBombUsed must be set before the
// bounce, which it shortens, and checkQuest reads it for the bomb quest.
void KaramukiScene::step5() {
  mBombUsed = true;
  SaveData* save = SaveData::getInstance();
  save->delKaramukiNum(1);
  mBombCountLabel->setString(numberText("%d", save->getKaramukiNum()));
  AudioManager::getInstance()->playSe(kSeBomb);
  mBombLayer->runAction(Sequence::create(ScaleTo::create(0.085f, 1.2f), ScaleTo::create(0.17f, 0.00001f)));
  mCounter = 30;
  mStep = 6;
}

void KaramukiScene::step6() {
  if (--mCounter > 0) return;
  runBounce();
  AudioManager::getInstance()->playSe(kSeBlast);
  runAnimShake();
  burstPieces();
  runExplosion();
  mCounter = getAnimSeqCounter();
  mStep = 7;
}

void KaramukiScene::step7() {
  if (--mCounter > 0) return;
  // Takes the bomb away for the hand-peeling branch too, where step 5 never shrank it.
  mBombLayer->setVisible(false);
  mCounter = runRotateAction() ? 60 : 0;
  mStep = 8;
}

void KaramukiScene::step8() {
  if (--mCounter > 0) return;
  AudioManager* audio = AudioManager::getInstance();
  audio->playSe(mEggCopy.getRare() == kRare ? kSeRevealRare : kSeReveal);
  const auto voice = static_cast<VoiceType>(mEggCopy.getVoice());
  if (mHiddenSet)
    audio->playUraVoice(voice);
  else
    audio->playVoice(voice);
  // Fixed here because initLayer2 already shows the price, and step 15 later pays the same amount.
  mPrice = mEggCopy.getPrice() * (mSoftBonus ? 2 : 1);
  initLayer2();
  mCounter = 30;
  mStep = 9;
}

void KaramukiScene::step9() {
  if (--mCounter >= 0) return;
  const int coins = SaveData::getInstance()->getCoin();
  // Limits what is counted up to the room left below the coin maximum: 10 coins short of it, a
  // price of 30 counts up by 10. The next line keeps a balance already above the maximum from
  // counting backwards.
  mRemaining = coins + mPrice > SaveData::kCoinMax - 1 ? SaveData::kCoinMax - coins : mPrice;
  if (mRemaining < 0) mRemaining = 0;
  mCountUpFrames = 0;
  AudioManager::getInstance()->playLoopSe(kSeCountUp);
  mStep = 10;
}

void KaramukiScene::step10() {
  ++mCountUpFrames;
  // The running total lives in the label's text, which initLayer2 filled with the balance before
  // the reward. A rest of 20 takes three frames: 8, 8, then 4.
  const int shown = std::atoi(mCoinLabel->getString().c_str());
  if (mRemaining > kCountUpStep) {
    mRemaining -= kCountUpStep;
    mCoinLabel->setString(numberText("%d", shown + kCountUpStep));
    return;
  }
  mCoinLabel->setString(numberText("%d", shown + mRemaining));
  mRemaining = 0;
  AudioManager::getInstance()->stopLoopSe();
  // Forgets touches made during the reveal.
  mTouched = false;
  mStep = 12;
}

void KaramukiScene::step12() {
  const SaveDataMubbo* held = mEggCopy.getHoldings();
  // This copy is not yet in the holdings, so 1 is added: 9 held makes this the tenth and earns the
  // bills, as does 19 held.
  const int copies = (held ? held->getHoldrNum() : 0) + 1;
  if (copies % 10 == 0) {
    mBonusBills = mEggCopy.getRare() == kRare ? kBillsPerTenthRare : kBillsPerTenth;
    mCounter = 30;
    mStep = 13;
  } else {
    mCounter = 0;
    mStep = 15;
  }
}

void KaramukiScene::step13() {
  if (--mCounter >= 0) return;
  mCounter = 0;
  // With a working OK button the flow waits in 14 until it is pressed; otherwise it goes straight
  // to the reward.
  mStep = showBonus() ? 14 : 15;
}

// Pays out everything at once: coins, bills, the new copy and the removal of the egg. The pot
// events are checked after the copy is counted, and the save call comes last so that it covers all
// these changes.
void KaramukiScene::step15() {
  SaveData* save = SaveData::getInstance();
  save->addCoin(mPrice);
  if (mBonusBills > 0 && !mBonusCredited) {
    save->addMoney(mBonusBills);
    mBonusCredited = true;
  }
  if (SaveDataMubbo* held = mEggCopy.getHoldings()) held->addHoldrNum(1);
  save->delBoilEgg(mEgg);
  mEgg = nullptr;
  const PotEvents events = checkPotEvents();
  // In the tutorial mHasEvent stays false, so the way out is the boiling screen. Otherwise the pot
  // button is offered only when no event has already decided the destination.
  if (mInTutorial) {
    mPotMenu->setVisible(false);
    save->setTutorialBoil(ETutorialBoil_Karamuki, true);
  } else if (!events.complete && !events.firstHiddenPot && !events.newPot) {
    mHasEvent = false;
    mPotMenu->setVisible(true);
  } else {
    mHasEvent = true;
    if (events.newPot) {
      mNewPotEvent = true;
      save->setIsGetNewTheater(true);
    }
  }
  save->SaveDataDoIfFlag();
  mTouched = false;
  mStep = 16;
}

void KaramukiScene::step16() {
  // The extra 30 frames keep the screen from being left right after a quest dialog opens.
  mCounter = checkQuest() ? 30 : 0;
  mTouched = false;
  mStep = 17;
}

void KaramukiScene::step17() {
  if (--mCounter > 0) return;
  mCounter = 0;
  if (!mTouched) return;
  mCounter = 15;
  mStep = 18;
}

void KaramukiScene::step18() {
  if (--mCounter > 0) return;
  mCounter = 0;
  IFGUIReader::destroyInstance();
  // A new pot outranks the other events: its comic is step 21, any other event leads to the pot
  // screen in step 20, and no event to the boiling screen in step 19.
  mStep = !mHasEvent ? 19 : mNewPotEvent ? 21 : 20;
}

void KaramukiScene::step19() {
  goBoilScene();
  mStep = 22;
}

void KaramukiScene::step20() {
  goPotScene(mHiddenSet ? EPotType_Ura : EPotType_Omote);
  mStep = 22;
}

void KaramukiScene::step21() {
  goTheaterScene(getTheaterKind());
  mStep = 22;
}

KaramukiScene::PotEvents KaramukiScene::checkPotEvents() const {
  PotEvents events;
  events.complete = PotEvent::checkComp(mHiddenSet);
  events.firstHiddenPot = PotEvent::checkGetFirstUraPot();
  events.newPot = PotEvent::checkGetNewPot(PotEvent::boilingPot());
  return events;
}

void KaramukiScene::goBoilScene() {
  mExit = Exit::Boil;
  SceneChange::crossFade(BoilScene::createScene(0.5f, true), 0.5f);
}

void KaramukiScene::goPotScene(EPotType side) {
  mExit = Exit::Pot;
  mExitArg = side;
  SceneChange::replace(PotScene::createScene(side));
}

void KaramukiScene::goTheaterScene(int kind) {
  mExit = Exit::Theater;
  mExitArg = kind;
  SceneChange::crossFade(TheaterScene::createScene(static_cast<ETheater>(kind), ETheaterSeq_Title), 1.0f);
}

// The order of the tests matters: orientation 1 or 2 gives 24 frames even for rarity 2 or a soft
// bonus, because the tumble in step 7 adds its own wait of 60.
int KaramukiScene::getAnimSeqCounter() const {
  const int orientation = mEggCopy.getOrientation();
  if (orientation == 1 || orientation == 2) return 24;
  if (orientation == 3) return 60;
  if (mEggCopy.getRare() == 2) return 90;
  return mSoftBonus ? 72 : 60;
}

bool KaramukiScene::runRotateAction() {
  const int orientation = mEggCopy.getOrientation();
  if (orientation == 1) {
    runAnimRotate90();
    return true;
  }
  if (orientation == 2) {
    runAnimRotate180();
    return true;
  }
  return false;
}

int KaramukiScene::getTheaterKind() const {
  const int pot = SaveData::getInstance()->getBoilPot()->getPot();
  return pot >= 1 && pot <= 9 ? pot : 0;
}

int KaramukiScene::getTotalMubboNumByPot(EPotType side) const {
  if (side != EPotType_Omote && side != EPotType_Ura) return 0;
  SaveData* save = SaveData::getInstance();
  const int potIndex = save->getBoilPot()->getPot();
  if (potIndex < 0 || potIndex >= EItem_Pot_Max) return 0;
  const auto pot = static_cast<EItemPot>(potIndex);
  const auto& list = side == EPotType_Omote ? save->getMubbo() : save->getMubboUra();
  const int start = ParameterPotData::getStartMubboIndex(pot);
  const int count = ParameterPotData::getPotMubboMaxNum(pot);
  int total = 0;
  // Sums one pot's stretch of the character list: a start of 10 and a count of 8 cover entries 10
  // to 17. The bounds test skips entries a shorter list does not have.
  for (int i = start; i < start + count; ++i) {
    if (i >= 0 && i < static_cast<int>(list.size())) total += list[static_cast<size_t>(i)]->getHoldrNum();
  }
  return total;
}

// Called from step 16, when the copy just peeled is already part of the holdings.
bool KaramukiScene::checkMubboNum(int n) const {
  return getTotalMubboNumByPot(EPotType_Omote) + getTotalMubboNumByPot(EPotType_Ura) +
             getTotalMubboNumByPot(EPotType_Maruhi) >=
         n;
}
