#pragma once

#include <memory>
#include <string>

#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "game/app/SceneChange.h"
#include "game/data/ParameterPotData.h"
#include "game/data/SaveData.h"
#include "game/pot/PotScene.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/StepDialog.h"
#include "game/util/Random.h"
#include "tests/support/GameClock.h"
#include "tests/ui/DialogFixture.h"

// The pot scene on the real resource tree: a save whose tutorial is done and whose entry rolls no reward
// offer unless a test says so, and the game clock moving with the frames.
class PotSceneFixture : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    clock = std::make_unique<GameClock>(driver(), 1800000000);
    // 0.99: neither the review nor the share offer.
    setRoll(0.99f);
    save()->setTutorialPot(ETutorialPot_Init, true);
    save()->SaveDataDoIfFlag();
  }
  void TearDown() override {
    Random::setLrand48ForTest(nullptr);
    clock.reset();
    DialogFixture::TearDown();
  }
  static SaveData* save() { return SaveData::getInstance(); }
  static void setRoll(float r) {
    const long drawn = static_cast<long>(r * 2147483648.0);
    Random::setLrand48ForTest([drawn] { return drawn; });
  }
  void frames(int n) { clock->stepFrames(n); }
  void seconds(float s) { frames(static_cast<int>(s * 60) + 2); }
  // Holds the first `kinds` characters of the pot's set.
  static void hold(EItemPot pot, int kinds, bool ura = false) {
    const auto& list = ura ? save()->getMubboUra() : save()->getMubbo();
    const int first = ParameterPotData::getStartMubboIndex(pot);
    for (int i = 0; i < kinds; ++i) list[first + i]->setHoldrNum(1);
    save()->SaveSetFlag();
  }
  // Opens the scene on a side and returns it once it shows.
  PotScene* open(int side = 0) {
    SceneChange::replace(PotScene::createScene(side));
    frames(2);
    takeEffects();
    return running();
  }
  static PotScene* running() { return runningLayer<PotScene>(); }
  // The last T in the running scene's tree, in pre-order; null when none.
  template <class T>
  static T* topmost(engine::Node* root = nullptr) {
    if (!root) root = engine::Director::getInstance()->getRunningScene();
    if (!root) return nullptr;
    T* found = dynamic_cast<T*>(root);
    for (engine::Node* child : root->getChildren()) {
      if (T* t = topmost<T>(child)) found = t;
    }
    return found;
  }
  // The message of the notice on screen; "" when none.
  static std::string notice() {
    GenericDialog* d = topmost<GenericDialog>();
    return d ? d->getMessage() : "";
  }
  // Answers yes to every page of the step dialogs on screen, also those that follow at once; false when
  // there was none.
  bool answerSteps() {
    bool any = false;
    for (int guard = 0; guard < 40; ++guard) {
      StepDialog* steps = topmost<StepDialog>();
      if (!steps) break;
      any = true;
      if (GenericDialog* page = steps->getPage()) page->onClickYes();
      frames(30);
    }
    return any;
  }
  // A drag from `from` through the moves, one frame apart, released at the last point.
  void dragAt(engine::Vec2 from, const std::vector<engine::Vec2>& moves, int framesBetween) {
    driver().touchDown(from);
    frames(1);
    for (const engine::Vec2& m : moves) {
      driver().touchMove(m);
      frames(framesBetween);
    }
    driver().touchUp(moves.empty() ? from : moves.back());
    frames(1);
  }
  // Steps until the clock has just turned over, so a short gesture stays within one second.
  void startOfSecond() {
    while (clock->frameInSecond() != 0) frames(1);
  }

  std::unique_ptr<GameClock> clock;
};
