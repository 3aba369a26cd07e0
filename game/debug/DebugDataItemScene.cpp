/*
 * Builds a debug menu whose rows change the live save data when pressed. init collects rows of
 * text plus callback, pads them up to kItems, hands them to DebugMenuColumn::build, and then adds
 * two labels for money and coins. The two rows that add money or coins also refresh those labels
 * through showAmounts; the other edits go to DebugDataEdit or SaveData and leave the labels alone.
 * Closing goes through saveAndPop.
 */
#include "game/debug/DebugDataItemScene.h"

#include "engine/base/Create.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/node/Label.h"
#include "engine/node/Scene.h"
#include "game/app/SceneChange.h"
#include "game/data/SaveData.h"
#include "game/debug/DebugDataEdit.h"
#include "game/ui/CloseMenu.h"
#include "game/util/Util.h"

using namespace engine;

namespace {
constexpr float kAmountX = 260;
constexpr float kMoneyY = 100;
constexpr float kCoinY = 180;
constexpr int kBills = 100;
constexpr int kCoins = 10000;
constexpr int kFullStock = SaveData::kStockMax;
constexpr int kFullBombs = SaveData::kKaramukiMax;
constexpr int kGameLoginDays = 60;
constexpr const char* kSpare = "_";

std::string number(int n) {
  return swutil::Util::getInstance()->sprintfString("%d", n);
}

// The callback takes count by value, since it runs after this call has returned.
DebugMenuColumn::Row mubboRow(const char* text, int count) {
  return {text, [count](MenuItemLabel*) { DebugDataEdit::setAllMubbo(count); }};
}
}  // namespace

Scene* DebugDataItemScene::createScene() {
  return SceneChange::sceneWith(create());
}

DebugDataItemScene* DebugDataItemScene::create() {
  return createInit(new DebugDataItemScene());
}

// The login row's text is fixed when the list is built, from the days at that moment: 10 days give
// "10->30".
std::vector<DebugMenuColumn::Row> DebugDataItemScene::farmAndLoginRows() {
  const int days = SaveData::getInstance()->getCumulativeTotalLoginDates();
  return {
      {"養鶏場フロアコンプリート　種類ノーマル", [](MenuItemLabel*) { DebugDataEdit::fillFarm(); }},
      {"養鶏場フロア　たまごいっぱい", [](MenuItemLabel*) { DebugDataEdit::fillFarmEggs(); }},
      {"養鶏場フロア　初期化", [](MenuItemLabel*) { DebugDataEdit::resetFarm(); }},
      {DebugDataEdit::stepText("累計ログイン日数", days, DebugDataEdit::nextLoginDays(days)),
       [](MenuItemLabel*) {
         // Reads the days again instead of reusing the value in the text, so repeated presses
         // climb the ladder: 10, 30, 60.
         SaveData* save = SaveData::getInstance();
         save->setCumulativeTotalLoginDates(
             DebugDataEdit::nextLoginDays(save->getCumulativeTotalLoginDates()));
       }},
  };
}

bool DebugDataItemScene::init() {
  if (!Layer::init()) return false;
  using Row = DebugMenuColumn::Row;
  std::vector<Row> rows = {
      {"札束獲得",
       [this](MenuItemLabel*) {
         SaveData::getInstance()->addMoney(kBills);
         // The label holds plain text, so it must be set again after the amount changes.
         showAmounts();
       }},
      {"コイン取得",
       [this](MenuItemLabel*) {
         SaveData::getInstance()->addCoin(kCoins);
         showAmounts();
       }},
      {"たまご、塩、殻剥き爆弾をマックス",
       [](MenuItemLabel*) { DebugDataEdit::setStocks(kFullStock, kFullStock, kFullBombs); }},
      {"たまご、塩、殻剥き爆弾を０", [](MenuItemLabel*) { DebugDataEdit::setStocks(0, 0, 0); }},
      mubboRow("むっぼコンプリート（１）", 1),
      mubboRow("むっぼコンプリート（50）", 50),
      mubboRow("むっぼコンプリート（9）", 9),
      mubboRow("むっぼコンプリート（500）", 500),
      mubboRow("むっぼコンプリート（999）", 999),
      {"むっぼを各鍋１１種そろえ", [](MenuItemLabel*) { DebugDataEdit::setMubboPerPot(); }},
      {"壁紙コンプリート", [](MenuItemLabel*) { DebugDataEdit::completeWallpapers(); }},
      {"スキンコンプリート", [](MenuItemLabel*) { DebugDataEdit::completeSkins(); }},
  };
  // The returned vector lives until the loop ends, so its rows can be moved out, which spares
  // copying their texts and callbacks.
  for (Row& row : farmAndLoginRows()) rows.push_back(std::move(row));
  // Goes straight to 60 days without the ladder, also down from a higher total.
  rows.push_back({"むっぼ衰弱：60", [](MenuItemLabel*) {
                    SaveData::getInstance()->setCumulativeTotalLoginDates(kGameLoginDays);
                  }});
  while (rows.size() < kItems) rows.push_back({kSpare, nullptr});

  Menu* menu = DebugMenuColumn::build(this, rows, DebugMenuColumn::kRowFontSize, 0, DebugMenuColumn::kRowTop,
                                      DebugMenuColumn::kRowHeight, &mItems);
  // Both labels start empty and must exist before showAmounts runs, because it uses the two
  // pointers unchecked.
  mMoney = DebugMenuColumn::addLabel(menu, "", DebugMenuColumn::kRowFontSize, kAmountX, kMoneyY);
  mCoin = DebugMenuColumn::addLabel(menu, "", DebugMenuColumn::kRowFontSize, kAmountX, kCoinY);
  showAmounts();
  addChild(CloseMenu::create([this](Ref* sender) { onClickClose(sender); }), DebugMenuColumn::kCloseZOrder);
  scheduleUpdate();
  return true;
}

void DebugDataItemScene::showAmounts() {
  SaveData* save = SaveData::getInstance();
  mMoney->setString(number(save->getMoney()));
  mCoin->setString(number(save->getCoin()));
}

void DebugDataItemScene::update(float) {}

void DebugDataItemScene::onClickClose(Ref*) {
  DebugMenuColumn::saveAndPop();
}
