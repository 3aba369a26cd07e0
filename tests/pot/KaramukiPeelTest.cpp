/*
 * Peels eggs through touches sent by the scene driver and checks which shell pieces leave, which
 * sound plays and how the screen's step changes. `tapReach` works out separately which pieces a
 * touch should take and `left` gives those that remain, so the two can be compared. `draw` has to
 * be set before `open`, because the egg is already normal or easy when the screen comes back.
 * Sounds are counted between calls to takeEffects, which empties the list, so the places of those
 * calls are part of the checks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/node/Sprite.h"
#include "engine/renderer/Texture2D.h"
#include "engine/testing/SceneTestDriver.h"
#include "game/pot/KaramukiScene.h"
#include "game/pot/ShellSprite.h"
#include "tests/pot/KaramukiFixture.h"

namespace {

constexpr int kSePeel = 9;
// Expected in place of the other peel sound when the egg is rotten (EEggState_Kusa).
constexpr int kSePeelHidden = 16;

class KaramukiPeelTest : public KaramukiFixture {
 protected:
  // Indexes of the pieces still on the egg.
  static std::set<int> left(const KaramukiScene* screen) {
    std::set<int> indexes;
    for (const ShellSprite* piece : screen->getPieces()) indexes.insert(piece->getIndex());
    return indexes;
  }
  // The pieces a tap at `point` reaches: half the distance to the pivot within the tap share of the radius.
  static std::set<int> tapReach(const KaramukiScene* screen, const engine::Vec2& point, double factor) {
    // Squares are compared, so the factor scales the area and not the distance. For a radius of
    // 100 the reach is 30, and a factor of 0.6 gives 900 * 0.6 = 540. Half the distance must then
    // be under about 23.2, which puts the pivot within about 46 points of the touch.
    std::set<int> reached;
    for (const ShellSprite* piece : screen->getPieces()) {
      const engine::Vec2 v = (piece->getPosition() - point) * 0.5f;
      const double reach = 0.3 * ShellSprite::row(piece->getIndex()).radius;
      if (v.x * v.x + v.y * v.y < reach * reach * factor) reached.insert(piece->getIndex());
    }
    return reached;
  }
};

TEST_F(KaramukiPeelTest, ARestingFingerPeelsWithinTheTapRadiusWithOneSoundAndLiftingItStops) {
  struct Case {
    std::uint32_t draw;
    double factor;
  };
  // An odd draw gives a normal egg and an even one an easy egg. The factors are those of a touch
  // that has not moved, the same as for length 0 in the hitFactor table below.
  for (const Case& c : {Case{1, 0.6}, Case{0, 0.75}}) {
    SCOPED_TRACE(c.draw);
    draw = c.draw;
    KaramukiScene* screen = open(1, EEggState_Just, 0);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->isEasy(), c.draw == 0);
    ASSERT_EQ(screen->getPieces().size(), 49u);
    // The pivot of the piece whose tap reaches the most pieces.
    engine::Vec2 point;
    std::set<int> reached;
    for (size_t i = 0; i < screen->getPieces().size(); ++i) {
      const std::set<int> here = tapReach(screen, pieceAt(screen, i), c.factor);
      if (here.size() > reached.size()) {
        reached = here;
        point = pieceAt(screen, i);
      }
    }
    // With a single piece in reach, one sound per frame could not be told from one sound per
    // piece.
    ASSERT_GE(reached.size(), 2u);
    // The expected set is fixed before the touch, because peeled pieces drop out of getPieces()
    // and their reach could not be worked out afterwards.
    std::set<int> expected = left(screen);
    for (int index : reached) expected.erase(index);

    driver().touchDown(point);
    step(2);  // the touch, then the first peeling frame
    EXPECT_EQ(left(screen), expected);
    EXPECT_EQ(count(takeEffects(), static_cast<SeType>(kSePeel)), 1) << "one sound for the frame";
    step(30);  // the finger rests: the same point is tested every frame, nothing new is in reach
    EXPECT_EQ(left(screen), expected);
    driver().touchUp(point);
    step();

    // A finger lifted in the frame it touched peels nothing.
    const engine::Vec2 other = pieceAt(screen, 0);
    driver().touchDown(other);
    driver().touchUp(other);
    step(3);
    EXPECT_EQ(left(screen), expected);
    EXPECT_TRUE(takeEffects().empty());
  }
}

TEST_F(KaramukiPeelTest, ANormalSwipeAlwaysUsesTheSmallFactorAndAnEasyOneGrowsWithSpeed) {
  struct Case {
    double length;
    bool easy;
    double factor;
  };
  // A normal egg falls from 0.6 to 0.4 as soon as the length reaches 1. The easy rows fit 0.15 per
  // unit of length, held between 0.75 and 1.36: length 8 gives 1.2, 9 gives 1.35, and 40 stays at
  // 1.36 instead of 6.
  const Case kCases[] = {
      {0.0, false, 0.6}, {0.99, false, 0.6}, {1.0, false, 0.4}, {300.0, false, 0.4}, {0.0, true, 0.75},
      {1.0, true, 0.75}, {8.0, true, 1.2},   {9.0, true, 1.35}, {40.0, true, 1.36},
  };
  for (const Case& c : kCases)
    EXPECT_NEAR(ShellSprite::hitFactor(c.length, c.easy), c.factor, 1e-9) << c.length << " " << c.easy;
}

TEST_F(KaramukiPeelTest, ASwipeAcrossTheEggPeelsAlongItsPathWithOneSoundPerFrame) {
  KaramukiScene* screen = open(2, EEggState_Just, 0);
  ASSERT_NE(screen, nullptr);
  engine::Vec2 point(110, 600);
  driver().touchDown(point);
  step();
  int frames = 0;
  int sounds = 0;
  // Twelve moves of 40 points carry the finger from x = 110 to x = 590, with one frame after each
  // move so that a sound can be matched to the frame that made it.
  for (int i = 0; i < 12; ++i) {
    point = point + engine::Vec2(40, 0);
    driver().touchMove(point);
    const size_t before = screen->getPieces().size();
    step();
    const size_t peeled = before - screen->getPieces().size();
    // Adds 1 for a frame that took pieces, however many it took, which is what the number of
    // sounds has to equal.
    frames += peeled > 0;
    sounds += count(takeEffects(), static_cast<SeType>(kSePeel));
  }
  driver().touchUp(point);
  EXPECT_GT(frames, 3);
  EXPECT_EQ(sounds, frames);
  EXPECT_LT(screen->getPieces().size(), 49u);
}

TEST_F(KaramukiPeelTest, TheRestBurstsAtFourPiecesLeftOnANormalEggAndSixOnAnEasyOne) {
  struct Case {
    std::uint32_t draw;
    EEggState state;
    size_t most;
    int sound;
  };
  // The second row is both easy and rotten, so it covers the higher limit and the other peel sound
  // in one pass.
  for (const Case& c : {Case{1, EEggState_Just, 4, kSePeel}, Case{0, EEggState_Kusa, 6, kSePeelHidden}}) {
    SCOPED_TRACE(c.most);
    draw = c.draw;
    KaramukiScene* screen = open(3, c.state, 5);
    ASSERT_NE(screen, nullptr);
    size_t lastBefore = 49;
    int sounds = 0;
    ASSERT_TRUE(peelToBurst(screen, [&](size_t before) {
      // Overwritten after each tap, so it ends as the count before the tap that set off the burst.
      // More than the limit before that tap and no more than the limit after it show that the
      // burst did not come early.
      lastBefore = before;
      sounds += count(takeEffects(), static_cast<SeType>(c.sound));
    }));
    EXPECT_GT(lastBefore, c.most);
    EXPECT_LE(screen->getPieces().size(), c.most);
    EXPECT_GT(sounds, 0);
    // Pieces that burst can still be in the list, so the peeled flag tells their state and not
    // their absence.
    for (const ShellSprite* piece : screen->getPieces()) EXPECT_TRUE(piece->isPeeled()) << piece->getIndex();
  }
}

TEST_F(KaramukiPeelTest, TheHintShowsAfterAQuietSecondAndATouchHidesIt) {
  KaramukiScene* screen = open(1, EEggState_Just, 0);
  ASSERT_NE(screen, nullptr);
  engine::Node* help = screen->getChildByTag(KaramukiScene::kHelpTag);
  ASSERT_NE(help, nullptr);
  // `open` leaves the screen at step 2. Left alone it moves on to 3, and the 30 frames after that
  // give the hint time to appear before the touch takes the screen to 4.
  ASSERT_TRUE(stepTo(screen, 3, 120));
  step(30);
  EXPECT_GT(help->getOpacity(), 0);
  driver().touchDown(engine::Vec2(320, 953));
  step();
  EXPECT_EQ(screen->getStep(), 4);
  EXPECT_EQ(help->getOpacity(), 0);
  EXPECT_FALSE(driver().findByName("auto_karamuki")->getParent()->getParent()->isVisible())
      << "no peel bombs held";
}

TEST_F(KaramukiPeelTest, ASoftBoiledEggGetsTheBonusInTheTutorialOnAnEvenDrawAndOnEveryThirdMiss) {
  struct Case {
    bool tutorialDone;
    std::uint32_t draw;
    int missesBefore;
    bool bonus;
    int missesAfter;
  };
  // The tutorial and an even draw give the bonus and leave the miss count alone. An odd draw adds
  // a miss: 0 becomes 1, 1 becomes 2, and 2 reaches the third miss, which gives the bonus and
  // resets the count to 0. A count of 5 goes to 6 without a bonus, so reaching 3 matters and not
  // being a multiple of 3.
  const Case kCases[] = {
      {false, 1, 2, true, 2}, {true, 0, 1, true, 1}, {true, 1, 0, false, 1},
      {true, 1, 1, false, 2}, {true, 1, 2, true, 0}, {true, 1, 5, false, 6},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.tutorialDone << " " << c.draw << " " << c.missesBefore);
    freshGame();
    draw = c.draw;
    save()->setTutorialBoil(ETutorialBoil_Karamuki, c.tutorialDone);
    save()->setSoftBonusMissNum(c.missesBefore);
    KaramukiScene* screen = open(1, EEggState_Soft, 0);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->hasSoftBonus(), c.bonus);
    EXPECT_EQ(save()->getSoftBonusMissNum(), c.missesAfter);
  }
}

// Measured in view coordinates against the inside picture's rectangle around its position.
TEST_F(KaramukiPeelTest, AFingerMovingFarAcrossTheEggSwingsItTheOtherWayAndBack) {
  KaramukiScene* screen = open(1, EEggState_Just, 0);
  ASSERT_NE(screen, nullptr);
  // The node that swings is two levels above a piece.
  engine::Node* egg = screen->getPieces().front()->getParent()->getParent();
  driver().touchDown(engine::Vec2(200, 700));
  step();
  driver().touchMove(engine::Vec2(250, 700));
  step(3);
  EXPECT_EQ(egg->getRotation(), 0) << "50 points is not far enough";
  driver().touchMove(engine::Vec2(300, 700));
  step(5);
  EXPECT_GT(egg->getRotation(), 0);
  step(20);
  EXPECT_EQ(egg->getRotation(), 0);
  // From 300 to 220 is 80 points to the left, enough for a swing. Measured from the first touch at
  // 200 it would be 20 to the right and nothing would turn.
  driver().touchMove(engine::Vec2(220, 700));
  step(5);
  EXPECT_LT(egg->getRotation(), 0) << "back to the left, measured from where the swing began";
  driver().touchUp(engine::Vec2(220, 700));
}

TEST_F(KaramukiPeelTest, TheInsideAndTheShellFollowTheSetTheRarityAndTheKind) {
  // In the hidden rows the shell depends on the kind alone: kind 7 keeps kusa_kara_00 at rarity 0
  // and at rarity 3. In the main rows rarity 3 changes the shell from normal to rare but keeps the
  // kind's number, while character 83 gets kara_rare_00 although its egg is of kind 9.
  const struct {
    const char* name;
    int kind;
    EEggState state;
    int mubbo;
    const char* inside;
    const char* shell;
  } kCases[] = {
      {"main, rarity 0", 4, EEggState_Just, 0, "egg_naka_00.png", "kara_normal_04.png"},
      {"main, rarity 1", 2, EEggState_Just, 67, "egg_naka_02.png", "kara_normal_02.png"},
      {"main, rarity 3", 2, EEggState_Just, 12, "egg_naka_01.png", "kara_rare_02.png"},
      {"main, character 83", 9, EEggState_Just, 83, "egg_naka_02.png", "kara_rare_00.png"},
      {"hidden, rarity 0", 7, EEggState_Kusa, 0, "kusa_egg_naka_00.png", "kusa_kara_00.png"},
      {"hidden, rarity 3", 1, EEggState_Kusa, 12, "kusa_egg_naka_01.png", "kusa_kara_01.png"},
      {"hidden, rarity 3 of kind 7", 7, EEggState_Kusa, 12, "kusa_egg_naka_01.png", "kusa_kara_00.png"},
      {"hidden, character 83", 1, EEggState_Kusa, 83, "kusa_egg_naka_02.png", "kusa_kara_01.png"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    KaramukiScene* screen = open(c.kind, c.state, c.mubbo);
    ASSERT_NE(screen, nullptr);
    std::multiset<std::string> pictures;
    // Held in a std::function so that the lambda can call itself for the children. Counting file
    // names over the whole tree shows that the inside is drawn once and that all pieces share one
    // shell picture.
    std::function<void(engine::Node*)> collect = [&](engine::Node* node) {
      if (auto* sprite = dynamic_cast<engine::Sprite*>(node); sprite && sprite->getTexture()) {
        const std::string& path = sprite->getTexture()->getPath();
        pictures.insert(path.substr(path.find_last_of('/') + 1));
      }
      for (engine::Node* child : node->getChildren()) collect(child);
    };
    collect(screen);
    EXPECT_EQ(pictures.count(c.inside), 1u);
    EXPECT_EQ(pictures.count(c.shell), static_cast<size_t>(ShellSprite::kPieceCount));
    freshGame();
  }
}

TEST_F(KaramukiPeelTest, GalleryShellIntactAndHalfPeeled) {
  KaramukiScene* screen = open(4, EEggState_Just, 0);
  ASSERT_NE(screen, nullptr);
  step(10);
  screenshot("karamuki_shell_intact");
  // Stops at about half of the 49 pieces, well above the limit where the rest would burst. The cap
  // of 40 taps ends the loop if pieces stop coming off, and the check below then fails.
  for (int taps = 0; taps < 40 && screen->getPieces().size() > 25; ++taps) {
    const engine::Vec2 point = pieceAt(screen, screen->getPieces().size() / 2);
    driver().touchDown(point);
    step(2);
    driver().touchUp(point);
    step();
  }
  step(40);
  EXPECT_LE(screen->getPieces().size(), 25u);
  screenshot("karamuki_shell_half_peeled");
}

}  // namespace
