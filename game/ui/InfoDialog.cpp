#include "game/ui/InfoDialog.h"

#include "engine/action/EaseBackOut.h"
#include "engine/action/ScaleTo.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/node/LayerColor.h"
#include "engine/ui/Widget.h"
#include "game/data/Quest.h"
#include "game/data/SaveData.h"
#include "game/ui/AudioManager.h"
#include "game/ui/IFGUIReader.h"
#include "game/ui/IFWebView.h"
#include "game/ui/ServerUrl.h"

namespace {

constexpr const char* kLayout = "common/news/brindo2_news_1.json";
constexpr SeType kSePage = static_cast<SeType>(2);
constexpr EQuest kNewsQuest = EQuest_InfoDialog;
constexpr const char* kShowWebView = "InfoDialog.showWebView";

using TouchType = engine::ui::Widget::TouchEventType;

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
  return engine::createWith(new InfoDialog(), [](InfoDialog* d) { return d->initDialog(); });
}

InfoDialog::~InfoDialog() {
  if (mWebView) mWebView->destroy();
}

bool InfoDialog::initDialog() {
  if (!Layer::init()) return false;
  mLayout = IFGUIReader::getInstance()->widgetFromJsonFile(kLayout);
  if (!mLayout) return false;
  engine::Size win = engine::Director::getInstance()->getWinSize();
  addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 153), win.width, win.height), 0);
  addChild(mLayout, 1);

  auto* swallow = engine::EventListenerTouchOneByOne::create();
  swallow->setSwallowTouches(true);
  swallow->onTouchBegan = [this](engine::Touch*, engine::Event*) { return isVisible(); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(swallow, this);

  whenTapped(child(mLayout, "cancel"), [this] { onCancel(); });
  mLeft = child(mLayout, "news_l");
  mRight = child(mLayout, "news_r");
  whenTapped(mLeft, [this] { turnPage(-1); });
  whenTapped(mRight, [this] { turnPage(1); });

  mWebView = IFWebView::create();
  mWebView->setDelegate(this);
  if (engine::ui::Widget* frame = child(mLayout, "news_00")) {
    frame->setVisible(false);
    engine::Rect box = frame->getBoundingBox();
    engine::Vec2 bottomLeft = mLayout->convertToWorldSpace(box.origin);
    engine::Vec2 topRight = mLayout->convertToWorldSpace(
        engine::Vec2(box.origin.x + box.size.width, box.origin.y + box.size.height));
    mWebView->setRectEx(bottomLeft.x, win.height - topRight.y, topRight.x - bottomLeft.x,
                        topRight.y - bottomLeft.y);
  }
  setVisible(false);
  return true;
}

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
  mClosing = false;
  setVisible(true);
  AudioManager::getInstance()->playSe(kSeWindowOpen);
  mLayout->stopAllActions();
  mLayout->setScale(0.0f);
  mLayout->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kShowDuration, 1.0f)));
  scheduleOnce([this](float) { mWebView->setVisibility(!mClosing); }, kShowDuration, kShowWebView);
}

void InfoDialog::close() {
  if (std::function<void()> callback = std::move(mCallback)) {
    mCallback = nullptr;
    callback();
  }
  mClosing = true;
  unschedule(kShowWebView);
  mWebView->setVisibility(false);
  setVisible(false);
}

void InfoDialog::turnPage(int delta) {
  AudioManager::getInstance()->playSe(kSePage);
  std::vector<std::string> paths = pages();
  int count = static_cast<int>(paths.size());
  if (count < 2) return;
  mPage = ((mPage + delta) % count + count) % count;
  loadPage(paths[mPage]);
}

void InfoDialog::onCancel() {
  if (mClosing) return;
  AudioManager::getInstance()->playSe(kSeCancel);
  mWebView->setVisibility(false);
  close();
  if (Quest::isShowClearDialog(kNewsQuest)) {
    Quest::setIsAchieveQuest(kNewsQuest, true);
    openQuestDialog();
  }
  if (Quest::isShowClearNetwork(kNewsQuest)) Quest::setIsAchieveQuest(kNewsQuest, false);
}

void InfoDialog::openQuestDialog() {
  // The quest window is not in yet; the quest is already achieved and its badge lit.
  engine::log("InfoDialog", "quest %d achieved", static_cast<int>(kNewsQuest));
}
