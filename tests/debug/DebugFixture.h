#pragma once

#include <string>

#include "engine/director/Director.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/node/Label.h"
#include "engine/node/Scene.h"
#include "game/data/SaveData.h"
#include "game/ui/SoundTable.h"
#include "tests/ui/DialogFixture.h"

// A debug screen pushed over the fixture's running scene, with every sound file present and a clean save
// whose writes the storage counts.
class DebugFixture : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    for (const auto& row : SoundTable::bgm()) sounds.write(row.getPath(), "");
    for (const auto& row : SoundTable::voice()) sounds.write(row.getPath(), "");
    SaveData::getInstance()->SaveDataDoIfFlag();
    writes = storage.writes;
  }

  // Pushes scene and returns its root layer once it shows.
  template <class T>
  T* open(engine::Scene* next) {
    if (!next) return nullptr;
    engine::Director::getInstance()->pushScene(next);
    step(2);
    takeEffects();
    return runningLayer<T>();
  }
  // A tap on the middle of an item, then one more frame.
  void tapItem(engine::MenuItemLabel* item) {
    const engine::Size size = item->getContentSize();
    driver().tap(item->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    step();
  }
  static std::string textOfItem(engine::MenuItemLabel* item) {
    auto* label = dynamic_cast<engine::Label*>(item->getLabel());
    return label ? label->getString() : "";
  }
  // Saves written since the set-up (or the last look).
  int newWrites() {
    const int n = storage.writes - writes;
    writes = storage.writes;
    return n;
  }

  int writes = 0;
};
