/*
 * Shows the save's harvest total as a row of digit slots. init builds the slots already at rest on
 * the current total; after that, each frame's update lets the slots flip towards their targets and
 * then compares the save with mShownTotal. A change only hands out new targets, so the picture
 * reaches the new total over later frames.
 */
#include "game/farm/YokeijoBottom.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/editor/Armature.h"
#include "engine/editor/ArmatureAnimation.h"
#include "engine/node/Sprite.h"
#include "game/data/SaveData.h"
#include "game/farm/YokeijoBottomCunt.h"
#include "game/farm/YokeijoUi.h"

namespace {
constexpr float kSlotLeft = 10, kSlotGap = 5;
constexpr int kDigitLimit = 99999999;
}  // namespace

YokeijoBottom* YokeijoBottom::create() {
  return engine::createWith(new YokeijoBottom(), [](YokeijoBottom* b) { return b->init(); });
}

bool YokeijoBottom::init() {
  if (!Layer::init()) return false;
  engine::Sprite* bg =
      YokeijoUi::addSprite(this, "ykj_floorbg_bottom_00.png", {0, 0}, 0, engine::Vec2::ANCHOR_BOTTOM_LEFT);
  const engine::Size size = bg->getContentSize();
  setContentSize(size);

  engine::Sprite* top = engine::Sprite::create("ykj_gettotal_top_00.png");
  top->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
  mBaseline = size.height - top->getContentSize().height;
  top->setPosition(0, mBaseline);
  addChild(top);

  mShownTotal = SaveData::getInstance()->getHarvestNumber();
  for (int digit : digitsOf(mShownTotal)) addSlot(digit, digit);

  mQueen = engine::Armature::create("ykj_queen");
  if (mQueen) {
    const engine::Size queen = mQueen->getContentSize();
    mQueen->setPosition(size.width - queen.width / 3, queen.height * 2 / 3);
    mQueen->getAnimation()->play("sleep_00");
    addChild(mQueen);
  }
  return true;
}

void YokeijoBottom::onEnter() {
  Layer::onEnter();
  scheduleUpdate();
}

std::vector<int> YokeijoBottom::digitsOf(int total) {
  // Clamps a negative total to 0 and an oversized one to eight nines, the most that kMaxDigits
  // slots can show.
  int rest = std::min(std::max(total, 0), kDigitLimit);
  std::vector<int> digits;
  // The body runs before the test, so 0 still yields one digit; 305 yields 5, 0, 3, each put in
  // front, giving {3, 0, 5}.
  do {
    digits.insert(digits.begin(), rest % 10);
    rest /= 10;
  } while (rest > 0);
  return digits;
}

void YokeijoBottom::addSlot(int shown, int target) {
  YokeijoBottomCunt* slot = YokeijoBottomCunt::create(shown);
  const engine::Size plate = slot->getContentSize();
  slot->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
  // mSlots does not hold the new slot yet, so its size is the slot's index: with a plate 40 wide
  // the third slot lands at 10 + 45 * 2 = 100.
  slot->setPosition(kSlotLeft + (plate.width + kSlotGap) * static_cast<float>(mSlots.size()),
                    mBaseline - plate.height);
  slot->setTarget(target);
  addChild(slot);
  mSlots.push_back(slot);
}

void YokeijoBottom::updateHarvestNumber() {
  const int total = SaveData::getInstance()->getHarvestNumber();
  if (total == mShownTotal) return;
  mShownTotal = total;
  const std::vector<int> digits = digitsOf(total);
  // Slots match digits from the left: going from 100 to 99, the last slot is dropped and the first
  // two head for 9.
  while (mSlots.size() > digits.size()) {
    mSlots.back()->removeFromParentAndCleanup(true);
    mSlots.pop_back();
  }
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i < mSlots.size()) {
      mSlots[i]->setTarget(digits[i]);
    } else {
      addSlot(0, digits[i]);
    }
  }
}

void YokeijoBottom::update(float) {
  for (YokeijoBottomCunt* slot : mSlots) slot->flip();
  updateHarvestNumber();
}
