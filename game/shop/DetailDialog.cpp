/*
 * Builds the purchase window for a feed or salt row and turns its touches into an answer for the
 * caller. create runs init, which picks the starting quantity and then calls the virtual
 * buildLayout, so a derived window can supply its own. Taps on plus and minus, and held frames
 * counted by update, go through Increment and Decrement, which change mQuantity and redraw the
 * labels. Buy and cancel hand mQuantity to the callback; this code takes no money and adds no
 * stock itself.
 */
#include "game/shop/DetailDialog.h"

#include <cstdio>

#include "engine/base/Color3B.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/node/Label.h"
#include "engine/node/Sprite.h"
#include "engine/ui/RichText.h"
#include "game/data/SaveData.h"
#include "game/shop/ShopItemDetail.h"
#include "game/ui/AudioManager.h"
#include "game/ui/DialogContent.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/RichTextUtils.h"

namespace {
const char* const kFont = "HiraKakuProN-W6";
constexpr int kFontSize = 26;
constexpr int kLineHeight = 40;
const engine::Color3B kTextColor(68, 68, 68);
constexpr SeType kSeStep = static_cast<SeType>(2);
constexpr SeType kSeRefused = static_cast<SeType>(13);

// File numbers of the feed pictures by feed index, and of the salt title pictures by salt index.
constexpr int kFoodImage[] = {5, 0, 1, 2, 3, 4};
constexpr int kSaltTitleImage[] = {0, 6, 1, 7, 2, 8, 3, 9, 4, 10, 5};

// The title and item pictures of a feed or salt row; empty names for other rows.
void pictureNames(const ItemData& item, std::string& title, std::string& picture) {
  // The bounds equal the lengths of the two tables, 6 and 11, so a table and its check must change
  // together. Feed index 0 gives number 5 in both names, as in shop_esa_img_05.png.
  if (item.kind == ShopItemKinde_Food && item.index >= 0 && item.index < 6) {
    title = DetailDialog::numbered("shop_esa_namebig_%02d.png", kFoodImage[item.index]);
    picture = DetailDialog::numbered("shop_esa_img_%02d.png", kFoodImage[item.index]);
  } else if (item.kind == ShopItemKinde_Salt && item.index >= 0 && item.index < 11) {
    // Only the salt title goes through the table; the picture uses the index itself. Index 3 gives
    // title 07 and picture 03.
    title = DetailDialog::numbered("shop_sio_namebig_%02d.png", kSaltTitleImage[item.index]);
    picture = DetailDialog::numbered("shop_sio_img_%02d.png", item.index);
  }
}

std::string number(int value) {
  return std::to_string(value);
}
}  // namespace

std::string DetailDialog::numbered(const char* format, int number) {
  char name[64];
  std::snprintf(name, sizeof name, format, number);
  return name;
}

engine::Sprite* DetailDialog::addSprite(engine::Node* parent, const std::string& image, const char* name,
                                        const engine::Vec2& position, int z) {
  engine::Sprite* sprite = engine::Sprite::create(image);
  sprite->setName(name);
  sprite->setPosition(position);
  parent->addChild(sprite, z);
  return sprite;
}

DetailDialog* DetailDialog::create(const ItemData& item) {
  return engine::createWith(new DetailDialog(item), [](DetailDialog* d) { return d->init(); });
}

int DetailDialog::getItemMaxNum() {
  return SaveData::kStockMax;
}

bool DetailDialog::init() {
  if (!DialogBase::init()) return false;
  // Must be set before buildLayout, which prints it. It is 0 when the stock is already full, and
  // onClickBuy then refuses; the price plays no part in this choice.
  mQuantity = getItemNum() < getItemMaxNum() ? 1 : 0;
  return buildLayout();
}

engine::Node* DetailDialog::addMenu() {
  engine::Menu* menu = engine::Menu::create();
  menu->setPosition(engine::Vec2(0, 0));
  menu->setName("buttons");
  addChild(menu, 10);
  return menu;
}

engine::MenuItem* DetailDialog::addButton(engine::Node* menu, const char* name, const std::string& normal,
                                          const std::string& pressed, const engine::Vec2& position,
                                          const std::function<void()>& onTap) {
  engine::MenuItemImage* item =
      engine::MenuItemImage::create(normal, pressed, [onTap](engine::Ref*) { onTap(); });
  item->setName(name);
  item->setPosition(position);
  menu->addChild(item);
  return item;
}

std::vector<engine::Node*> DetailDialog::addDescription(engine::Node* parent, const engine::Vec2& position,
                                                        const std::string& text) {
  std::vector<engine::Node*> nodes;
  std::vector<std::string> lines;
  RichTextUtils::split(lines, text, '\n');
  for (size_t i = 0; i < lines.size(); ++i) {
    engine::ui::RichText* line = engine::ui::RichText::create();
    RichTextUtils::addRichElements(line, lines[i], kFont, kFontSize, kTextColor);
    line->setTouchEnabled(false);
    line->setAnchorPoint(engine::Vec2(0, 1));
    line->setPosition(engine::Vec2(position.x, position.y - static_cast<float>(i * kLineHeight)));
    line->setName("description");
    parent->addChild(line, 1);
    nodes.push_back(line);
  }
  return nodes;
}

engine::Label* DetailDialog::addNumber(engine::Node* parent, const char* name, const char* font, int value,
                                       const engine::Vec2& position, int z) {
  engine::Label* label = engine::Label::createWithBMFont(font, number(value));
  label->setName(name);
  label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_RIGHT);
  label->setPosition(position);
  parent->addChild(label, z);
  return label;
}

bool DetailDialog::buildLayout() {
  const float width = engine::Director::getInstance()->getVisibleSize().width;
  engine::Sprite* bg = addSprite(this, "buy_bg_00.png", "bg", engine::Vec2(320, 560), -10);

  engine::Node* menu = addMenu();
  addButton(menu, "buy", "buy_off_00.png", "buy_on_00.png", engine::Vec2(width / 2, 324),
            [this] { onClickBuy(); });
  addButton(menu, "cancel", "cancel_off_00.png", "cancel_on_00.png", engine::Vec2(590, 870),
            [this] { onClickCancel(); });
  mMinus = addButton(menu, "minus", "buy_selectbutton_l_off.png", "buy_selectbutton_l_on.png",
                     engine::Vec2(140, 514), [this] { onClickDecrement(); });
  mPlus = addButton(menu, "plus", "buy_selectbutton_r_off.png", "buy_selectbutton_r_on.png",
                    engine::Vec2(500, 514), [this] { onClickIncrement(); });

  std::string title, picture;
  pictureNames(mItem, title, picture);
  // Title, picture, description and stock are children of the background, so their positions count
  // from its corner, not the dialog's. A row that pictureNames does not cover simply gets no
  // pictures.
  if (!title.empty()) addSprite(bg, title, "title", engine::Vec2(295, 569));
  if (!picture.empty()) addSprite(bg, picture, "picture", engine::Vec2(123, 420));
  addDescription(bg, engine::Vec2(214, 504), ShopItemDetail::getDescription(mItem));
  addNumber(bg, "stock", "shop_num_b_01.fnt", getItemNum(), engine::Vec2(530, 360));

  mQuantityLabel = addNumber(this, "quantity", "shopnumber_b_00.fnt", mQuantity, engine::Vec2(347, 515));
  mTotalLabel =
      addNumber(this, "total", "shopnumber_r_00.fnt", mItem.price * mQuantity, engine::Vec2(407, 423));
  // Replaces the right-hand anchor from addNumber, so the total stays centred on x 407 as it gets
  // longer or shorter.
  mTotalLabel->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  mCurrencyIcon = addSprite(this, mItem.money == MoneyType_Coin ? "buy_coin_00.png" : "buy_bill_00.png",
                            "currency", engine::Vec2(235, 425));
  initButtonRepeat();
  scheduleUpdate();
  return true;
}

void DetailDialog::show() {
  // A window still on screen would otherwise play its opening sound again; one that is closing may
  // be shown again.
  if (getParent() && !isClosing()) return;
  AudioManager::getInstance()->playSe(kSeWindowOpen);
  DialogBase::show();
}

int DetailDialog::getMoney() const {
  const SaveData* save = SaveData::getInstance();
  switch (mItem.money) {
    case MoneyType_Coin:
      return save->getCoin();
    case MoneyType_Bill:
      return save->getMoney();
    default:
      return 0;
  }
}

int DetailDialog::getItemNum() const {
  const SaveData* save = SaveData::getInstance();
  switch (mItem.kind) {
    case ShopItemKinde_Food:
      return save->getFoodNum(static_cast<EYokeijoFood>(mItem.index));
    case ShopItemKinde_Salt:
      return save->getSaltNum(static_cast<EItemSio>(mItem.index));
    case ShopItemKinde_Bomb:
      return save->getKaramukiNum();
    case ShopItemKinde_Goods:
      return save->getGalleryWall(static_cast<EItemWall>(mItem.index)) ? 1 : 0;
    default:
      return 0;
  }
}

void DetailDialog::refreshLabels() {
  // The labels are null in windows whose buildLayout does not make them.
  if (mQuantityLabel) mQuantityLabel->setString(number(mQuantity));
  if (mTotalLabel) mTotalLabel->setString(number(mItem.price * mQuantity));
}

void DetailDialog::Increment() {
  const int held = getItemNum();
  if (held >= getItemMaxNum()) {
    // A held plus button calls this repeatedly, so the flag keeps a second message from opening
    // over the first. It is set only once the message exists, so a failed create is tried again on
    // the next step.
    if (mLimitShown) return;
    GenericDialog* limit = GenericDialog::create(DialogContent::kCannotHoldMore);
    if (!limit) return;
    mLimitShown = true;
    // The message is modal over this dialog, so this dialog is still there when it is answered.
    limit->setCallback([this](DialogButton) { mLimitShown = false; });
    limit->show();
    return;
  }
  // Both limits refuse without a sound. At price 30 and a purse of 100 the quantity stops at 3,
  // because 4 would cost 120; with room for 2 more in stock it stops at 2 at the latest.
  if (getMoney() < mItem.price * (mQuantity + 1) || mQuantity + held >= getItemMaxNum()) return;
  AudioManager::getInstance()->playSe(kSeStep);
  ++mQuantity;
  refreshLabels();
}

void DetailDialog::Decrement() {
  if (mQuantity < 2) return;
  AudioManager::getInstance()->playSe(kSeStep);
  --mQuantity;
  refreshLabels();
}

void DetailDialog::onClickIncrement() {
  // Clears the frames counted so far, so the next hold waits its full delay again. A tap steps
  // once even when its hold has already repeated.
  initButtonRepeat();
  Increment();
}

void DetailDialog::onClickDecrement() {
  initButtonRepeat();
  Decrement();
}

void DetailDialog::initButtonRepeat() {
  mRepeatDelay = kRepeatDelay;
  mRepeatCount = 0;
}

bool DetailDialog::updateButtonRepeat() {
  ++mRepeatCount;
  // The first 10 frames give 0 or less, frame 12 gives 2 and frame 13 gives 3, the first repeat.
  // Without held > 0, frames 1, 4, 7 and 10 would repeat too, as -9, -6, -3 and 0 are also
  // multiples of 3.
  const int held = mRepeatCount - mRepeatDelay;
  return held > 0 && held % kRepeatEvery == 0;
}

void DetailDialog::update(float) {
  if (!getParent() || isClosing()) return;
  // The count advances only while the button is pressed, because && stops at the first false. It
  // counts frames rather than time, so the repeat gets faster at a higher frame rate.
  if (mPlus && mPlus->isSelected() && updateButtonRepeat()) Increment();
  if (mMinus && mMinus->isSelected() && updateButtonRepeat()) Decrement();
}

void DetailDialog::answer(ShopDialogButton button) {
  if (mCallback) mCallback(button, mQuantity);
}

void DetailDialog::closeNow() {
  if (isClosing()) return;
  setIsCloseAction(false);
  close();
}

void DetailDialog::onClickBuy() {
  if (isClosing()) return;
  if (mQuantity < 1) {
    AudioManager::getInstance()->playSe(kSeRefused);
    return;
  }
  if (mBusy) return;
  // The callback may drop the last other reference to this dialog, so it is retained until
  // closeNow has run; release may delete it and must stay last. When the callback has already
  // started the closing, closeNow does nothing.
  retain();
  answer(ShopDialogButton_Buy);
  closeNow();
  release();
}

void DetailDialog::onClickCancel() {
  if (mBusy) return;
  retain();
  // Cancel has no quantity check, so it works at 0 as well; the callback still gets the quantity.
  answerOnce(kSeCancel, [this] { answer(ShopDialogButton_Cancel); });
  release();
}
