#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/node/Layer.h"
#include "game/data/SaveDataEnums.h"
#include "game/util/Clock.h"

namespace engine {
class Armature;
class LayerColor;
class MenuItemImage;
class Sprite;
}  // namespace engine
class FoodDetailDialog;
class FoodGauge;
class SaveDataNiwatori;
class SaveDataNiwatoriEgg;
class SaveDataYokeijo;

// What a chicken is doing; the steps end through the per-frame machine, movement events or delays.
enum NiwaSeqStep : int {
  NiwaSeqStep_Walk = 0,
  NiwaSeqStep_Dash,
  NiwaSeqStep_Edge,
  NiwaSeqStep_TurnFirst,
  NiwaSeqStep_TurnSecond,
  NiwaSeqStep_JumpRequest,
  NiwaSeqStep_JumpTakeOff,
  NiwaSeqStep_JumpStart,
  NiwaSeqStep_JumpAir,
  NiwaSeqStep_JumpLand,
  NiwaSeqStep_WaitRequest,
  NiwaSeqStep_Wait,
  NiwaSeqStep_SleepRequest,
  NiwaSeqStep_Sleep,
  NiwaSeqStep_EggRequest,
  NiwaSeqStep_Egg,
  NiwaSeqStep_HungryRequest,
  NiwaSeqStep_Hungry,
};

// A min-max span of whole seconds.
struct TagTimeRate {
  int min;
  int max;
};

// One chicken walking on a floor.
struct TagYokeijoFloorNiwatori {
  engine::Armature* armature = nullptr;
  SaveDataNiwatori* record = nullptr;
  // Share of the free floor width covered per second: kWalkSpeed or kDashSpeed.
  float speed = 0;
  // Whether the chicken moves at the dash speed; what resuming picks.
  bool dashing = false;
  NiwaSeqStep step = NiwaSeqStep_Walk;
  float landingX = 0;
  // An egg was assigned while the chicken was in the air; it lays after landing.
  bool layPending = false;
  bool foodOut = false;
  // The egg record assigned to this chicken and not drawn yet.
  SaveDataNiwatoriEgg* pendingEgg = nullptr;
};

// One egg lying on a floor.
struct TagYokeijoFloorNiwatoriEgg {
  enum State { kLying = 0, kTouched = 1, kRising = 2, kCollected = 3 };
  engine::Sprite* sprite = nullptr;
  // Null once collected.
  SaveDataNiwatoriEgg* record = nullptr;
  int state = kLying;
  float timer = 0;
  int riseHeight = 40;
};

// One floor of the farm: its background and number, the food button with the feed gauge, the chickens
// and the eggs lying on it. It turns due lays into eggs, ages the chickens, collects the eggs the tong
// touches into the stock and adds or removes chickens. The floor record belongs to the save.
class YokeijoFloor : public engine::Layer {
 public:
  static constexpr float kWalkSpeed = 0.0833f;
  static constexpr float kDashSpeed = 0.3333f;
  static constexpr float kChickenY = 50;
  static constexpr float kEggY = 75;
  static constexpr float kEggRiseTime = 0.25f;
  // The frame step the jumps are measured with, whatever the frame took.
  static constexpr float kJumpStep = 1.0f / 60.0f;
  static constexpr int kSoundThrottle = 5;
  static constexpr int kChickenZOrder = 4, kEggZOrder = 10004, kEffectZOrder = 20004, kTouchZOrder = 20005;
  static constexpr const char* kFoodButton = "food_button";

  // Built from the record; null when it cannot be made.
  static YokeijoFloor* create(SaveDataYokeijo* record, int floorNumber);
  // Takes its food dialog off the scene with it.
  ~YokeijoFloor() override;

  // Rebuilds the lay schedule from now; marks the save dirty.
  void createLayEggTable();
  // A bought chicken: charged, hatched now, drawn; the schedule is rebuilt and the game saved.
  void addNiwatori(ENiwatoriType breed);
  // The chicken at that index is sold: its pending egg is drawn, its armature removed and its record
  // destroyed; later chickens move up. The schedule is rebuilt and the game saved.
  void delNiwatori(int index);
  // The 10 starter eggs; nothing on a floor that has eggs.
  void initEgg();
  // Lying eggs whose box meets the rectangle (floor space) start rising to be collected.
  void getEgg(const engine::Rect& rect);
  // Walking, dashing, sleeping or hungry chickens whose box meets the rectangle jump when they can.
  void getNiwatori(const engine::Rect& rect);
  // Chickens neither asleep nor hungry.
  int getNotSleet() const;
  void setIsShowTouchLayer(bool show);
  void setEsaVisible(bool visible);
  // The bobbing hand over the food button.
  void setFoodTutorial();
  int getNiwatoriZoder();
  int getTamagoZoder();
  // The first index whose running sum of rates exceeds one uniform draw; -1 when none does.
  static int getHitRateIndex(const std::vector<float>& rates);
  // The egg kind a chicken of that breed lays on this floor's food.
  int getLayEgg(ENiwatoriType breed) const;

  // The chicken at that index: its armature and record, not yet on the floor.
  engine::Armature* createNiwatori(int index);
  // Index of the chicken with that armature; 0 when none has it.
  int getNiwatoriIndex(engine::Armature* armature) const;
  void setNextSeq(float dt, int index, NiwaSeqStep step);
  void updateMove(float dt, int index);
  // Whether a jump from here lands on the floor; stores the landing x when it does.
  bool checkJump(int index, float dt);
  // After a random whole number of seconds in the span, the chicken resumes moving.
  void startRandomDelayAction(engine::Armature* armature, const TagTimeRate& rate);
  static TagTimeRate getSleepTime(ENiwatoriAge age);
  static TagTimeRate getWaitTime(ENiwatoriAge age);
  static float getAnimRate(NiwaSeqStep step, ENiwatoriAge age);
  // Draws the egg's sprite and adds its tag record.
  void createEgg(SaveDataNiwatoriEgg* record);

  // The food dialog's purchase: particles, the new icon, hungry chickens look up, and the schedule.
  void onFoodPutDown(EYokeijoFood food);
  void onClickFood();

  SaveDataYokeijo* getRecord() const { return mRecord; }
  int getFloorNumber() const { return mFloorNumber; }
  const std::vector<TagYokeijoFloorNiwatori>& getChickens() const { return mChickens; }
  const std::vector<TagYokeijoFloorNiwatoriEgg>& getEggs() const { return mEggs; }
  FoodGauge* getGauge() const { return mGauge; }
  engine::MenuItemImage* getFoodButton() const { return mFoodButton; }
  // Null until the food button was first pressed.
  FoodDetailDialog* getFoodDialog() const { return mFoodDialog; }
  engine::Sprite* getFoodTutorial() const { return mFoodTutorial; }

  void onEnter() override;
  void update(float dt) override;

 protected:
  YokeijoFloor() = default;
  bool initWithRecord(SaveDataYokeijo* record, int floorNumber);

 private:
  bool hasFood() const;
  float floorWidth() const;
  float freeWidth(const TagYokeijoFloorNiwatori& chicken) const;
  bool facingRight(const TagYokeijoFloorNiwatori& chicken) const;
  void addNumber();
  void addFoodButton();
  void setFoodIcon(int food);
  // Due lays become eggs at random places, drawn at once when `draw`.
  void catchUp(time64 now, bool draw);
  void updateEggs(float dt);
  void collect(TagYokeijoFloorNiwatoriEgg& egg);
  void removeEggSprite(engine::Sprite* sprite);
  void updateChicken(float dt, int index, time64 now, int layer, int layKind);
  void runStep(float dt, int index);
  void startJump(int index);
  void rollNext(float dt, int index, const NiwaSeqStep* candidates);
  void resume(TagYokeijoFloorNiwatori& chicken);
  void playResumeMovement(TagYokeijoFloorNiwatori& chicken);
  void setSpeed(TagYokeijoFloorNiwatori& chicken, bool dash);
  // Draws the chicken's undrawn egg at once, so no record stays hidden.
  void drawPendingEgg(TagYokeijoFloorNiwatori& chicken);
  void onMovementEvent(engine::Armature* armature, int type, const std::string& movement);
  void onFoodOut();

  SaveDataYokeijo* mRecord = nullptr;
  std::vector<TagYokeijoFloorNiwatori> mChickens;
  int mChickenCounter = 0;
  std::vector<TagYokeijoFloorNiwatoriEgg> mEggs;
  int mEggCounter = 0;
  engine::MenuItemImage* mFoodButton = nullptr;
  engine::LayerColor* mTouchLayer = nullptr;
  FoodGauge* mGauge = nullptr;
  int mFloorNumber = 1;
  FoodDetailDialog* mFoodDialog = nullptr;
  time64 mLastSecond = 0;
  engine::Sprite* mFoodTutorial = nullptr;
  int mTouchThrottle = kSoundThrottle;
  int mPickThrottle = kSoundThrottle;
};
