/*
 * Shows the index of help topics and opens the page for the one tapped. While the layout is wired
 * up, the topic number is stored as the button's tag; the tap handler reads it back and asks the
 * shared frame to leave for that page. The back button leaves through the same frame to the extras
 * menu.
 */
#include "game/extras/HowToPlayScene.h"

#include "engine/base/Create.h"
#include "engine/ui/ScrollView.h"
#include "game/app/SceneChange.h"
#include "game/extras/HelpScene.h"
#include "game/ui/IFGUIReader.h"
#include "game/util/Util.h"

using namespace engine;

namespace {
constexpr const char* kList = "help_list";
constexpr const char* kButton = "help_button_%02d";
constexpr const char* kBack = "back";
}  // namespace

Scene* HowToPlayScene::createScene() {
  return SceneChange::sceneWith(create());
}

HowToPlayScene* HowToPlayScene::create() {
  return createInit(new HowToPlayScene());
}

bool HowToPlayScene::init() {
  if (!BaseLayer::init(true)) return false;
  if (!mFrame.build(this)) return false;
  ui::Widget* layout = IFGUIReader::getInstance()->widgetFromJsonFile(kLayout);
  if (!layout) return false;
  addChild(layout, 0);

  auto* list = dynamic_cast<ui::ScrollView*>(layout->getChildByName(kList));
  if (!list) return false;
  for (int topic = 0; topic < kTopicCount; ++topic) {
    const std::string name = swutil::Util::getInstance()->sprintfString(kButton, topic);
    auto* button = dynamic_cast<ui::Widget*>(list->getChildByName(name));
    // A topic without a button in the layout is skipped; the others keep their own numbers.
    if (!button) continue;
    button->setTag(topic);
    button->addTouchEventListener(
        [this](Ref* sender, ui::Widget::TouchEventType type) { onClickButton(sender, type); });
  }
  if (auto* back = dynamic_cast<ui::Widget*>(layout->getChildByName(kBack))) {
    back->addTouchEventListener([this](Ref*, ui::Widget::TouchEventType type) {
      if (type == ui::Widget::TouchEventType::ENDED) mFrame.leaveToOther(kSeCancel);
    });
  }
  mFrame.bindList(layout, list);
  scheduleUpdate();
  return true;
}

void HowToPlayScene::onClickButton(Ref* sender, ui::Widget::TouchEventType type) {
  if (type != ui::Widget::TouchEventType::ENDED || mFrame.isMoved()) return;
  // The tag is cast straight to a help type, so kTopicCount and the button numbering must stay in
  // step with EHelpType, where 0 to 7 are valid.
  const auto topic = static_cast<EHelpType>(static_cast<Node*>(sender)->getTag());
  mFrame.leave(kSeDecide, [topic] { return HelpScene::createScene(topic); });
}

void HowToPlayScene::update(float dt) {
  mFrame.update(dt);
}
