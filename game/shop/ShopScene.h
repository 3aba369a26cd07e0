#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color3B.h"
#include "engine/math/Vec2.h"
#include "engine/ui/Widget.h"
#include "game/app/BaseLayer.h"
#include "game/data/SaveDataEnums.h"
#include "game/platform/PurchaseCallback.h"
#include "game/platform/TapjoyCallback.h"
#include "game/shop/ItemData.h"
#include "game/ui/EIFUIHorizontalScrollView.h"
#include "game/ui/EmphasisData.h"

namespace engine {
class Event;
class Label;
class Menu;
class MenuItem;
class Scene;
class Sprite;
class Touch;
namespace ui {
class ScrollView;
}
}  // namespace engine
class GenericDialog;
class QuestDialog;
class RadioMenu;
class TapjoyDialog;
class TopMenuLayer;

// The shop: five tabs (feed, salt, bills, equipment, goods) over one list layout each, built the first
// time the tab opens, and under equipment a menu leading to boil power, peel bombs and hidden pots.
// Touching an item starts its purchase. On entry it credits the bills the offer wall has paid and now and
// then offers the offer wall. Bill bundles are credited by ShopPurchase; the shop only follows them.
class ShopScene : public BaseLayer, public PlatformIF::PurchaseCallback, public PlatformIF::TapjoyCallback {
 public:
  static constexpr const char* kListName = "ScrollView_10";
  static constexpr const char* kItemButton = "shop_itembg";
  static constexpr float kListMargin = 218;
  // A touch with more move events than this drags the list instead of buying.
  static constexpr int kTapMoveLimit = 5;
  static constexpr int kMoneyPanelZOrder = 5000;
  static constexpr int kCoinLabelTag = 100;
  static constexpr int kBillLabelTag = 200;

  // The shop opened on a kind (ShopItemKinde 0-7; another value opens the feed tab).
  static engine::Scene* createScene(int kind);
  // createScene plus a full-screen layer of the colour that fades out over `seconds`.
  static engine::Scene* createColorFadeScene(const engine::Color3B& color, float seconds, int kind);
  // Null when the menu bar or the opening layout cannot be loaded.
  static ShopScene* create(ShopItemKinde kind);
  ~ShopScene() override;

  void update(float dt) override;

  // The layout builders: each adds the layout to the scene, visible, tagged 0, and returns it (or null).
  engine::ui::Widget* createFoodLayout();
  engine::ui::Widget* createSaltLayout();
  engine::ui::Widget* createBillLayout();
  engine::ui::Widget* createEquipLayout();
  engine::ui::Widget* createPowerLayout();
  engine::ui::Widget* createBombLayout();
  engine::ui::Widget* createUraPotLayout();
  engine::ui::Widget* createGoodsLayout();

  void onClickItemMenu(engine::Ref* item);
  void selectEquipment(engine::Ref* button, engine::ui::Widget::TouchEventType type);
  void onClickBack(engine::Ref* button, engine::ui::Widget::TouchEventType type);

  // The non-swallowing listener that highlights an item and buys it on a tap.
  void addButtonTouchEventListener(engine::ui::Widget* button, ShopItemKinde kind);
  // Whether the touch lies on the event's button, inside its list.
  bool checkTouchArea(engine::Touch* touch, engine::Event* event);
  // Takes the list over with the kind's scroll controller and the drag-counting touch catcher.
  void setMenuScrollViewController(engine::ui::Widget* layout, engine::ui::ScrollView* view,
                                   ShopItemKinde kind);

  // The coins and bills panel over the running scene, shown during a purchase.
  void addMoneyPanel();
  void removeMoneyPanel();

  // Purchases, by the touched item button (its tag is the item index).
  void selectFood(engine::ui::Widget* button);
  void selectSalt(engine::ui::Widget* button);
  void selectBill(engine::ui::Widget* button);
  void selectPower(engine::ui::Widget* button);
  void selectBomb(engine::ui::Widget* button);
  void selectUraPot(engine::ui::Widget* button);
  void selectWall(engine::ui::Widget* button);

  // Whether the purse of the selected row holds count times its price; when short, says so and stops.
  bool checkMoney(int count);
  // Takes count times the price from the selected row's purse and refreshes what shows it.
  void updateMoney(int count);
  // The selected exchange: its coins in, its bills out, saved; false (nothing moved) when the coins
  // would pass the coin cap.
  bool changeBill();
  // Whether a hidden pot is sold yet.
  static bool checkStock(EItemUraPot pot);
  // The pot's power level 0-5.
  static int getPowerKind();
  static void setPowerToSaveData(int level);
  // Asks the store for a bundle, or says why it cannot.
  void onClickPurchase(const std::string& productId);
  void createTapjoyDialog();

  // A bundle answer, already credited: refreshes the bill counter and the bundle rows.
  void onPurchaseFinised(const std::string& productId, PlatformIF::EPurchaseResult result) override;
  // The offer wall has closed.
  void tapjoyFinished() override;
  void onTapjoyFinished(int points) override;

  ShopItemKinde getShownKind() const;
  engine::ui::Widget* getLayout(ShopItemKinde kind) const;
  TopMenuLayer* getTopMenu() const { return mTopMenu; }
  RadioMenu* getTabMenu() const { return mTabMenu; }
  engine::Menu* getEquipOverlay() const { return mEquipOverlay; }
  engine::Node* getMoneyPanel() const { return mMoneyPanel; }
  engine::Node* getEntryBlocker() const { return mEntryBlocker; }
  TapjoyDialog* getTapjoyDialog() const { return mTapjoyDialog; }

 protected:
  ShopScene() = default;
  bool initWithKind(ShopItemKinde kind);

 private:
  struct EquipButtonPos {
    engine::Vec2 normal;
    engine::Vec2 pressed;
  };

  void addTabs(ShopItemKinde kind);
  // The layout of a kind, built, tagged and stored on first use.
  engine::ui::Widget* layoutFor(ShopItemKinde kind);
  engine::ui::Widget* buildLayout(ShopItemKinde kind);
  void showLayout(ShopItemKinde kind);
  engine::ui::Widget* loadLayout(const char* file);
  // The list of a layout: its items get their buttons wired, its view the scroll controller.
  engine::ui::ScrollView* bindList(engine::ui::Widget* layout, ShopItemKinde kind);
  // The "back" button of an equipment sub-layout leads to the equipment menu.
  void wireBack(engine::ui::Widget* layout);
  engine::ui::Widget* itemButton(engine::ui::Widget* layout, const std::string& panel) const;
  void addStockAndPrice(engine::ui::Widget* button, ShopItemKinde kind, int index, int stock, bool withStock,
                        std::map<int, engine::Label*>* stocks);
  void addTutorial(EReadKind flag, const std::vector<const struct DialogData*>& rows);
  void runPurchase(ShopItemKinde kind, engine::ui::Widget* button);
  // The feed and salt flow: the quantity dialog, then the stock.
  void buyStock(const ItemData& row);
  // The bomb and hidden-pot flow: the unit dialog, the money check and the question; yes runs `bought`.
  void buyEquipment(const ItemData& row, const EmphasisData& question, const std::function<void()>& bought);
  void selectRow(ShopItemKinde kind, int index);
  void refreshBillRows();
  void refreshMoneyPanel();
  void showPowerLevel(engine::ui::Widget* layout, int level);
  void creditPendingAtEntry();
  // Credits what fits of the pending offer-wall bills and shows the amount; null when nothing was credited.
  GenericDialog* creditAndShowOfferWallBills();
  void showTapjoyOffer(const char* event, int type);
  void showQuestPopup(EQuest quest);
  // The menu bar's leave hook: the layout loader and the offer wall's callbacks go.
  void leave();

  TopMenuLayer* mTopMenu = nullptr;
  RadioMenu* mTabMenu = nullptr;
  engine::Menu* mEquipOverlay = nullptr;
  std::map<ShopItemKinde, engine::ui::Widget*> mLayouts;
  engine::ui::Widget* mShown = nullptr;
  std::map<ShopItemKinde, std::unique_ptr<EIFUIHorizontalScrollView>> mScrolls;
  std::map<int, engine::Label*> mFoodStock;
  std::map<int, engine::Label*> mSaltStock;
  std::map<int, engine::Label*> mBombStock;
  std::map<int, engine::Node*> mPowerPictures;
  std::map<int, engine::Node*> mUraPotOwned;
  std::map<int, engine::Node*> mWallOwned;
  std::map<int, engine::ui::Widget*> mBundleButtons;
  engine::Vec2 mPowerTextAnchor;
  std::vector<engine::Node*> mPowerText;
  engine::Label* mPowerPrice = nullptr;
  engine::Node* mPowerBill = nullptr;
  engine::ui::Widget* mPowerBuy = nullptr;
  std::map<ShopItemKinde, EquipButtonPos> mEquipPos;
  const ItemData* mSelected = nullptr;
  engine::Node* mMoneyPanel = nullptr;
  engine::Node* mEntryBlocker = nullptr;
  EmphasisData mEmphasis{};
  QuestDialog* mQuestDialog = nullptr;
  TapjoyDialog* mTapjoyDialog = nullptr;
  bool mRandomOffer = false;
  bool mDragged = false;
  int mMoveCount = 0;
};
