/*
 * Creates the digit, label and badge sprites fully transparent, then drives them all from one
 * millisecond clock. startAction() builds them and sets mRunning; each update() advances mClock
 * and lets place() set the height and opacity of the whole group. The sprites stay attached, at
 * opacity 0, after the run ends.
 */
#include "game/minigames/miniGameTamagooEggEffect.h"

#include "engine/base/Create.h"
#include "game/util/Util.h"

using namespace engine;

namespace {

constexpr const char* kDigitImage = "game_play_ten_num_%d.png";
constexpr const char* kLabelImage = "game_egg_ten_00.png";
// Badge by rank 1 to 4; rank 0 has none.
constexpr const char* kBadgeImages[] = {nullptr, "game_egg_rank_03.png", "game_egg_rank_02.png",
                                        "game_egg_rank_01.png", "game_egg_rank_00.png"};
// Ones first; each higher place stands 40 further left.
constexpr float kDigitX[] = {28, -12, -52, -92};
constexpr float kLabelX = 63;
constexpr float kDigitsY = 50;
constexpr float kBadgeY = 104;
// Climbed once during the fade-in and once more during the fade-out, 60 in total.
constexpr float kRise = 30;

}  // namespace

miniGameTamagooEggEffect* miniGameTamagooEggEffect::create() {
  return createWith(new miniGameTamagooEggEffect(),
                    [](miniGameTamagooEggEffect* e) { return e->Sprite::init(); });
}

void miniGameTamagooEggEffect::startAction(int points, miniGameScoreRank rank) {
  mRunning = true;
  auto add = [this](const std::string& image, float x, float y) {
    Sprite* sprite = Sprite::create(image);
    sprite->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
    sprite->setPosition(x, y);
    sprite->setOpacity(0);
    addChild(sprite);
    return sprite;
  };
  swutil::Util* util = swutil::Util::getInstance();
  // 1200 / 1000 % 10 is 1, so four places are used; 50 gives 0, so three are used and it reads
  // 050.
  const int places = points / 1000 % 10 != 0 ? 4 : 3;
  int rest = points;
  // Takes digits from the right: 1200 fills mDigits with 0, 0, 2, 1.
  for (int k = 0; k < places; ++k, rest /= 10) {
    mDigits[k] = add(util->sprintfString(kDigitImage, rest % 10), kDigitX[k], kDigitsY);
  }
  mLabel = add(kLabelImage, kLabelX, kDigitsY);
  // Rank 0 has a null name in the table and ranks above 4 lie past its end, so both leave mBadge
  // null.
  if (rank > 0 && rank <= 4) mBadge = add(kBadgeImages[rank], 0, kBadgeY);
}

void miniGameTamagooEggEffect::update(float dt) {
  if (!mRunning) return;
  mClock += dt * 1000.0f;
  // At 62.5 ms d is 0.5: the digits stand at 65 with opacity 127.
  if (mClock < kInMs) {
    const float d = mClock / kInMs;
    place(kDigitsY + kRise * d, kBadgeY + kRise * d, static_cast<int>(255 * d));
  } else if (mClock >= kOutStartMs && mClock < kEndMs) {
    const float d = (mClock - kOutStartMs) / kInMs;
    place(kDigitsY + kRise + kRise * d, kBadgeY + kRise + kRise * d, static_cast<int>(255 * (1 - d)));
  } else if (mClock >= kEndMs) {
    // Sets the end values outright, since a frame rarely falls exactly on kEndMs.
    place(kDigitsY + 2 * kRise, kBadgeY + 2 * kRise, 0);
    mRunning = false;
  }
}

void miniGameTamagooEggEffect::place(float digitsY, float badgeY, int opacity) {
  const auto alpha = static_cast<uint8_t>(opacity);
  for (Sprite* sprite : getDigits()) {
    sprite->setPositionY(digitsY);
    sprite->setOpacity(alpha);
  }
  if (mLabel) {
    mLabel->setPositionY(digitsY);
    mLabel->setOpacity(alpha);
  }
  if (mBadge) {
    mBadge->setPositionY(badgeY);
    mBadge->setOpacity(alpha);
  }
}

// Skips the empty thousands slot of a three-digit number; before the start the result is empty.
std::vector<Sprite*> miniGameTamagooEggEffect::getDigits() const {
  std::vector<Sprite*> shown;
  for (int k = 3; k >= 0; --k) {
    if (mDigits[k]) shown.push_back(mDigits[k]);
  }
  return shown;
}
