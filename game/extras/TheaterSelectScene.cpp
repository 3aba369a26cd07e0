/*
 * Lists the obtained episodes and opens the one tapped. Init puts up the cover, builds the shared
 * frame and loads the layout; addRows() then collects the rows to show, and the result decides
 * between placeRows() and the navigator's speech. mCover serves twice, fading out on arrival and
 * in before an episode opens. mFrame tells taps from drags, binds the scrolling list and lets one
 * exit at a time claim the way out.
 */
#include "game/extras/TheaterSelectScene.h"

#include <string>

#include "engine/action/CallFunc.h"
#include "engine/action/FadeOut.h"
#include "engine/action/Sequence.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/editor/Armature.h"
#include "engine/editor/ArmatureAnimation.h"
#include "engine/node/Label.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "game/app/SceneChange.h"
#include "game/data/SaveData.h"
#include "game/extras/TheaterScene.h"
#include "game/ui/AudioManager.h"
#include "game/ui/IFArmatureDataManager.h"
#include "game/ui/IFGUIReader.h"
#include "game/util/Random.h"
#include "game/util/Util.h"

using namespace engine;
using TouchType = ui::Widget::TouchEventType;

namespace {
constexpr const char* kBack = "back";
constexpr const char* kNewComic = "comic_newcomic";
constexpr const char* kUpdateMark = "new";
constexpr int kBackZOrder = 100;
// Far above the layout, which is added at 0, so the cover hides the list and its back button.
constexpr int kCoverZOrder = 1100;
constexpr float kCoverTime = 0.25f;
constexpr float kPressedScale = 0.98f;
const Color4B kCoverColor(252, 250, 246, 255);

constexpr const char* kNaviConfig = "Scene/boil/navi_char/brindo2_navicara.ExportJson";
constexpr const char* kNaviAtlases[][2] = {
    {"Scene/boil/navi_char/brindo2_navicara0.png", "Scene/boil/navi_char/brindo2_navicara0.plist"},
    {"Scene/boil/navi_char/brindo2_navicara1.png", "Scene/boil/navi_char/brindo2_navicara1.plist"},
};
constexpr const char* kNaviArmature = "brindo2_navicara";
constexpr const char* kNaviRest = "4_000_hang_kihon";
constexpr const char* kNaviWait = "4_002_hang_wait";
// Drawn anew in every frame at rest, so the wait movement starts about once in 100 such frames.
constexpr float kNaviWaitChance = 0.01f;
const Vec2 kNaviAt(310, 700);
constexpr const char* kBubble = "nazo_fukidasi_00.png";
const Vec2 kBubbleAt(340, 542);
constexpr const char* kSpeechFont = "Arial";
constexpr float kSpeechSize = 24;
const Vec2 kSpeechAt(339, 529);
}  // namespace

Scene* TheaterSelectScene::createScene(bool fadeIn) {
  return SceneChange::sceneWith(create(fadeIn));
}

TheaterSelectScene* TheaterSelectScene::create(bool fadeIn) {
  return createWith(new TheaterSelectScene(),
                    [fadeIn](TheaterSelectScene* scene) { return scene->initWithFade(fadeIn); });
}

// Balances the retain() made for each row in addRows().
TheaterSelectScene::~TheaterSelectScene() {
  for (ui::Widget* row : mRows) row->release();
}

bool TheaterSelectScene::initWithFade(bool fadeIn) {
  if (!BaseLayer::init(true)) return false;
  const Size win = Director::getInstance()->getWinSize();
  // The cover is made even when no fade is wanted, because onClickItem() needs it later. In that
  // case it is just hidden.
  mCover = LayerColor::create(kCoverColor, win.width, win.height);
  addChild(mCover, kCoverZOrder);
  if (fadeIn)
    TheaterScene::startActionFadeOut(mCover, kCoverTime);
  else
    mCover->setVisible(false);
  if (!mFrame.build(this, false, true, ExtrasFrame::kBackgroundBehind)) return false;

  ui::Widget* layout = IFGUIReader::getInstance()->widgetFromJsonFile(kLayout);
  if (!layout) return false;
  addChild(layout, 0);
  // A layout without a back button is accepted, one without the list is not.
  if (auto* back = dynamic_cast<ui::Widget*>(layout->getChildByName(kBack))) {
    back->setLocalZOrder(kBackZOrder);
    back->addTouchEventListener([this](Ref*, TouchType type) {
      if (type == TouchType::ENDED) mFrame.leaveToOther(kSeCancel);
    });
  }
  auto* list = dynamic_cast<ui::ScrollView*>(layout->getChildByName(kList));
  if (!list) return false;
  addRows(list);
  // No rows means that no episode has been obtained, or that the layout has no row for those that
  // were. The navigator takes the list's place.
  if (mRows.empty()) {
    list->setVisible(false);
    addNavigator();
  } else {
    placeRows(layout, list);
  }
  scheduleUpdate();
  // TheaterScene sets this mark when an episode is obtained; opening the list counts as having
  // noticed it.
  SaveData::getInstance()->setIsGetNewTheater(false);
  return true;
}

// Runs from the highest episode down, which gives mRows the order placeRows() relies on. Rows of
// episodes not yet obtained are hidden and stay out of mRows, so an index in mRows is not an
// episode number.
void TheaterSelectScene::addRows(ui::ScrollView* list) {
  SaveDataTheater* theater = SaveData::getInstance()->getTheater();
  swutil::Util* util = swutil::Util::getInstance();
  for (int n = ETheater_Max - 1; n >= 0; --n) {
    const auto episode = static_cast<ETheater>(n);
    auto* row = dynamic_cast<ui::Widget*>(list->getChildByName(util->sprintfString(kRow, n)));
    if (!row) continue;
    if (!theater->getTheater(episode)) {
      row->setVisible(false);
      continue;
    }
    // This mark stays over visits until the row is tapped, where onClickItem() clears it.
    if (Node* mark = row->getChildByName(kNewComic)) mark->setVisible(theater->getTheaterAppear(episode));
    if (Node* mark = row->getChildByName(kUpdateMark)) {
      // The value is copied before the flag is cleared, so the mark still shows and bounces on
      // this visit but not on the next.
      const bool update = theater->getTheaterUpdate(episode);
      mark->setVisible(update);
      if (update) {
        theater->setTheaterUpdate(episode, false);
        ExtrasFrame::bounceForever(mark);
      }
    }
    // The tag carries the episode number to onClickItem().
    row->setTag(n);
    row->addTouchEventListener([this](Ref* sender, TouchType type) { onClickItem(sender, type); });
    // placeRows() computes row centres, and the pressed scale should shrink a row around its
    // middle, so both need this anchor.
    row->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // Keeps the pointers in mRows valid even if the list lets go of a row; the destructor releases
    // them.
    row->retain();
    mRows.push_back(row);
  }
}

// Stacks the rows from the top and gives the scroll view its inner height. The stacking assumes
// rows of one height, as each position is computed from the row's own height alone.
void TheaterSelectScene::placeRows(Node* layout, ui::ScrollView* list) {
  const float width = Director::getInstance()->getWinSize().width;
  const float count = static_cast<float>(mRows.size());
  float sum = 0;
  for (size_t i = 0; i < mRows.size(); ++i) {
    const float h = mRows[i]->getContentSize().height;
    // y counts up from the bottom. Three rows of height 100 need 300, less than 667, so they hang
    // from the window's top at 617, 517 and 417. Eight rows need 800, so they fill the inner
    // container from 750 down to 50.
    const float y = count * h < kListHeight ? kListHeight - (i + 1) * h + h / 2 : h / 2 + (count - 1 - i) * h;
    mRows[i]->setPosition(width / 2, y);
    sum += h;
  }
  float height = sum;
  // A short list is padded to the window's height: with a sum of 300 the filler is 367 high, just
  // the space below the lowest row, and the inner height becomes 667.
  if (sum < kListHeight) {
    Node* filler = Node::create();
    filler->setContentSize(Size(width, kListHeight - sum));
    list->addChild(filler);
    height = kListHeight;
  }
  list->setInnerContainerSize(Size(list->getContentSize().width, height));
  mFrame.bindList(layout, list, ExtrasFrame::CatchArea::kList);
}

void TheaterSelectScene::addNavigator() {
  IFArmatureDataManager* armatures = IFArmatureDataManager::getInstance();
  // Both atlases must be registered before Armature::create(), which looks the armature up by
  // name.
  for (const auto& atlas : kNaviAtlases) armatures->addArmatureFileInfo(atlas[0], atlas[1], kNaviConfig);
  mNavigator = Armature::create(kNaviArmature);
  // Without the armature the bubble and the text are still shown, and update() skips the movement.
  if (mNavigator) {
    mNavigator->setPosition(kNaviAt);
    addChild(mNavigator);
    mNavigator->getAnimation()->play(kNaviRest);
    // The wait movement leads back to rest when it completes. update() starts it from rest alone,
    // so without this it would play once and never again.
    mNavigator->getAnimation()->setMovementEventCallFunc(
        [](Armature* armature, MovementEventType type, const std::string& movement) {
          if (type == MovementEventType::COMPLETE && movement == kNaviWait)
            armature->getAnimation()->play(kNaviRest);
        });
  }
  Sprite* bubble = Sprite::create(kBubble);
  // Mirrored on both axes, which turns the image by 180 degrees.
  bubble->setScale(-1, -1);
  bubble->setPosition(kBubbleAt);
  addChild(bubble);
  Label* speech = Label::createWithSystemFont(kNavigatorSpeech, kSpeechFont, kSpeechSize);
  speech->setColor(Color3B(0, 0, 0));
  speech->setPosition(kSpeechAt);
  addChild(speech);
}

// Just the rows from addRows() register this handler, which is what makes the cast to Widget
// valid. Moves fall to the default case and keep the pressed look.
void TheaterSelectScene::onClickItem(Ref* sender, TouchType type) {
  auto* row = static_cast<ui::Widget*>(sender);
  switch (type) {
    case TouchType::BEGAN:
      row->setScale(kPressedScale);
      return;
    case TouchType::CANCELED:
      row->setScale(1.0f);
      return;
    case TouchType::ENDED:
      break;
    default:
      return;
  }
  // Restored before the checks below, so a row released after a drag returns to full size as well.
  row->setScale(1.0f);
  // Once a row has started leaving, no other row may while the cover fades in.
  if (mFrame.isMoved() || !mFrame.claimLeave()) return;
  const auto episode = static_cast<ETheater>(row->getTag());
  AudioManager::getInstance()->playSe(kSeDecide);
  SaveData* save = SaveData::getInstance();
  // Clears the new mark and saves before the scene is replaced.
  save->getTheater()->setTheaterAppear(episode, false);
  save->SaveDataDoIfFlag();
  // The cover may have been hidden since init, and a fade of a hidden node would not be seen.
  mCover->setVisible(true);
  // The callback captures the episode number and not this scene, so the new scene's creation needs
  // nothing from the one it replaces. Wait makes the episode begin with its title fading in.
  TheaterScene::startActionFadeIn(
      mCover,
      [episode] {
        ExtrasFrame::replaceNow([episode] { return TheaterScene::createScene(episode, ETheaterSeq_Wait); });
      },
      kCoverTime);
}

// The frame needs its update in both forms of the screen; mNavigator is null whenever rows are
// listed.
void TheaterSelectScene::update(float dt) {
  mFrame.update(dt);
  if (!mNavigator) return;
  ArmatureAnimation* animation = mNavigator->getAnimation();
  // Testing for the rest movement keeps a running wait movement from being restarted.
  if (animation->getCurrentMovementID() == kNaviRest && Random::uniform() < kNaviWaitChance)
    animation->play(kNaviWait);
}
