#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/editor/LayoutDesc.h"

namespace engine {

class Armature;

enum class MovementEventType { START, COMPLETE, LOOP_COMPLETE };

// Plays an armature's movements and sends their events; owned by its Armature (engine/README.md
// describes the timing and the events).
class ArmatureAnimation : public Ref {
 public:
  using MovementEventCallback =
      std::function<void(Armature* armature, MovementEventType type, const std::string& movementID)>;

  // Starts the movement from its first frame, interrupting the current one without an event for it.
  // blendFrames and loop below 0 take the movement's own; loop 0 plays once, above 0 repeats.
  // An unknown name logs, stops the current movement and sends nothing.
  void play(const std::string& movement, int blendFrames = -1, int loop = -1);
  // Stops where it is; sends nothing.
  void stop();
  bool isPlaying() const { return mPlaying; }
  // Multiplies the rate of play; negative values count as 0.
  void setSpeedScale(float scale);
  float getSpeedScale() const { return mSpeedScale; }
  // The movement last started, or "" when none (or an unknown one) was.
  const std::string& getCurrentMovementID() const { return mMovementID; }
  float getCurrentFrame() const { return static_cast<float>(mFrame); }
  // Moves the current movement to a frame (clamped to its length) and shows it; play goes on from there,
  // so jumping to the last frame makes the next update send the end or loop end. Nothing without a movement.
  void jumpToFrame(float frame);
  void setMovementEventCallFunc(const MovementEventCallback& callback) { mCallback = callback; }

  // One tick, called from the armature's update.
  void update(float dt);

 private:
  friend class Armature;
  explicit ArmatureAnimation(Armature* armature);
  // Sends one event; false when the callback played, stopped or removed something that ends this update.
  bool send(MovementEventType type);
  void applyPose();

  Armature* mArmature;  // the owner, which outlives this
  const MovementDesc* mMovement = nullptr;
  std::string mMovementID;
  MovementEventCallback mCallback;
  bool mPlaying = false;
  bool mStartPending = false;
  bool mLoop = false;
  int mBlendFrames = 0;
  float mSpeedScale = 1;
  double mFrame = 0;
  unsigned long mGeneration = 0;
};

}  // namespace engine
