/*
 * Builds one scrolling help page for a topic number and, for the credits topic, fills its list
 * with labels made at run time. Creation goes through init, which loads the topic's layout, finds
 * the list in it, adds the credits when needed and only then binds the list to the shared frame.
 * After that, update passes the ticks on to the frame, and the back button leaves through the
 * frame to the how-to-play index.
 */
#include "game/extras/HelpScene.h"

#include "engine/action/EaseIn.h"
#include "engine/action/EaseOut.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/base/Create.h"
#include "engine/node/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/app/SceneChange.h"
#include "game/extras/HowToPlayScene.h"
#include "game/ui/IFGUIReader.h"
#include "game/util/Util.h"

using namespace engine;

namespace {
constexpr const char* kList = "help_%02d";
constexpr const char* kBack = "back";
constexpr const char* kHand = "help_contentframe_hand_00";
constexpr const char* kCreditTop = "help_view_top_07";
constexpr const char* kCreditFont = "Arial";
constexpr float kCreditFontSize = 28;
constexpr float kCreditStartY = 50;
constexpr float kCreditLineGap = 30;
constexpr float kCreditTopGap = 50;
const Color3B kCreditNameColor(0, 0, 0);
const Color3B kCreditFirmColor(150, 46, 11);
}  // namespace

const char* const HelpScene::kCreditNames =
    "スタッフ\n"
    "\n"
    "プロデューサー\n"
    "青木 春男\n"
    "\n"
    "ディレクター\n"
    "小野 夏美\n"
    "\n"
    "プランナー\n"
    "川村 秋彦\n"
    "杉田 冬子\n"
    "\n"
    "プログラマー\n"
    "田辺 誠\n"
    "森下 亮\n"
    "\n"
    "デザイナー\n"
    "中井 桃子\n"
    "西尾 彩\n"
    "宮本 蓮\n"
    "\n"
    "キャラクターデザイン\n"
    "藤原 ひより\n"
    "\n"
    "サウンド\n"
    "石川 奏\n"
    "\n"
    "ボイス\n"
    "白石 まどか\n"
    "\n"
    "マンガ\n"
    "大橋 こはる\n"
    "\n"
    "品質管理\n"
    "村上 慎也\n"
    "\n"
    "スペシャルサンクス\n"
    "テストプレイヤーのみなさん\n"
    // Lines 38-49 face the studio and the partners.
    "\n\n\n\n\n\n\n\n\n\n\n";

const char* const HelpScene::kCreditFirms =
    // Lines 0-38 face the roles and names.
    "\n\n\n\n\n\n\n\n\n\n"
    "\n\n\n\n\n\n\n\n\n\n"
    "\n\n\n\n\n\n\n\n\n\n"
    "\n\n\n\n\n\n\n\n\n"
    "制作\n"
    "ヴァントレル スタジオ\n"
    "\n"
    "協力\n"
    "株式会社 ブリンド企画\n"
    "株式会社 たまごラボ\n"
    "ピヨピヨサウンド有限会社\n"
    "\n"
    "\n"
    "© VANTREL STUDIO\n"
    "";

Scene* HelpScene::createScene(EHelpType type) {
  return SceneChange::sceneWith(create(type));
}

HelpScene* HelpScene::create(EHelpType type) {
  return createInit(new HelpScene(), type);
}

std::vector<std::string> HelpScene::split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

bool HelpScene::init(EHelpType type) {
  // The topic number becomes part of the layout's file name and of the list's name, so a bad one
  // is refused before anything is loaded.
  if (type < 0 || type >= EHelpType_Max) return false;
  mType = type;
  if (!BaseLayer::init(true)) return false;
  if (!mFrame.build(this)) return false;
  swutil::Util* util = swutil::Util::getInstance();
  ui::Widget* layout = IFGUIReader::getInstance()->widgetFromJsonFile(util->sprintfString(kLayout, type));
  if (!layout) return false;
  addChild(layout, 0);

  auto* list = dynamic_cast<ui::ScrollView*>(layout->getChildByName(util->sprintfString(kList, type)));
  if (!list) return false;
  if (type == EHelpType_Credit) addCredits(list);
  mFrame.bindList(layout, list);

  if (auto* back = dynamic_cast<ui::Widget*>(layout->getChildByName(kBack))) {
    back->addTouchEventListener([this](Ref*, ui::Widget::TouchEventType touch) {
      if (touch == ui::Widget::TouchEventType::ENDED)
        mFrame.leave(kSeCancel, [] { return HowToPlayScene::createScene(); });
    });
  }
  if (Node* hand = layout->getChildByName(kHand)) startHandBob(hand);
  scheduleUpdate();
  return true;
}

void HelpScene::addCredits(ui::ScrollView* view) {
  const std::vector<std::string> names = split(kCreditNames, '\n');
  const std::vector<std::string> firms = split(kCreditFirms, '\n');
  const size_t lines = std::min(names.size(), firms.size());
  const float x = view->getContentSize().width / 2;
  float y = kCreditStartY;
  for (size_t i = lines; i-- > 0;) {
    Label* name = Label::createWithSystemFont(names[i], kCreditFont, kCreditFontSize);
    Label* firm = Label::createWithSystemFont(firms[i], kCreditFont, kCreditFontSize);
    for (auto [label, color] : {std::pair{name, kCreditNameColor}, std::pair{firm, kCreditFirmColor}}) {
      label->setColor(color);
      label->setAnchorPoint(Vec2(0.5f, 0));
      label->setPosition(x, y);
      view->addChild(label);
    }
    y += name->getContentSize().height + kCreditLineGap;
  }
  Node* top = view->getChildByName(kCreditTop);
  if (!top) return;
  const float oldY = top->getPositionY();
  top->setPositionY(y + kCreditTopGap);
  Size inner = view->getInnerContainerSize();
  // The scrolled area is the view's height plus the distance the heading rose: with a view 900
  // high and a heading moved from 800 to 2300, it becomes 900 + 1500 = 2400.
  inner.height = view->getContentSize().height + (top->getPositionY() - oldY);
  view->setInnerContainerSize(inner);
}

void HelpScene::startHandBob(Node* hand) {
  // The four moves add up to zero (6 - 15 + 7 + 2), so the hand is back at its start after 1.2
  // seconds. Any other sum would make it drift further with every repeat.
  auto* bob = Sequence::create(EaseIn::create(MoveBy::create(0.3f, Vec2(0, 6)), 1.8f),
                               EaseOut::create(MoveBy::create(0.4f, Vec2(0, -15)), 1.5f),
                               EaseOut::create(MoveBy::create(0.2f, Vec2(0, 7)), 1.5f),
                               EaseOut::create(MoveBy::create(0.3f, Vec2(0, 2)), 1.5f));
  hand->runAction(RepeatForever::create(bob));
}

void HelpScene::update(float dt) {
  mFrame.update(dt);
}
