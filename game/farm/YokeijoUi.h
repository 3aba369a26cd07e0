#pragma once

#include <functional>
#include <string>

#include "engine/base/Color3B.h"
#include "engine/math/Vec2.h"
#include "game/util/Clock.h"

namespace engine {
class ActionInterval;
class Menu;
class MenuItem;
class Node;
class Sprite;
}  // namespace engine
class TopMenuLayer;

// The pieces the farm's strips and windows are built from.
class YokeijoUi {
 public:
  static constexpr float kCommentWidth = 400;

  // A sprite of the picture at `position` by `anchor`, added to `parent` at z.
  static engine::Sprite* addSprite(engine::Node* parent, const std::string& image,
                                   const engine::Vec2& position, int z = 0,
                                   const engine::Vec2& anchor = engine::Vec2::ANCHOR_MIDDLE);
  // A menu at the parent's origin holding `item`, added at z.
  static engine::Menu* addMenu(engine::Node* parent, engine::MenuItem* item, int z);
  // The windows' round cancel button "cancel" at `position` in a menu "cancel_menu" at z.
  static engine::MenuItem* addCancel(engine::Node* parent, const engine::Vec2& position, int z,
                                     const std::function<void()>& onCancel);

  // Rich text (colour tags, "\n" lines `lineSpacing` apart) in "HiraKakuProN-W6" of `fontSize` in the
  // farm's grey, its first line starting at `position` (left edge, vertical middle of the line) in
  // `parent`. Returns the holder.
  static engine::Node* addComment(engine::Node* parent, const engine::Vec2& position, const std::string& text,
                                  int fontSize, int lineSpacing);

  // The format (one "%d"-style conversion) filled with n, e.g. a picture name by breed.
  static std::string numbered(const char* format, int n);
  // Whole hours of a remaining time, and its minutes past the hour as two digits.
  static std::string hours(time64 rest);
  static std::string minutes(time64 rest);

  // The farm's markers' bobbing: by `by` in 0.25 s easing in, back easing out, forever.
  static engine::ActionInterval* bobbing(const engine::Vec2& by);
  // Moves the pending offer-wall bills into the bills as far as the cap allows, keeping the rest pending,
  // then saves, refreshes the menu bar (may be null), plays the credit sound and tells the amount
  // credited. Nothing when nothing fits. Returns the amount credited.
  static int creditOfferWallBills(TopMenuLayer* menu);
  // The offer wall has closed: the notice that bills may take a while, and once it is answered with bills
  // pending, their credit (above).
  static void showOfferWallNotice(TopMenuLayer* menu);

  static const engine::Color3B kCommentColor;
};
