/*
 * Plays one comic episode as a state machine: mStep holds the state, update() acts on it every
 * frame, and a touch or the end of a timed fade sets the next one. A step that starts an animation
 * puts Wait into mStep at once, so the following frame does not start it again. Touches matter in
 * two states, Title and Panel. After the last panel, endEpisode() chooses between the pot screen
 * and the list by mFirstShowing, and leave() makes the scene change a single time.
 */
#include "game/extras/TheaterScene.h"

#include <string>

#include "engine/action/CallFunc.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/Sequence.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "engine/ui/Widget.h"
#include "game/app/SceneChange.h"
#include "game/data/SaveData.h"
#include "game/extras/ExtrasFrame.h"
#include "game/extras/TheaterSelectScene.h"
#include "game/pot/PotScene.h"
#include "game/ui/DialogContent.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/IFActionManagerEx.h"
#include "game/ui/IFGUIReader.h"
#include "game/util/Util.h"

using namespace engine;

namespace {
constexpr const char* kBackground = "comic_bg_00";
constexpr const char* kNextMarker = "next";
constexpr const char* kEndMarker = "end";
constexpr const char* kNextTimeline = "comic_next";
constexpr const char* kEndTimeline = "comic_end";
constexpr const char* kTitle = "title";
constexpr const char* kContents = "nakami";
constexpr const char* kPanel = "comic_ep_%02d";
constexpr const char* kOpeningParts[] = {"comic_list_title_00", "comic_list_num_01", "comic_list_numtex_00",
                                         "comic_list_numtex_01", "comic_ep_00"};
constexpr const char* kStepKey = "step";
// Above the common layout (-1) and the episode layout (0), but below the touch node (1000), which
// therefore stays first in line for touches while the cover is up.
constexpr int kCoverZOrder = 100;
constexpr int kTouchZOrder = 1000;
const Color4B kCoverColor(252, 250, 246, 255);

// The pot screen's main side.
Scene* potScene() {
  return PotScene::createScene(EPotType_Omote);
}

Scene* listScene() {
  return TheaterSelectScene::createScene(true);
}

// The opacity is set before the action runs, so the fade covers the full range whatever the node
// showed before: fading in over 0.25 s drops it to 0 and climbs to 255. done is the last action of
// the node's own sequence, so it runs once the fade is complete and depends on the node staying in
// the running scene.
void fade(Node* node, const std::function<void()>& done, float d, bool in) {
  node->setOpacity(in ? 0 : 255);
  FiniteTimeAction* step = in ? static_cast<FiniteTimeAction*>(FadeIn::create(d)) : FadeOut::create(d);
  if (done)
    node->runAction(Sequence::create(step, CallFunc::create(done)));
  else
    node->runAction(step);
}
}  // namespace

Scene* TheaterScene::createScene(ETheater episode, ETheaterSeq step) {
  return SceneChange::sceneWith(create(episode, step));
}

TheaterScene* TheaterScene::create(ETheater episode, ETheaterSeq step) {
  return createWith(new TheaterScene(),
                    [episode, step](TheaterScene* scene) { return scene->initWithEpisode(episode, step); });
}

void TheaterScene::startActionFadeIn(Node* node, const std::function<void()>& done, float d) {
  fade(node, done, d, true);
}

void TheaterScene::startActionFadeOut(Node* node, const std::function<void()>& done, float d) {
  fade(node, done, d, false);
}

bool TheaterScene::initWithEpisode(ETheater episode, ETheaterSeq step) {
  // The episode number goes into the layout's file name and indexes the save data further down, so
  // a bad one is refused before anything is built.
  if (episode < 0 || episode >= ETheater_Max) return false;
  if (!BaseLayer::init(true)) return false;
  mEpisode = episode;
  IFGUIReader* reader = IFGUIReader::getInstance();
  ui::Widget* common = reader->widgetFromJsonFile(kCommonLayout);
  ui::Widget* layout =
      reader->widgetFromJsonFile(swutil::Util::getInstance()->sprintfString(kEpisodeLayout, episode));
  if (!common || !layout) return false;
  addChild(common, -1);
  // The background and both markers may be missing from the layout, so each use of them tests for
  // null. Title and contents are required, and without them the scene is not made.
  mBackground = common->getChildByName(kBackground);
  mNext = common->getChildByName(kNextMarker);
  mEnd = common->getChildByName(kEndMarker);
  IFActionManagerEx::getInstance()->playActionByName(kCommonTimelines, kNextTimeline);
  // Stays hidden until markIfLast() finds that no panel follows.
  if (mEnd) mEnd->setVisible(false);
  addChild(layout, 0);
  mTitle = layout->getChildByName(kTitle);
  mContents = layout->getChildByName(kContents);
  if (!mTitle || !mContents) return false;

  // Wait asks for the full start: the title fades in and Title is set after 0.25 s, with touches
  // doing nothing until then. Any other step is taken as it is, so a start at Title can be touched
  // on right away.
  if (step == ETheaterSeq_Wait) {
    if (mBackground) startActionFadeIn(mBackground, kFadeTime);
    fadeChildren(mTitle, true);
    stepAfter(ETheaterSeq_Title, kFadeTime);
  } else {
    mStep = step;
  }
  // The panels all lie in the tree from the start and are merely transparent. Later steps reveal
  // them by opacity, and getPanel() finds them whether they show or not.
  for (Node* child : mContents->getChildren()) child->setOpacity(0);

  // An empty node of window size, on top of everything added here, gives the listener its place in
  // the scene graph order. Swallowing then keeps the touches it takes from reaching nodes beneath.
  Node* touch = Node::create();
  touch->setContentSize(Director::getInstance()->getWinSize());
  addChild(touch, kTouchZOrder);
  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
  listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, touch);
  scheduleUpdate();

  SaveData* save = SaveData::getInstance();
  // The flag is read before it is set, since mFirstShowing has to remember the state from before
  // this showing for endEpisode(). The list screen resets the new-theater mark when it is built.
  if (!save->getTheater()->getTheater(episode)) {
    mFirstShowing = true;
    save->setIsGetNewTheater(true);
    save->getTheater()->setTheater(episode, true);
    save->SaveDataDoIfFlag();
  }
  return true;
}

// Returning true claims the touch. Without it onTouchEnded() would not be called and the episode
// could not go on.
bool TheaterScene::onTouchBegan(Touch*, Event*) {
  return true;
}

void TheaterScene::onTouchEnded(Touch*, Event*) {
  // The touch changes the step and nothing else; the next update() does the work. In the other
  // steps, Wait above all, it is dropped, not queued.
  if (mStep == ETheaterSeq_Title)
    mStep = ETheaterSeq_TitleOut;
  else if (mStep == ETheaterSeq_Panel)
    mStep = ETheaterSeq_NextPanel;
}

// One key is enough for all timed steps: while one is pending mStep is Wait, so neither update()
// nor a touch can start another.
void TheaterScene::stepAfter(ETheaterSeq next, float delay) {
  mStep = ETheaterSeq_Wait;
  scheduleOnce([this, next](float) { mStep = next; }, delay, kStepKey);
}

// Each child fades on its own and the parent's opacity is left alone. Callers pass the same
// kFadeTime to stepAfter(), so the step changes about when these fades end.
void TheaterScene::fadeChildren(Node* parent, bool in) {
  for (Node* child : parent->getChildren()) {
    if (in)
      startActionFadeIn(child, kFadeTime);
    else
      startActionFadeOut(child, kFadeTime);
  }
}

// Looks through the direct children of mContents by name: n = 3 searches for "comic_ep_03".
Node* TheaterScene::getPanel(int n) const {
  if (!mContents) return nullptr;
  // Panels are counted until the first missing one, so a miss here is no fault of the layout.
  const std::string name = swutil::Util::getInstance()->sprintfString(kPanel, n);
  for (Node* child : mContents->getChildren()) {
    if (child->getName() == name) return child;
  }
  return nullptr;
}

void TheaterScene::update(float) {
  switch (mStep) {
    case ETheaterSeq_TitleOut:
      fadeChildren(mTitle, false);
      stepAfter(ETheaterSeq_Opening, kFadeTime);
      break;
    // The opening parts include comic_ep_00, so panel 0 appears here together with the list
    // titles. That is why mPanel starts at 0 and the check for a last panel is made for 0. A part
    // the layout lacks is skipped.
    case ETheaterSeq_Opening:
      for (const char* name : kOpeningParts) {
        if (Node* part = mContents->getChildByName(name)) startActionFadeIn(part, kFadeTime);
      }
      markIfLast(0);
      stepAfter(ETheaterSeq_Panel, kFadeTime);
      break;
    case ETheaterSeq_NextPanel:
      changePanel();
      break;
    case ETheaterSeq_End:
      endEpisode();
      break;
    case ETheaterSeq_ToPot:
      leave(&potScene);
      break;
    // The cover's fade and the timer both take kCoverTime, so the scene changes when the cover has
    // become opaque.
    case ETheaterSeq_ToList:
      startActionFadeIn(addCover(), kCoverTime);
      mStep = ETheaterSeq_Wait;
      scheduleOnce([this](float) { leave(&listScene); }, kCoverTime, kStepKey);
      break;
    default:
      break;
  }
}

// With panels 0 to 2, a touch on panel 0 gives n = 0, fades it out and fades 1 in. A touch on
// panel 2 finds no panel 3 and goes to End. mPanel has been raised by then too, so it ends one
// past the last panel.
void TheaterScene::changePanel() {
  const int n = mPanel++;
  Node* current = getPanel(n);
  Node* next = getPanel(n + 1);
  if (!next) {
    mStep = ETheaterSeq_End;
    return;
  }
  // Wait holds through both fades, 0.25 s out and then 0.25 s in. Only the second fade's callback
  // returns to Panel, so a touch in between cannot skip a panel.
  mStep = ETheaterSeq_Wait;
  auto showNext = [this, next, n] {
    startActionFadeIn(
        next,
        [this, n] {
          markIfLast(n + 1);
          mStep = ETheaterSeq_Panel;
        },
        kFadeTime);
  };
  if (current)
    startActionFadeOut(current, showNext, kFadeTime);
  else
    showNext();
}

// With panels 0 to 2, shown = 1 finds panel 2 and changes nothing, while shown = 2 finds none and
// swaps the markers. An episode with panel 0 alone gets its end marker during the opening.
void TheaterScene::markIfLast(int shown) {
  if (getPanel(shown + 1)) return;
  if (mNext) mNext->setVisible(false);
  if (mEnd) mEnd->setVisible(true);
  IFActionManagerEx::getInstance()->playActionByName(kCommonTimelines, kEndTimeline);
}

// An episode seen before goes on to ToList in the next frame. A first showing is covered, then the
// dialog is shown, and whichever button is pressed leads to ToPot. If the dialog cannot be made
// the step is set directly, or the scene would stay in Wait behind the cover.
void TheaterScene::endEpisode() {
  if (!mFirstShowing) {
    mStep = ETheaterSeq_ToList;
    return;
  }
  mStep = ETheaterSeq_Wait;
  startActionFadeIn(
      addCover(),
      [this] {
        GenericDialog* dialog = GenericDialog::create(DialogContent::kTheaterAdded);
        if (!dialog) {
          mStep = ETheaterSeq_ToPot;
          return;
        }
        dialog->setIsShowBgColor(false);
        dialog->setShowSe(static_cast<SeType>(0));
        dialog->setCallback([this](DialogButton) { mStep = ETheaterSeq_ToPot; });
        dialog->show();
      },
      kCoverTime);
}

// The cover is opaque when made. Callers hand it straight to startActionFadeIn(), which sets its
// opacity to 0 before it can be drawn.
LayerColor* TheaterScene::addCover() {
  const Size win = Director::getInstance()->getWinSize();
  LayerColor* cover = LayerColor::create(kCoverColor, win.width, win.height);
  addChild(cover, kCoverZOrder);
  return cover;
}

// ToPot stays in mStep, so update() calls this again every frame until the scene is gone. mLeft
// lets just the first call replace the scene.
void TheaterScene::leave(Scene* (*next)()) {
  if (mLeft) return;
  mLeft = true;
  ExtrasFrame::replaceNow(next);
}
