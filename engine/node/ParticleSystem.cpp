/*
 * Runs a particle effect: create loads the description and its picture, onEnter schedules update,
 * and each update ages the living particles before it emits new ones, which draw then paints as
 * square quads. Particles are kept in the node's own space, so they move along with the node. All
 * variation comes from one random state seeded by the file name, so the order and number of
 * spread() calls decide how an effect looks.
 */
#include "engine/node/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace engine {

namespace {

// Tolerance on time sums, so sixtieths that do not add up exactly still land on the intended frame.
const double kTimeEpsilon = 1e-6;

uint32_t seedFor(const std::string& name) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  // Zero must not be used as a seed: xorshift maps zero to itself, and every spread() would then
  // return -1.
  return h ? h : 1;
}

float clamp255(float v) {
  return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// Scales a base channel by a particle channel, both on 0-255: base 200 with channel 127.5 gives
// 100. The clamp keeps the result within a byte.
uint8_t mix(uint8_t base, float channel) {
  return static_cast<uint8_t>(std::lround(base * clamp255(channel) / 255.0f));
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
  return createWith(new ParticleSystem(), [&](ParticleSystem* p) {
    p->init();
    p->mFile = plistFile;
    p->mRandom = seedFor(plistFile);
    FileUtils* files = FileUtils::getInstance();
    std::string path = files->fullPathForFilename(plistFile);
    std::string error;
    if (path.empty()) {
      log("ParticleSystem", "particle description not found: %s", plistFile.c_str());
    } else if (!ParticleDescription::parse(files->getStringFromFile(path), plistFile, &p->mDescription,
                                           &error)) {
      log("ParticleSystem", "%s; the effect emits nothing", error.c_str());
    } else {
      // Reached only when the file was found and parsed; on the other paths the failure is logged
      // and no picture is loaded.
      p->mHasDescription = true;
      p->mActive = true;
      const std::string& picture = p->mDescription.texture;
      if (!picture.empty()) {
        // Next to the description first, then through the search paths.
        std::string dir = path.substr(0, path.find_last_of('/') + 1);
        // dir keeps its slash: "fx/fire.plist" with picture "spark.png" gives "fx/spark.png". For
        // a path without a slash, npos + 1 wraps to 0 and dir is empty.
        std::string sibling = dir + picture;
        std::string key = !dir.empty() && files->isFileExist(sibling) ? sibling : picture;
        Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(key);
        if (texture && !texture->isPlaceholder()) {
          // This reference keeps the texture alive for draw; the destructor gives it back.
          texture->retain();
          p->mTexture = texture;
        } else {
          log("ParticleSystem", "%s: particle picture %s not found; drawing solid squares", plistFile.c_str(),
              picture.c_str());
        }
      }
    }
  });
}

ParticleSystem::~ParticleSystem() {
  if (mTexture) mTexture->release();
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  // Here rather than in create, so a system cleaned up and added again still runs.
  scheduleUpdate();
}

float ParticleSystem::spread() {
  // xorshift32: small, fast and the same on every platform.
  mRandom ^= mRandom << 13;
  mRandom ^= mRandom >> 17;
  mRandom ^= mRandom << 5;
  // The top 24 bits fit a float exactly and map to [-1, 1): 0 gives -1, 8388608 gives 0, and the
  // largest value stays just below 1.
  return static_cast<float>((mRandom >> 8) * (2.0 / 16777216.0) - 1.0);
}

void ParticleSystem::emit() {
  const ParticleDescription& d = mDescription;
  Particle p;
  p.life = std::max(0.0f, d.life + d.lifeVariance * spread());
  p.position = Vec2(d.positionVariance.x * spread(), d.positionVariance.y * spread());
  float speed = d.speed + d.speedVariance * spread();
  float radians = (d.angle + d.angleVariance * spread()) * static_cast<float>(M_PI / 180.0);
  p.velocity = Vec2(std::cos(radians) * speed, std::sin(radians) * speed);
  p.size = std::max(0.0f, d.startSize + d.startSizeVariance * spread());
  float endSize = std::max(0.0f, d.endSize + d.endSizeVariance * spread());
  auto vary = [this](const ParticleDescription::Color& c, const ParticleDescription::Color& v) {
    return ParticleDescription::Color{clamp255(c.r + v.r * spread()), clamp255(c.g + v.g * spread()),
                                      clamp255(c.b + v.b * spread()), clamp255(c.a + v.a * spread())};
  };
  p.color = vary(d.startColor, d.startColorVariance);
  ParticleDescription::Color end = vary(d.endColor, d.endColorVariance);
  // Comes after all the random draws, so a particle dropped here uses up as many as one that is
  // kept. It also keeps the division below away from zero.
  if (p.life <= kTimeEpsilon) return;  // gone before it is ever drawn
  float perSecond = static_cast<float>(1.0 / p.life);
  // Change per second that reaches the end value as life runs out: size 16 to 4 over 2 seconds
  // gives -6.
  p.deltaSize = (endSize - p.size) * perSecond;
  p.deltaColor = ParticleDescription::Color{(end.r - p.color.r) * perSecond, (end.g - p.color.g) * perSecond,
                                            (end.b - p.color.b) * perSecond, (end.a - p.color.a) * perSecond};
  mParticles.push_back(p);
}

void ParticleSystem::update(float dt) {
  // Age and move what is alive, then emit what is due; a particle emitted now is first moved next tick.
  const Vec2 gravity = mDescription.gravity;
  mParticles.erase(std::remove_if(mParticles.begin(), mParticles.end(),
                                  [&](Particle& p) {
                                    p.life -= dt;
                                    if (p.life <= kTimeEpsilon) return true;
                                    // Moves with the velocity from before this tick's gravity: at
                                    // 100 up with gravity -10, a one-second step moves 100 and
                                    // leaves a velocity of 90.
                                    p.position = p.position + p.velocity * dt;
                                    p.velocity = p.velocity + gravity * dt;
                                    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
                                    p.color.r += p.deltaColor.r * dt;
                                    p.color.g += p.deltaColor.g * dt;
                                    p.color.b += p.deltaColor.b * dt;
                                    p.color.a += p.deltaColor.a * dt;
                                    return false;
                                  }),
                   mParticles.end());
  // Once emission has ended, the particles still alive go on ageing above until they run out.
  if (!mActive) return;
  mElapsed += dt;
  const double duration = mDescription.duration;
  const bool finite = duration >= 0;
  // Capped so a tick that overshoots the end emits no extra: with rate 10 and duration 1, an
  // elapsed time of 1.3 still makes 10 due.
  double emittingTime = finite ? std::min(mElapsed, duration) : mElapsed;
  // The count due by now follows from the time, so rounding never accumulates; particles that find the
  // system full are skipped, not kept for later.
  int64_t due = static_cast<int64_t>(std::floor(mDescription.emissionRate * emittingTime + kTimeEpsilon));
  int64_t room = std::max<int64_t>(0, mDescription.maxParticles - static_cast<int64_t>(mParticles.size()));
  int64_t count = std::min(due - mEmitted, room);
  // Advances by all that was due, not by what fitted: with 5 counted, 8 due and room for 1, one is
  // emitted and two are lost.
  mEmitted = std::max(mEmitted, due);
  for (int64_t i = 0; i < count; ++i) emit();
  // A duration of 0 ends here on the first tick with nothing emitted.
  if (finite && mElapsed >= duration - kTimeEpsilon) mActive = false;
}

void ParticleSystem::draw(Renderer* renderer, const AffineTransform& transform) {
  if (mParticles.empty()) return;
  // The node's displayed colour and opacity are the same for the whole batch, so they are worked
  // out once and mixed with each particle's own colour.
  const Color4B base = renderer->tint(getDisplayedColor(), getDisplayedOpacity());
  Rect rect;
  if (mTexture) rect = Rect(Vec2(0, 0), mTexture->getContentSize());
  for (const Particle& p : mParticles) {
    if (p.size <= 0) continue;
    AffineTransform place;
    // The quad starts at its lower left corner, so half the size is taken off to centre it: size
    // 16 at x 10 starts at 2.
    place.tx = p.position.x - p.size / 2;
    place.ty = p.position.y - p.size / 2;
    Color4B c(mix(base.r, p.color.r), mix(base.g, p.color.g), mix(base.b, p.color.b), mix(base.a, p.color.a));
    renderer->drawQuad(mTexture, rect, Size(p.size, p.size), transform.concat(place), c);
  }
}

}  // namespace engine
