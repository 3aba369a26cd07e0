#pragma once

#include <functional>
#include <string>

#include "engine/node/Layer.h"
#include "game/data/SaveDataEnums.h"
#include "game/platform/LineCallback.h"
#include "game/platform/TweetCallback.h"
#include "game/pot/PotType.h"

namespace engine {
class ActionInterval;
class MenuItemImage;
class Sprite;
}  // namespace engine

// The picture a card post hands the Java side: a rotation and four full image paths.
struct CompositeData {
  int rotation = 0;
  std::string background;
  std::string inside;
  std::string face;
  std::string frame;
};

// One character's card: its egg, name, number, profile, how many are held, its price and how many more
// copies bring the next bill bonus, with buttons that post its picture. A character not held shows the
// empty card. Every 30th tap on the egg makes it speak.
class MubboDetail : public engine::Layer, public PlatformIF::TweetCallback, public PlatformIF::LineCallback {
 public:
  static constexpr int kTapsToSpeak = 30;

  static MubboDetail* create(EItemMubbo mubbo, EPotType side, bool animate);
  using engine::Layer::init;
  bool init(bool animate);
  // Withdraws the card from the post holders, so a late post result reaches nothing.
  ~MubboDetail() override;

  EItemMubbo getMubboKind() const { return mMubbo; }
  bool isHave() const { return mHave; }
  void setCancelCallback(const std::function<void()>& callback) { mCancel = callback; }
  CompositeData getCompositeData() const;
  int getTapCount() const { return mTaps; }
  engine::Sprite* getInside() const { return mInside; }
  engine::MenuItemImage* getTwitterButton() const { return mTwitter; }
  engine::MenuItemImage* getLineButton() const { return mLine; }
  // A change of visibility starts the tap count again.
  void setVisible(bool visible) override;

  // A tap on the egg: squash, and every 30th the voice and the quest for it.
  void onTapMubbo();
  void onClickCancel();
  void onClickTwitter();
  void onClickLine();
  void onTweetFinised(bool success) override;
  void onLineFinised(bool success) override;

 protected:
  MubboDetail(EItemMubbo mubbo, EPotType side) : mMubbo(mubbo), mSide(side) {}

 private:
  void buildEgg(bool animate);
  void buildTexts(int held);
  // The squash from scale s, with sound effect 15.
  static engine::ActionInterval* createEggAction(float s);
  std::string name() const;

  EItemMubbo mMubbo;
  EPotType mSide;
  bool mShareEnabled = true;
  engine::Sprite* mInside = nullptr;
  engine::Sprite* mFace = nullptr;
  engine::Sprite* mShine = nullptr;
  bool mHave = false;
  std::function<void()> mCancel;
  int mTaps = 0;
  engine::MenuItemImage* mTwitter = nullptr;
  engine::MenuItemImage* mLine = nullptr;
};
