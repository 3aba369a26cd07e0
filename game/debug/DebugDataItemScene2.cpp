/*
 * Builds the second editor column as data: each row pairs a text with an action, and the farm and
 * login rows shared with the first editor come first. DebugMenuColumn lays the rows out and runs a
 * row's action when its item is touched. The actions change the SaveData and DebugSaveData
 * singletons in memory through their accessors and DebugDataEdit, and closing then writes the save
 * if it is dirty.
 */
#include "game/debug/DebugDataItemScene2.h"

#include "engine/base/Create.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/node/Scene.h"
#include "game/app/SceneChange.h"
#include "game/data/DebugSaveData.h"
#include "game/data/SaveData.h"
#include "game/debug/DebugDataEdit.h"
#include "game/debug/DebugDataItemScene.h"
#include "game/debug/DebugMenuColumn.h"
#include "game/ui/CloseMenu.h"

using namespace engine;

namespace {
constexpr const char* kLayEggPace = "産卵時間短縮：";

// Reads the flag at each call, so the row's first text and its text after a touch come from the
// same stored value.
std::string layEggPaceText() {
  return DebugMenuColumn::switchText(kLayEggPace,
                                     DebugSaveData::getInstance()->getFlg(EDebugSaveData_LayEggPace));
}

// A counter item: its text shows the value now and the one it sets.
DebugMenuColumn::Row ladderRow(const char* label, int (SaveData::*get)() const, void (SaveData::*set)(int),
                               int (*next)(int)) {
  const int now = (SaveData::getInstance()->*get)();
  // The lambda copies the member pointers and the step function, which outlive this call, and
  // reads the value again at each touch. Repeated touches therefore climb step by step from what
  // the save holds then.
  return {DebugDataEdit::stepText(label, now, next(now)), [get, set, next](MenuItemLabel*) {
            SaveData* save = SaveData::getInstance();
            (save->*set)(next((save->*get)()));
          }};
}
}  // namespace

Scene* DebugDataItemScene2::createScene() {
  return SceneChange::sceneWith(create());
}

DebugDataItemScene2* DebugDataItemScene2::create() {
  return createInit(new DebugDataItemScene2());
}

bool DebugDataItemScene2::init() {
  if (!Layer::init()) return false;
  std::vector<DebugMenuColumn::Row> rows = DebugDataItemScene::farmAndLoginRows();
  rows.push_back(ladderRow("むっぼ衰弱回数", &SaveData::getMiniGameCunt, &SaveData::setMiniGameCunt,
                           &DebugDataEdit::nextMiniGamePlays));
  rows.push_back(ladderRow("むっぼ衰弱点数", &SaveData::getMiniGameHiScore, &SaveData::setMiniGameHiScore,
                           &DebugDataEdit::nextMiniGameHiScore));
  rows.push_back(ladderRow("養鶏場で累計", &SaveData::getHarvestNumber, &SaveData::setHarvestNumber,
                           &DebugDataEdit::nextHarvest));
  rows.push_back({"塩効果無効", [](MenuItemLabel*) { DebugDataEdit::clearSaltEffects(); }});
  rows.push_back({"クエスト初期化", [](MenuItemLabel*) { DebugDataEdit::clearQuests(); }});
  rows.push_back({"新なべゲット＠１", [](MenuItemLabel*) { DebugDataEdit::nearlyNextPot(); }});
  rows.push_back({layEggPaceText(), [](MenuItemLabel* item) {
                    DebugSaveData* flags = DebugSaveData::getInstance();
                    // The flag is stored before the text is rebuilt, because layEggPaceText()
                    // reads it back from the store.
                    flags->setFlg(EDebugSaveData_LayEggPace, !flags->getFlg(EDebugSaveData_LayEggPace));
                    item->setString(layEggPaceText());
                  }});
  rows.push_back({"火力初期化", [](MenuItemLabel*) {
                    // The pot is looked up at the touch, not when the row is built, so the action
                    // keeps no pointer into the save between touches.
                    SaveData::getInstance()->getBoilPot()->setPower(ESaveDataPower(0));
                  }});

  DebugMenuColumn::build(this, rows, DebugMenuColumn::kRowFontSize, 0, DebugMenuColumn::kRowTop,
                         DebugMenuColumn::kRowHeight, &mItems);
  // The close button is a child of the layer, not of the scrolling menu, so it stays in place
  // while the column moves.
  addChild(CloseMenu::create([this](Ref* sender) { onClickClose(sender); }), DebugMenuColumn::kCloseZOrder);
  scheduleUpdate();
  return true;
}

void DebugDataItemScene2::update(float) {}

void DebugDataItemScene2::onClickClose(Ref*) {
  DebugMenuColumn::saveAndPop();
}
