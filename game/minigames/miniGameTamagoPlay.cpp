/*
 * Finds the play layout's widgets by name and changes their visibility, position and animation as
 * the game asks. setLayout() comes first, since it builds the digit tables and records the chance
 * widgets' home positions, which setStart() uses to undo endAnimation(). The score has two values:
 * setScore() moves the target, and update() walks the shown one towards it.
 */
#include "game/minigames/miniGameTamagoPlay.h"

#include "engine/action/CallFunc.h"
#include "engine/action/EaseBackOut.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/ui/Widget.h"
#include "game/minigames/miniGameTamagoZOrders.h"
#include "game/util/Util.h"

using namespace engine;

namespace {

constexpr const char* kPose = "pose";
constexpr const char* kContinue = "game_play_tudukeru";
constexpr const char* kQuit = "game_play_yameru";
constexpr const char* kChanceNum = "game_play_chance_num_%d";
constexpr const char* kChanceXOn = "game_play_chance_x_on";
constexpr const char* kChanceXOff = "game_play_chance_x_off";
// The chance button itself has to stay last, because setStart() stops the actions of the last
// entry.
constexpr const char* kChanceNames[miniGameTamagoPlay::kChanceWidgets] = {"game_play_chance_num_0",
                                                                          "game_play_chance_num_1",
                                                                          "game_play_chance_num_2",
                                                                          "game_play_chance_num_3",
                                                                          kChanceXOn,
                                                                          kChanceXOff,
                                                                          "game_play_chance"};
constexpr const char* kOboete[] = {"game_play_start_num_3", "game_play_start_num_2", "game_play_start_num_1",
                                   "game_play_oboete"};
constexpr const char* kStart = "game_play_start";
constexpr const char* kFinish = "game_play_finish";
// The row is the argument of setVisibleMiss(), and each row pairs a mark with its effect.
constexpr const char* kMiss[][2] = {{"game_play_miss_on", "game_play_miss_on_effect"},
                                    {"game_play_miss_on_0", "game_play_miss_on_0_effect"},
                                    {"game_play_miss_on_1", "game_play_miss_on_1_effect"}};
constexpr float kFade = 0.16f;
constexpr float kPosePop = 0.25f;
constexpr float kEndMove = 1.0f;
constexpr float kSlide = 640;

// Z-orders inside the play layout.
const EminiGameTamagoZOrder kZOrders[] = {
    {"game_play_menubg", 1},
    {"game_play_stop", 2},
    {"game_play_miss_on", 3},
    {"game_play_miss_on_0", 3},
    {"game_play_miss_on_1", 3},
    {"game_play_miss_on_effect", 4},
    {"game_play_miss_on_0_effect", 4},
    {"game_play_miss_on_1_effect", 4},
    {"game_play_chance", 6},
    {"game_play_chance_x_on", 7},
    {"game_play_chance_x_off", 7},
    {"game_play_chance_num_3", 7},
    {"game_play_chance_num_2", 7},
    {"game_play_chance_num_1", 7},
    {"game_play_chance_num_0", 7},
    {"game_stage", 8},
    {"game_play_finish", 12},
    {"game_play_start", 12},
    {"game_play_start_num_3", 12},
    {"game_play_start_num_2", 12},
    {"game_play_start_num_1", 12},
    {"game_play_oboete", 12},
    {"pose", 13},
};
// The score and stage digits are named by patterns, so setLayout() gives them these values in a
// loop instead of through the table above.
constexpr int kScoreZ = 5;
constexpr int kStageZ = 8;

}  // namespace

void miniGameTamagoPlay::setLayout(ui::Widget* layout) {
  mLayout = layout;
  miniGameTamagoZOrders::apply(layout, kZOrders);
  // The order of the patterns decides the place, not the number in the name: the last two both
  // carry 10000 but serve as the fifth and sixth digit.
  mScore = miniGameTamagoDigits(layout, {"play_ten_1_%d", "play_ten_10_%d", "play_ten_100_%d",
                                         "play_ten_1000_%d", "play_ten_10000_%d", "play_ten_10000_%d_0"});
  // These groups are read by showFromLeft(), so stage 7 lights a digit in the first pattern's
  // group and hides the other two.
  mStage =
      miniGameTamagoDigits(layout, {"game_stagenum_100_%d", "game_stagenum_10_%d", "game_stagenum_%d_0"});
  for (Node* digit : mScore.widgets()) digit->setLocalZOrder(kScoreZ);
  for (Node* digit : mStage.widgets()) digit->setLocalZOrder(kStageZ);
  for (int i = 0; i < kChanceWidgets; ++i) {
    mChance[i] = child(kChanceNames[i]);
    // Home positions are taken once, so the widgets have to stand in place when the layout is
    // handed over.
    if (mChance[i]) mChancePositions[i] = mChance[i]->getPosition();
  }
}

Node* miniGameTamagoPlay::child(const char* name) const {
  return mLayout ? mLayout->getChildByName(name) : nullptr;
}

void miniGameTamagoPlay::show(const char* name, bool visible) const {
  if (Node* node = child(name)) node->setVisible(visible);
}

// Showing also turns on those banners, miss marks and pause window that are direct children, so
// setStart() has to come afterwards to hide them.
void miniGameTamagoPlay::setVisible(bool visible) {
  if (!mLayout) return;
  mLayout->setVisible(visible);
  for (Node* node : mLayout->getChildren()) node->setVisible(visible);
}

void miniGameTamagoPlay::setStart() {
  if (!mLayout) return;
  for (const char* name : {kPose, kFinish, kStart}) show(name, false);
  setVisibleOboete(false);
  for (const auto& pair : kMiss) {
    for (const char* name : pair) show(name, false);
  }
  mLayout->setPosition(Vec2::ZERO);
  for (int i = 0; i < kChanceWidgets; ++i) {
    if (mChance[i]) mChance[i]->setPosition(mChancePositions[i]);
  }
  // A repeating pulse left on the chance button would keep moving it away from the position just
  // restored.
  if (mChance[kChanceWidgets - 1]) mChance[kChanceWidgets - 1]->stopAllActions();
  // Both values are cleared, since a leftover target would make update() count up to the last
  // game's score.
  mScoreTarget = 0;
  mScoreShown = 0;
  setDisplayScore(0);
}

void miniGameTamagoPlay::update() {
  if (mScoreShown == mScoreTarget) return;
  // The last step is cut short to land on the target: 20 is reached as 8, 16, 20. A target below
  // the shown score is taken at once.
  mScoreShown = mScoreShown + kScoreStep < mScoreTarget ? mScoreShown + kScoreStep : mScoreTarget;
  setDisplayScore(mScoreShown);
}

void miniGameTamagoPlay::setDisplayScore(int score) {
  mScore.show(score, true);
}

void miniGameTamagoPlay::setDisplayStage(int stage) {
  show("game_stage", true);
  mStage.showFromLeft(stage);
}

// A count outside 0 to 3 lights no number, and a negative one hides both x widgets.
void miniGameTamagoPlay::setOtasukeCnt(int chances) {
  swutil::Util* util = swutil::Util::getInstance();
  for (int n = 0; n <= 3; ++n) show(util->sprintfString(kChanceNum, n).c_str(), n == chances);
  show(kChanceXOn, chances > 0);
  show(kChanceXOff, chances == 0);
}

void miniGameTamagoPlay::setVisibleOboete(bool visible) {
  for (const char* name : kOboete) show(name, visible);
}

void miniGameTamagoPlay::setVisibleStart(bool visible) {
  show(kStart, visible);
}

void miniGameTamagoPlay::setVisibleFinish(bool visible) {
  show(kFinish, visible);
}

// Marks add up over a game and stay on until setStart() or setVisible(false) hides them.
void miniGameTamagoPlay::setVisibleMiss(int k) {
  if (k < 0 || k > 2) return;
  for (const char* name : kMiss[k]) show(name, true);
}

void miniGameTamagoPlay::setVisiblePose(bool visible) {
  Node* pose = child(kPose);
  if (!pose) return;
  pose->setVisible(visible);
  if (!visible) return;
  for (const char* name : {kContinue, kQuit}) {
    Node* button = pose->getChildByName(name);
    if (!button) continue;
    // Starting from 0 lets the pop play on each opening, whatever scale the last closing left.
    button->setScale(0);
    button->runAction(EaseBackOut::create(ScaleTo::create(kPosePop, 1)));
  }
}

bool miniGameTamagoPlay::getVisiblePose() const {
  Node* pose = child(kPose);
  return pose && pose->isVisible();
}

void miniGameTamagoPlay::endAnimation(FiniteTimeAction* done) {
  if (!mLayout) return;
  const float height = mLayout->getContentSize().height;
  const Vec2 at = mLayout->getPosition();
  // Each target gets its own clone, because one action object can't run on several nodes at once.
  mLayout->runAction(Sequence::create(MoveTo::create(kEndMove, Vec2(at.x, at.y + height)), done->clone()));
  for (Node* widget : mChance) {
    if (!widget) continue;
    const Vec2 from = widget->getPosition();
    // The chance widgets are carried up with the layout, so moving them down by the same height
    // over the same time cancels the rise and leaves only the slide to the right.
    widget->runAction(
        Sequence::create(MoveTo::create(kEndMove, Vec2(from.x + kSlide, from.y - height)), done->clone()));
  }
}

void miniGameTamagoPlay::setChildFadeIn() {
  if (!mLayout) return;
  for (Node* node : mLayout->getChildren()) {
    node->setOpacity(0);
    // The target is 255 for each child, so one that was partly transparent before ends fully
    // opaque.
    node->runAction(
        Sequence::create(FadeTo::create(kFade, 255), CallFunc::create([node] { node->setOpacity(255); })));
  }
}
