/*
 * Places icons and short text labels on a dialog, mostly at fixed coordinates. The add methods go
 * through the file-local icon() and label(), which create a node, position it and hand it to the
 * dialog, then return it so that a caller can adjust it further. The exchange dialogs share one
 * row layout in addExchange. addPotBillReward and setBillCount form a pair: the first names its
 * amount label and the second finds it by that name, so the order matters.
 */
#include "game/ui/DialogContentBuilder.h"

#include <string>

#include "engine/base/Color3B.h"
#include "engine/director/Director.h"
#include "engine/node/Label.h"
#include "engine/node/Sprite.h"
#include "game/data/SaveData.h"
#include "game/ui/DialogBase.h"

namespace {
// Font and size equal those of GenericDialog's message lines, so a label at scale 1 matches that
// text; at scale 0.8 it appears at about 22.
const char* const kFont = "HiraKakuProN-W6";
constexpr int kFontSize = 28;
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kBlack(0, 0, 0);

engine::Sprite* icon(DialogBase* dialog, const char* image, float x, float y, float scale = 1) {
  engine::Sprite* sprite = engine::Sprite::create(image);
  sprite->setPosition(engine::Vec2(x, y));
  sprite->setScale(scale);
  dialog->addChild(sprite, 0);
  return sprite;
}

// The anchor decides which point of the text sits at (x, y). The default centres it; a left or
// right anchor pins that edge, so longer text grows away from it.
engine::Label* label(DialogBase* dialog, const std::string& text, const engine::Color3B& color, float x,
                     float y, const engine::Vec2& anchor = engine::Vec2::ANCHOR_MIDDLE, float scale = 1,
                     int z = 0) {
  engine::Label* label = engine::Label::createWithSystemFont(text, kFont, kFontSize, engine::Size(),
                                                             engine::TextHAlignment::CENTER);
  label->setColor(color);
  label->setAnchorPoint(anchor);
  label->setPosition(engine::Vec2(x, y));
  label->setScale(scale);
  dialog->addChild(label, z);
  return label;
}

float halfWidth() {
  return engine::Director::getInstance()->getVisibleSize().width / 2;
}

// A bill amount turned into coins: the icons in a row above the question.
void addExchange(DialogBase* dialog, float billX, const char* bills, const char* coins) {
  // Only the bill side moves with billX. With 185, the bill amount is centred at 260, the particle
  // at 310 and the coin icon at 360, and the coin amount starts at 400 and grows to the right.
  constexpr float kY = 725, kCoinX = 360;
  icon(dialog, DialogContentBuilder::kBillIcon, billX, kY);
  icon(dialog, DialogContentBuilder::kCoinIcon, kCoinX, kY);
  label(dialog, "を", kBlack, 310, 718);
  label(dialog, bills, kRed, billX + 75, kY - 8);
  label(dialog, coins, kRed, kCoinX + 40, kY - 8, engine::Vec2::ANCHOR_MIDDLE_LEFT);
}
}  // namespace

void DialogContentBuilder::addRotHintProgress(DialogBase* dialog) {
  label(dialog, "（ゲームを進めるとカラをむけるよ）", kRed, 320, 620, engine::Vec2::ANCHOR_MIDDLE, 0.8f, 1);
}

void DialogContentBuilder::addRotHintUraPot(DialogBase* dialog) {
  label(dialog, "（裏なべを買ってカラをむこう）", kRed, 320, 620, engine::Vec2::ANCHOR_MIDDLE, 0.8f, 1);
}

void DialogContentBuilder::addShopIntroIcons(DialogBase* dialog) {
  icon(dialog, kBillIcon, 310, 715);
  icon(dialog, kCoinIcon, 415, 715);
}

void DialogContentBuilder::addBillShopIcons(DialogBase* dialog) {
  icon(dialog, kBillIcon, 315, 708);
  icon(dialog, kCoinIcon, 215, 658);
}

void DialogContentBuilder::addUninstallBill(DialogBase* dialog) {
  icon(dialog, kBillIcon, 115, 658);
}

void DialogContentBuilder::addExchange50(DialogBase* dialog) {
  addExchange(dialog, 185, "５０", "１０００");
}

void DialogContentBuilder::addExchange100(DialogBase* dialog) {
  addExchange(dialog, 175, "１００", "２５００");
}

void DialogContentBuilder::addExchange250(DialogBase* dialog) {
  addExchange(dialog, 180, "２５０", "７０００");
}

void DialogContentBuilder::addExchange500(DialogBase* dialog) {
  addExchange(dialog, 185, "５００", "１５０００");
}

void DialogContentBuilder::addBillBundle(DialogBase* dialog) {
  icon(dialog, kBillIcon, 145, 680);
}

void DialogContentBuilder::addBillBundle1000(DialogBase* dialog) {
  icon(dialog, kBillIcon, 135, 680);
}

void DialogContentBuilder::addCoinShort(DialogBase* dialog) {
  icon(dialog, kCoinIcon, 195, 680);
}

void DialogContentBuilder::addBillShort(DialogBase* dialog) {
  icon(dialog, kBillIcon, 195, 680);
}

void DialogContentBuilder::addPowerUpBill(DialogBase* dialog) {
  icon(dialog, kBillIcon, 220, 718);
}

void DialogContentBuilder::addPotCompleteBill(DialogBase* dialog) {
  icon(dialog, kBillIcon, 350, 660, 0.9f);
}

void DialogContentBuilder::addSukesukeAsk(DialogBase* dialog) {
  // The two labels meet at x 310, one ending and one starting there, so they read as a single line
  // in two colours whatever their widths.
  label(dialog, "すけすけ眼鏡", kRed, 310, 725, engine::Vec2::ANCHOR_MIDDLE_RIGHT);
  label(dialog, "を使いますか？", kBlack, 310, 725, engine::Vec2::ANCHOR_MIDDLE_LEFT);
  label(dialog, "ちょっとだけ\nたまごが透けて見えるよ♪", kBlack, 320, 655, engine::Vec2::ANCHOR_MIDDLE, 0.8f);
}

void DialogContentBuilder::addHeartsEmpty(DialogBase* dialog) {
  label(dialog, "ハートがないよー！", kRed, halfWidth(), 725);
  // The top anchor makes both lines hang down from y 660, so added lines would not climb into the
  // red heading at 725.
  label(dialog, "回復するまで待つか\n「ハート＋」ボタンをタッチしよう！", kBlack, halfWidth(), 660,
        engine::Vec2::ANCHOR_MIDDLE_TOP, 0.8f);
}

void DialogContentBuilder::addHeartsFull(DialogBase* dialog) {
  label(dialog, "ハートが満タンだよ！", kRed, halfWidth(), 698);
  label(dialog, "なくなったらタッチしてみてね。", kBlack, halfWidth(), 658, engine::Vec2::ANCHOR_MIDDLE_TOP);
}

void DialogContentBuilder::addHeartsRecoverBills(DialogBase* dialog) {
  icon(dialog, kBillIcon, 105, 700);
  // The text is a snapshot, and its label gets no name for a later lookup, so setBillCount cannot
  // refresh it.
  const std::string held = "（手持ち：" + std::to_string(SaveData::getInstance()->getMoney()) + "束）";
  label(dialog, held, kRed, halfWidth(), 625, engine::Vec2::ANCHOR_MIDDLE, 0.8f);
}

void DialogContentBuilder::addPotBillReward(DialogBase* dialog) {
  constexpr float kX = 210;
  // The name is what setBillCount searches for. The left anchor keeps the number's start at 210
  // however many digits replace the placeholder.
  label(dialog, "%d", kRed, kX, 678, engine::Vec2::ANCHOR_MIDDLE_LEFT)->setName(kBillCountName);
  // Changing the anchor keeps the position, so the icon's right edge lands at 200, ten units
  // before the number.
  icon(dialog, kBillIcon, kX - 10, 688, 0.9f)->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_RIGHT);
}

bool DialogContentBuilder::setBillCount(DialogBase* dialog, int bills) {
  // The search starts in the content layer because the dialog's addChild puts the label there. The
  // cast gives null both for a missing child and for one that is not a label.
  auto* amount = dynamic_cast<engine::Label*>(dialog->getContentLayer()->getChildByName(kBillCountName));
  if (!amount) return false;
  // Replaces the whole string rather than formatting the placeholder, so repeated calls work.
  amount->setString(std::to_string(bills));
  return true;
}
