/*
 * Builds small pieces of the farm's screens and credits offer-wall bills, through static functions
 * that keep no state between calls. The sprite, menu and text helpers add what they create to the
 * parent at once, so the returned pointer is for further set-up. The offer-wall notice leads into
 * the crediting function once its dialog is answered.
 */
#include "game/farm/YokeijoUi.h"

#include <cstdio>

#include "engine/action/EaseIn.h"
#include "engine/action/EaseOut.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/node/Node.h"
#include "engine/node/Sprite.h"
#include "game/data/SaveData.h"
#include "game/rules/OfferWallCredit.h"
#include "game/ui/AudioManager.h"
#include "game/ui/DialogContent.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/RichTextUtils.h"
#include "game/ui/TopMenuLayer.h"

namespace {
constexpr SeType kSeCredit = static_cast<SeType>(12);
constexpr float kBobTime = 0.25f, kBobRate = 2;
}  // namespace

const engine::Color3B YokeijoUi::kCommentColor(68, 68, 68);

engine::Sprite* YokeijoUi::addSprite(engine::Node* parent, const std::string& image,
                                     const engine::Vec2& position, int z, const engine::Vec2& anchor) {
  engine::Sprite* sprite = engine::Sprite::create(image);
  sprite->setAnchorPoint(anchor);
  sprite->setPosition(position);
  parent->addChild(sprite, z);
  return sprite;
}

engine::Menu* YokeijoUi::addMenu(engine::Node* parent, engine::MenuItem* item, int z) {
  // The menu sits at the origin so that the item's own position counts in the parent's
  // coordinates. The nullptr ends the argument list.
  engine::Menu* menu = engine::Menu::create(item, nullptr);
  menu->setPosition(0, 0);
  parent->addChild(menu, z);
  return menu;
}

engine::MenuItem* YokeijoUi::addCancel(engine::Node* parent, const engine::Vec2& position, int z,
                                       const std::function<void()>& onCancel) {
  auto* cancel = engine::MenuItemImage::create("cancel_off_00.png", "cancel_on_00.png",
                                               [onCancel](engine::Ref*) { onCancel(); });
  cancel->setName("cancel");
  cancel->setPosition(position);
  addMenu(parent, cancel, z)->setName("cancel_menu");
  return cancel;
}

engine::Node* YokeijoUi::addComment(engine::Node* parent, const engine::Vec2& position,
                                    const std::string& text, int fontSize, int lineSpacing) {
  engine::Node* holder = engine::Node::create();
  const float line = static_cast<float>(lineSpacing);
  holder->setContentSize(engine::Size(kCommentWidth, line));
  holder->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
  // The holder is one line high and starts half a line below the asked height, which puts the
  // text's point back on it: y 200 with a spacing of 30 gives a holder from 185 to 215 and text at
  // 200.
  holder->setPosition(position.x, position.y - line / 2);
  RichTextUtils::addRichText(holder, engine::Vec2(kCommentWidth / 2, line / 2), text, "HiraKakuProN-W6",
                             fontSize, lineSpacing, kCommentColor);
  parent->addChild(holder);
  return holder;
}

std::string YokeijoUi::numbered(const char* format, int n) {
  char text[96];
  // Longer results are cut to 95 characters.
  std::snprintf(text, sizeof text, format, n);
  return text;
}

std::string YokeijoUi::hours(time64 rest) {
  return std::to_string(rest / 3600);
}

std::string YokeijoUi::minutes(time64 rest) {
  char text[8];
  // A rest of 7384 seconds is 123 whole minutes, and 123 % 60 gives "03", beside the "2" from
  // hours().
  std::snprintf(text, sizeof text, "%02d", static_cast<int>((rest / 60) % 60));
  return text;
}

int YokeijoUi::creditOfferWallBills(TopMenuLayer* menu) {
  const int credit = OfferWallCredit::creditPending();
  if (credit == 0) return 0;
  if (menu) menu->updateBill();
  AudioManager::getInstance()->playSe(kSeCredit);
  // The credit is already made here, so a dialog that cannot be created changes neither it nor the
  // returned amount.
  if (GenericDialog* credited = GenericDialog::create(DialogContent::kOfferWallBills)) {
    credited->replaceMessage("%d", std::to_string(credit));
    credited->show();
  }
  return credit;
}

engine::ActionInterval* YokeijoUi::bobbing(const engine::Vec2& by) {
  using namespace engine;
  // The second move undoes the first, so each 0.5-second cycle ends where it began and the marker
  // does not drift.
  return RepeatForever::create(Sequence::create(EaseIn::create(MoveBy::create(kBobTime, by), kBobRate),
                                                EaseOut::create(MoveBy::create(kBobTime, -by), kBobRate)));
}

void YokeijoUi::showOfferWallNotice(TopMenuLayer* menu) {
  GenericDialog* notice = GenericDialog::create(DialogContent::kOfferWallNotice);
  if (!notice) return;
  // The pending bills are read when the notice is answered, not when it opens. The menu is held as
  // a raw pointer until then, so unless null it must outlive the notice.
  notice->setCallback([menu, notice](DialogButton) {
    if (SaveData::getInstance()->getTapjoyMoney() < 1) return;
    notice->setIsCloseAction(false);
    creditOfferWallBills(menu);
  });
  notice->show();
}
