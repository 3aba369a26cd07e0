/*
 * Builds the debug menu from twelve rows: fixed actions and placeholders first, then the flag
 * switches written over their placeholders by index. Touching a switch changes only the stored
 * flag. The scheduled update() copies the stored flags back into the item texts each frame, so the
 * store stays the single source of what is shown.
 */
#include "game/debug/DebugDataScene.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/node/Scene.h"
#include "game/app/SceneChange.h"
#include "game/data/DebugSaveData.h"
#include "game/data/SaveData.h"
#include "game/debug/DebugDataItemScene.h"
#include "game/debug/DebugDataItemScene2.h"
#include "game/debug/DebugDataSoundScene.h"
#include "game/debug/DebugMenuColumn.h"
#include "game/ui/CloseMenu.h"

using namespace engine;

namespace {
constexpr float kItemX = 20;
constexpr float kRowHeight = 80;

// A flag item: the flag it switches, its row, and its text before "ON" or "OFF".
struct FlagRow {
  EDebugSaveData flag;
  int index;
  const char* label;
};
// Each index is a position in init()'s row list and must name one of its empty placeholders; 7 is
// left out because that row has its own text. init() and update() use the index without a range
// check, so it must stay below the number of rows.
constexpr FlagRow kFlagRows[] = {
    {EDebugSaveData_SoftBoil, 4, "常に半熟ボーナス："},
    {EDebugSaveData_Boil, 5, "即茹で："},
    {EDebugSaveData_FPS, 6, "FPS/メモリ："},
    {EDebugSaveData_ServerQuest, 8, "クエスト表示設定："},
    {EDebugSaveData_AllQuest, 9, "All Quest："},
    {EDebugSaveData_Theater, 10, "漫画取得済み："},
    {EDebugSaveData_Login, 11, "ログイン常に有効："},
};

// The flag's name in the store's key after its prefix: "EDebugSaveData_SoftBoil" gives "SoftBoil".
std::string flagName(EDebugSaveData flag) {
  // A key without an underscore comes back whole: find() gives npos, and adding 1 wraps it to 0.
  const std::string key = DebugSaveData::getEnumToString(flag);
  return key.substr(key.find('_') + 1);
}

// Pushes a debug screen over the menu when it could be made.
void push(Scene* scene) {
  if (scene) Director::getInstance()->pushScene(scene);
}

void switchFlag(EDebugSaveData flag) {
  DebugSaveData* flags = DebugSaveData::getInstance();
  flags->setFlg(flag, !flags->getFlg(flag));
  // The director keeps its own display state, so this flag has to be handed over at the moment it
  // changes.
  if (flag == EDebugSaveData_FPS) Director::getInstance()->setDisplayStats(flags->getFlg(flag));
}
}  // namespace

Scene* DebugDataScene::createScene() {
  return SceneChange::sceneWith(create());
}

DebugDataScene* DebugDataScene::create() {
  return createInit(new DebugDataScene());
}

bool DebugDataScene::init() {
  if (!Layer::init()) return false;
  using Row = DebugMenuColumn::Row;
  std::vector<Row> rows = {
      {"データ初期化", [](MenuItemLabel*) { SaveData::getInstance()->DbgDataClear(); }},
      {"サウンドテスト", [](MenuItemLabel*) { push(DebugDataSoundScene::createScene()); }},
      {"アイテムメニュー", [](MenuItemLabel*) { push(DebugDataItemScene::createScene()); }},
      {"アイテムメニュー２", [](MenuItemLabel*) { push(DebugDataItemScene2::createScene()); }},
      {"", nullptr},
      {"", nullptr},
      {"", nullptr},
      {"セーブデータテスト", nullptr},
      {"", nullptr},
      {"", nullptr},
      {"", nullptr},
      {"", nullptr},
  };
  for (const FlagRow& flag : kFlagRows) {
    // The "OFF" here is only a starting text; the first update() replaces it with the stored
    // state. The flag is captured by value, so the action does not depend on the loop variable.
    rows[flag.index] = {DebugMenuColumn::switchText(flag.label, false),
                        [f = flag.flag](MenuItemLabel*) { switchFlag(f); }};
    mFlagItems[flagName(flag.flag)] = flag.index;
  }
  DebugMenuColumn::build(this, rows, kFontSize, kItemX, 0, kRowHeight, &mItems);
  addChild(CloseMenu::create([this](Ref* sender) { onClickClose(sender); }), DebugMenuColumn::kCloseZOrder);
  scheduleUpdate();
  return true;
}

void DebugDataScene::update(float) {
  DebugSaveData* flags = DebugSaveData::getInstance();
  // Rewriting the texts here means a touch needs no text change of its own, and a flag changed by
  // other code shows on the next frame too.
  for (const FlagRow& row : kFlagRows)
    mItems[row.index]->setString(DebugMenuColumn::switchText(row.label, flags->getFlg(row.flag)));
}

void DebugDataScene::onClickClose(Ref*) {
  DebugMenuColumn::saveAndPop();
}
