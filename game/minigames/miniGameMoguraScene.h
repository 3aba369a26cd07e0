#pragma once

#include <string>

#include "engine/editor/ArmatureAnimation.h"
#include "game/app/BaseLayer.h"
#include "game/ui/TimelineHold.h"

namespace engine {
class Armature;
class Event;
class Ref;
class Scene;
class Touch;
namespace ui {
class Widget;
}
}  // namespace engine

// Kinds of target: 0-4 miss targets, 5-7 hit targets.
enum EMiniGameMoguraType : int {
  EMiniGameMoguraType_Miss00,
  EMiniGameMoguraType_Miss01,
  EMiniGameMoguraType_Miss02,
  EMiniGameMoguraType_Miss03,
  EMiniGameMoguraType_Miss04,
  EMiniGameMoguraType_Hit00,
  EMiniGameMoguraType_Hit01,
  EMiniGameMoguraType_Hit02,
  EMiniGameMoguraType_Max
};

// The 30-second whack-a-mole round: five holes whose targets rise at random moments. A hit target shakes
// and releases an egg; a miss target makes every target duck for a second. No score, reward or save.
class miniGameMoguraScene : public BaseLayer {
 public:
  static constexpr const char* kLayout = "Scene/miniGameMogura/brindo2_mogura_1/brindo2_mogura_1.json";
  static constexpr const char* kLayoutFile = "brindo2_mogura_1.json";
  static constexpr const char* kTargetArmature = "mogura_target";
  static constexpr int kHoles = 5;
  static constexpr float kPlaySeconds = 30;

  enum EGameState { EGameState_Opening, EGameState_BuildHoles, EGameState_Playing, EGameState_TimeUp };
  enum EHoleStatus {
    EHoleStatus_Empty,
    EHoleStatus_Rising,
    EHoleStatus_Risen,
    EHoleStatus_Up,
    EHoleStatus_HitShaking,
    EHoleStatus_HitSinking,
    EHoleStatus_MissShaking,
    EHoleStatus_Ducked
  };

  // A scene holding create(); null when the layout cannot be loaded.
  static engine::Scene* createScene();
  static miniGameMoguraScene* create();
  using BaseLayer::init;
  bool init() override;
  void update(float dt) override;

  // The player's music, then back to the farm.
  void onClickClose(engine::Ref* sender);
  // The time bar and the seconds left for an elapsed play time.
  void setGauge(float elapsed);

  // True for hit kinds (5-7).
  static bool getPlayStatus(int kind);
  // The target's rise, sink and shake movements for a kind; "" outside 0-7.
  static std::string getPlayStringIn(int kind);
  static std::string getPlayStringOut(int kind);
  static std::string getPlayStringShake(int kind);

  int getGameState() const { return mGameState; }
  float getElapsed() const { return mElapsed; }
  // Hole values; 0 (and null) for a hole outside 0-4.
  int getHoleStatus(int hole) const;
  int getKind(int hole) const;
  engine::Armature* getTarget(int hole) const;
  engine::ui::Widget* getLayout() const { return mLayout; }

 protected:
  miniGameMoguraScene() = default;

 private:
  static bool isHole(int hole) { return hole >= 0 && hole < kHoles; }
  void startOpening();
  void buildHoles();
  void playFrame(float dt);
  void scheduleRise(int hole);
  void scheduleSink(int hole);
  void rise(int hole);
  void sink(int hole);
  void playSink(int hole);
  bool hitTest(int hole, engine::Touch* touch);
  void onMovement(int hole, engine::MovementEventType type);
  void popEgg(int hole);
  void showDigits(const char* format, int shown, bool twice);

  engine::Armature* mTargets[kHoles] = {};
  int mHoleStatus[kHoles] = {};
  int mKind[kHoles] = {};
  engine::ui::Widget* mLayout = nullptr;
  TimelineHold mStart;
  TimelineHold mFinish;
  int mGameState = EGameState_Opening;
  float mElapsed = 0;
};
