#pragma once

#include <vector>

#include "engine/node/Layer.h"

namespace engine {
class Sprite;
}
class TopMenuLayer;

// The steps of the quest tutorial.
enum EQuestTutoStep : int {
  EQuestTutoStep_SetArrowParent = 1,  // the quest screen hands over the tutorial quest's row
  EQuestTutoStep_Intro = 2,           // after 1.0 s, the introduction pages
  EQuestTutoStep_Arrow = 3,           // the pointer on the tutorial quest's row
  EQuestTutoStep_WaitReward = 4,      // until the tutorial quest's reward has been taken
  EQuestTutoStep_Pause = 5,           // 1.0 s
  EQuestTutoStep_Outro = 6,           // the closing pages
  EQuestTutoStep_End = 7,             // the quest screen removes the layer
};

// The quest screen's first-visit walk-through: two talking pages, a bouncing pointer on the tutorial
// quest's row, a wait until that reward has been taken, and the closing pages. The menu bar's scene
// buttons and its news button are off meanwhile.
class QuestTutorial : public engine::Layer {
 public:
  static constexpr const char* kPointer = "tutorial_icon_01.png";

  // Null when the tutorial has been done. menu is not retained (it belongs to the same screen).
  static QuestTutorial* create(TopMenuLayer* menu);
  using engine::Layer::init;
  bool init(TopMenuLayer* menu);

  EQuestTutoStep getTutoStep() const;
  // The next step; the per-frame logic runs again.
  void nextStep();
  // The node the pointer is put on (not retained).
  void setArrowParent(engine::Node* parent) { mArrowParent = parent; }
  engine::Sprite* getPointer() const { return mPointer; }

  void onEnter() override;
  void update(float dt) override;

 protected:
  QuestTutorial() = default;

 private:
  void showIntro();
  void showPointer();
  void waitReward();
  void showOutro();
  void setMenuEnabled(bool enabled);

  std::vector<EQuestTutoStep> mSteps;
  size_t mIndex = 0;
  bool mWaiting = false;
  engine::Sprite* mPointer = nullptr;
  TopMenuLayer* mMenu = nullptr;
  engine::Node* mArrowParent = nullptr;
};
