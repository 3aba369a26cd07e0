// The peeling screen's reveal: the egg's bounce and tumble, the result display with the coin count-up,
// the bill bonus of every tenth copy, the peeling quests and the screenshot posts.
#include <cmath>

#include "engine/action/Animate.h"
#include "engine/action/Animation.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseElasticOut.h"
#include "engine/action/EaseIn.h"
#include "engine/action/EaseInOut.h"
#include "engine/action/EaseOut.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/JumpBy.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/director/Director.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/node/Label.h"
#include "engine/node/Layer.h"
#include "engine/node/LayerColor.h"
#include "engine/node/ParticleSystem.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/data/Quest.h"
#include "game/data/SaveData.h"
#include "game/data/SaveDataMubbo.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/pot/KaramukiScene.h"
#include "game/pot/PotPostText.h"
#include "game/pot/ShellSprite.h"
#include "game/ui/AudioManager.h"
#include "game/ui/DialogContent.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/IFActionManagerEx.h"
#include "game/ui/IFGUIReader.h"
#include "game/ui/LabelEx.h"
#include "game/ui/LayoutUtils.h"
#include "game/ui/QuestDialog.h"
#include "game/ui/SnsUtils.h"
#include "game/util/Random.h"
#include "game/util/Util.h"

using namespace engine;

namespace {
constexpr const char* kPlusImage = "amountdisp_wood_pluscoin_plus_00.png";
constexpr const char* kPlateFont = "shopnumber_r_00.fnt";
constexpr const char* kPriceFont = "shosai_number_00.fnt";
constexpr const char* kNumberFont = "shosai_number_02.fnt";
constexpr const char* kBonusFont = "HiraKakuProN-W6";
// The placeholders are filled in this order: character name, copies held including this one, and
// bills won. A reworded text has to keep their order and types.
constexpr const char* kBonusMessage = "%s %d個達成！\n札束x%d を獲得しました。";
constexpr int kRare = KaramukiEgg::kSpecialRarity;
// Height shared by the coin and bill plates, and below it the x at which either rests when shown.
// They take turns in the same place, so showBonus slides one out before the other comes in.
constexpr float kPlateY = 1017;
constexpr float kPlateShown = 11;
constexpr SeType kSeBounce = static_cast<SeType>(15);
constexpr SeType kSeBonus = static_cast<SeType>(39);
constexpr float kQuestOpen = 0.5f;
// Each pot has one quest in either run, found by adding the pot number: 12 to 21 for the first and
// 22 to 31 for the second. The runs touch, so an eleventh pot would collide with the second one.
constexpr int kFirstPotQuest = 12;
constexpr int kSecondPotQuest = 22;
constexpr int kPots = 10;
constexpr EQuest kBombQuest = EQuest_Bomb;

const Vec2 kSteamPlaces[] = {Vec2(494, 624), Vec2(442, 449), Vec2(125, 407)};

// The result background by set and rarity: the colour behind and the turning picture of the layout.
struct SunRow {
  Color3B colour;
  const char* name;
};
// The first index is the hidden set, the second whether the rarity is kRare. The names must match
// children of the result layout, because initLayer2 looks the picture up by name.
const SunRow kSuns[2][2] = {
    {{Color3B(235, 172, 115), "egg_sun_normal"}, {Color3B(255, 180, 0), "egg_sun_rare"}},
    {{Color3B(167, 112, 71), "egg_sun_badnormal"}, {Color3B(190, 137, 44), "egg_sun_badrare"}},
};

// Sparkles around the revealed character: top-left position and scale.
struct SparkleRow {
  float x, y, scale;
};
// These places serve only the first twinkle, after which each sparkle jumps to random spots. The
// scale stays in use, doubled, as the peak size of every twinkle.
const SparkleRow kSparkles[] = {{210.95f, 107, 0.5f},    {255.5f, 181.95f, 0.5f},  {21, 312.25f, 0.5f},
                                {21.5f, 191.25f, 0.35f}, {256.5f, 140.1f, 0.329f}, {46, 351.25f, 0.315f}};

// One keyframe row of a tumble: its moves one after the other, together with the row's turn.
struct TumbleMove {
  float duration, dx, dy;
};
// The moves of a row should add up to its duration so that shift and turn end together, as in the
// first row below: 0.055 + 0.11 + 0.11 = 0.275. The array holds three moves at most.
struct TumbleRow {
  float duration;
  float rotate;
  int moves;
  TumbleMove move[3];
};
// The turns add up to 90 degrees, overshooting to 96.3 and swinging back, in 1.21 seconds. The
// moves leave the egg 170.8 to the left and 123.4 higher.
const TumbleRow kTumble90[] = {
    {0.275f, 2.7f, 3, {{0.055f, 0, -26}, {0.11f, 6, 111.4f}, {0.11f, -12.8f, 94}}},
    {0.165f, 29.9f, 1, {{0.165f, -70, 43.6f}}},
    {0.165f, 24, 1, {{0.165f, -60, -64}}},
    {0.11f, 20.7f, 1, {{0.11f, -40, -50}}},
    {0.11f, 19, 1, {{0.11f, 8, 19}}},
    {0.11f, -10.7f, 1, {{0.11f, -2, -4.6f}}},
    {0.275f, 4.4f, 0, {}},
};
constexpr float kT = 0.055f;
// Eighteen equal keys, 0.99 seconds in all, turn the egg by 179.2 degrees. Since the sprite pivots
// near its foot, turning it over would leave the body hanging below that point; the moves make up
// for it with a net rise of 388.
const TumbleRow kTumble180[] = {
    {kT, 4.5f, 1, {{kT, 0, -20}}},   {kT, 5.3f, 1, {{kT, -20, 94}}},  {kT, 7.2f, 1, {{kT, -10, 76}}},
    {kT, 5.3f, 1, {{kT, -10, 76}}},  {kT, 24.4f, 1, {{kT, -70, 76}}}, {kT, 22.3f, 1, {{kT, -42, 90}}},
    {kT, 24.4f, 1, {{kT, -20, 90}}}, {kT, 25.5f, 1, {{kT, 0, 20}}},   {kT, 25.4f, 1, {{kT, 40, -10}}},
    {kT, 24.7f, 1, {{kT, 50, -40}}}, {kT, 3.7f, 1, {{kT, 28, -30}}},  {kT, 3.7f, 1, {{kT, 32, -22}}},
    {kT, 8.3f, 1, {{kT, 48, -22}}},  {kT, -3.2f, 1, {{kT, -16, 10}}}, {kT, -3.1f, 1, {{kT, -24, 0}}},
    {kT, -3.4f, 1, {{kT, -18, 0}}},  {kT, 0.4f, 1, {{kT, 8, 0}}},     {kT, 3.8f, 1, {{kT, 16, 0}}},
};

// Turns a table into one action, playing the rows in order. Taking the array by reference lets the
// compiler supply the row count, so rows can be added without touching a constant.
template <size_t N>
ActionInterval* tumble(const TumbleRow (&rows)[N]) {
  std::vector<FiniteTimeAction*> keys;
  for (const TumbleRow& row : rows) {
    std::vector<FiniteTimeAction*> moves;
    for (int m = 0; m < row.moves; ++m)
      moves.push_back(MoveBy::create(row.move[m].duration, Vec2(row.move[m].dx, row.move[m].dy)));
    FiniteTimeAction* turn = RotateBy::create(row.duration, row.rotate);
    // A row without moves, like the last of kTumble90, becomes a plain turn, which avoids building
    // a sequence out of nothing.
    keys.push_back(
        moves.empty() ? turn : static_cast<FiniteTimeAction*>(Spawn::create(Sequence::create(moves), turn)));
  }
  return Sequence::create(keys);
}

// A sprite popping in: to scale 0.8 and full opacity together, then to 1.0.
void popIn(Node* node) {
  // The caller has to set opacity 0 and a large scale beforehand, as initLayer2 does with 1.9 and
  // 1.5; the node then shrinks into view, dips below full size and settles.
  node->runAction(
      Sequence::create(EaseIn::create(Spawn::create(ScaleTo::create(0.2f, 0.8f), FadeIn::create(0.2f)), 1.5f),
                       ScaleTo::create(0.1f, 1.0f)));
}

// A number rising above a plate and sinking back, then gone; `done` runs when it is gone.
FiniteTimeAction* risesAndSinks(const std::function<void()>& done) {
  std::vector<FiniteTimeAction*> steps = {EaseOut::create(MoveBy::create(0.3f, Vec2(0, 23)), 1.5f),
                                          DelayTime::create(0.4f), MoveBy::create(0.3f, Vec2(0, -23))};
  // The callback is queued ahead of the removal, so it still runs as part of this node's action. A
  // null callback is left out. The whole movement takes one second and ends at its starting
  // height.
  if (done) steps.push_back(CallFunc::create(done));
  steps.push_back(RemoveSelf::create());
  return Sequence::create(steps);
}

}  // namespace

void KaramukiScene::runBounce() {
  // A lying character keeps the low bounce even with the soft bonus. That fits getAnimSeqCounter,
  // which allows orientations 1 and 2 only 24 frames before the tumble starts.
  if (mSoftBonus && mEggCopy.getOrientation() == 0)
    runAnimSoftBouncingEgg();
  else
    runAnimBouncingEgg();
}

// The pieces stay in mPieces after being thrown, so their references are given back by the
// destructor and not here.
void KaramukiScene::burstPieces() {
  for (ShellSprite* piece : mPieces) piece->runAnimBurst();
}

// Draws one of three looks for the bomb: 0 leaves the character clean, 1 adds the blast and one
// soot picture, 2 adds the blast, the other soot picture and the singed hair.
void KaramukiScene::runExplosion() {
  const std::uint32_t kind = Random::pick(3);
  if (kind == 0) return;
  ParticleSystem* blast = ParticleSystem::create("egg_explosion.plist");
  blast->setPosition(320, 550);
  // Order 1 lies between the inside sprite at 0 and the shell layer at 2, so the blast comes out
  // from behind the flying pieces.
  mEggGroupLayer->addChild(blast, 1);
  Sprite* soot = Sprite::create(kind == 1 ? "egg_explosion_susu_01.png" : "egg_explosion_susu_00.png");
  soot->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
  soot->setPosition(0, 0);
  // Soot and hair are children of the inside sprite, so they follow its bounce and tumble without
  // actions of their own.
  mInsideSprite->addChild(soot);
  if (kind != 2) return;
  Sprite* hair = Sprite::create("egg_explosion_hair_00.png");
  hair->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
  hair->setPosition(mInsideSprite->getContentSize().width / 2, 325);
  mInsideSprite->addChild(hair, 10);
}

// Used at the start of peeling and again when either bounce ends. Order 10 puts the steam in front
// of the egg at 8 and the result layer at 9.
void KaramukiScene::runAnimYuge() {
  for (const Vec2& place : kSteamPlaces) {
    ParticleSystem* steam = ParticleSystem::create("yuge.plist");
    steam->setPosition(place);
    addChild(steam, 10);
  }
}

// Squashes and stretches the egg three times in 0.2 seconds, then hops it 24 up and 24 down while
// the scale returns to 1. The two moves cancel out, so the egg stands where it did when the tumble
// takes over.
void KaramukiScene::runAnimBouncingEgg() {
  AudioManager::getInstance()->playSe(kSeBounce);
  mInsideSprite->runAction(Sequence::create(
      EaseInOut::create(ScaleTo::create(0.1f, 1.2f, 0.8f), 3),
      EaseInOut::create(ScaleTo::create(0.05f, 0.9f, 1.2f), 3),
      EaseInOut::create(ScaleTo::create(0.05f, 1.2f, 0.8f), 3),
      Spawn::create(Sequence::create(ScaleTo::create(0.1f, 0.9f, 1.2f),
                                     EaseInOut::create(ScaleTo::create(0.2f, 1, 1), 3)),
                    Sequence::create(EaseOut::create(MoveBy::create(0.15f, Vec2(0, 24)), 3),
                                     EaseIn::create(MoveBy::create(0.15f, Vec2(0, -24)), 3))),
      DelayTime::create(0.5f), CallFunc::create([this] { runAnimYuge(); })));
  // Timed to the hop: the egg leaves the ground at 0.2 seconds and peaks at 0.35, which is when
  // the shadow, after 0.15 of delay and 0.2 of shrinking, is at its smallest.
  mShadowLayer->runAction(Sequence::create(DelayTime::create(0.15f),
                                           EaseOut::create(ScaleTo::create(0.2f, 0.8f), 2),
                                           EaseIn::create(ScaleTo::create(0.1f, 1), 2)));
}

void KaramukiScene::runAnimSoftBouncingEgg() {
  // The first squash is shorter after a bomb. Egg and shadow both start with t0, so the two
  // sequences stay in step whichever value is used.
  const float t0 = mBombUsed ? 0.096f : 0.16f;
  auto bounceSound = [] { AudioManager::getInstance()->playSe(kSeBounce); };
  mInsideSprite->runAction(Sequence::create(
      ScaleTo::create(t0, 1.2f, 0.8f),
      Spawn::create(CallFunc::create(bounceSound), ScaleTo::create(0.12f, 0.95f, 1.05f),
                    JumpBy::create(0.48f, Vec2(0, 0), 600, 1)),
      ScaleTo::create(0.12f, 1.4f, 0.6f), CallFunc::create(bounceSound), DelayTime::create(0.032f),
      ScaleTo::create(0.12f, 1, 1), JumpBy::create(0.24f, Vec2(0, 0), 70, 1),
      CallFunc::create([this] { runAnimYuge(); })));
  // Mirrors the egg part by part: two scalings of 0.24 cover the 0.48 jump with the smallest
  // shadow at its peak, then come the landing squash, the 0.032 pause, the recovery, and two of
  // 0.12 for the small second jump. Changing a time in one sequence means changing it in the
  // other.
  mShadowLayer->runAction(Sequence::create(ScaleTo::create(t0, 1.4f, 1), ScaleTo::create(0.24f, 0.5f, 0.5f),
                                           ScaleTo::create(0.24f, 1, 1), ScaleTo::create(0.12f, 1.5f, 1),
                                           DelayTime::create(0.032f), ScaleTo::create(0.12f, 1, 1),
                                           ScaleTo::create(0.12f, 0.8f, 0.8f), ScaleTo::create(0.12f, 1, 1)));
}

// Shakes the whole screen, as the action runs on the scene layer itself. Each drop is followed by
// an equal rise, 32 down and 32 up, then 24, 16 and 8, so the layer ends exactly where it began
// after 0.45 seconds.
void KaramukiScene::runAnimShake() {
  std::vector<FiniteTimeAction*> steps = {DelayTime::create(0.05f)};
  for (float d : {32.0f, 24.0f, 16.0f, 8.0f}) {
    steps.push_back(MoveBy::create(0.05f, Vec2(0, -d)));
    steps.push_back(MoveBy::create(0.05f, Vec2(0, d)));
  }
  runAction(Sequence::create(steps));
}

namespace {
// The egg shakes before it tumbles.
ActionInterval* preTumbleShake() {
  // The four turns cancel out (-4.7 + 9.9 - 9.7 + 4.5 = 0), so the tumble tables can count on an
  // upright start. Shake and pause together take 0.715 seconds.
  return Sequence::create(
      EaseIn::create(Sequence::create(RotateBy::create(0.11f, -4.7f), RotateBy::create(0.11f, 9.9f),
                                      RotateBy::create(0.165f, -9.7f), RotateBy::create(0.165f, 4.5f)),
                     3),
      DelayTime::create(0.165f));
}
}  // namespace

// Shake and tumble last 1.925 seconds together, while the half-turn below takes 1.705. Both use
// relative actions and therefore must not be started twice.
void KaramukiScene::runAnimRotate90() {
  mInsideSprite->runAction(Sequence::create(preTumbleShake(), tumble(kTumble90)));
}

void KaramukiScene::runAnimRotate180() {
  mInsideSprite->runAction(Sequence::create(preTumbleShake(), tumble(kTumble180)));
}

void KaramukiScene::showPricePopup(Node* plate, Label* label, int amount, const std::function<void()>& done) {
  Label* number = Label::createWithBMFont(kPriceFont, numberText("%d", amount));
  number->setAnchorPoint(Vec2::ANCHOR_MIDDLE_RIGHT);
  number->setScale(0.6f);
  // The number shares the label's x and right-hand anchor, so its digits line up under the balance
  // at its right edge.
  number->setPosition(label->getPositionX(), label->getPositionY() - 50);
  plate->addChild(number, 10);
  Sprite* plus = Sprite::create(kPlusImage);
  plus->setAnchorPoint(Vec2::ANCHOR_MIDDLE_RIGHT);
  // The plus sign is placed from the number's bounding box, so scale, anchor and position of the
  // number must be set before this line. That way it keeps a gap of 5 however many digits there
  // are.
  plus->setPosition(number->getBoundingBox().getMinX() - 5, number->getPositionY());
  plate->addChild(plus, 10);
  number->runAction(risesAndSinks(nullptr));
  // Only the plus sign carries the callback; giving it to both sprites would run it twice.
  plus->runAction(risesAndSinks(done));
}

// Builds the result display. Step 8 calls it after fixing mPrice and well before the reward, so
// the balance and holdings read here are still the old ones, which the count-up and the test for a
// new character depend on.
void KaramukiScene::initLayer2() {
  SaveData* save = SaveData::getInstance();
  const int rare = mEggCopy.getRare();
  Layer* result = Layer::create();
  addChild(result, 9);

  ui::Widget* layout = IFGUIReader::getInstance()->widgetFromJsonFile(kResultLayout);
  const SunRow& sun = kSuns[mHiddenSet][rare == kRare];
  LayerColor* colour = LayerColor::create(Color4B(sun.colour.r, sun.colour.g, sun.colour.b, 255));
  colour->setOpacity(0);
  addChild(colour, 1);
  colour->runAction(FadeIn::create(0.25f));
  // Only this one picture is taken out of the layout and put on the screen. When the layout or the
  // named child is not found, the plain colour remains as background.
  if (Node* picture = layout ? layout->getChildByName(sun.name) : nullptr) {
    // Leaving the layout drops the parent's reference, so the picture is held across the move and
    // let go once the scene owns it as a child.
    picture->retain();
    picture->removeFromParentAndCleanup(false);
    picture->setVisible(true);
    picture->runAction(RepeatForever::create(RotateBy::create(10, 360)));
    addChild(picture, 2);
    picture->release();
  }

  mCoinPlate = Sprite::create("amountdisp_wood_coin_00.png");
  mCoinPlate->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
  mCoinPlate->setPosition(-386, kPlateY);
  result->addChild(mCoinPlate);
  mCoinLabel = Label::createWithBMFont(kPlateFont, numberText("%d", save->getCoin()));
  mCoinLabel->setAnchorPoint(Vec2::ANCHOR_MIDDLE_RIGHT);
  mCoinLabel->setScale(0.8f);
  mCoinLabel->setPosition(336, 39);
  mCoinLabel->setName("coin_label");
  mCoinPlate->addChild(mCoinLabel, 10);
  const int price = mPrice;
  // The price pops up only after the plate has arrived from the left. It is decoration: the
  // balance in the label is raised by step 10.
  mCoinPlate->runAction(Sequence::create(
      EaseElasticOut::create(MoveTo::create(0.5f, Vec2(kPlateShown, kPlateY)), 0.3f),
      CallFunc::create([this, price] { showPricePopup(mCoinPlate, mCoinLabel, price, nullptr); })));

  Layer* namePanel = Layer::create();
  namePanel->setContentSize(Size(640, 126));
  namePanel->setPosition(640, 171);
  result->addChild(namePanel);
  namePanel->runAction(EaseOut::create(MoveTo::create(0.2f, Vec2(0, 171)), 1.5f));
  // The two bands start almost together, at 70 and 54, and part to 117 and 7 while the name plate
  // between them opens from zero height. Both movements wait the same 0.3 seconds, so they must be
  // retimed together.
  const float bandFrom[] = {70, 54};
  const float bandTo[] = {117, 7};
  for (int i = 0; i < 2; ++i) {
    Sprite* band = Sprite::create("muki_name_bg_01.png");
    band->setPosition(319, bandFrom[i]);
    namePanel->addChild(band, 1);
    band->runAction(Sequence::create(DelayTime::create(0.3f),
                                     EaseOut::create(MoveTo::create(0.1f, Vec2(319, bandTo[i])), 1.5f)));
  }
  Sprite* plate = Sprite::create("muki_name_bg_00.png");
  plate->setPosition(320, 62);
  plate->setScaleY(0);
  namePanel->addChild(plate);
  plate->runAction(
      Sequence::create(DelayTime::create(0.3f), EaseOut::create(ScaleTo::create(0.1f, 1.0f), 1.2f)));
  const float middle = plate->getContentSize().height / 2;
  Sprite* name = Sprite::create(numberText("mubbo_name_%03d.png", mEggCopy.getMubbo()));
  name->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
  name->setPosition(119, middle);
  plate->addChild(name);
  // Characters are numbered from 0 internally and from 1 on screen: 0 is shown as 01 and 83 as 84.
  Label* number = Label::createWithBMFont(kNumberFont, numberText("%02d", mEggCopy.getMubbo() + 1));
  number->setAnchorPoint(Vec2::ANCHOR_MIDDLE_RIGHT);
  number->setPosition(113, middle);
  plate->addChild(number);

  const SaveDataMubbo* held = mEggCopy.getHoldings();
  // No copies held means this is the first, because step 15 has not counted it yet. The flag for
  // the matching collection is raised here and is covered by the save call in that step. An egg
  // without a holdings record gets no mark.
  if (held && held->getHoldrNum() == 0) {
    if (mHiddenSet)
      save->setIsGetNewUraMubbo(true);
    else
      save->setIsGetNewMubbo(true);
    Sprite* fresh = Sprite::create("muki_new_00.png");
    fresh->setPosition(507, 900);
    fresh->setScale(1.9f);
    fresh->setOpacity(0);
    result->addChild(fresh, 20);
    popIn(fresh);
  }
  if (mSoftBonus) {
    Sprite* bonus = Sprite::create("muki_bonus_00.png");
    bonus->setPosition(119, 870);
    bonus->setScale(1.5f);
    bonus->setOpacity(0);
    result->addChild(bonus);
    popIn(bonus);
  }

  // The button jumps straight to step 20 and so bypasses step 18, which is why it has to release
  // the layout reader itself. The menu stays hidden until step 15 finds that no event has decided
  // the way out.
  auto* potButton = MenuItemImage::create("muki_nabe_off_00.png", "muki_nabe_on_00.png", [this](Ref*) {
    IFGUIReader::destroyInstance();
    AudioManager::getInstance()->playSe(kSeDecide);
    mStep = 20;
  });
  potButton->setName("pot_button");
  mPotMenu = Menu::create(potButton);
  mPotMenu->setPosition(0, 0);
  addChild(mPotMenu, 4);
  mPotMenu->setPosition(563, 334);
  mPotMenu->setVisible(false);

  if (rare == kRare) {
    Sprite* shine = Sprite::create("muki_effect_01.png");
    shine->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    shine->setPosition(0, 0);
    mInsideSprite->addChild(shine);
    Animation* frames = Animation::create();
    for (const char* frame : {"muki_effect_01.png", "muki_effect_02.png", "muki_effect_03.png"})
      frames->addSpriteFrameWithFile(frame);
    frames->setDelayPerUnit(0.1f);
    // One round takes 1.41 seconds: 0.01 to appear, three frames of 0.1, 0.1 to fade and a second
    // of rest.
    shine->runAction(RepeatForever::create(Sequence::create(FadeIn::create(0.01f), Animate::create(frames),
                                                            FadeOut::create(0.1f), DelayTime::create(1.0f))));
  }

  mSparkleLayer = Layer::create();
  addChild(mSparkleLayer, 11);
  for (size_t i = 0; i < sizeof kSparkles / sizeof kSparkles[0]; ++i) {
    const SparkleRow& row = kSparkles[i];
    Sprite* sparkle = Sprite::create(mHiddenSet ? "salt_effect_05.png" : "muki_effect_00.png");
    if (mHiddenSet) sparkle->setOpacity(153);
    LayoutUtils::setTopLeftPosition(sparkle, row.x, row.y, row.scale);
    sparkle->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    sparkle->setScale(0);
    mSparkleLayer->addChild(sparkle);
    sparkle->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(i % 2 == 1 ? 0.1f : 0.0f), ScaleTo::create(0.2f, row.scale * 2),
        ScaleTo::create(0.2f, 0), CallFunc::create([sparkle] {
          // Picks a random spot on a ring around the character while the sparkle is at scale 0, so
          // the jump is not seen. An angle of 0 with e = 1 gives (576, 600); a quarter turn with e
          // = 0.7 gives (320, 810). The captured pointer holds because the action runs on that
          // very sprite.
          const float a = static_cast<float>(M_PI) * (Random::uniform() * 2.0f - 1.0f);
          const float e = 0.7f + Random::uniform() * 0.3f;
          sparkle->setPosition((160 + std::cos(a) * e * 128) * 2, (200 + std::sin(a) * e * 150) * 2 + 200);
        }))));
  }
}

// Opens the window and starts the exchange of the coin plate for the bill plate. It only displays
// the bonus; the bills are added to the save data in step 15.
bool KaramukiScene::showBonus() {
  const Size window = Director::getInstance()->getWinSize();
  SaveData* save = SaveData::getInstance();
  Layer* layer = Layer::create();
  mBonusLayer = layer;
  addChild(layer, 12);
  layer->addChild(LayerColor::create(Color4B(0, 0, 0, 128), window.width, window.height), -1);
  ui::Widget* layout = IFGUIReader::getInstance()->widgetFromJsonFile(kBonusLayout);
  bool closable = false;
  if (layout) {
    layer->addChild(layout);
    // This label serves as a place marker: it is hidden, and the message is positioned from its
    // coordinates. The count in the message adds 1 for the copy that is not yet credited.
    if (Node* anchor = layout->getChildByName("Label_6")) {
      anchor->setVisible(false);
      const SaveDataMubbo* held = mEggCopy.getHoldings();
      const std::string text = swutil::Util::getInstance()->sprintfString(
          kBonusMessage, mEggCopy.getName(), (held ? held->getHoldrNum() : 0) + 1, mBonusBills);
      LabelEx* message = LabelEx::createWithSystemFont(text, kBonusFont, 30, 45, LabelEx::kCenter);
      message->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
      message->setPosition(anchor->getPositionX() - message->getContentSize().width / 2,
                           anchor->getPositionY());
      layout->addChild(message);
    }
    IFActionManagerEx* timelines = IFActionManagerEx::getInstance();
    for (const char* name : {"get_effect", "billget_bill", "billget_text"})
      timelines->playActionByName(kBonusTimelines, name);
    if (auto* ok = dynamic_cast<ui::Widget*>(layout->getChildByName("ok_button"))) {
      closable = true;
      ok->addTouchEventListener([this](Ref*, ui::Widget::TouchEventType type) {
        // Step 13 sets 14 only after this function has returned, and the first press moves on to
        // 15. The test therefore makes a second press do nothing, so the reward cannot be run
        // again from here.
        if (type != ui::Widget::TouchEventType::ENDED || mStep != 14) return;
        AudioManager::getInstance()->playSe(kSeDecide);
        mStep = 15;
        mBonusLayer->setVisible(false);
      });
    }
  }

  Sprite* billPlate = Sprite::create("amountdisp_wood_bill_00.png");
  billPlate->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
  billPlate->setPosition(-320, kPlateY);
  // Added to the scene and not to the bonus layer, so the plate stays visible when the OK button
  // hides that layer.
  addChild(billPlate, 13);
  mBillLabel = Label::createWithBMFont(kPlateFont, numberText("%d", save->getMoney()));
  mBillLabel->setAnchorPoint(Vec2::ANCHOR_MIDDLE_RIGHT);
  mBillLabel->setScale(0.8f);
  mBillLabel->setPosition(265, 39);
  mBillLabel->setName("bill_label");
  billPlate->addChild(mBillLabel, 10);

  // The bills are credited with the reward; the popup only shows them arriving.
  const int bills = mBonusBills;
  auto showBills = [this, bills] {
    SaveData* data = SaveData::getInstance();
    // The player may press OK before or after the popup ends. With 12 bills and 5 won, the saved
    // amount is still 12 before the reward, so 5 is added up to the maximum; afterwards it already
    // reads 17 and must not be raised again.
    const int shown =
        mBonusCredited ? data->getMoney() : std::min(data->getMoney() + bills, SaveData::kMoneyMax);
    mBillLabel->setString(numberText("%d", shown));
  };
  auto popup = [this, billPlate, bills, showBills] {
    showPricePopup(billPlate, mBillLabel, bills, showBills);
  };
  auto billIn = [billPlate, popup] {
    billPlate->runAction(
        Sequence::create(EaseElasticOut::create(MoveTo::create(0.5f, Vec2(kPlateShown, kPlateY)), 0.3f),
                         CallFunc::create(popup)));
  };
  // Each stage starts the next through a callback: the coin plate nudges right and leaves in 0.4
  // seconds, the bill plate arrives in 0.5, the popup takes 1.0, and then the label changes, 1.9
  // seconds after the start.
  mCoinPlate->runAction(Sequence::create(MoveTo::create(0.1f, Vec2(40, kPlateY)),
                                         EaseIn::create(MoveTo::create(0.3f, Vec2(-386, kPlateY)), 2),
                                         CallFunc::create(billIn)));
  AudioManager::getInstance()->playSe(kSeBonus);
  // Without its OK button the window could never close: the bills still show on their plate.
  if (!closable) layer->setVisible(false);
  return closable;
}

// Marks at most one quest per egg and tells step 16 whether to wait. It relies on step 15 having
// counted the new copy.
bool KaramukiScene::checkQuest() {
  const int pot = SaveData::getInstance()->getBoilPot()->getPot();
  int quest = -1;
  bool result = false;
  if (pot >= 0 && pot < kPots) {
    // The pot's second quest is considered only when the first has no clear dialog to show. For
    // pot 3 that means quest 15 at 50 copies, then quest 25 at 100. A quest whose count is not
    // reached leaves result false.
    if (Quest::isShowClearDialog(static_cast<EQuest>(kFirstPotQuest + pot))) {
      quest = kFirstPotQuest + pot;
      result = checkMubboNum(50);
    } else if (Quest::isShowClearDialog(static_cast<EQuest>(kSecondPotQuest + pot))) {
      quest = kSecondPotQuest + pot;
      result = checkMubboNum(100);
    }
  }
  // Tested last, so it replaces a pot quest found above, and that one is not marked this time.
  // Using the bomb is the whole condition, so no count is needed.
  if (mBombUsed && Quest::isShowClearDialog(kBombQuest)) {
    quest = kBombQuest;
    result = true;
  }
  if (!result) return false;
  Quest::setIsAchieveQuest(static_cast<EQuest>(quest), true);
  if (QuestDialog* dialog = QuestDialog::create(static_cast<EQuest>(quest), true, true, true))
    dialog->show(kQuestOpen);
  // Also true when the dialog could not be created, since the quest has been marked either way.
  return true;
}

void KaramukiScene::onClickTwitter(Ref*) {
  if (!mShareEnabled) return;
  // Locks both share buttons until the matching callback reports back, whether with success or
  // failure; the two handlers share this one flag.
  mShareEnabled = false;
  SnsUtils::clearScreenShot();
  SnsUtils::postTwitterScreenShot(this, PotPostText::screenshot());
}

void KaramukiScene::onClickLine(Ref*) {
  if (!mShareEnabled) return;
  mShareEnabled = false;
  SnsUtils::clearScreenShot();
  SnsUtils::postLineScreenShot(this);
}

void KaramukiScene::onTweetFinised(bool success) {
  mShareEnabled = true;
  if (!success) return;
  // Wrapped in an action so that the dialog is opened when the scene runs its actions and not from
  // inside the callback.
  runAction(CallFunc::create([] {
    if (GenericDialog* dialog = GenericDialog::create(DialogContent::kPosted)) dialog->show();
  }));
  GoogleAnalytics::trackButtonEvent("[カラむき]Twitter投稿");
}

// Success is only recorded here, without a dialog, but the buttons are unlocked in either case.
void KaramukiScene::onLineFinised(bool success) {
  mShareEnabled = true;
  if (success) GoogleAnalytics::trackButtonEvent("[カラむき]Line投稿");
}
