#pragma once

#include "engine/math/Vec2.h"
#include "game/minigames/miniGameTamagoDigits.h"

namespace engine {
class FiniteTimeAction;
class Node;
namespace ui {
class Widget;
}
}  // namespace engine

// The memory game's heads-up display over the play layout: score, stage number, chances left, miss marks,
// the memorise countdown, start and finish banners and the pause window.
class miniGameTamagoPlay {
 public:
  static constexpr int kScoreStep = 8;
  static constexpr int kChanceWidgets = 7;

  // Keeps the layout, fixes its widgets' z-orders and remembers where the chance widgets stand.
  void setLayout(engine::ui::Widget* layout);
  engine::ui::Widget* getLayout() const { return mLayout; }
  // The layout and each of its direct children.
  void setVisible(bool visible);
  // A new game: banners, marks and the pause window hidden, the layout and the chance widgets back in
  // place, the score at 0.
  void setStart();
  void setScore(int target) { mScoreTarget = target; }
  int getScoreShown() const { return mScoreShown; }
  // Counts the shown score up to the target by kScoreStep a frame.
  void update();
  void setDisplayScore(int score);
  void setDisplayStage(int stage);
  void setOtasukeCnt(int chances);
  void setVisibleOboete(bool visible);
  void setVisibleStart(bool visible);
  void setVisibleFinish(bool visible);
  // Miss mark k (0 to 2); other values do nothing.
  void setVisibleMiss(int k);
  // The pause window; shown, its buttons pop in.
  void setVisiblePose(bool visible);
  bool getVisiblePose() const;
  // The layout rises out of the screen and the chance widgets slide right over 1 s; then `done` runs on
  // each of the eight (it should only set a state).
  void endAnimation(engine::FiniteTimeAction* done);
  // Every direct child fades in over 0.16 s.
  void setChildFadeIn();

 private:
  engine::Node* child(const char* name) const;
  void show(const char* name, bool visible) const;

  engine::ui::Widget* mLayout = nullptr;
  int mScoreTarget = 0;
  int mScoreShown = 0;
  engine::Node* mChance[kChanceWidgets] = {};
  engine::Vec2 mChancePositions[kChanceWidgets];
  miniGameTamagoDigits mScore;
  miniGameTamagoDigits mStage;
};
