/*
 * Keeps one cached row per quest and rearranges those rows in a scroll view for whichever list is
 * asked for. A finished tap goes through onTouchQuestEnded to the popup, whose answer leads on to
 * onPopupAnswer, showGetRewardDialog and, behind a flash, resetQuestList. mShown holds the quests
 * of the current list and the visibility of mClearedTab tells which list that is; updateQuestFlag
 * relies on both. The tutorial shares the work with update, which hands it the row to point at and
 * removes it at its end.
 */
#include "game/extras/QuestScene.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "engine/ui/ScrollView.h"
#include "game/app/SceneChange.h"
#include "game/data/Quest.h"
#include "game/data/SaveData.h"
#include "game/extras/QuestLayer.h"
#include "game/extras/QuestTutorial.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/ui/AudioManager.h"
#include "game/ui/DialogContent.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/IFGUIReader.h"
#include "game/ui/QuestDialog.h"
#include "game/ui/TopMenuLayer.h"

using namespace engine;
using TouchType = ui::Widget::TouchEventType;

namespace {
constexpr const char* kBack = "back";
// These z orders compare siblings, not one another: the buttons sit in the layout, the tutorial in
// this screen, the raised row in the list and the flash in the running scene.
constexpr int kButtonZOrder = 100;
constexpr int kTutorialZOrder = 1000;
constexpr int kRaisedRowZOrder = 100;
constexpr int kFadeZOrder = 10;
constexpr int kFlashZOrder = 2000;
constexpr float kFadeTime = 0.25f;
constexpr float kFlashTime = 0.15f;
constexpr float kPopupOpen = 0.25f;
constexpr float kPressedScale = 0.98f;

// Calls f on a touch end of the widget.
template <class F>
void onTouchEnd(ui::Widget* widget, F f) {
  if (!widget) return;
  widget->addTouchEventListener([f](Ref*, TouchType type) {
    if (type == TouchType::ENDED) f();
  });
}
}  // namespace

Scene* QuestScene::createScene(bool start) {
  GoogleAnalytics::trackPageView(GoogleAnalytics::EPageView_QuestScene);
  return SceneChange::sceneWith(create(start));
}

Scene* QuestScene::createFadeScene(bool start) {
  Scene* scene = createScene(start);
  if (!scene) return nullptr;
  return SceneChange::addColorFade(scene, Color3B(255, 255, 255), kFadeTime, kFadeZOrder, false);
}

QuestScene* QuestScene::create(bool start) {
  return createWith(new QuestScene(), [start](QuestScene* scene) { return scene->initWithStart(start); });
}

QuestScene::~QuestScene() {
  // Balances the retain in rowFor. Rows that are out of the list have no parent, so without this
  // release they would never be freed.
  for (auto& [quest, row] : mRows) row->release();
  if (mQuestDialog) mQuestDialog->release();
}

bool QuestScene::initWithStart(bool start) {
  if (!BaseLayer::init(true)) return false;
  if (!mFrame.build(this, false, start, ExtrasFrame::kBackgroundBehind)) return false;
  // The gate looks at mTutorial when it is called, so it can be set here although the tutorial is
  // created further down.
  mFrame.setOverlayGate([this] { return !mTutorial || mTutorial->getTutoStep() >= EQuestTutoStep_End; });
  ui::Widget* layout = IFGUIReader::getInstance()->widgetFromJsonFile(kLayout);
  if (!layout) return false;
  addChild(layout, 0);
  mList = dynamic_cast<ui::ScrollView*>(layout->getChildByName(kList));
  if (!mList) return false;

  mBack = dynamic_cast<ui::Widget*>(layout->getChildByName(kBack));
  onTouchEnd(mBack, [this] { mFrame.leaveToOther(kSeCancel); });
  mOpenTab = dynamic_cast<ui::Widget*>(layout->getChildByName(kOpenTab));
  mClearedTab = dynamic_cast<ui::Widget*>(layout->getChildByName(kClearedTab));
  for (ui::Widget* widget : {mBack, mOpenTab, mClearedTab}) {
    if (widget) widget->setLocalZOrder(kButtonZOrder);
  }
  // Each tab button is visible while its own list is shown, and a tap on it leads to the other
  // list: mOpenTab shows with the open quests and switches to the cleared ones.
  onTouchEnd(mOpenTab, [this] { showTab(true); });
  onTouchEnd(mClearedTab, [this] { showTab(false); });
  if (mClearedTab) mClearedTab->setVisible(false);

  setQuestList(Quest::getQuestList());
  mFrame.addCatcher(layout, mList, ExtrasFrame::CatchArea::kList);
  scheduleUpdate();
  // Comes after setQuestList, so that update can find the tutorial quest's row at once. A null
  // tutorial means it has been done, and the back button then stays visible.
  mTutorial = QuestTutorial::create(mFrame.getMenu());
  if (mTutorial) {
    addChild(mTutorial, kTutorialZOrder);
    if (mBack) mBack->setVisible(false);
  }
  return true;
}

void QuestScene::showTab(bool cleared) {
  if (mFrame.isLeaving()) return;
  AudioManager::getInstance()->playSe(kSeDecide);
  setQuestList(cleared ? Quest::getClearQuestList() : Quest::getQuestList());
  if (mOpenTab) mOpenTab->setVisible(!cleared);
  if (mClearedTab) mClearedTab->setVisible(cleared);
}

bool QuestScene::isClearedListShown() const {
  // No separate flag records the current list, so code that swaps the list has to set both tab
  // buttons to match, as showTab and resetQuestList do.
  return mClearedTab && mClearedTab->isVisible();
}

QuestLayer* QuestScene::getRow(EQuest quest) const {
  auto found = mRows.find(quest);
  return found == mRows.end() ? nullptr : found->second;
}

// Returns the cached row, made visible again because setQuestList hides what it takes out, or
// builds and stores a new one. The retain keeps a row alive while it is out of the list. A row
// that cannot be made is not stored, so the next list tries it again.
QuestLayer* QuestScene::rowFor(EQuest quest) {
  if (QuestLayer* row = getRow(quest)) {
    row->setVisible(true);
    return row;
  }
  QuestLayer* row = QuestLayer::create(quest);
  if (!row) return nullptr;
  row->retain();
  mRows[quest] = row;
  // One listener for the row's life; it stays with the row while the row is out of the list.
  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchQuestBegan(touch, event); };
  listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchQuestEnded(touch, event); };
  // A cancelled touch does not reach onTouchQuestEnded, so the pressed scale is undone here.
  listener->onTouchCancelled = [row](Touch*, Event*) { row->setScale(1.0f); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, row);
  return row;
}

void QuestScene::setQuestList(const std::vector<EQuest>& quests) {
  // The filler is not retained. It goes first, with its pointer, because emptying the list would
  // free it and leave mFiller dangling.
  if (mFiller) {
    mFiller->removeFromParent();
    mFiller = nullptr;
  }
  Node* inner = mList->getInnerContainer();
  // Rows missing from the new list stay hidden while detached. They are removed without cleanup,
  // so actions running in them survive, such as the tutorial's bobbing pointer.
  for (Node* child : inner->getChildren()) child->setVisible(false);
  mList->removeAllChildrenWithCleanup(false);

  const float width = Director::getInstance()->getWinSize().width;
  mShown.clear();
  std::vector<QuestLayer*> rows;
  for (EQuest quest : quests) {
    if (QuestLayer* row = rowFor(quest)) rows.push_back(row);
  }
  const float n = static_cast<float>(rows.size());
  float sum = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    QuestLayer* row = rows[i];
    const Size size = row->getContentSize();
    // y counts up from the bottom of the content. A short list hangs from the top of the window; a
    // long one puts its last row at 0. With rows 100 high, three rows (300 < 767) land at 667, 567
    // and 467, while ten land at 900, 800 and so on down to 0.
    const float y =
        n * size.height < kListHeight ? kListHeight - (i + 1) * size.height : (n - 1 - i) * size.height;
    row->setPosition((width - size.width) / 2, y);
    mList->addChild(row);
    mShown.push_back(row->getQuestKind());
    sum += size.height;
  }
  float height = sum;
  // Keeps the content at least as high as the window: three rows of 100 get a filler of 467 and a
  // height of 767, while ten rows need none and give 1000.
  if (sum < kListHeight) {
    mFiller = Node::create();
    mFiller->setContentSize(Size(width, kListHeight - sum));
    mList->addChild(mFiller);
    height = kListHeight;
  }
  mList->setInnerContainerSize(Size(width, height));
  mFrame.rebindList(mList);
}

bool QuestScene::insideList(const Vec2& point) const {
  const Size size = mList->getContentSize();
  return Rect(0, 0, size.width, size.height).containsPoint(mList->convertToNodeSpace(point));
}

bool QuestScene::onTouchQuestBegan(Touch* touch, Event* event) {
  auto* row = static_cast<Node*>(event->getCurrentTarget());
  const Size size = row->getContentSize();
  const Vec2 at = row->convertToNodeSpace(touch->getLocation());
  // Hitting the row is not enough: part of it may be scrolled out of the window, and a touch there
  // must not count.
  if (!Rect(0, 0, size.width, size.height).containsPoint(at) || !insideList(touch->getLocation()))
    return false;
  row->setScale(kPressedScale);
  return true;
}

void QuestScene::onTouchQuestEnded(Touch* touch, Event* event) {
  auto* row = static_cast<QuestLayer*>(event->getCurrentTarget());
  // Undone before the checks below, so that a refused tap does not leave the row shrunk.
  row->setScale(1.0f);
  if (mFrame.isMoved() || mFrame.isLeaving()) return;
  // Steps 1 and 2 block the rows; from the arrow step (3) on they answer, since the tutorial then
  // waits for the reward to be taken.
  if (mTutorial && mTutorial->getTutoStep() <= EQuestTutoStep_Intro) return;
  const Size size = row->getContentSize();
  const Vec2 at = row->convertToNodeSpace(touch->getLocation());
  if (!Rect(0, 0, size.width, size.height).containsPoint(at) || !insideList(touch->getLocation())) return;
  row->hideNewMark();
  // A cleared quest keeps its pending mark until its reward has been taken. The marks change
  // before updateQuestFlag, which asks the rows what is still pending.
  if (!row->isClear()) row->hideUpdateMark();
  updateQuestFlag();
  const EQuest quest = row->getQuestKind();
  // One popup serves the whole screen: the first tap creates and retains it, later taps only lay
  // it out again for their quest.
  if (!mQuestDialog) {
    mQuestDialog = QuestDialog::create(quest, row->isClear(), false, true);
    if (!mQuestDialog) return;
    mQuestDialog->retain();
    mQuestDialog->setCallback([this](QuestDialogButton button) { onPopupAnswer(button); });
  } else {
    mQuestDialog->initLayout(quest, row->isClear(), false, true);
  }
  mQuestDialog->show(kPopupOpen);
}

void QuestScene::onPopupAnswer(int button) {
  if (button != QuestDialogButton_Get) return;
  mQuestDialog->setIsCloseAction(false);
  if (TopMenuLayer* menu = mFrame.getMenu()) {
    menu->updateCoin();
    menu->updateBill();
  }
  showGetRewardDialog();
}

void QuestScene::showGetRewardDialog() {
  GenericDialog* dialog = GenericDialog::create(DialogContent::kRewardTaken);
  if (!dialog) return;
  dialog->setIsCloseAction(false);
  dialog->setCallback([this](DialogButton) {
    // The retained popup still holds the quest it was last laid out for, which identifies the row.
    QuestLayer* row = getRow(mQuestDialog->getQuestKind());
    if (!row) return;
    // Must precede updateQuestFlag; otherwise this row would still count as pending and the badge
    // would stay.
    row->hideUpdateMark();
    updateQuestFlag();
    resetQuestList(row);
  });
  dialog->show();
}

void QuestScene::resetQuestList(QuestLayer* row) {
  Scene* scene = Director::getInstance()->getRunningScene();
  if (!scene) return;
  LayerColor* flash = LayerColor::create(Color4B(0, 0, 0, 0));
  scene->addChild(flash, kFlashZOrder);
  // The rows are swapped while the screen is fully black: 0.15 s to darken, the swap, 0.15 s held,
  // 0.15 s to clear. The tab buttons are set too, because the flash ends on the open list
  // whichever list was shown before.
  flash->runAction(Sequence::create(FadeTo::create(kFlashTime, 255), CallFunc::create([this, row] {
                                      row->setGetBg();
                                      setQuestList(Quest::getQuestList());
                                      if (mOpenTab) mOpenTab->setVisible(true);
                                      if (mClearedTab) mClearedTab->setVisible(false);
                                    }),
                                    DelayTime::create(kFlashTime), FadeTo::create(kFlashTime, 0),
                                    RemoveSelf::create()));
}

void QuestScene::updateQuestFlag() {
  // With the cleared list shown, mShown says nothing about the open quests, so nothing may be
  // concluded from it.
  if (isClearedListShown()) return;
  for (EQuest quest : mShown) {
    QuestLayer* row = getRow(quest);
    if (row && row->isClear() && row->isUpdate()) return;
  }
  SaveData* save = SaveData::getInstance();
  save->setIsAchieveQuest(false);
  if (TopMenuLayer* menu = mFrame.getMenu(); menu && !save->isGetNewTheater())
    menu->setVisibleExclamation(ETopMenuLayerStatus_Etc, false);
}

void QuestScene::update(float dt) {
  // The badge here follows the list's pending rewards (updateQuestFlag), not the stored flag.
  mFrame.updateList(dt);
  if (!mTutorial) {
    if (mBack) mBack->setVisible(true);
    return;
  }
  // The step advances even when there is no such row; the tutorial then goes on without a pointer.
  // The row is raised because the pointer hangs below its bottom edge, over the next row.
  if (mTutorial->getTutoStep() == EQuestTutoStep_SetArrowParent) {
    if (QuestLayer* row = getRow(EQuest_Tuto)) {
      mTutorial->setArrowParent(row);
      row->setLocalZOrder(kRaisedRowZOrder);
    }
    mTutorial->nextStep();
  }
  // The parent holds the tutorial, so the pointer is cleared along with its removal. The next
  // frame finds it null and brings the back button back.
  if (mTutorial->getTutoStep() == EQuestTutoStep_End) {
    mTutorial->removeFromParent();
    mTutorial = nullptr;
  }
}
