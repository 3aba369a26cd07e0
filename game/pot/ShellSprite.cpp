/*
 * Cuts one shell piece out of the whole-shell picture by its table row, tests it against touches
 * and sends it flying off. create sets the picture rectangle, the first onEnter settles pivot and
 * scale, and then either a hit in runAnimKaramuuki or a call of runAnimBurst starts the departure.
 * Both set mPeeled and end with the piece removing itself, so whichever comes first shuts out the
 * other. The position must be given before the piece enters a scene, because onEnter shifts it by
 * the pivot's offset.
 */
#include "game/pot/ShellSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/action/CallFunc.h"
#include "engine/action/EaseIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/JumpBy.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/node/ParticleSystem.h"
#include "engine/renderer/Texture2D.h"
#include "game/util/Random.h"

using namespace engine;

namespace {
// Entry i is piece i. A surplus row would not compile, but a forgotten one would be zero-filled
// and give a piece with an empty rectangle and scale 0.
const ShellSprite::Row kRows[ShellSprite::kPieceCount] = {
    {76, 162, 11, 0, 0, 49, 51, 0.34, 0.41, 88, 1.03},          // 0
    {94, 136, 13, 50, 0, 49, 51, 0.4, 0.38, 88, 1.03},          // 1
    {124, 124, 15, 100, 0, 99, 51, 0.27, 0.3, 104, 1.03},       // 2
    {151, 130, 19, 200, 0, 49, 51, 0.4, 0.32, 92, 1.04},        // 3
    {171, 138, 21, 250, 0, 99, 51, 0.32, 0.5, 130, 1.03},       // 4
    {107, 151, 25, 350, 0, 49, 51, 0.44, 0.24, 100, 1.07},      // 5
    {131, 160, 27, 400, 0, 49, 51, 0.28, 0.14, 64, 1.07},       // 6
    {148, 160, 29, 450, 0, 49, 51, 0.28, 0.14, 64, 1.07},       // 7
    {169, 162, 31, 0, 52, 49, 51, 0.3, 0.35, 76, 1.07},         // 8
    {189, 178, 33, 50, 52, 49, 51, 0.48, 0.45, 96, 1.07},       // 9
    {223, 170, 35, 100, 52, 49, 51, 0.16, 0.3, 64, 1.05},       // 10
    {64, 197, 37, 150, 52, 49, 51, 0.34, 0.39, 78, 1.03},       // 11
    {91, 178, 39, 200, 52, 49, 51, 0.33, 0.49, 102, 1.07},      // 12
    {127, 167, 41, 250, 52, 49, 51, 0.11, 0.23, 64, 1.07},      // 13
    {139, 171, 43, 300, 52, 49, 51, 0.22, 0.25, 64, 1.07},      // 14
    {157, 170, 45, 350, 52, 49, 51, 0.13, 0.23, 64, 1.07},      // 15
    {127, 185, 47, 400, 52, 49, 51, 0.29, 0.21, 66, 1.07},      // 16
    {154, 189, 51, 450, 52, 49, 51, 0.18, 0.18, 64, 1.07},      // 17
    {218, 189, 49, 0, 104, 49, 51, 0.25, 0.38, 82, 1.03},       // 18
    {120, 186, 53, 50, 104, 49, 51, 0.34, 0.54, 96, 1.07},      // 19
    {155, 188, 55, 100, 104, 49, 51, 0.36, 0.42, 88, 1.07},     // 20
    {58, 227, 57, 150, 104, 49, 51, 0.24, 0.35, 74, 1.03},      // 21
    {78, 224, 59, 200, 104, 49, 51, 0.36, 0.35, 72, 1.07},      // 22
    {107, 220, 61, 250, 104, 49, 51, 0.15, 0.17, 64, 1.07},     // 23
    {137, 225, 63, 300, 104, 49, 51, 0.45, 0.44, 94, 1.07},     // 24
    {170, 208, 65, 350, 104, 49, 51, 0.44, 0.43, 88, 1.07},     // 25
    {238, 204, 67, 400, 104, 49, 51, 0.17, 0.27, 64, 1.03},     // 26
    {56, 258, 69, 450, 104, 49, 103, 0.21, 0.34, 100, 1.03},    // 27
    {70, 251, 73, 0, 156, 99, 103, 0.32, 0.41, 144, 1.07},      // 28
    {106, 230, 81, 100, 156, 49, 51, 0.35, 0.36, 92, 1.07},     // 29
    {199, 223, 83, 150, 156, 49, 51, 0.4, 0.51, 100, 1.07},     // 30
    {232, 225, 85, 200, 156, 49, 51, 0.3, 0.39, 89, 1.03},      // 31
    {116, 255, 87, 250, 156, 49, 51, 0.4, 0.51, 98, 1.07},      // 32
    {147, 259, 89, 300, 156, 49, 51, 0.29, 0.42, 88, 1.07},     // 33
    {175, 249, 91, 350, 156, 49, 51, 0.36, 0.51, 108, 1.07},    // 34
    {211, 259, 93, 400, 156, 49, 51, 0.47, 0.38, 95, 1.07},     // 35
    {249, 261, 95, 100, 208, 49, 51, 0.14, 0.41, 84, 1.03},     // 36
    {62, 317, 97, 150, 208, 49, 51, 0.42, 0.32, 90, 1.03},      // 37
    {96, 322, 99, 200, 208, 49, 51, 0.33, 0.35, 76, 1.07},      // 38
    {121, 318, 101, 250, 208, 49, 51, 0.38, 0.38, 78, 1.07},    // 39
    {142, 298, 103, 300, 208, 49, 51, 0.33, 0.42, 86, 1.07},    // 40
    {169, 292, 105, 450, 208, 49, 51, 0.35, 0.4, 86, 1.07},     // 41
    {200, 288, 107, 0, 260, 49, 51, 0.32, 0.48, 90, 1.07},      // 42
    {221, 291, 109, 50, 260, 49, 51, 0.41, 0.34, 84, 1.04},     // 43
    {70, 343, 111, 100, 260, 99, 51, 0.34, 0.22, 110, 1.03},    // 44
    {109, 350, 115, 200, 260, 49, 51, 0.32, 0.29, 64, 1.08},    // 45
    {131, 351, 117, 250, 260, 99, 51, 0.27, 0.24, 114, 1.03},   // 46
    {154, 322, 121, 350, 208, 99, 103, 0.44, 0.33, 144, 1.02},  // 47
    {218, 321, 129, 450, 260, 49, 51, 0.4, 0.3, 90, 1.05},      // 48
};

// The hit distance is this share of a piece's radius.
constexpr float kRadiusShare = 0.3f;
// Below this movement a touch is a tap, below the drop length a peeled piece drops instead of flying.
constexpr float kTapLength = 1.0f;
// Lies below kTapLength, so a movement of 0.9 counts as a tap for the hit test and the particles
// but still leaves as a throw.
constexpr float kDropLength = 0.8f;
constexpr float kDropDuration = 0.5f;
constexpr float kDropFloor = 10.0f;
constexpr float kDropRate = 3.0f;
constexpr float kThrowDuration = 0.25f;
constexpr float kThrowHeight = 32.0f;
// A throw covers the swipe times 12 + 6 * spread(), so from 6 to just under 18 times its length on
// each axis.
constexpr float kThrowBase = 12.0f;
constexpr float kThrowSpread = 6.0f;
constexpr float kVanish = 0.1f;
constexpr float kParticleFade = 0.5f;
constexpr float kBurstDuration = 0.5f;
constexpr float kBurstHeight = 24.0f;
constexpr float kBurstLift = 50.0f;

// Factors of the squared hit distance: the tap factor (also the swipe's floor) and the swipe's ceiling.
struct HitFactors {
  double tap;
  double swipeMax;
};
// The normal ceiling lies below the tap factor, so every normal swipe gets 0.4, a smaller limit
// than a tap's 0.6. Easy swipes range from 0.75 to 1.36.
constexpr HitFactors kNormalFactors = {0.6, 0.4};
constexpr HitFactors kEasyFactors = {0.75, 1.36};

// A uniform draw in [-1, 1).
float spread() {
  return Random::uniform() * 2.0f - 1.0f;
}
}  // namespace

const ShellSprite::Row& ShellSprite::row(int index) {
  return kRows[index >= 0 && index < kPieceCount ? index : 0];
}

ShellSprite* ShellSprite::create(const KaramukiEgg& egg, int index, const std::string& texture, bool easy) {
  // The constructor and init are private; the lambda can call init because it is written inside a
  // member function.
  return createWith(new ShellSprite(egg, index, texture, easy), [](ShellSprite* s) { return s->init(); });
}

bool ShellSprite::init() {
  const Row& r = row(mIndex);
  // The table holds half design units and the picture is twice that size: piece 2 (100, 0, 99, 51)
  // is cut at (200, 0) with size 198 x 102.
  if (!initWithFile(mTexture, Rect(r.textureX * 2, r.textureY * 2, r.textureW * 2, r.textureH * 2)))
    return false;
  // Nearest-texel sampling keeps neighbouring pieces in the picture from blending into this one's
  // edges.
  if (Texture2D* texture = getTexture()) texture->setAliasTexParameters();
  return true;
}

void ShellSprite::onEnter() {
  Sprite::onEnter();
  // A later entry must not set the anchor and the scale again.
  if (mPivoted) return;
  mPivoted = true;
  const Row& r = row(mIndex);
  const Vec2 old = getAnchorPoint();
  const Vec2 pivot(r.anchorX, 1.0f - r.anchorY);
  // Measured before the row's scale is set, since the shift has to match the size the piece is
  // drawn at now.
  const Size box = getBoundingBox().size;
  setAnchorPoint(pivot);
  // Changing the anchor alone would move the picture, so the position follows it. Row 0 has pivot
  // (0.34, 0.59); from a centred anchor at scale 1 its 98 x 102 box shifts by (-15.68, +9.18).
  setPosition(getPosition() + Vec2((pivot.x - old.x) * box.width, (pivot.y - old.y) * box.height));
  setScale(r.scale);
}

// Swipes scale with length, then the floor and the ceiling apply in that order. Easy: length 3
// gives 0.45, raised to 0.75; 6 gives 0.9; 20 gives 3.0, cut to 1.36. The ceiling must come last,
// because in normal mode it is below the floor and has to win.
double ShellSprite::hitFactor(double length, bool easy) {
  const HitFactors& f = easy ? kEasyFactors : kNormalFactors;
  if (length < kTapLength) return f.tap;
  double factor = length * f.tap * 0.2;
  if (factor < f.tap) factor = f.tap;
  if (factor > f.swipeMax) factor = f.swipeMax;
  return factor;
}

std::string ShellSprite::particleFile(const KaramukiEgg& egg, bool tap) {
  static const char* const kByKind[EItem_Tamago_Max] = {"karamuki",      "karamuki",        "karamuki",
                                                        "karamuki_2",    "karamuki_2",      "karamuki_2",
                                                        "karamuki_rare", "karamuki_rainbow"};
  std::string base;
  // The egg's state outranks rarity, and rarity outranks kind. An egg of kind 4 in neither of
  // these states gives karamuki_2_soft.plist for a tap, or karamuki_rare_soft.plist at the special
  // rarity. EItem_Tamago_07 skips the rarity test and so keeps its own effect.
  if (egg.getState() == EEggState_RareKusa)
    base = "karamuki_rarebad";
  else if (egg.getState() == EEggState_Kusa)
    base = "karamuki_bad";
  else if (egg.getKind() != EItem_Tamago_07 && egg.getRare() == KaramukiEgg::kSpecialRarity)
    base = "karamuki_rare";
  else if (egg.getKind() >= 0 && egg.getKind() < EItem_Tamago_Max)
    base = kByKind[egg.getKind()];
  else
    base = "karamuki";
  return base + (tap ? "_soft.plist" : ".plist");
}

bool ShellSprite::hits(const Vec2& point, const Vec2& delta) const {
  const float length = delta.length();
  // Halved to bring screen distances to the table's units. Radius 88 gives a reach of 26.4,
  // squared 696.96; times the tap factor 0.6 that is about 418, so a normal tap hits within about
  // 41 units of the piece's position.
  const Vec2 v = (getPosition() - point) * 0.5f;
  const float reach = kRadiusShare * row(mIndex).radius;
  const double limit = reach * reach * hitFactor(length, mEasy);
  const double near = v.x * v.x + v.y * v.y;
  // Leaving here for taps also keeps a zero length away from the division below.
  if (length < kTapLength) return near < limit;
  const double t = delta.x * v.x + delta.y * v.y;
  if (t < 0) return near < limit;
  if (t <= length) return near - t / length < limit;
  const Vec2 w = getPosition() - (point - delta);
  return w.x * w.x + w.y * w.y < limit;
}

// Chooses tap or swipe particles by the same length limit as the hit test, while flyOff chooses
// drop or throw by its own. A missing particle file costs just the effect: the piece is still
// peeled.
bool ShellSprite::runAnimKaramuuki(const Vec2& point, Vec2& delta) {
  if (mPeeled || !hits(point, delta)) return false;
  const bool tap = delta.length() < kTapLength;
  flyOff(delta);
  ParticleSystem* particles = ParticleSystem::create(particleFile(mEgg, tap));
  if (particles) {
    const Size box = getContentSize();
    particles->setPosition(box.width * 0.5f, box.height * 0.5f);
    addChild(particles);
    // Runs alongside the flight, so a dropping piece fades while it falls. The particles are a
    // child of this piece, and the callback holds them by plain pointer, so nothing else may
    // remove them earlier.
    runAction(Sequence::create(FadeOut::create(kParticleFade),
                               CallFunc::create([particles] { particles->removeFromParent(); })));
  }
  mPeeled = true;
  return true;
}

void ShellSprite::flyOff(const Vec2& delta) {
  FiniteTimeAction* flight = nullptr;
  if (delta.length() < kDropLength) {
    // The move is relative, so subtracting the current height makes the drop end at y 9 to 11
    // wherever the piece started.
    const float fall = kDropFloor - getPositionY() + spread();
    flight = EaseIn::create(MoveBy::create(kDropDuration, Vec2(0, fall)), kDropRate);
  } else {
    // Separate draws for x and y bend the throw a little off the swipe's direction.
    const float k1 = kThrowBase + kThrowSpread * spread();
    const float k2 = kThrowBase + kThrowSpread * spread();
    flight = JumpBy::create(kThrowDuration, Vec2(delta.x * k1, delta.y * k2), kThrowHeight, 1);
  }
  // The piece takes itself out of the scene after 0.6 s for a drop or 0.35 s for a throw, so
  // pointers to it must not be kept beyond that.
  runAction(Sequence::create(flight, FadeOut::create(kVanish), RemoveSelf::create()));
}

void ShellSprite::runAnimBurst() {
  if (mPeeled) return;
  const Size window = Director::getInstance()->getWinSize();
  // The centre of the burst lies 50 below the window's centre, which pushes pieces near the middle
  // upwards. The parent's coordinates must match the window's for this to hold.
  Vec2 v(getPositionX() - window.width * 0.5f, getPositionY() - window.height * 0.5f + kBurstLift);
  // A piece 40 right of and 10 above the window's centre has v = (40, 60): it travels (80, 180)
  // normally and (480, 720) in easy mode.
  v = mEasy ? v * 12.0f : Vec2(v.x * 2.0f, v.y * 3.0f);
  runAction(Sequence::create(JumpBy::create(kBurstDuration, v, kBurstHeight, 1), FadeOut::create(kVanish),
                             RemoveSelf::create()));
  mPeeled = true;
}
