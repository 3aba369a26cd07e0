/*
 * Drives three sound rows from one static table. Each row gets four items: the table's name, a
 * down arrow, the number and an up arrow. The item callbacks work on the scene's own number
 * members through references, and update() turns those members into text each frame, so the arrows
 * never touch a label.
 */
#include "game/debug/DebugDataSoundScene.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/node/Scene.h"
#include "game/app/SceneChange.h"
#include "game/debug/DebugMenuColumn.h"
#include "game/ui/AudioManager.h"
#include "game/ui/CloseMenu.h"
#include "game/util/Util.h"

using namespace engine;

namespace {
constexpr float kNameX = 0;
constexpr float kDownX = 100;
constexpr float kNumberX = 220;
constexpr float kUpX = 260;
constexpr const char* kDown = "【◁】";
constexpr const char* kUp = "【▷】";

std::string number(int n) {
  return swutil::Util::getInstance()->sprintfString("%d", n);
}
}  // namespace

// One sound table's row: its name, its number, the largest number and how row n - 1 plays.
struct DebugDataSoundScene::Table {
  const char* name;
  // A pointer to member lets one loop in init() serve all three numbers.
  int DebugDataSoundScene::*number;
  int maximum;
  // Takes a 0-based row while the screen counts from 1: showing 1 plays row 0, and showing 43 for
  // "SE" plays row 42.
  void (*play)(int row);
};

Scene* DebugDataSoundScene::createScene() {
  return SceneChange::sceneWith(create());
}

DebugDataSoundScene* DebugDataSoundScene::create() {
  return createInit(new DebugDataSoundScene());
}

bool DebugDataSoundScene::init() {
  if (!Layer::init()) return false;
  // Static because the callbacks below keep references to its entries; a local array would be gone
  // once init() returned, long before the first touch.
  static const Table kTables[] = {
      {"SE", &DebugDataSoundScene::mSe, kSeMax,
       [](int row) { AudioManager::getInstance()->playSe(static_cast<SeType>(row)); }},
      {"Voice", &DebugDataSoundScene::mVoice, kVoiceMax,
       [](int row) { AudioManager::getInstance()->playVoice(static_cast<VoiceType>(row)); }},
      {"BGM", &DebugDataSoundScene::mBgm, kBgmMax,
       [](int row) { AudioManager::getInstance()->playBgm(static_cast<BgmType>(row)); }},
  };
  // A height of 0 leaves the menu as tall as the visible area, since create() takes the larger of
  // the two.
  Menu* menu = DebugMenuColumn::create(this, 0);
  for (size_t i = 0; i < std::size(kTables); ++i) {
    const Table& table = kTables[i];
    const float y = DebugMenuColumn::kRowTop + DebugMenuColumn::kRowHeight * static_cast<float>(i);
    // Refers to a member of this scene, so the callbacks that capture it must not outlive the
    // scene.
    int& value = this->*table.number;
    DebugMenuColumn::addItem(menu, table.name, DebugMenuColumn::kRowFontSize, kNameX, y, 0, nullptr);
    // Stops at the bottom: at 1 the result is max(1, 0), which is 1 again.
    DebugMenuColumn::addItem(menu, kDown, DebugMenuColumn::kRowFontSize, kDownX, y, 0,
                             [&value](Ref*) { value = std::max(1, value - 1); });
    mNumbers.push_back(DebugMenuColumn::addItem(menu, number(value), DebugMenuColumn::kRowFontSize, kNumberX,
                                                y, 0, [&value, &table](Ref*) { table.play(value - 1); }));
    // Stops at the table's maximum: for "BGM" at 3 the result is min(3, 4), which stays 3.
    DebugMenuColumn::addItem(menu, kUp, DebugMenuColumn::kRowFontSize, kUpX, y, 0,
                             [&value, &table](Ref*) { value = std::min(table.maximum, value + 1); });
    mRows[table.name] = static_cast<int>(i);
  }
  addChild(CloseMenu::create([this](Ref* sender) { onClickClose(sender); }), DebugMenuColumn::kCloseZOrder);
  scheduleUpdate();
  return true;
}

void DebugDataSoundScene::update(float) {
  // The order must match kTables, because mNumbers was filled in that order and the two are paired
  // by index.
  const int numbers[] = {mSe, mVoice, mBgm};
  for (size_t i = 0; i < mNumbers.size(); ++i) mNumbers[i]->setString(number(numbers[i]));
}

void DebugDataSoundScene::onClickClose(Ref*) {
  Director::getInstance()->popScene();
}
