#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "game/boil/BoilEgg.h"
#include "game/boil/BoilScene.h"
#include "game/data/SaveData.h"
#include "game/data/SaveDataBoilEgg.h"
#include "game/data/SaveDataQuest.h"
#include "game/rules/LocalNotificationIF.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/StepDialog.h"
#include "game/ui/TopMenuScenes.h"
#include "game/util/Random.h"
#include "tests/support/GameClock.h"
#include "tests/ui/DialogFixture.h"

// The boiling screen on the real resource tree with the game clock in the test's hand from kStart,
// repeatable draws and a recording notification schedule.
class BoilSceneFixture : public DialogFixture {
 protected:
  static constexpr time64 kStart = 1800000000;

  // Counts the rebuilds of the notification schedule.
  struct Notices : PlatformIF::LocalNotificationIF::Sink {
    void clear() override { ++rebuilds; }
    void add(const int[6], const std::string&) override {}
    int rebuilds = 0;
  };

  void SetUp() override {
    DialogFixture::SetUp();
    clock = std::make_unique<GameClock>(driver(), kStart);
    Random::setLrand48ForTest([this] {
      mSeed = mSeed * 1103515245u + 12345u;
      return static_cast<long>((mSeed >> 1) & 0x7fffffff);
    });
    Random::setArc4randomForTest([this] {
      mSeed = mSeed * 1103515245u + 12345u;
      return mSeed;
    });
    PlatformIF::LocalNotificationIF::setSinkForTest(&notices);
    TopMenuScenes::clear();
    finishTutorial();
  }
  void TearDown() override {
    TopMenuScenes::clear();
    PlatformIF::LocalNotificationIF::setSinkForTest(nullptr);
    Random::setLrand48ForTest(nullptr);
    Random::setArc4randomForTest(nullptr);
    clock.reset();
    DialogFixture::TearDown();
  }

  // Leaves the screen for an empty scene, then starts over with a fresh save.
  void freshSave() {
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    step(2);
    storage.stored = false;
    storage.bytes.clear();
    SaveData::resetForTest();
    finishTutorial();
  }

  // Marks every part of the first game's tutorial done, or (done false) none.
  static void finishTutorial(bool done = true) {
    SaveData* save = SaveData::getInstance();
    for (int i = 0; i < ETutorialBoil_Max; ++i) save->setTutorialBoil(static_cast<ETutorialBoil>(i), done);
    save->setTutorialPot(ETutorialPot_Init, done);
    save->getQuest()->setQuest(EQuest_Tuto, done);
  }

  // A record in the pot put in `elapsed` seconds ago.
  static SaveDataBoilEgg* addRecord(EItemTamago kind, time64 elapsed, EEggState state = EEggState_Nama) {
    SaveDataBoilEgg* record = SaveData::getInstance()->addBoilEgg();
    if (!record) return nullptr;
    record->setKind(kind);
    record->setStatus(state);
    record->setInTime(kStart - elapsed);
    record->setNewTime(kStart);
    return record;
  }

  // Builds the screen and lets it settle for `frames` frames.
  BoilScene* open(float delay = 0, int frames = 4) {
    engine::Scene* next = BoilScene::createScene(delay, false);
    if (!next) return nullptr;
    engine::Director::getInstance()->replaceScene(next);
    clock->stepFrames(frames);
    return running();
  }
  static BoilScene* running() { return runningLayer<BoilScene>(); }

  // The dialogs of a kind on the running scene.
  template <class T>
  static std::vector<T*> dialogs() {
    std::vector<T*> found;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return found;
    for (engine::Node* child : scene->getChildren())
      if (auto* dialog = dynamic_cast<T*>(child)) found.push_back(dialog);
    for (engine::Node* child : scene->getChildren().front()->getChildren())
      if (auto* dialog = dynamic_cast<T*>(child)) found.push_back(dialog);
    return found;
  }
  // The message of the one open dialog, "" when there is none.
  static std::string openMessage() {
    for (GenericDialog* dialog : dialogs<GenericDialog>())
      if (dialog->isVisible() && !dialog->isClosing()) return dialog->getMessage();
    return "";
  }
  // Answers the open dialog.
  bool answer(DialogButton button) {
    for (GenericDialog* dialog : dialogs<GenericDialog>()) {
      if (!dialog->isVisible() || dialog->isClosing()) continue;
      button == DialogButton_Yes ? dialog->onClickYes() : dialog->onClickNo();
      clock->stepFrames(30);
      return true;
    }
    return false;
  }

  // Taps the middle of an egg's picture where it is now.
  void tapEgg(BoilEgg* egg) {
    engine::Sprite* sprite = egg->getEggSprite();
    const engine::Size size = sprite->getContentSize();
    driver().tap(sprite->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
  }

  std::unique_ptr<GameClock> clock;
  Notices notices;

 private:
  std::uint32_t mSeed = 12345;
};
