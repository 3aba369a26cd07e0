/*
 * Runs a character that moves at random and now and then speaks. create draws a placement, and
 * applyPattern puts the armature and balloon in place and enters the first state. From then on the
 * state changes when update's roll of the transition table hits, when onMovementEvent sees a
 * movement finish, when a timer or speech ends, or when a touch sends the character flying. Each
 * change goes through updateState, which plays the movement and starts what belongs to the state.
 * The message lists are static and shrink as lines are spoken, so a later instance carries on with
 * what is left.
 */
#include "game/boil/NazoChara.h"

#include <algorithm>
#include <array>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseBackInOut.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/MoveBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/editor/Armature.h"
#include "engine/editor/ArmatureAnimation.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/node/Label.h"
#include "engine/node/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "game/data/SaveData.h"
#include "game/ui/AudioManager.h"
#include "game/ui/IFArmatureDataManager.h"
#include "game/util/Clock.h"
#include "game/util/Random.h"

std::vector<std::string> NazoChara::sRandomMessage;
bool NazoChara::mIsInitRandomMessage = false;
// Daily lines already spoken, keyed by their text, so the same text arriving again still counts as
// used.
std::map<std::string, bool> NazoChara::mDailyUsedMessage;

namespace {

constexpr const char* kArmatureFile = "brindo2_navicara.ExportJson";
constexpr const char* kArmatureName = "brindo2_navicara";
constexpr const char* kAtlases[][2] = {{"brindo2_navicara0.png", "brindo2_navicara0.plist"},
                                       {"brindo2_navicara1.png", "brindo2_navicara1.plist"}};
constexpr const char* kBalloonImage = "nazo_fukidasi_00.png";
constexpr const char* kMessageFile = "navi_char_msg.txt";
constexpr const char* kMessageStart = "Message";
constexpr const char* kMessageEnd = "End";
constexpr float kTextSize = 26, kTextRaise = 15;
constexpr SeType kSeTouch = kSeCancel;

// Indexed by ECharaState, so the entries follow the enum and not the numbers in the names: 2_004
// stands before 2_003 because MochiToFly comes before MochiSpeak.
const char* const kMovements[ECharaState_None] = {
    "0_000_yoko_kihon",    "0_001_yoko_speak",   "0_002_yoko_spin",     "0_003_yoko_walk",
    "0_004_yoko_to_mae",   "0_005_yoko_to_fly",  "0_006_yoko_to_mochi", "1_000_mae_kihon",
    "1_001_mae_speak",     "1_002_mae_to_yoko",  "2_000_mochi_kihon",   "2_001_mochi_wait",
    "2_002_mochi_to_yoko", "2_004_mochi_to_fly", "2_003_mochi_speak",   "3_000_fly_kihon",
    "3_001_fly_wait",      "3_002_fly_to_yoko",  "3_005_fly_to_mochi",  "3_003_fly_turn",
    "3_004_fly_to_hang",   "4_000_hang_kihon",   "4_001_hang_speak",    "4_002_hang_wait",
    "4_003_hang_to_fly",
};

// Where a finished movement leads; None where the state ends otherwise (kihon loops, the walk's timer,
// the speeches, which return when the balloon goes, and the fly wait's loop counter).
const ECharaState kOnComplete[ECharaState_None] = {
    ECharaState_None,    ECharaState_None,  ECharaState_Yoko, ECharaState_None,    ECharaState_Mae,
    ECharaState_FlyWait, ECharaState_Mochi, ECharaState_None, ECharaState_None,    ECharaState_Yoko,
    ECharaState_None,    ECharaState_Mochi, ECharaState_Yoko, ECharaState_FlyWait, ECharaState_None,
    ECharaState_None,    ECharaState_Fly,   ECharaState_Yoko, ECharaState_Mochi,   ECharaState_Fly,
    ECharaState_Hang,    ECharaState_None,  ECharaState_None, ECharaState_Hang,    ECharaState_FlyWait,
};

// A speaking state and the state to return to. None of the return states speaks, so updateState
// cannot go round in circles when there is nothing to say.
struct Speech {
  ECharaState state;
  ECharaState back;
};
const Speech kSpeeches[] = {{ECharaState_YokoSpeak, ECharaState_Yoko},
                            {ECharaState_MaeSpeak, ECharaState_Mae},
                            {ECharaState_MochiSpeak, ECharaState_Mochi},
                            {ECharaState_HangSpeak, ECharaState_Hang}};

// One possible move out of a state in one placement; the rate is a chance per update, not per
// second.
struct Transition {
  int pattern;
  ECharaState from;
  ECharaState to;
  float rate;
};
constexpr float k600 = 1.0f / 600, k300 = 1.0f / 300, k60 = 1.0f / 60;
// Rows with the same pattern and start state share one draw, so their rates must not add up to
// more than 1. Fly has a rate of 1 in placements 0 to 2, so it lasts until the next update and
// then leads back to a resting pose: a touched hanging character goes through FlyWait, Fly,
// FlyToHang and Hang.
const Transition kTransitions[] = {
    {0, ECharaState_Yoko, ECharaState_YokoSpin, 0.01f},
    {0, ECharaState_Yoko, ECharaState_YokoWalk, 0.01f},
    {0, ECharaState_Yoko, ECharaState_YokoToMae, 0.01f},
    {0, ECharaState_Yoko, ECharaState_YokoToMochi, 0.005f},
    {0, ECharaState_Yoko, ECharaState_YokoSpeak, k600},
    {0, ECharaState_Mae, ECharaState_MaeToYoko, k300},
    {0, ECharaState_Mae, ECharaState_MaeSpeak, k600},
    {0, ECharaState_Mochi, ECharaState_MochiWait, k60},
    {0, ECharaState_Mochi, ECharaState_MochiToYoko, k300},
    {0, ECharaState_Mochi, ECharaState_MochiSpeak, k600},
    {0, ECharaState_Fly, ECharaState_FlyToYoko, 1.0f},
    {1, ECharaState_Fly, ECharaState_FlyToHang, 1.0f},
    {1, ECharaState_Hang, ECharaState_HangWait, 0.01f},
    {1, ECharaState_Hang, ECharaState_HangSpeak, k600},
    {2, ECharaState_Mochi, ECharaState_MochiWait, 0.01f},
    {2, ECharaState_Mochi, ECharaState_MochiSpeak, k600},
    {2, ECharaState_Fly, ECharaState_FlyToMochi, 1.0f},
    {3, ECharaState_Fly, ECharaState_FlyWait, k300},
};

struct Placement {
  float weight;
  engine::Vec2 position;
  ECharaState first;
  float
      balloonRaise;  // balloon above (or, negative, below) the armature's anchor by half its height plus this
  bool flipped;
};
// Indexed by EPattern. The weights feed a single draw in initWithEggs. The side row's first state
// is replaced in applyPattern by one of kSideStarts.
const Placement kPlacements[NazoChara::EPattern_Max] = {
    {0.7f, engine::Vec2(320, 272), ECharaState_Yoko, 0, false},
    {0.1f, engine::Vec2(322, 854), ECharaState_Hang, 0, true},
    {0.1f, engine::Vec2(411, 178), ECharaState_Mochi, -20, false},
    {0.0f, engine::Vec2(350, 110), ECharaState_Fly, 0, false},
    {0.1f, engine::Vec2(0, 0), ECharaState_None, 0, true},
};
const ECharaState kSideStarts[] = {ECharaState_Yoko, ECharaState_YokoWalk, ECharaState_Mae,
                                   ECharaState_Mochi};
constexpr float kDuckBalloonY = 816;
constexpr int kDuckCountdown = 360;
constexpr float kDuckSpeakRate = 0.7f;
// The speed is 148.5 units a second, so the 170 units from -85 to 85 take about 1.14 seconds.
constexpr float kWalkSpeed = 165 * 0.9f, kWalkLimit = 85, kWalkBalloonX = 50;
constexpr float kSpeechPop = 0.3f, kSpeechShown = 7.0f, kSpeechFade = 0.1f, kSpeechLift = 16;
constexpr float kTouchReturn = 0.5f;
constexpr const char* kWalkKey = "walk";

// The message groups in the order getMessage asks them.
enum EGroup { Soft, Gold, Rainbow, Roulette, Rotten, Boiled, FarmFull, FoodOut, News, GroupMax };
const std::vector<std::string> kGroupTexts[GroupMax] = {
    {"半熟チャンスだー\nいそげー！", "半熟チャンスだよ\nすぐタッチして！", "半熟チャンスだよ～"},
    {"金色でてるぅー！", "やったー！金のたまご！", "金のたまごがでてるよ\nわーい"},
    {"わっ 虹色たまごだ！！", "レインボー！！"},
    {"わくわくル～レット\nやらなくていいの？", "わくわくル～レットで\nいいもの もらっちゃおう"},
    {"ぎゃー くさってるー", "腐ったたまごは\nふっかつの塩でフッカツ〜", "みごとに くさってるね"},
    {"ゆだってる\nゆだってるよ〜", "ゆですぎると\nたまご腐っちゃうよ", "ゆであがった～"},
    {"にわとり小屋\nたまごで あふれてるよ", "にわとり小屋が\nたまごだらけだよ"},
    {"にわとりのえさー！\nきれてるー！", "にわとりがお腹すかせて\nダウンしてたよ"},
    {"おしらせに新着があるよ", "右上に注目ー！\n新着のおしらせきてるよー"},
};
// A working copy, because selectMessage erases what it returns. It must stay below kGroupTexts,
// since both are built at start-up in order of definition.
std::array<std::vector<std::string>, GroupMax> sGroups = [] {
  std::array<std::vector<std::string>, GroupMax> groups;
  std::copy(std::begin(kGroupTexts), std::end(kGroupTexts), groups.begin());
  return groups;
}();

constexpr int kRainbowKind = 7;
bool isSoft(int s) {
  return s == 7 || s == 8;
}
// Status 8 passes this test and isSoft, so a single egg can qualify for both the Soft and the Gold
// lines.
bool isSpecial(int s) {
  return s == 3 || s == 4 || s == 8;
}
bool isRotten(int s) {
  return s == 5 || s == 6;
}

// The latest time a floor filled up, or 0 when some floor will not fill with what is laid and scheduled.
time64 farmFullSince(time64 now) {
  // Stays 0 when there are no floors, which getMessage takes as not full.
  time64 latest = 0;
  for (const auto& floor : SaveData::getInstance()->getYokeijo()) {
    const size_t laid = floor->getNiwatoriEgg().size();
    // A floor that is already full counts as filled just before now, so that getMessage's test for
    // a time earlier than now holds.
    time64 filled = now - 1;
    if (laid < NazoChara::kFullEggs) {
      const auto& future = floor->getFuture();
      // With 10 eggs laid and 4 scheduled, this floor cannot reach 15, and one such floor settles
      // the answer for the whole farm.
      if (laid + future.size() < NazoChara::kFullEggs) return 0;
      filled = 0;
      // The last scheduled egg decides. With 13 laid, two due at 900 and 950, and now at 1000, the
      // floor filled at 950; with the last one due at 1050 it would not be full yet.
      for (const auto& lay : future) filled = std::max(filled, lay.time);
    }
    latest = std::max(latest, filled);
  }
  return latest;
}

// A floor is out of food from its end time on, that moment included. all_of holds for an empty
// list, so a farm without floors is ruled out first.
bool farmOutOfFood(time64 now) {
  const auto& floors = SaveData::getInstance()->getYokeijo();
  return !floors.empty() && std::all_of(floors.begin(), floors.end(),
                                        [now](const auto& f) { return now >= f->getFoodEndTime(); });
}

bool hasUnreadNews() {
  const SaveData* save = SaveData::getInstance();
  return save->infoEnabled &&
         std::any_of(save->infoList.begin(), save->infoList.end(), [](const auto& e) { return !e.second; });
}

}  // namespace

NazoChara* NazoChara::create(int eggCount) {
  return engine::createWith(new NazoChara(), [eggCount](NazoChara* n) { return n->initWithEggs(eggCount); });
}

// Builds the armature, balloon and text before drawing the placement, because applyPattern
// attaches and flips them.
bool NazoChara::initWithEggs(int) {
  if (!engine::Layer::init()) return false;
  setPosition(engine::Vec2::ZERO);
  for (const auto& atlas : kAtlases) {
    IFArmatureDataManager::getInstance()->addArmatureFileInfo(atlas[0], atlas[1], kArmatureFile);
  }
  mArmature = engine::Armature::create(kArmatureName);
  if (!mArmature) return false;
  addChild(mArmature);
  mBalloon = engine::Sprite::create(kBalloonImage);
  mBalloon->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_BOTTOM);
  mBalloon->setVisible(false);
  if (!mIsInitRandomMessage) readMessageFromFile();
  const engine::Size balloon = mBalloon->getContentSize();
  mText = engine::Label::createWithSystemFont("", "Arial", kTextSize, engine::Size::ZERO,
                                              engine::TextHAlignment::CENTER);
  mText->setColor(engine::Color3B(0, 0, 0));
  mText->setPosition(engine::Vec2(balloon.width / 2, balloon.height / 2 + kTextRaise));
  mBalloon->addChild(mText);

  const int drawn = getHitRateMapKey([] {
    std::map<int, float> weights;
    for (int p = 0; p < EPattern_Max; ++p) weights[p] = kPlacements[p].weight;
    return weights;
  }());
  // A draw that no weight catches gives -1, which applyPattern turns into the side placement.
  applyPattern(drawn);

  mArmature->getAnimation()->setMovementEventCallFunc(
      [this](engine::Armature*, engine::MovementEventType type, const std::string&) {
        onMovementEvent(static_cast<int>(type));
      });
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    // The egg rider and the duck come after EPattern_Mochi in the enum, so they do not take
    // touches.
    return mPattern <= EPattern_Mochi && isVisible() && mArmature->isVisible() && hitsArmature(touch);
  };
  listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
    // Letting go outside the character cancels the touch.
    if (!hitsArmature(touch)) return;
    // Must be set before updateState, which reads it to choose the timed fly-off over the counted
    // loops.
    mTouched = true;
    mState = ECharaState_FlyWait;
    AudioManager::getInstance()->playSe(kSeTouch);
    updateState();
  };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, mArmature);
  scheduleUpdate();
  return true;
}

void NazoChara::applyPattern(int pattern) {
  if (pattern < 0 || pattern >= EPattern_Max) pattern = EPattern_Side;
  mPattern = pattern;
  const Placement& place = kPlacements[pattern];
  ECharaState first = place.first;
  if (pattern == EPattern_Side) {
    const int start = getHitRateMapKey({{0, 0.25f}, {1, 0.25f}, {2, 0.25f}, {3, 0.25f}});
    first = start < 0 ? ECharaState_Yoko : kSideStarts[start];
  }
  mArmature->setPosition(place.position);
  const engine::Size size = mArmature->getContentSize();
  if (pattern == EPattern_Duck) {
    // The balloon goes on the layer here, since as a child of the hidden armature it would not be
    // drawn.
    mArmature->setVisible(false);
    addChild(mBalloon);
    mBalloon->setPositionY(kDuckBalloonY);
  } else {
    mArmature->addChild(mBalloon);
    // At a height of 200 the mochi row gives 100 - 20 = 80 above the anchor; a flipped row puts
    // the balloon below it instead.
    const float raise = size.height / 2 + place.balloonRaise;
    mBalloonBase = mArmature->getAnchorPointInPoints() + engine::Vec2(0, place.flipped ? -raise : raise);
    mBalloon->setPosition(mBalloonBase);
  }
  // The x skew of 180 turns the balloon upside down. The text is its child and turns with it, so
  // it needs a half turn of its own to stand upright again.
  if (place.flipped) {
    mBalloon->setRotationSkewX(180);
    mText->setRotationSkewX(180);
  }
  if (pattern == EPattern_Duck) mCounter = kDuckCountdown;
  mState = first;
  updateState();
}

void NazoChara::setEggData(const engine::Vec2& position, float rotation) {
  mEggPosition = position;
  mEggRotation = rotation;
}

void NazoChara::setFukidashiPosX(float x) {
  mBalloon->setPositionX(x);
}

// The text's own skew cancels the mirroring it takes over from the balloon, which keeps the
// letters readable.
void NazoChara::setBalloonSkewY(float degrees) {
  mBalloon->setRotationSkewY(degrees);
  mText->setRotationSkewY(degrees);
}

void NazoChara::changeFukidasiRotationSkewY() {
  setBalloonSkewY(mBalloon->getRotationSkewY() == 0 ? 180 : 0);
}

void NazoChara::startDuckSpeakAction() {
  startSpeakAction(ECharaState_None);
}

void NazoChara::setState(ECharaState state) {
  mState = state;
  updateState();
}

void NazoChara::startSpeakAction(ECharaState back) {
  const std::string message = mSpeaking ? std::string() : getMessage();
  if (message.empty()) {
    // Entering a state again would restart its movement, so nothing is done when the character is
    // already there.
    if (back != mState) setState(back);
    return;
  }
  mSpeaking = true;
  const ECharaState speaking = mState;
  mText->setString(message);
  mText->setVisible(false);
  mBalloon->stopAllActions();
  mBalloon->setVisible(true);
  mBalloon->setScale(0.1f);
  mBalloon->setOpacity(0);
  // Pops in for 0.3 seconds, shows the text for 7, then lifts by 16 while fading for 0.1. The move
  // back down waits until the balloon has faded, so it is not seen, and restores the height for
  // the next speech. mSpeaking is cleared last, about 7.41 seconds after the start, which keeps
  // speeches from overlapping.
  mBalloon->runAction(engine::Sequence::create(
      engine::Spawn::create(engine::EaseBackInOut::create(engine::ScaleTo::create(kSpeechPop, 1.0f)),
                            engine::FadeIn::create(kSpeechPop)),
      engine::CallFunc::create([this] { mText->setVisible(true); }), engine::DelayTime::create(kSpeechShown),
      engine::CallFunc::create([this] { mText->setVisible(false); }),
      engine::Spawn::create(engine::MoveBy::create(kSpeechFade, engine::Vec2(0, kSpeechLift)),
                            engine::FadeOut::create(kSpeechFade)),
      engine::CallFunc::create([this, back, speaking] {
        if (mState == speaking) setState(back);  // unless a touch took it elsewhere meanwhile
      }),
      engine::MoveBy::create(0.01f, engine::Vec2(0, -kSpeechLift)), engine::CallFunc::create([this] {
        mBalloon->setVisible(false);
        mSpeaking = false;
      })));
}

bool NazoChara::roll(float p) const {
  return Random::uniform() < p;
}

// The rules are tried in order, each with its own draw, and a failed draw passes on to the next.
// When Soft and Gold both hold and have lines left, Soft speaks with a chance of 0.4 and Gold with
// 0.6 * 0.3 = 0.18. After the rules an unused daily line gets a chance of 0.3, and the list from
// the file is the last resort, needing no draw.
std::string NazoChara::getMessage() {
  const auto& eggs = SaveData::getInstance()->getBoilEgg();
  auto any = [&eggs](auto test) {
    return std::any_of(eggs.begin(), eggs.end(), [&test](const auto& egg) { return test(*egg); });
  };
  const time64 now = Clock::now();
  const time64 fullSince = farmFullSince(now);
  // The conditions are all worked out before the first draw. The Boiled rule asks for a pot with
  // eggs, because having no egg of status 0 would also be true of an empty one.
  const std::pair<bool, std::pair<EGroup, float>> rules[] = {
      {any([](const SaveDataBoilEgg& e) { return isSoft(e.getStatus()); }), {Soft, 0.4f}},
      {any([](const SaveDataBoilEgg& e) { return e.getKind() != kRainbowKind && isSpecial(e.getStatus()); }),
       {Gold, 0.3f}},
      {any([](const SaveDataBoilEgg& e) { return e.getKind() == kRainbowKind && !isRotten(e.getStatus()); }),
       {Rainbow, 0.1f}},
      {!SaveData::getInstance()->getLoginBonus(), {Roulette, 0.1f}},
      {any([](const SaveDataBoilEgg& e) { return isRotten(e.getStatus()); }), {Rotten, 0.1f}},
      {!eggs.empty() &&
           !any([](const SaveDataBoilEgg& e) { return e.getStatus() == 0 || isRotten(e.getStatus()); }),
       {Boiled, 0.1f}},
      {fullSince > 0 && fullSince < now, {FarmFull, 0.1f}},
      {farmOutOfFood(now), {FoodOut, 0.1f}},
      {hasUnreadNews(), {News, 0.1f}},
  };
  for (const auto& [holds, rule] : rules) {
    std::vector<std::string>& group = sGroups[rule.first];
    // No draw is made for a rule that does not hold or whose lines are used up.
    if (holds && !group.empty() && roll(rule.second)) return selectMessage(group);
  }
  std::vector<std::string> daily;
  for (const std::string& line : SaveData::getInstance()->getDaily()) {
    // The lookup adds an unknown line as false, that is, as unused.
    if (!mDailyUsedMessage[line]) daily.push_back(line);
  }
  if (!daily.empty() && roll(0.3f)) {
    const std::string& line = daily[Random::pick(static_cast<std::uint32_t>(daily.size()))];
    mDailyUsedMessage[line] = true;
    return line;
  }
  return selectMessage(sRandomMessage);
}

std::string NazoChara::selectMessage(std::vector<std::string>& list) {
  if (list.empty()) return std::string();
  const auto index = Random::pick(static_cast<std::uint32_t>(list.size()));
  // Copied before the erase, which would leave a reference on another line or past the end.
  std::string message = list[index];
  list.erase(list.begin() + index);
  return message;
}

// For Yoko in the side placement the bands end at 0.0017 (speak), 0.0117 (spin), 0.0217 (walk),
// 0.0317 (to mae) and 0.0367 (to mochi). A draw of 0.015 starts the walk, and one of 0.0367 or
// more changes nothing in that update. A weight of 0 is not picked, as it leaves the sum where it
// was.
int NazoChara::getHitRateMapKey(const std::map<int, float>& map) {
  const float r = Random::uniform();
  float sum = 0;
  for (const auto& [key, weight] : map) {
    sum += weight;
    if (r < sum) return key;
  }
  return -1;
}

// Empty for states without a row, such as the walk and the speeches; update then gets -1 and
// leaves the state alone.
std::map<int, float> NazoChara::getNextRateMap(int pattern, ECharaState state) {
  std::map<int, float> map;
  for (const Transition& t : kTransitions) {
    if (t.pattern == pattern && t.from == state) map[t.to] = t.rate;
  }
  return map;
}

void NazoChara::update(float dt) {
  if (mPattern == EPattern_Egg) {
    mArmature->setPosition(mEggPosition);
    mArmature->setRotation(mEggRotation);
  } else if (mPattern == EPattern_Duck && --mCounter <= 0) {
    // Restarted before the roll, so a failed roll also waits the full count.
    mCounter = kDuckCountdown;
    if (roll(kDuckSpeakRate)) startSpeakAction(ECharaState_None);
  }
  const int next = getHitRateMapKey(getNextRateMap(mPattern, mState));
  if (next != -1 && next != mState) setState(static_cast<ECharaState>(next));
  // Comes after the roll, so a walk that begins in this update takes its first step at once.
  if (mState == ECharaState_YokoWalk) updateYokoWalk(dt);
}

// Moves the whole layer, so armature and balloon travel together. The armature's y skew holds the
// direction: 0 heads for smaller x, 180 for larger.
void NazoChara::updateYokoWalk(float dt) {
  const float step = dt * kWalkSpeed;
  const float x = getPositionX();
  if (mArmature->getRotationSkewY() == 0) {
    // At 60 updates a second a step is 148.5 / 60 = 2.475. From -84 it would end at -86.475,
    // beyond the limit, so the character turns and goes to -81.525 instead.
    if (x - step > -kWalkLimit) {
      setPositionX(x - step);
      return;
    }
    mArmature->setRotationSkewY(180);
    mText->setRotationSkewY(180);
    // Both turns start from mBalloonBase and not from the current x, so the shift of 50 does not
    // add up over many turns.
    mBalloon->setPositionX(mBalloonBase.x);
    setPositionX(x + step);
  } else {
    if (x + step < kWalkLimit) {
      setPositionX(x + step);
      return;
    }
    mArmature->setRotationSkewY(0);
    mText->setRotationSkewY(0);
    mBalloon->setPositionX(mBalloonBase.x + kWalkBalloonX);
    setPositionX(x - step);
  }
}

void NazoChara::updateState() {
  // None equals the length of kMovements, so this test also keeps the index in range. The duck,
  // which starts in None, stops here.
  if (mState < 0 || mState >= ECharaState_None) return;
  mArmature->getAnimation()->play(kMovements[mState]);
  if (mState == ECharaState_YokoWalk) {
    // A 32-bit draw divided by 2^32 adds a fraction of a second, so a walk lasts between 1 and 2
    // seconds.
    const float wait = 1.0f + static_cast<float>(Random::arc4random() * (1.0 / 4294967296.0));
    scheduleOnce(
        [this](float) {
          // Does nothing unless the walk is still going on, so the timer cannot cut another state
          // short.
          if (mState == ECharaState_YokoWalk) setState(ECharaState_Yoko);
        },
        wait, kWalkKey);
    return;
  }
  for (const Speech& speech : kSpeeches) {
    if (speech.state == mState) {
      startSpeakAction(speech.back);
      return;
    }
  }
  if (mState == ECharaState_FlyWait) {
    if (mTouched) {
      // Drops an earlier return timer, so a second touch during the fly-off starts the half second
      // again. The speech sequence runs on the balloon and is not stopped by this.
      stopAllActions();
      unschedule(kWalkKey);
      runAction(
          engine::Sequence::create(engine::DelayTime::create(kTouchReturn), engine::CallFunc::create([this] {
                                     // Cleared before Fly is entered, so that later waits end by
                                     // their loop count again.
                                     mTouched = false;
                                     setState(ECharaState_Fly);
                                   })));
    } else {
      // The pick gives 0 to 2, so the movement plays one to three times.
      mCounter = static_cast<int>(Random::pick(3)) + 1;
    }
  }
}

void NazoChara::onMovementEvent(int type) {
  if (type != static_cast<int>(engine::MovementEventType::COMPLETE)) return;
  if (mState < 0 || mState >= ECharaState_None) return;
  if (mState == ECharaState_FlyWait) {
    // After a touch the half-second timer in updateState ends the wait, not the loops.
    if (mTouched) return;
    // From 3, the first two completions replay the movement with 2 and then 1 left; the third
    // falls through to kOnComplete, which leads to Fly.
    if (--mCounter > 0) {
      mArmature->getAnimation()->play(kMovements[mState]);  // one play per loop
      return;
    }
  }
  const ECharaState next = kOnComplete[mState];
  if (next != ECharaState_None) setState(next);
}

// The point is taken relative to the anchor, so the box is centred there. The left and bottom
// edges count as inside, the right and top ones do not.
bool NazoChara::hitsArmature(engine::Touch* touch) const {
  const engine::Vec2 at = mArmature->convertToNodeSpaceAR(touch->getLocation());
  const engine::Size size = mArmature->getContentSize();
  return at.x >= -size.width / 2 && at.x < size.width / 2 && at.y >= -size.height / 2 &&
         at.y < size.height / 2;
}

// The markers must fill their line exactly. The lines Message, Hi, there, End give one message of
// two lines. Text between blocks is skipped, and a block that never reaches its End is dropped.
std::vector<std::string> NazoChara::parseMessages(const std::string& text) {
  std::vector<std::string> messages;
  bool inside = false;
  std::string joined;
  bool first = true;
  for (const std::string& line : SaveData::split(text, '\n')) {
    if (!inside) {
      if (line == kMessageStart) {
        inside = true;
        joined.clear();
        first = true;
      }
    } else if (line == kMessageEnd) {
      messages.push_back(joined);
      inside = false;
    } else {
      // A flag is used, not a test for empty text, so that a blank first line keeps its line
      // break.
      if (!first) joined += "\n";
      joined += line;
      first = false;
    }
  }
  return messages;
}

void NazoChara::readMessageFromFile() {
  // Set before the file is looked for, so a missing file is not searched for again and a used-up
  // list is not refilled by the next instance.
  mIsInitRandomMessage = true;
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const std::string path = files->fullPathForFilename(kMessageFile);
  sRandomMessage = path.empty() ? std::vector<std::string>() : parseMessages(files->getStringFromFile(path));
}

void NazoChara::resetForTest() {
  sRandomMessage.clear();
  mIsInitRandomMessage = false;
  mDailyUsedMessage.clear();
  std::copy(std::begin(kGroupTexts), std::end(kGroupTexts), sGroups.begin());
}
