/*
 * Runs the catching game from a queue that is shuffled once. init() fills mQueue first, because
 * buildPanel() prints its size, then sets up the layout, the panel and the touch catcher. After
 * that update() throws queued eggs into mEggs and moves them, while touches go to onCatch(), which
 * only marks eggs as caught. moveEggs() alone takes eggs out, and it must drop the node and its
 * entry in mEggs together, since the list holds plain pointers.
 */
#include "game/minigames/miniGameYokeijoScene.h"

#include <algorithm>
#include <cstdint>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Create.h"
#include "engine/editor/Armature.h"
#include "engine/editor/ArmatureAnimation.h"
#include "engine/editor/TimelineAction.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/node/Label.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/app/SceneChange.h"
#include "game/data/SaveData.h"
#include "game/minigames/MiniGameFarmReturn.h"
#include "game/minigames/miniGameYokeijoEgg.h"
#include "game/ui/AudioManager.h"
#include "game/ui/CloseMenu.h"
#include "game/ui/IFActionManagerEx.h"
#include "game/ui/IFArmatureDataManager.h"
#include "game/ui/IFGUIReader.h"
#include "game/ui/LayoutUtils.h"
#include "game/util/Random.h"
#include "game/util/Util.h"

using namespace engine;

namespace {
constexpr const char* kArmatureFiles[][3] = {
    {"Scene/miniGameYokeijo/brindo2_egggame/brindo2_egggame0.png",
     "Scene/miniGameYokeijo/brindo2_egggame/brindo2_egggame0.plist",
     "Scene/miniGameYokeijo/brindo2_egggame/brindo2_egggame.ExportJson"},
    {"Scene/miniGameYokeijo/brindo2_egggame2/brindo2_egggame20.png",
     "Scene/miniGameYokeijo/brindo2_egggame2/brindo2_egggame20.plist",
     "Scene/miniGameYokeijo/brindo2_egggame2/brindo2_egggame2.ExportJson"}};
constexpr const char* kThrowArmature = "brindo2_egggame";
constexpr const char* kRatingArmature = "brindo2_egggame2";
constexpr const char* kThrowMovement = "throw";
constexpr const char* kMissMovement = "miss";
constexpr const char* kExcellentMovement = "excellent";
constexpr const char* kGreatMovement = "great";
constexpr const char* kGoodMovement = "good";
constexpr const char* kLineWait = "line_wait";
constexpr const char* kLineAct = "line_act";
constexpr const char* kFont = "Arial";
constexpr float kFontSize = 40;
constexpr BgmType kMusic = static_cast<BgmType>(2);
constexpr SeType kSeMiss = static_cast<SeType>(29);
constexpr float kMissSoundDelay = 0.5f;
// Eggs and effects are drawn above the layout and the menu, and the touch catcher lies above them
// all.
constexpr int kLayoutZ = 999;
constexpr int kMenuZ = 1000;
constexpr int kEggZ = 1999;
constexpr int kCatcherZ = 2000;
// Kept free on both sides when a throw position is drawn; drift may still carry an egg into it.
constexpr float kThrowMargin = 80;
constexpr int kSpin = 4;
constexpr std::uint8_t kShown = 255;

std::string number(int n) {
  return swutil::Util::getInstance()->sprintfString("%d", n);
}

MenuItemLabel* labelItem(const std::string& text, float x, float y, const MenuItemLabel::Callback& callback) {
  auto* item = MenuItemLabel::create(Label::createWithSystemFont(text, kFont, kFontSize), callback);
  LayoutUtils::setTopLeftPosition(item, x, y);
  return item;
}
}  // namespace

// One tuning value of the panel: its label and its two buttons.
struct miniGameYokeijoScene::Tuning {
  // The scene member this row edits; a member pointer lets one handler serve all four values.
  int miniGameYokeijoScene::*value;
  const char* name;
  Vec2 valueAt;
  const char* upText;
  Vec2 upAt;
  const char* downText;
  Vec2 downAt;
  // Lowest value the down button reaches; the up button has no limit.
  int minimum;
};

Scene* miniGameYokeijoScene::createScene() {
  return SceneChange::sceneWith(create());
}

miniGameYokeijoScene* miniGameYokeijoScene::create() {
  return createInit(new miniGameYokeijoScene());
}

bool miniGameYokeijoScene::init() {
  if (!BaseLayer::init(true)) return false;
  buildQueue();
  // Must come before the first effect, because addEffect() creates its armatures by name and shows
  // nothing when that fails.
  for (const auto& files : kArmatureFiles)
    IFArmatureDataManager::getInstance()->addArmatureFileInfo(files[0], files[1], files[2]);
  AudioManager::getInstance()->playBgm(kMusic);

  ui::Widget* layout = IFGUIReader::getInstance()->widgetFromJsonFile(kLayout);
  if (!layout) return false;
  addChild(layout, kLayoutZ);
  IFActionManagerEx* timelines = IFActionManagerEx::getInstance();
  mLineWait.hold(timelines->playActionByName(kLayoutFile, kLineWait));
  // Stops the tap line at its end, ready for the next tap. The lambda reads mLineAct when it runs,
  // since the timeline is not held yet at this point.
  auto actEnded = CallFunc::create([this] {
    if (mLineAct.get()) mLineAct.get()->pause();
  });
  mLineAct.hold(timelines->playActionByName(kLayoutFile, kLineAct, actEnded));
  // Started only to get hold of it; it stands still until onCatch() calls play().
  if (mLineAct.get()) mLineAct.get()->pause();

  buildPanel();

  Sprite* catcher = Sprite::create();
  catcher->setContentSize(getContentSize());
  catcher->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
  // Sized, a sprite without a picture is drawn as a solid rectangle; the catcher only takes touches.
  catcher->setOpacity(0);
  addChild(catcher, kCatcherZ);
  auto* listener = EventListenerTouchOneByOne::create();
  // The catcher covers the whole layer and onCatch() accepts each touch, so swallowing would keep
  // touches from the menu below it.
  listener->setSwallowTouches(false);
  listener->onTouchBegan = [this](Touch* touch, Event*) { return onCatch(touch->getLocation()); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, catcher);

  addChild(CloseMenu::create([this](Ref* sender) { onClickClose(sender); }), kMenuZ);
  // update() writes to a label made by buildPanel(), so it is scheduled once everything stands.
  scheduleUpdate();
  return true;
}

// Collects the kinds from all floors, then moves them to mQueue one by one from random places, so
// each egg is thrown at most once. With no eggs the queue stays empty and update() throws nothing.
void miniGameYokeijoScene::buildQueue() {
  std::vector<EItemTamago> lying;
  for (const auto& floor : SaveData::getInstance()->getYokeijo()) {
    for (const auto& egg : floor->getNiwatoriEgg()) {
      // A record without a known kind has no picture to throw.
      const int kind = egg->getTamago();
      if (kind >= EItem_Tamago_00 && kind < EItem_Tamago_Max) lying.push_back(static_cast<EItemTamago>(kind));
    }
  }
  while (!lying.empty()) {
    // The loop condition keeps the divisor above zero. With three eggs left, a draw of 7 takes
    // index 7 % 3 = 1.
    const auto at = lying.begin() + Random::arc4random() % lying.size();
    mQueue.push_back(*at);
    lying.erase(at);
  }
}

void miniGameYokeijoScene::buildPanel() {
  Menu* menu = Menu::create();
  LayoutUtils::setTopLeftPosition(menu, 0, 0);
  addChild(menu, kMenuZ);
  menu->addChild(labelItem("残りタマゴ数", 0, 80, nullptr));
  mLeftLabel = labelItem(number(static_cast<int>(mQueue.size())), 260, 80, nullptr);
  mLeftLabel->setName(kEggsLeft);
  menu->addChild(mLeftLabel);
  menu->addChild(labelItem("取得タマゴ数", 0, 140, nullptr));
  mCaughtLabel = labelItem(number(mCaught), 260, 140, nullptr);
  mCaughtLabel->setName(kEggsCaught);
  menu->addChild(mCaughtLabel);

  // Static because the button callbacks hold a reference to their row long after this method has
  // returned.
  static const Tuning kTunings[] = {
      {&miniGameYokeijoScene::mSpawnChance, "spawn_chance", Vec2(280, 200), "発生確率アップ", Vec2(0, 260),
       "発生確率ダウン", Vec2(0, 200), 1},
      {&miniGameYokeijoScene::mSpawnInterval, "spawn_interval", Vec2(280, 320), "発生時間アップ",
       Vec2(0, 380), "発生時間ダウン", Vec2(0, 320), 1},
      {&miniGameYokeijoScene::mFallSpeed, "fall_speed", Vec2(260, 440), "移動量アップ", Vec2(0, 440),
       "移動量ダウン", Vec2(0, 500), kMinFallSpeed},
      {&miniGameYokeijoScene::mDriftWidth, "drift_width", Vec2(400, 560), "左右の幅アップ", Vec2(0, 560),
       "左右の幅ダウン", Vec2(0, 620), 0},
  };
  for (const Tuning& row : kTunings) {
    MenuItemLabel* value = labelItem(number(this->*row.value), row.valueAt.x, row.valueAt.y, nullptr);
    value->setName(row.name);
    // Both buttons get a copy of this handler and differ only in delta. A fall speed of 1 lowered
    // by 1 gives max(1, 0) = 1, so a thrown egg always moves down.
    auto change = [this, &row, value](int delta) {
      this->*row.value = std::max(row.minimum, this->*row.value + delta);
      value->setString(number(this->*row.value));
    };
    MenuItemLabel* up = labelItem(row.upText, row.upAt.x, row.upAt.y, [change](Ref*) { change(1); });
    up->setName(std::string(row.name) + "_up");
    MenuItemLabel* down = labelItem(row.downText, row.downAt.x, row.downAt.y, [change](Ref*) { change(-1); });
    down->setName(std::string(row.name) + "_down");
    for (MenuItemLabel* item : {value, up, down}) {
      // Opacity 0 is the state toggleTuning() reads as hidden.
      item->setOpacity(0);
      menu->addChild(item);
      mTuningItems.push_back(item);
    }
  }
  MenuItemLabel* debug = labelItem("デバックモード", 0, 0, [this](Ref*) { toggleTuning(); });
  debug->setName(kDebugSwitch);
  menu->addChild(debug);
}

// Each item flips by its own opacity; they all start at 0 and flip together, so they stay in step.
void miniGameYokeijoScene::toggleTuning() {
  for (MenuItemLabel* item : mTuningItems) item->setOpacity(item->getOpacity() == 0 ? kShown : 0);
}

void miniGameYokeijoScene::onClickClose(Ref*) {
  MiniGameFarmReturn::leave();
}

// Counts frames, not seconds, so the time step is ignored. With an interval of 30 the draw comes
// on every 31st frame, and a draw that throws nothing still restarts the count.
void miniGameYokeijoScene::update(float) {
  if (mNext < static_cast<int>(mQueue.size()) && ++mFrame > mSpawnInterval) {
    mFrame = 0;
    // The draw is 0 to 99, so a chance of 75 accepts 0 to 74; from 100 up each draw throws.
    if (static_cast<int>(Random::arc4random() % 100) < mSpawnChance) throwNext();
  }
  // Also runs once the queue is used up, so the last eggs finish their fall.
  moveEggs();
}

// Needs mNext below the queue's size, which update() checks. The index advances before the label
// is written, so the first throw out of 10 shows 9.
void miniGameYokeijoScene::throwNext() {
  const EItemTamago kind = mQueue[mNext++];
  mLeftLabel->setString(number(static_cast<int>(mQueue.size()) - mNext));
  miniGameYokeijoEgg* egg = miniGameYokeijoEgg::create(kind);
  if (!egg) return;
  const Size screen = getContentSize();
  const Size size = egg->getEggSize();
  // Room for the egg's left edge between the margins, at least 1 so the modulo never divides by
  // zero. A screen of 640 and an egg of 100 leave 380: x runs from 80 to 459 and the egg's middle
  // from 130 to 509.
  const int range = std::max(1, static_cast<int>(screen.width - size.width - 2 * kThrowMargin));
  const float x = static_cast<float>(Random::arc4random() % range) + kThrowMargin;
  // Half the width turns the left edge into the middle. One egg height above the top, the whole
  // egg starts out of view.
  egg->setPosition(Vec2(x + size.width / 2, screen.height + size.height));
  // Copied at the throw, so a change on the panel affects only later eggs.
  egg->setFallSpeed(mFallSpeed);
  int drift = 0;
  // Zero width must skip the modulo. A width of 3 draws 0 to 2 and then a sign, giving -2 to 2.
  if (mDriftWidth > 0) {
    drift = static_cast<int>(Random::arc4random() % mDriftWidth);
    if (Random::arc4random() & 1) drift = -drift;
  }
  egg->setDrift(drift);
  egg->setSpin(Random::arc4random() & 1 ? -kSpin : kSpin);
  addChild(egg, kEggZ);
  mEggs.push_back(egg);
  addEffect(kThrowArmature, kThrowMovement, egg->getPosition());
}

// Advances each egg by one frame, then handles misses and removals. The iterator steps forward
// only when nothing was erased, because erase() already returns the next egg.
void miniGameYokeijoScene::moveEggs() {
  const float width = getContentSize().width;
  for (auto it = mEggs.begin(); it != mEggs.end();) {
    miniGameYokeijoEgg* egg = *it;
    const float half = egg->getEggSize().width / 2;
    Vec2 at = egg->getPosition();
    at.x += static_cast<float>(egg->getDrift());
    // Turns an egg only if it is heading for that side, so one still beyond the edge after turning
    // is not turned back.
    if ((egg->getDrift() <= 0 && at.x < half) || (egg->getDrift() > 0 && at.x > width - half))
      egg->setDrift(-egg->getDrift());
    egg->setRotation(egg->getRotation() + static_cast<float>(egg->getSpin()));
    at.y -= static_cast<float>(egg->getFallSpeed());
    egg->setPosition(at);
    // Leaving the Fall state reports the miss once and puts the egg out of onCatch()'s reach; it
    // drops on, still visible, until kGoneY.
    if (egg->getStatus() == EMiniGameYokeijo_Fall && at.y < kMissY) {
      egg->setStatus(EMiniGameYokeijo_Miss);
      addEffect(kRatingArmature, kMissMovement, at);
      // Runs on the scene, because a fast egg can be removed before the half second is over and
      // its own actions would end with it.
      runAction(Sequence::create(DelayTime::create(kMissSoundDelay),
                                 CallFunc::create([] { AudioManager::getInstance()->playSe(kSeMiss); })));
    }
    // Caught eggs go here and not in onCatch(), which is looping over mEggs when it marks them.
    if (egg->getStatus() == EMiniGameYokeijo_Catch || at.y < kGoneY) {
      egg->removeFromParent();
      it = mEggs.erase(it);
    } else {
      ++it;
    }
  }
}

// Distance is measured from the tap's x at the fixed height kCatchY, so the finger's height within
// the band does not matter. One tap can catch several eggs, each with its own rating.
bool miniGameYokeijoScene::onCatch(const Vec2& point) {
  if (point.y > kBandTop || point.y < kBandBottom) return true;
  // The line reacts to each tap in the band, even when no egg is near.
  if (mLineAct.get()) mLineAct.get()->play();
  const Vec2 at(point.x, kCatchY);
  for (miniGameYokeijoEgg* egg : mEggs) {
    // A caught egg stays in mEggs until the next update(), so without this test a quick second tap
    // would count it again.
    if (egg->getStatus() != EMiniGameYokeijo_Fall) continue;
    const float d = egg->getPosition().distance(at);
    if (d > kCatchDistance) continue;
    mCaughtLabel->setString(number(++mCaught));
    egg->setStatus(EMiniGameYokeijo_Catch);
    egg->setSE();
    // Smaller distances rate higher. An egg 30 across and 40 up from the catch point has d = 50:
    // not below 47, but within 105, so it is good.
    addEffect(kRatingArmature,
              d < mExcellent ? kExcellentMovement
              : d < mGreat   ? kGreatMovement
                             : kGoodMovement,
              at);
  }
  return true;
}

void miniGameYokeijoScene::addEffect(const char* armature, const char* movement, const Vec2& position) {
  Armature* effect = Armature::create(armature);
  if (!effect) return;
  effect->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
  effect->setPosition(position);
  addChild(effect, kEggZ);
  // Set before play(), so no event of the movement is missed. The start event must not remove the
  // effect; any other event does.
  effect->getAnimation()->setMovementEventCallFunc(
      [](Armature* self, MovementEventType type, const std::string&) {
        if (type != MovementEventType::START) self->removeFromParent();
      });
  effect->getAnimation()->play(movement);
}
