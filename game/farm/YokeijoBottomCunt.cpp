/*
 * Flips a digit plate forward in two stages. flip lays the next upper half under the current one
 * and folds the current one away; when that ends, flipLower unfolds the next lower half over the
 * old one and frees the slot for another step. Each half carries its digit as its tag, and
 * mFlipping spans both stages so that steps do not overlap.
 */
#include "game/farm/YokeijoBottomCunt.h"

#include <cstdio>
#include <string>

#include "engine/action/CallFunc.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Create.h"

namespace {
std::string halfImage(char half, int digit) {
  char name[32];
  std::snprintf(name, sizeof name, "ykj_score_num_%c_%d.png", half, digit);
  return name;
}
}  // namespace

YokeijoBottomCunt* YokeijoBottomCunt::create(int digit) {
  return engine::createWith(new YokeijoBottomCunt(),
                            [&](YokeijoBottomCunt* c) { return c->initWithDigit(digit); });
}

bool YokeijoBottomCunt::initWithDigit(int digit) {
  if (!initWithFile("ykj_score_bg_00.png")) return false;
  mTarget = digit;
  mUpper = makeUpper(digit);
  mUpper->setPosition(getContentSize().width / 2, mUpper->getContentSize().height);
  addChild(mUpper);
  mLower = makeLower(digit);
  mLower->setPosition(getContentSize().width / 2, mLower->getContentSize().height);
  addChild(mLower);
  return true;
}

engine::Sprite* YokeijoBottomCunt::makeUpper(int digit) const {
  engine::Sprite* upper = engine::Sprite::create(halfImage('a', digit));
  upper->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_BOTTOM);
  upper->setTag(digit);
  return upper;
}

engine::Sprite* YokeijoBottomCunt::makeLower(int digit) const {
  engine::Sprite* lower = engine::Sprite::create(halfImage('b', digit));
  lower->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
  lower->setTag(digit);
  return lower;
}

void YokeijoBottomCunt::flip() {
  // A target changed mid-flip has to wait: the running step ends first, and a later call heads for
  // the new target.
  if (mFlipping || getDigit() == mTarget) return;
  mFlipping = true;
  // Steps only go forward, so getting from 7 to 2 passes 8, 9, 0, 1 and 2: five flips.
  const int next = (getDigit() + 1) % 10;
  engine::Sprite* upper = makeUpper(next);
  upper->setPosition(mUpper->getPosition());
  addChild(upper, 0);
  mUpper->setLocalZOrder(1);
  engine::Sprite* old = mUpper;
  old->runAction(engine::Sequence::create(engine::ScaleTo::create(kHalfFlipDuration, 1, 0),
                                          engine::CallFunc::create([this, old, upper, next] {
                                            // From here getDigit reports the new digit, although
                                            // the lower half still shows the old one.
                                            mUpper = upper;
                                            old->removeFromParentAndCleanup(true);
                                            flipLower(next);
                                          })));
}

void YokeijoBottomCunt::flipLower(int next) {
  engine::Sprite* lower = makeLower(next);
  lower->setPosition(mLower->getPosition());
  // Zero height with the anchor on the top edge makes the half grow downwards from the hinge.
  lower->setScale(1, 0);
  addChild(lower, 1);
  mLower->setLocalZOrder(0);
  engine::Sprite* old = mLower;
  lower->runAction(engine::Sequence::create(engine::ScaleTo::create(kHalfFlipDuration, 1, 1),
                                            engine::CallFunc::create([this, old, lower] {
                                              old->removeFromParentAndCleanup(true);
                                              mLower = lower;
                                              mFlipping = false;
                                            })));
}
