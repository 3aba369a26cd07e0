#pragma once

#include <string>
#include <vector>

#include "engine/node/Scene.h"
#include "game/data/SaveData.h"
#include "game/rules/LocalNotificationIF.h"
#include "game/ui/GenericDialog.h"
#include "game/util/Clock.h"
#include "tests/ui/DialogFixture.h"

// A dialog test on a farm: the clock is `now` (moved by the test), notifications go to a recorder, and
// the first floor starts without chickens, eggs or feed.
class FarmUiFixture : public DialogFixture {
 protected:
  struct Notices : PlatformIF::LocalNotificationIF::Sink {
    void clear() override { ++rebuilds; }
    void add(const int*, const std::string&) override {}
    int rebuilds = 0;
  };

  void SetUp() override {
    DialogFixture::SetUp();
    Clock::setSourceForTest([this] { return now; });
    PlatformIF::LocalNotificationIF::setSinkForTest(&notices);
    SaveDataYokeijo& first = floor();
    while (!first.getNiwatori().empty()) first.delNiwatori(first.getNiwatori().front().get());
    while (!first.getNiwatoriEgg().empty()) first.delNiwatoriEgg(first.getNiwatoriEgg().front().get());
    first.getFuture().clear();
    first.setFood(EYokeijoFood_Max);
    first.setFoodTime(0);
  }
  void TearDown() override {
    PlatformIF::LocalNotificationIF::setSinkForTest(nullptr);
    DialogFixture::TearDown();
  }

  static SaveData* save() { return SaveData::getInstance(); }
  static SaveDataYokeijo& floor(int i = 0) { return *save()->getYokeijo()[i]; }
  SaveDataNiwatori* chicken(int breed, int age = 0) {
    SaveDataNiwatori* c = floor().addNiwatori();
    c->setType(static_cast<ENiwatoriType>(breed));
    c->setAge(static_cast<ENiwatoriAge>(age));
    c->setAgeThreshold(ENiwatoriAge_20, now - 1);
    c->setAgeThreshold(ENiwatoriAge_40, now + 1000000);
    c->setAgeThreshold(ENiwatoriAge_60, now + 2000000);
    return c;
  }
  static void finishTutorial() { save()->getQuest()->setQuest(EQuest_Tuto, true); }
  // The GenericDialogs on the running scene that are shown and not closing, oldest first.
  std::vector<GenericDialog*> openQuestions() const {
    std::vector<GenericDialog*> open;
    for (engine::Node* node : scene->getChildren()) {
      auto* dialog = dynamic_cast<GenericDialog*>(node);
      if (dialog && dialog->isVisible() && !dialog->isClosing()) open.push_back(dialog);
    }
    return open;
  }
  // Answers the newest open question once it has popped in, and lets it shrink away; false when there is
  // none.
  bool answer(const char* button) {
    stepSeconds(0.25f);
    std::vector<GenericDialog*> open = openQuestions();
    if (open.empty()) return false;
    const bool tapped = tap(std::string("buttons/") + button, open.back());
    stepSeconds(0.25f);
    return tapped;
  }

  time64 now = 1800000000;
  Notices notices;
};
