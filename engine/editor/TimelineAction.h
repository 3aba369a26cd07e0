#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/editor/LayoutDesc.h"

namespace engine {

class FiniteTimeAction;
class Node;

// One named timeline of a layout, bound to the widgets of one loaded tree. It is stepped by
// ActionManagerEx while it plays, whether or not its widgets are in the running scene.
// Times are in frames; unitTime is seconds per frame.
class TimelineAction : public Ref {
 public:
  // Binds the description's tracks to the widgets of `widgetsByName`, keyed by track target (bare names and
  // paths, see LayoutParser::childPath; the first widget of each in file order); tracks whose widget is
  // missing are left out. Retains the root and the driven widgets.
  // Autoreleased; null without a root.
  static TimelineAction* create(const TimelineDesc& desc, Node* root,
                                const std::map<std::string, Node*>& widgetsByName);
  ~TimelineAction() override;

  // Starts at frame 0, restarting a playing timeline; frame 0 shows at once.
  void play();
  // A finite action run once, on the layout's root, when a non-looping play ends. Retained; null clears.
  void setEndAction(FiniteTimeAction* action);
  // Freeze where they are; nothing fires. play() afterwards starts over.
  void stop();
  void pause();
  bool isPlaying() const { return mPlaying; }

  void setLoop(bool loop) { mLoop = loop; }
  bool getLoop() const { return mLoop; }
  // Seconds per frame; values not above zero are ignored.
  void setUnitTime(float seconds);
  float getUnitTime() const { return mUnitTime; }
  // The length in frames.
  float getTotalTime() const { return static_cast<float>(mFrames); }
  float getCurrentTime() const { return static_cast<float>(mCurrent); }
  // Shows the frame (clamped to the length) and, when playing, goes on from there.
  void jumpToTime(float frame);
  const std::string& getName() const { return mName; }
  Node* getRootWidget() const { return mRoot; }

  // Stops and drops the widgets and the end action; every later call does nothing.
  void invalidate();
  bool isValid() const { return mRoot != nullptr; }

  // One tick of playback and of a running end action; the first step after play() adds no time.
  void step(float dt);
  // Playing, or its end action still running.
  bool isActive() const { return mPlaying || mEndActionRunning; }
  // The scheduler tick from which step() takes effect.
  unsigned long getFirstTick() const { return mFirstTick; }

 private:
  TimelineAction() = default;
  void apply(double frame);
  void startEndAction();

  struct Binding {
    Node* widget;
    std::vector<KeyframeDesc> keyframes;
  };

  std::string mName;
  int mFrames = 1;
  float mUnitTime = 1.0f / 60;
  bool mLoop = false;
  Node* mRoot = nullptr;
  std::vector<Binding> mBindings;
  FiniteTimeAction* mEndAction = nullptr;
  bool mEndActionRunning = false;
  bool mPlaying = false;
  bool mFreshStep = false;
  unsigned long mFirstTick = 0;
  double mCurrent = 0;
};

}  // namespace engine
