#pragma once

#include <string>

#include "engine/math/Vec2.h"
#include "engine/node/Sprite.h"
#include "game/pot/KaramukiEgg.h"

// One of the 49 pieces of an egg's shell on the peeling screen, cut from the whole-shell picture. A touch
// point and its last movement peel it off (a drop for a tap, a throw along the swipe), or the burst throws
// it away from the egg's centre.
class ShellSprite : public engine::Sprite {
 public:
  static constexpr int kPieceCount = 49;

  // One row of the piece table: top-left position, drawing order and picture rectangle in half design
  // units, the pivot (y from the top), the hit radius and the scale.
  struct Row {
    float x, y, z;
    float textureX, textureY, textureW, textureH;
    float anchorX, anchorY;
    float radius;
    float scale;
  };
  // The row of piece `index` (0 to 48; others read row 0).
  static const Row& row(int index);

  // Piece `index` of the shell picture `texture`, with aliased sampling; null when it cannot be made.
  static ShellSprite* create(const KaramukiEgg& egg, int index, const std::string& texture, bool easy);

  // On first entry the piece turns about its row's pivot without moving and takes the row's scale.
  void onEnter() override;

  // The hit test against the touch point and its last movement; a hit peels the piece off with its
  // particles. True when this call peeled it.
  bool runAnimKaramuuki(const engine::Vec2& point, engine::Vec2& delta);
  // Throws the piece away from the egg's centre; nothing for a peeled piece.
  void runAnimBurst();

  bool isPeeled() const { return mPeeled; }
  int getIndex() const { return mIndex; }

  // The factor of the squared hit distance for a movement of `length` (below 1.0: a tap).
  static double hitFactor(double length, bool easy);
  // The particle description of a hit on this egg: the soft one for a tap.
  static std::string particleFile(const KaramukiEgg& egg, bool tap);

 private:
  ShellSprite(const KaramukiEgg& egg, int index, const std::string& texture, bool easy)
      : mEgg(egg), mIndex(index), mTexture(texture), mEasy(easy) {}
  bool init() override;
  bool hits(const engine::Vec2& point, const engine::Vec2& delta) const;
  void flyOff(const engine::Vec2& delta);

  KaramukiEgg mEgg;
  int mIndex;
  std::string mTexture;
  bool mEasy;
  bool mPeeled = false;
  bool mPivoted = false;
};
