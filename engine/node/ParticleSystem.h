#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/node/Node.h"
#include "engine/node/ParticleDescription.h"

namespace engine {

class Texture2D;

// A particle effect from a description file (engine/README.md, "Particle description"). While running it
// emits and moves particles in its scheduled update, with a random generator of its own seeded from the
// file name, so a given effect plays the same way every time. Particles live in the node's space and draw
// as squares of the description's picture (solid squares when it has none or it is missing). The node
// never removes itself, not even when a finite emission is over.
class ParticleSystem : public Node {
 public:
  // Never null: a missing or unusable description is logged and gives a node that emits nothing.
  static ParticleSystem* create(const std::string& plistFile);
  ~ParticleSystem() override;

  const std::string& getFile() const { return mFile; }
  // False when the description file was not found or could not be read.
  bool hasDescription() const { return mHasDescription; }
  const ParticleDescription& getDescription() const { return mDescription; }
  // Particles alive now.
  size_t getParticleCount() const { return mParticles.size(); }
  // True while it still emits: false once a finite duration is over, or without a description.
  bool isActive() const { return mActive; }

  void onEnter() override;
  void update(float dt) override;
  void draw(Renderer* renderer, const AffineTransform& transform) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    double life = 0;  // seconds left
    float size = 0;
    float deltaSize = 0;  // per second
    ParticleDescription::Color color;
    ParticleDescription::Color deltaColor;  // per second
  };

  ParticleSystem() = default;
  void emit();
  // Uniform in [-1, 1).
  float spread();

  std::string mFile;
  bool mHasDescription = false;
  ParticleDescription mDescription;
  Texture2D* mTexture = nullptr;
  std::vector<Particle> mParticles;
  bool mActive = false;
  double mElapsed = 0;
  int64_t mEmitted = 0;
  uint32_t mRandom = 1;
};

}  // namespace engine
