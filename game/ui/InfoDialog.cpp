/*
 * Pages through the saved news list in a web view laid over a frame of the layout. init() wires
 * the buttons and places the web view; show() returns to the first page and reveals the web view
 * by timer once the window has sprung in; close() cancels that timer and hides it. The web view's
 * visibility is switched separately from the window's. The page list is read afresh from SaveData
 * whenever it is needed, and mPage is an index into it.
 */
#include "game/ui/InfoDialog.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/ui/Widget.h"
#include "game/data/Quest.h"
#include "game/data/SaveData.h"
#include "game/ui/AudioManager.h"
#include "game/ui/IFGUIReader.h"
#include "game/ui/IFWebView.h"
#include "game/ui/QuestDialog.h"
#include "game/ui/ServerUrl.h"

namespace {

constexpr const char* kLayout = "common/news/brindo2_news_1.json";
constexpr SeType kSePage = static_cast<SeType>(2);
constexpr EQuest kNewsQuest = EQuest_InfoDialog;
constexpr float kQuestShowDuration = 0.5f;
constexpr const char* kShowWebView = "InfoDialog.showWebView";

using TouchType = engine::ui::Widget::TouchEventType;

// The result may be null for a name the layout lacks; whenTapped and the page button code both
// allow for that.
engine::ui::Widget* child(engine::ui::Widget* layout, const char* name) {
  return static_cast<engine::ui::Widget*>(layout->getChildByName(name));
}

// Calls action when a touch on the widget ends.
void whenTapped(engine::ui::Widget* widget, const std::function<void()>& action) {
  if (!widget) return;
  widget->addTouchEventListener([action](engine::Ref*, TouchType type) {
    if (type == TouchType::ENDED) action();
  });
}

}  // namespace

InfoDialog* InfoDialog::create() {
  return engine::createWith(new InfoDialog(), [](InfoDialog* d) { return d->init(); });
}

InfoDialog::~InfoDialog() {
  // Still null when init() gave up before making the web view.
  if (mWebView) mWebView->destroy();
}

bool InfoDialog::init() {
  if (!NotRemoveDialog::init()) return false;
  mLayout = IFGUIReader::getInstance()->widgetFromJsonFile(kLayout);
  if (!mLayout) {
    removeFromParentAndCleanup(true);
    return false;
  }
  addChild(mLayout, 1);

  whenTapped(child(mLayout, "cancel"), [this] { onCancel(); });
  mLeft = child(mLayout, "news_l");
  mRight = child(mLayout, "news_r");
  whenTapped(mLeft, [this] { turnPage(-1); });
  whenTapped(mRight, [this] { turnPage(1); });

  mWebView = IFWebView::create();
  mWebView->setDelegate(this);
  if (engine::ui::Widget* frame = child(mLayout, "news_00")) {
    // The frame serves only to mark the web view's place, so it is hidden and just its box is
    // used.
    frame->setVisible(false);
    engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Rect box = frame->getBoundingBox();
    engine::Vec2 bottomLeft = mLayout->convertToWorldSpace(box.origin);
    engine::Vec2 topRight = mLayout->convertToWorldSpace(
        engine::Vec2(box.origin.x + box.size.width, box.origin.y + box.size.height));
    // World y counts upwards and setRectEx counts down from the top, so the top edge is flipped:
    // window height 960 and topRight.y 800 give 160.
    mWebView->setRectEx(bottomLeft.x, win.height - topRight.y, topRight.x - bottomLeft.x,
                        topRight.y - bottomLeft.y);
  }
  setVisible(false);
  return true;
}

// Returns copies of the paths, so a caller can go on using them after loadPage() updates the saved
// list.
std::vector<std::string> InfoDialog::pages() {
  std::vector<std::string> paths;
  for (const auto& item : SaveData::getInstance()->infoList) paths.push_back(item.first);
  return paths;
}

void InfoDialog::resetPages() {
  std::vector<std::string> paths = pages();
  mPage = 0;
  if (mLeft) mLeft->setVisible(paths.size() > 1);
  if (mRight) mRight->setVisible(paths.size() > 1);
  if (!paths.empty()) loadPage(paths[0]);
}

void InfoDialog::loadPage(const std::string& path) {
  SaveData::getInstance()->setInfo(path, true);
  std::string url = ServerUrl::forServerPath(path);
  if (url.empty()) {
    engine::log("InfoDialog", "news page %s is not on the game's server; not shown", path.c_str());
    return;
  }
  mWebView->loadURL(url);
}

void InfoDialog::show() {
  resetPages();
  // A timer left from an earlier show() would reveal the web view before this spring-in is over.
  unschedule(kShowWebView);
  NotRemoveDialog::show(kShowDuration);
  // isClosing() is asked when the timer fires, not now, so a window closing by then keeps its web
  // view hidden.
  scheduleOnce([this](float) { mWebView->setVisibility(!isClosing()); }, kShowDuration, kShowWebView);
}

void InfoDialog::close() {
  if (std::function<void()> callback = std::move(mCallback)) {
    // A moved-from function has an unspecified value, so it is cleared explicitly. Doing it before
    // the call means a callback that closes the dialog again does not run twice, and one it sets
    // for next time is kept.
    mCallback = nullptr;
    callback();
  }
  unschedule(kShowWebView);
  mWebView->setVisibility(false);
  NotRemoveDialog::close();
}

void InfoDialog::turnPage(int delta) {
  AudioManager::getInstance()->playSe(kSePage);
  std::vector<std::string> paths = pages();
  int count = static_cast<int>(paths.size());
  if (count < 2) return;
  // C++ gives a negative remainder for a negative left side, hence the added count: with 3 pages,
  // going back from page 0 gives -1, then 2, then 2 % 3 = 2.
  mPage = ((mPage + delta) % count + count) % count;
  loadPage(paths[mPage]);
}

void InfoDialog::onCancel() {
  // A second tap while the window closes would otherwise repeat the sound and the quest steps.
  if (isClosing()) return;
  AudioManager::getInstance()->playSe(kSeCancel);
  mWebView->setVisibility(false);
  close();
  if (Quest::isShowClearDialog(kNewsQuest)) {
    Quest::setIsAchieveQuest(kNewsQuest, true);
    if (QuestDialog* quest = QuestDialog::create(kNewsQuest, true, true, true))
      quest->show(kQuestShowDuration);
  }
  if (Quest::isShowClearNetwork(kNewsQuest)) Quest::setIsAchieveQuest(kNewsQuest, false);
}
