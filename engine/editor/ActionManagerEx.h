#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

class FiniteTimeAction;
class Node;
class TimelineAction;

// The registry of layout timelines, keyed by (base file name, timeline name), and the stepper of every
// timeline that plays. GUIReader registers each layout's timelines as it loads it.
class ActionManagerEx {
 public:
  static ActionManagerEx* getInstance();
  // releaseActions(), then the manager goes away; the next getInstance() makes a fresh one.
  static void destroyInstance();

  // The timeline, started; null (and a log line) when the file or name is unknown. The file may be given
  // with its directories ("Scene/title/json/brindo2_title_1.json") or bare.
  TimelineAction* playActionByName(const std::string& file, const std::string& name);
  // The same; `endAction` runs once each time a non-looping play ends.
  TimelineAction* playActionByName(const std::string& file, const std::string& name,
                                   FiniteTimeAction* endAction);
  // The timeline without starting it; null (and a log line) when unknown.
  TimelineAction* getActionByName(const std::string& file, const std::string& name);
  // Stops and invalidates every timeline registered since the last release and empties the registry.
  void releaseActions();

  // Replaces the file's timelines with those of a newly loaded tree. Used by GUIReader.
  void registerTimelines(const std::string& file, const std::vector<TimelineAction*>& timelines);
  // The key a file's timelines are registered under: its name without directories.
  static std::string keyForFile(const std::string& file);

  // Called by TimelineAction::play: the timeline is stepped every tick while it is active.
  void addActive(TimelineAction* timeline);

 private:
  ActionManagerEx();
  ~ActionManagerEx();
  void tick(float dt);

  std::string mScheduleKey;
  std::map<std::string, std::vector<TimelineAction*>> mRegistry;
  std::vector<TimelineAction*> mCreated;  // every registered timeline, for release
  std::vector<TimelineAction*> mActive;
  bool mTicking = false;
  bool mDestroyPending = false;
};

}  // namespace engine
