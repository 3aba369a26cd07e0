#pragma once

#include <functional>

#include "game/app/BaseLayer.h"
#include "game/data/SaveDataEnums.h"

namespace engine {
class Event;
class LayerColor;
class Scene;
class Touch;
}  // namespace engine

// Where an episode's reading stands.
enum ETheaterSeq : int {
  ETheaterSeq_Wait = 0,       // a timed action runs and sets the next step
  ETheaterSeq_Title = 1,      // the title page shows; a touch goes on
  ETheaterSeq_TitleOut = 2,   // the title page fades out
  ETheaterSeq_Opening = 3,    // the opening parts fade in
  ETheaterSeq_Panel = 4,      // a panel shows; a touch goes on
  ETheaterSeq_NextPanel = 5,  // the change to the next panel, or the end
  ETheaterSeq_End = 6,        // the end of the episode
  ETheaterSeq_ToPot = 7,      // leave for the pot screen
  ETheaterSeq_ToList = 8,     // leave for the episode list
};

// One comic episode: its title page, then its panels one at a time, each touch fading the current panel
// out and the next one in. A freshly obtained episode ends by telling where to read it again and goes to
// the pot screen; one opened from the list returns there. Touches during a fade change nothing.
class TheaterScene : public BaseLayer {
 public:
  static constexpr const char* kCommonLayout = "Scene/other/theater/main/brindo2_comic_common.json";
  static constexpr const char* kCommonTimelines = "brindo2_comic_common.json";
  static constexpr const char* kEpisodeLayout = "Scene/other/theater/main/brindo2_comic_item_%02d.json";
  static constexpr float kFadeTime = 0.25f;
  static constexpr float kCoverTime = 0.75f;

  // Step 0 starts with the title page fading in, step 1 with it shown (as the peeling screen opens a
  // freshly obtained episode). The episode is obtained (and saved) when the scene is made.
  static engine::Scene* createScene(ETheater episode, ETheaterSeq step);
  // Null for an episode outside 0-9 or when a layout cannot be loaded.
  static TheaterScene* create(ETheater episode, ETheaterSeq step);
  using BaseLayer::init;
  bool initWithEpisode(ETheater episode, ETheaterSeq step);

  // The node's opacity from 0 (in) or 255 (out), faded over d seconds, then done when there is one.
  static void startActionFadeIn(engine::Node* node, const std::function<void()>& done, float d);
  static void startActionFadeIn(engine::Node* node, float d) { startActionFadeIn(node, nullptr, d); }
  static void startActionFadeOut(engine::Node* node, const std::function<void()>& done, float d);
  static void startActionFadeOut(engine::Node* node, float d) { startActionFadeOut(node, nullptr, d); }

  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
  void update(float dt) override;

  ETheaterSeq getStep() const { return mStep; }
  bool isFirstShowing() const { return mFirstShowing; }
  // Panel n of the episode ("comic_ep_%02d"), or null past its last.
  engine::Node* getPanel(int n) const;
  int getPanelIndex() const { return mPanel; }
  engine::Node* getTitle() const { return mTitle; }
  engine::Node* getNextMarker() const { return mNext; }
  engine::Node* getEndMarker() const { return mEnd; }

 protected:
  TheaterScene() = default;

 private:
  // The step becomes next after delay seconds (the step is Wait meanwhile).
  void stepAfter(ETheaterSeq next, float delay);
  void fadeChildren(engine::Node* parent, bool in);
  void changePanel();
  // When panel shown is the last, the next marker gives way to the end marker.
  void markIfLast(int shown);
  void endEpisode();
  engine::LayerColor* addCover();
  void leave(engine::Scene* (*next)());

  ETheater mEpisode = ETheater_00;
  bool mFirstShowing = false;
  engine::Node* mTitle = nullptr;
  engine::Node* mContents = nullptr;
  engine::Node* mBackground = nullptr;
  engine::Node* mNext = nullptr;
  engine::Node* mEnd = nullptr;
  ETheaterSeq mStep = ETheaterSeq_Wait;
  int mPanel = 0;
  bool mLeft = false;
};
