/*
 * Advances one movement of an armature in frames and writes the resulting bone poses into the
 * owner's mPoses. play chooses the movement and shows its first pose at once, and later updates
 * add time, pose the bones and then send an event. Events go out last in an update because the
 * callback may call play or stop on this same object. Every play or stop raises mGeneration, which
 * lets send notice that this happened.
 */
#include "engine/editor/ArmatureAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/LookupAudit.h"
#include "engine/editor/Armature.h"
#include "engine/editor/KeyframeSampler.h"

namespace engine {

namespace {

// Frames built from sixtieths of a second do not add up exactly; a movement due within this margin ends.
const double kFrameEpsilon = 1e-4;

float mix(float a, float b, float t) {
  return a + (b - a) * t;
}

}  // namespace

ArmatureAnimation::ArmatureAnimation(Armature* armature) : mArmature(armature) {}

void ArmatureAnimation::play(const std::string& movement, int blendFrames, int loop) {
  ++mGeneration;
  const ArmatureDesc& desc = mArmature->getDescription();
  // The search takes the first match, so a later movement of the same name is not reached.
  auto it = std::find_if(desc.movements.begin(), desc.movements.end(),
                         [&](const MovementDesc& m) { return m.name == movement; });
  if (it == desc.movements.end()) {
    log("Armature", "armature \"%s\" has no movement \"%s\"", desc.name.c_str(), movement.c_str());
    LookupAudit::record(LookupAudit::Kind::MOVEMENT, movement, desc.name);
    mMovement = nullptr;
    mMovementID.clear();
    mPlaying = false;
    mStartPending = false;
    return;
  }
  // This points into the description, which the armature keeps alive.
  mMovement = &*it;
  mMovementID = movement;
  mBlendFrames = blendFrames >= 0 ? blendFrames : it->blend;
  mLoop = loop >= 0 ? loop > 0 : it->loop;
  mFrame = 0;
  mPlaying = true;
  mStartPending = true;
  // The snapshot has to precede applyPose, which overwrites mPoses. Interrupting a blend therefore
  // starts the new one from the pose on show.
  mArmature->mBlendFrom = mArmature->mPoses;
  applyPose();
}

void ArmatureAnimation::stop() {
  ++mGeneration;
  mPlaying = false;
  mStartPending = false;
}

void ArmatureAnimation::jumpToFrame(float frame) {
  if (!mMovement || !std::isfinite(frame)) return;
  mFrame = std::min(std::max(0.0, static_cast<double>(frame)), static_cast<double>(mMovement->frames));
  applyPose();
}

void ArmatureAnimation::setSpeedScale(float scale) {
  // A NaN or infinite scale becomes 0, which holds the frame still instead of spoiling mFrame.
  mSpeedScale = std::isfinite(scale) ? std::max(0.0f, scale) : 0;
}

bool ArmatureAnimation::send(MovementEventType type) {
  if (!mCallback) return true;
  unsigned long generation = mGeneration;
  // The callback and the name are copied because the callback may install another callback or
  // start another movement while it runs.
  MovementEventCallback callback = mCallback;
  std::string id = mMovementID;
  callback(mArmature, type, id);
  return generation == mGeneration;
}

void ArmatureAnimation::update(float dt) {
  if (!mPlaying || !mMovement) return;
  if (mStartPending) {
    // The first update of a movement adds no time.
    mStartPending = false;
    send(MovementEventType::START);
    return;
  }
  // At 24 fps and speed 0.5, a dt of 0.25 seconds adds 3 frames.
  mFrame += static_cast<double>(dt) * mArmature->getDescription().fps * mSpeedScale;
  int frames = mMovement->frames;
  if (mFrame + kFrameEpsilon < frames) {
    applyPose();
  } else if (mLoop) {
    // The remainder carries over, so with 30 frames a position of 65 becomes about 5. One long
    // tick can pass several loops, yet it sends a single LOOP_COMPLETE. A position just short of
    // the end, such as 29.99995, wraps to a tiny value that the next line sets to 0.
    mFrame = std::fmod(mFrame + kFrameEpsilon, static_cast<double>(frames));
    if (mFrame < kFrameEpsilon) mFrame = 0;
    // Blending only eases into the first pass.
    mBlendFrames = 0;
    applyPose();
    send(MovementEventType::LOOP_COMPLETE);
  } else {
    mFrame = frames;
    applyPose();
    // Cleared before the event, so that a play from inside the callback stays in force.
    mPlaying = false;
    send(MovementEventType::COMPLETE);
  }
}

void ArmatureAnimation::applyPose() {
  const ArmatureDesc& desc = mArmature->getDescription();
  std::vector<Armature::BonePose>& poses = mArmature->mPoses;
  for (size_t i = 0; i < desc.bones.size(); ++i) {
    // Each pose starts from defaults and the bone's own position, not from the last pose, so a
    // property the track does not key returns to its default.
    Armature::BonePose pose;
    pose.position = desc.bones[i].position;
    for (const TrackDesc& track : mMovement->tracks) {
      if (track.target != desc.bones[i].name) continue;
      KeyframeDesc key = KeyframeSampler::sample(track.keyframes, static_cast<float>(mFrame));
      if (key.position) pose.position = *key.position;
      if (key.scale) pose.scale = *key.scale;
      if (key.rotation) pose.rotation = *key.rotation;
      if (key.opacity) pose.opacity = *key.opacity;
      if (key.visible) pose.visible = *key.visible;
      if (key.color) pose.color = Color3B(key.color->r, key.color->g, key.color->b);
      break;
    }
    // With 10 blend frames, frame 5 gives t = 0.5, halfway between the snapshot and the movement.
    // Colour and visibility are not mixed and switch at once. Rotation is mixed as a plain number,
    // so 350 to 10 turns back through 180.
    if (mBlendFrames > 0 && mFrame < mBlendFrames) {
      const Armature::BonePose& from = mArmature->mBlendFrom[i];
      float t = static_cast<float>(mFrame / mBlendFrames);
      pose.position = {mix(from.position.x, pose.position.x, t), mix(from.position.y, pose.position.y, t)};
      pose.scale = {mix(from.scale.x, pose.scale.x, t), mix(from.scale.y, pose.scale.y, t)};
      pose.rotation = mix(from.rotation, pose.rotation, t);
      pose.opacity = mix(from.opacity, pose.opacity, t);
    }
    poses[i] = pose;
  }
}

}  // namespace engine
