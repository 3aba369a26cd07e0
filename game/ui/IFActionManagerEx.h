#pragma once

#include <string>
#include <vector>

namespace engine {
class FiniteTimeAction;
class TimelineAction;
}  // namespace engine

// The game's way in to the engine's layout timelines. It remembers every timeline it hands out and holds
// every end action given to it, so that one release stops them all at a scene change.
class IFActionManagerEx {
 public:
  static IFActionManagerEx* getInstance();
  // releaseActions(), then the engine's timeline manager and this wrapper go away.
  static void destroyInstance();

  // The named timeline of a loaded layout, started; null (nothing remembered) when unknown.
  engine::TimelineAction* playActionByName(const std::string& file, const std::string& name);
  // The same; `endAction` runs when a non-looping play ends and is held until release.
  engine::TimelineAction* playActionByName(const std::string& file, const std::string& name,
                                           engine::FiniteTimeAction* endAction);
  // The timeline without starting it; null when unknown.
  engine::TimelineAction* getActionByName(const std::string& file, const std::string& name);
  // Stops every remembered timeline, lets go of the held end actions, then releases the engine's timelines.
  void releaseActions();

 private:
  IFActionManagerEx() = default;
  ~IFActionManagerEx();
  engine::TimelineAction* remember(engine::TimelineAction* action);

  std::vector<engine::TimelineAction*> mActions;
  std::vector<engine::FiniteTimeAction*> mEndActions;
};
