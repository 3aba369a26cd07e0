/*
 * Plays a screen wipe by scaling an egg sprite in the centre while four white rectangles fill the
 * area outside its bounding box. Opening grows the egg from nothing, and closing shrinks it to
 * nothing. The per-frame update is a state machine: it places the pieces, starts the scale one
 * frame later, follows the egg until the scale has ended, and calls the callback once.
 */
#include "game/ui/WipeEgg.h"

#include "engine/action/CallFunc.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Color4B.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/node/DrawNode.h"
#include "engine/node/Sprite.h"

using engine::Vec2;

WipeEgg* WipeEgg::create(EKindWipe kind, float duration) {
  return engine::createWith(new WipeEgg(), [&](WipeEgg* w) { return w->initWithKind(kind, duration); });
}

bool WipeEgg::initWithKind(EKindWipe kind, float duration) {
  if (!Layer::init()) return false;
  mKind = kind;
  mDuration = duration;
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  mWidth = win.width;
  mHeight = win.height;

  mEgg = engine::Sprite::create("wipe_egg.png");
  if (!mEgg) return false;
  mEgg->setPosition(Vec2(mWidth / 2, mHeight / 2));
  addChild(mEgg);

  // Top and bottom are full width and half height; left and right are half width and full height.
  // Either pair alone can cover the screen.
  const engine::Size sizes[kQuadCount] = {
      {mWidth, mHeight / 2}, {mWidth, mHeight / 2}, {mWidth / 2, mHeight}, {mWidth / 2, mHeight}};
  for (int i = 0; i < kQuadCount; ++i) {
    engine::DrawNode* quad = engine::DrawNode::create();
    const Vec2 corners[4] = {Vec2(0, 0), Vec2(sizes[i].width, 0), Vec2(sizes[i].width, sizes[i].height),
                             Vec2(0, sizes[i].height)};
    quad->drawPolygon(corners, 4, engine::Color4B::WHITE, 0, engine::Color4B::WHITE);
    addChild(quad);
    mQuads[i] = quad;
  }
  coverScreen();
  // Nothing shows before the first frame has placed the pieces for the kind.
  setWipeVisible(false);
  return true;
}

void WipeEgg::onEnter() {
  Layer::onEnter();
  scheduleUpdate();
}

// Each position is the rectangle's lower left corner, because the polygons are drawn from (0, 0).
void WipeEgg::placeQuads(float topY, float bottomY, float leftX, float rightX) {
  mQuads[kTop]->setPosition(Vec2(0, topY));
  mQuads[kBottom]->setPosition(Vec2(0, bottomY));
  mQuads[kLeft]->setPosition(Vec2(leftX, 0));
  mQuads[kRight]->setPosition(Vec2(rightX, 0));
}

void WipeEgg::coverScreen() {
  placeQuads(mHeight / 2, 0, 0, mWidth / 2);
}

void WipeEgg::placeAroundEgg() {
  // A very small egg gets a full cover instead of a gap around it.
  if (mEgg->getScale() < kCoverBelowScale) {
    coverScreen();
    return;
  }
  const engine::Size box = mEgg->getBoundingBox().size;
  const Vec2& at = mEgg->getPosition();
  // The inner edges touch the egg's box. On a 640 by 960 screen, a centred egg of 200 by 300 gives
  // top 630, bottom -150, left -100 and right 420.
  placeQuads(at.y + box.height / 2, at.y - box.height / 2 - mHeight / 2, at.x - box.width / 2 - mWidth / 2,
             at.x + box.width / 2);
}

void WipeEgg::setWipeVisible(bool visible) {
  mEgg->setVisible(visible);
  for (engine::DrawNode* quad : mQuads) quad->setVisible(visible);
}

void WipeEgg::startScale(float to) {
  auto* ended = engine::CallFunc::create([this] {
    // After opening, nothing is left to draw; after closing, the pieces stay visible and keep the
    // screen covered.
    if (mKind == EKindWipe_Open) setWipeVisible(false);
    mScaleEnded = true;
  });
  mEgg->runAction(engine::Sequence::create(engine::ScaleTo::create(mDuration, to), ended));
  // Leaves the running state at once, so the next update does not start a second scale.
  mState = kAnimating;
}

void WipeEgg::update(float) {
  switch (mState) {
    case kPrepare:
      if (mKind == EKindWipe_Open) {
        mEgg->setScale(0);
        coverScreen();
        mState = kOpenRunning;
      } else {
        mEgg->setScale(kOpenScale);
        // All four start outside the screen, with the bottom and left ones just touching its
        // edges.
        placeQuads(1.5f * mHeight, -mHeight / 2, -mWidth / 2, 1.5f * mWidth);
        mState = kCloseRunning;
      }
      setWipeVisible(true);
      break;
    case kOpenRunning:
      startScale(kOpenScale);
      break;
    case kCloseRunning:
      startScale(0);
      break;
    case kAnimating:
      placeAroundEgg();
      // The scale ended in this frame's action step: the callback comes with the next frame.
      if (mScaleEnded) mState = kFinished;
      break;
    case kFinished: {
      // Set before the callback runs, so a later update cannot call it again.
      mState = kDone;
      // A copy: the callback may replace it, or remove this layer (the scheduler holds it meanwhile).
      std::function<void()> callback = mCallback;
      if (callback) callback();
      break;
    }
    default:
      break;
  }
}
