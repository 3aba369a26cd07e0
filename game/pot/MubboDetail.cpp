/*
 * Builds one character's card from the save data and the parameter tables, then handles its taps
 * and posts. The count read in init decides the whole layout: above zero, buildEgg and buildTexts
 * fill the card, otherwise one empty picture stands in and the egg pointers stay null. A touch on
 * the egg goes through the listener to onTapMubbo, which squashes the parts and counts towards the
 * voice. Both share buttons gather their pictures with getCompositeData, hand them to SnsIF
 * together with this card, and wait for the matching finish callback. The two posts share one
 * flag, so while one is pending neither button starts another.
 */
#include "game/pot/MubboDetail.h"

#include "engine/action/Animate.h"
#include "engine/action/Animation.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseBackOut.h"
#include "engine/action/EaseInOut.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Create.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/node/Label.h"
#include "engine/node/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "game/data/ParameterMubboData.h"
#include "game/data/Quest.h"
#include "game/data/SaveData.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/platform/SnsIF.h"
#include "game/pot/PotPostText.h"
#include "game/ui/AudioManager.h"
#include "game/ui/DialogContent.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/LabelEx.h"
#include "game/ui/QuestDialog.h"
#include "game/util/Util.h"

using namespace engine;

namespace {

// Indexed by side, front then hidden, and filled with the character's number. The card and the
// post picture both use it, so the order must match the side rows of both look tables.
constexpr const char* kFaces[] = {"egg_face_%03d.png", "kusa_egg_face_%03d.png"};
constexpr const char* kEmpty = "pot_shosai_empty_00.png";
constexpr const char* kNumberFont = "potnumber_b_00.fnt";
constexpr const char* kFont = "HiraKakuProN-W6";
constexpr int kRarities = 4;
// The last rarity column of the look tables. An egg of this rarity also gets the shine sprite.
constexpr int kRareSpecial = 3;
// The one rarity-3 character whose inside is the plain pink one on every side.
constexpr EItemMubbo kPinkSpecial = static_cast<EItemMubbo>(83);
constexpr int kUpsideDown = 2;
constexpr int kBonusEvery = 10;
constexpr float kShowDuration = 0.25f;
constexpr SeType kSeSquash = static_cast<SeType>(15);

// Holds only pointers to string literals, so the tables below can be constexpr and a Look can be
// used by reference.
struct Look {
  const char* background;
  const char* inside;
};
// Card background and egg inside by side (front, hidden, secret) and rarity.
constexpr Look kLooks[3][kRarities] = {
    {{"pot_shosai_bg_00.png", "egg_naka_00.png"},
     {"pot_shosai_bg_00.png", "egg_naka_02.png"},
     {"pot_shosai_bg_00.png", "egg_naka_03.png"},
     {"pot_shosai_bg_01.png", "egg_naka_01.png"}},
    {{"pot_shosai_bg_02.png", "kusa_egg_naka_00.png"},
     {"pot_shosai_bg_02.png", "kusa_egg_naka_02.png"},
     {"pot_shosai_bg_02.png", "egg_naka_03.png"},
     {"pot_shosai_bg_03.png", "kusa_egg_naka_01.png"}},
    {{"pot_shosai_bg_04.png", "egg_naka_00.png"},
     {"pot_shosai_bg_04.png", "egg_naka_02.png"},
     {"pot_shosai_bg_04.png", "egg_naka_03.png"},
     {"pot_shosai_bg_05.png", "egg_naka_01.png"}},
};
// The post picture's background and inside by side (front, hidden) and rarity.
constexpr Look kPostLooks[2][kRarities] = {
    {{"thumb_egg_01.png", "egg_naka_00.png"},
     {"thumb_egg_01.png", "egg_naka_02.png"},
     {"thumb_egg_01.png", "egg_naka_03.png"},
     {"thumb_egg_02.png", "egg_naka_01.png"}},
    {{"thumb_egg_03.png", "kusa_egg_naka_00.png"},
     {"thumb_egg_03.png", "kusa_egg_naka_02.png"},
     {"thumb_egg_03.png", "egg_naka_03.png"},
     {"thumb_egg_04.png", "kusa_egg_naka_01.png"}},
};

std::string format(const char* f, int n) {
  return swutil::Util::getInstance()->sprintfString(f, n);
}

// Keeps the result usable as a column of the look tables: a rarity outside 0 to 3, such as -1 or
// 4, falls back to 0 instead of reading past the row.
int rarityOf(EItemMubbo mubbo) {
  const int r = ParameterMubboData::getRare(mubbo);
  return r >= 0 && r < kRarities ? r : 0;
}

// The picture's full path; its bare name when the tree does not have it, so the post still names it.
std::string fullPath(const std::string& name) {
  const std::string path = FileUtils::getInstance()->fullPathForFilename(name);
  return path.empty() ? name : path;
}

// The right-hand anchor pins the last digit at x, so a longer number grows to the left.
Label* number(const std::string& text, const char* font, float x, float y) {
  Label* label = Label::createWithBMFont(font, text);
  label->setAnchorPoint(Vec2::ANCHOR_MIDDLE_RIGHT);
  label->setPosition(x, y);
  return label;
}

}  // namespace

MubboDetail* MubboDetail::create(EItemMubbo mubbo, EPotType side, bool animate) {
  return createInit(new MubboDetail(mubbo, side), animate);
}

MubboDetail::~MubboDetail() {
  PlatformIF::SnsIF::clearTweetCallback(this);
  PlatformIF::SnsIF::clearLineCallback(this);
}

bool MubboDetail::init(bool animate) {
  if (!Layer::init()) return false;
  SaveData* save = SaveData::getInstance();
  int held = 0;
  // The secret side is never opened: its cards are empty.
  if (mSide != EPotType_Maruhi && mMubbo >= 0 && mMubbo < EItemMubbo_Max) {
    const auto& list = mSide == EPotType_Ura ? save->getMubboUra() : save->getMubbo();
    held = list[mMubbo]->getHoldrNum();
  }
  mHave = held > 0;
  if (mHave) {
    buildEgg(animate);
    buildTexts(held);
  } else {
    Sprite* empty = Sprite::create(kEmpty);
    empty->setPosition(319, 635);
    addChild(empty, -10);
  }
  auto* cancel =
      MenuItemImage::create("cancel_off_00.png", "cancel_on_00.png", [this](Ref*) { onClickCancel(); });
  cancel->setPosition(593, 912);
  mLine = MenuItemImage::create("share_line_2_off_00.png", "share_line_2_on_00.png",
                                "share_line_2_not_00.png", [this](Ref*) { onClickLine(); });
  mLine->setPosition(180, 393);
  mLine->setScale(0.9f);
  mTwitter = MenuItemImage::create("share_tw_2_off_00.png", "share_tw_2_on_00.png", "share_tw_2_not_00.png",
                                   [this](Ref*) { onClickTwitter(); });
  mTwitter->setPosition(460, 393);
  mTwitter->setScale(0.9f);
  // The buttons exist even on an empty card and are only hidden, so their getters return a pointer
  // either way.
  mLine->setVisible(mHave);
  mTwitter->setVisible(mHave);
  Menu* menu = Menu::create(cancel, mLine, mTwitter);
  menu->setPosition(Vec2::ZERO);
  addChild(menu, 0);
  // Starts from nothing and grows to full size, running slightly past it before settling.
  if (animate) {
    setScale(0);
    runAction(EaseBackOut::create(ScaleTo::create(kShowDuration, 1)));
  }
  return true;
}

// Called only when at least one copy is held, which also means mMubbo is in range and the side is
// front or hidden. The two-way choice of side below relies on that.
void MubboDetail::buildEgg(bool animate) {
  const int rare = rarityOf(mMubbo);
  const int side = mSide == EPotType_Ura ? 1 : 0;
  const Look& look = kLooks[side][rare];
  Sprite* background = Sprite::create(look.background);
  background->setPosition(319, 635);
  addChild(background, -10);
  // The special character replaces the table's inside on both sides: egg_naka_01 on the front and
  // kusa_egg_naka_01 on the hidden side both become egg_naka_02. The background still comes from
  // the table.
  const std::string inside = mMubbo == kPinkSpecial && rare == kRareSpecial ? "egg_naka_02.png" : look.inside;
  mInside = Sprite::create(inside);
  mFace = Sprite::create(format(kFaces[side], mMubbo));
  // The order sets the stacking, because z counts up from 1: inside 1, face 2 and, if present,
  // shine 3. All of them lie above the background at -10.
  std::vector<Sprite*> parts = {mInside, mFace};
  if (rare == kRareSpecial) {
    mShine = Sprite::create("muki_effect_01.png");
    Animation* shine = Animation::create();
    for (int i = 1; i <= 3; ++i) shine->addSpriteFrameWithFile(format("muki_effect_%02d.png", i));
    shine->setDelayPerUnit(0.1f);
    // One round lasts about 1.41 seconds: 0.01 fading in, three frames of 0.1, 0.1 fading out and
    // a 1.0 pause.
    mShine->runAction(RepeatForever::create(Sequence::create(
        FadeIn::create(0.01f), Animate::create(shine), FadeOut::create(0.1f), DelayTime::create(1.0f))));
    parts.push_back(mShine);
  }
  const bool upsideDown = ParameterMubboData::getOrientation(mMubbo) == kUpsideDown;
  int z = 1;
  for (Sprite* part : parts) {
    // The anchor is the pivot for both rotation and scaling. Turned by 180 degrees, a point 0.85
    // up the picture ends 0.15 above its lower edge on screen, so an upside-down egg stands on the
    // same spot and squashes towards the ground like an upright one.
    part->setAnchorPoint(upsideDown ? Vec2(0.5f, 0.85f) : Vec2(0.5f, 0.15f));
    if (upsideDown) part->setRotation(180);
    part->setPosition(154, 556);
    part->setScale(0.56f);
    addChild(part, z++);
    if (animate) part->runAction(createEggAction(0.1f));
  }
  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](Touch* touch, Event*) {
    if (!isVisible() || !mInside) return false;
    // Testing in the sprite's own coordinates takes its scale and rotation into account, so the
    // plain content size serves as the bounds. Returning false leaves the touch to other
    // listeners, while true swallows it.
    const Vec2 p = mInside->convertTouchToNodeSpace(touch);
    const Size& s = mInside->getContentSize();
    if (p.x < 0 || p.y < 0 || p.x >= s.width || p.y >= s.height) return false;
    onTapMubbo();
    return true;
  };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, mInside);
}

void MubboDetail::buildTexts(int held) {
  const bool ura = mSide == EPotType_Ura;
  Sprite* name = Sprite::create(format("mubbo_name_%03d.png", mMubbo));
  name->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
  name->setPosition(139, 874);
  addChild(name);
  // Either table may give null, which is replaced by an empty text before the label is made.
  const char* comment =
      ura ? ParameterMubboData::getCommentUra(mMubbo) : ParameterMubboData::getComment(mMubbo);
  if (LabelEx* profile =
          LabelEx::createWithSystemFont(comment ? comment : "", kFont, 28, 40, LabelEx::kLeft)) {
    // The label hangs down from its top-left corner.
    profile->setPosition(295, 824);
    profile->setColor(ura ? Color3B::WHITE : Color3B(68, 68, 68));
    addChild(profile);
  }
  const int price = ura ? ParameterMubboData::getPriceUra(mMubbo) : ParameterMubboData::getPrice(mMubbo);
  addChild(number(std::to_string(held), kNumberFont, 431, 558));
  addChild(number(std::to_string(price), kNumberFont, 592, 558));
  Sprite* reward = Sprite::create("pot_shosai_reward_00.png");
  reward->setPosition(320, 470);
  addChild(reward);
  // The result runs from 1 to 10: with 7 held it shows 3, and with exactly 10 held it shows 10,
  // the full distance to the next bonus.
  addChild(number(std::to_string(kBonusEvery - held % kBonusEvery), kNumberFont, 265, 470));
  // Characters count from 0 but are shown from 1, so character 0 reads 01.
  addChild(number(format("%02d", mMubbo + 1), "shosai_number_00.fnt", 138, 870));
}

// The sound plays as the action is made, not when it runs, so call this only for an action that
// starts at once. The part first scales to s, then swings between tall and wide three times and
// settles at 0.55, about 0.35 seconds in all.
ActionInterval* MubboDetail::createEggAction(float s) {
  AudioManager::getInstance()->playSe(kSeSquash);
  return Sequence::create(EaseInOut::create(ScaleTo::create(0.1f, s), 0.1f),
                          EaseInOut::create(ScaleTo::create(0.05f, 0.5f, 0.65f), 3),
                          EaseInOut::create(ScaleTo::create(0.05f, 0.65f, 0.45f), 3),
                          EaseInOut::create(ScaleTo::create(0.05f, 0.5f, 0.65f), 3),
                          EaseInOut::create(ScaleTo::create(0.1f, 0.55f, 0.55f), 3));
}

void MubboDetail::setVisible(bool visible) {
  // The comparison has to come before Layer::setVisible, which changes the state it reads. Setting
  // the same visibility again keeps the count.
  if (visible != isVisible()) mTaps = 0;
  Layer::setVisible(visible);
}

void MubboDetail::onTapMubbo() {
  for (Sprite* part : {mInside, mFace, mShine}) {
    if (!part) continue;
    // Ends a squash still in progress, since two scale actions on one sprite would fight over its
    // size when taps come quickly.
    part->stopAllActions();
    part->runAction(createEggAction(0.45f));
  }
  // The 30th tap raises the count from 29 to 30 and passes; the reset then makes the next voice
  // need another 30.
  if (++mTaps < kTapsToSpeak) return;
  mTaps = 0;
  AudioManager* audio = AudioManager::getInstance();
  if (mSide == EPotType_Ura) {
    audio->playUraVoice(static_cast<VoiceType>(ParameterMubboData::getVoiceUra(mMubbo)));
  } else {
    audio->playVoice(static_cast<VoiceType>(ParameterMubboData::getVoice(mMubbo)));
  }
  if (!Quest::isShowClearDialog(EQuest_Secret_Touch_30)) return;
  // The quest is marked as achieved before the tutorial check, so a player still short of that
  // tutorial step gets the achievement without the dialog.
  Quest::setIsAchieveQuest(EQuest_Secret_Touch_30, true);
  if (!SaveData::getInstance()->getTutorialPot(ETutorialPot_Init)) return;
  if (QuestDialog* dialog = QuestDialog::create(EQuest_Secret_Touch_30, true, true, true)) dialog->show(0.5f);
}

void MubboDetail::onClickCancel() {
  // With no callback set the function is empty, and calling it would throw.
  if (mCancel) mCancel();
}

std::string MubboDetail::name() const {
  const char* n = mSide == EPotType_Ura ? ParameterMubboData::getUraMubboName(mMubbo)
                                        : ParameterMubboData::getMubboName(mMubbo);
  // Building a std::string from null is undefined, so a missing name becomes an empty one.
  return n ? n : "";
}

void MubboDetail::onClickTwitter() {
  // This check comes before the flag is touched, so a missing app leaves both buttons usable.
  if (!PlatformIF::SnsIF::checkTweetApp()) {
    if (GenericDialog* d = GenericDialog::create(DialogContent::kTwitterAppMissing)) d->show();
    return;
  }
  if (!mShareEnabled) return;
  // Cleared before the post begins, so a result that arrives during the call can set it back to
  // true without being overwritten.
  mShareEnabled = false;
  AudioManager::getInstance()->playSe(kSeDecide);
  const CompositeData data = getCompositeData();
  PlatformIF::SnsIF::postTweet(this, PotPostText::card(name()), data.rotation, data.background, data.inside,
                               data.face, data.frame);
}

void MubboDetail::onClickLine() {
  if (!PlatformIF::SnsIF::checkLineApp()) {
    if (GenericDialog* d = GenericDialog::create(DialogContent::kLineAppMissing)) d->show();
    return;
  }
  if (!mShareEnabled) return;
  mShareEnabled = false;
  AudioManager::getInstance()->playSe(kSeDecide);
  const CompositeData data = getCompositeData();
  // Unlike the tweet, this post carries no text, only the rotation and the pictures.
  PlatformIF::SnsIF::postImageToLine(this, data.rotation, data.background, data.inside, data.face,
                                     data.frame);
}

void MubboDetail::onTweetFinised(bool success) {
  // Set on failure too, otherwise one failed post would leave both share buttons dead for the life
  // of the card.
  mShareEnabled = true;
  if (!success) return;
  if (GenericDialog* d = GenericDialog::create(DialogContent::kPosted)) d->show();
  GoogleAnalytics::trackButtonEvent("[むっぼ]Twitter投稿");
}

void MubboDetail::onLineFinised(bool success) {
  mShareEnabled = true;
  if (success) GoogleAnalytics::trackButtonEvent("[むっぼ]Line投稿");
}

CompositeData MubboDetail::getCompositeData() const {
  CompositeData data;
  const int orientation = ParameterMubboData::getOrientation(mMubbo);
  // Orientation counts quarter turns: 2 gives 180 and 3 gives 270. A value outside 0 to 3 gives no
  // rotation.
  data.rotation = orientation >= 0 && orientation <= 3 ? orientation * 90 : 0;
  // kPostLooks has rows only for front and hidden. For the secret side, background, inside and
  // face stay empty, and just the rotation and frame are filled.
  if (mSide != EPotType_Maruhi) {
    const int side = mSide == EPotType_Ura ? 1 : 0;
    const Look& look = kPostLooks[side][rarityOf(mMubbo)];
    data.background = fullPath(look.background);
    data.inside = fullPath(look.inside);
    data.face = fullPath(format(kFaces[side], mMubbo));
  }
  data.frame = fullPath("thumb_egg_00.png");
  return data;
}
