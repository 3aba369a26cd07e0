#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color3B.h"
#include "game/app/BaseLayer.h"
#include "game/boil/BoilEggMotion.h"
#include "game/boil/LoginDateRequest.h"
#include "game/data/SaveDataEnums.h"
#include "game/platform/TapjoyCallback.h"
#include "game/ui/DialogData.h"
#include "game/ui/LayoutData.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
class MenuItemToggle;
class Node;
class Scene;
class Sprite;
class TimelineAction;
class Touch;
namespace ui {
class Widget;
}
}  // namespace engine
class BoilEgg;
class BoilTutorial;
class EntranceDialog;
class LoginDialog;
class NazoChara;
class QuestDialog;
class SaveDataBoilEgg;
class TimeGauge;
class TopMenuLayer;

// The boiling screen, the hub of the game: up to ten eggs bob in a pot of water; the egg menu drops eggs
// from the stock, the salt menu salts the eggs or the whole pot, a touch on a done egg opens the peeling
// screen and a raw or rotten one can be thrown away. The duck opens the mini-game window, the navigator
// wanders and talks, and a daily login-bonus button opens the roulette.
class BoilScene : public BaseLayer, public PlatformIF::TapjoyCallback {
 public:
  static constexpr const char* kLayout = "brindo2_boil_1.json";
  static constexpr int kEggSlots = 10;
  static constexpr int kNoMubbo = EItemMubbo_Max;

  // The screen in a new scene; the frame update and the restored eggs' updates wait `delay` seconds, and
  // `start` shows the menu bar's boil button at rest. Null when the screen cannot be built.
  static engine::Scene* createScene(float delay, bool start);
  // The same with a full-window layer of `colour` that fades out over `seconds`, swallowing touches
  // meanwhile.
  static engine::Scene* createColorFadeScene(const engine::Color3B& colour, float seconds, bool start);
  static BoilScene* create(float delay, bool start);
  ~BoilScene() override;

  // x of the n-th egg's slot in the pot (n = 0-9).
  static float getEggSlotX(int n);
  // The character peeled last (kNoMubbo before the first peel).
  static int getLastPeeledMubbo() { return sLastPeeledMubbo; }
  static void setLastPeeledMubbo(int mubbo) { sLastPeeledMubbo = mubbo; }
  // The hidden pot of a pot: pots 0-5 have the hidden pot of the same number, the others none.
  static bool getUraPot(int pot, EItemUraPot* ura);

  // The offer wall answers nothing here.
  void tapjoyFinished() override {}
  void onTapjoyFinished(int) override {}

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

  // Egg menu.
  void onClickMenuEgg();
  void openEggMenu();
  void closeEggMenu();
  void onClickSpEgg();
  // Drops an egg of the kind from the stock into the pot.
  void onClickEgg(int kind);
  // Closes an open menu; true (the touch is taken) only then.
  bool onTouchBackground();
  // A touch on an egg: peels a boiled one, asks about a raw or rotten one. True when taken.
  bool onTouchEgg(BoilEgg* egg, engine::Touch* touch);
  // Shows or hides the count-down gauges; never takes the touch.
  void onTouchTime(engine::Touch* touch);
  void showTimeGauge();
  void hideTimeGauge();
  void onClickDack();
  void onClickLoginBonus();
  void onClickLoginBonusStart(bool network);

  // The peeling hand-off.
  void startKaramukiSceneEggChange(BoilEgg* egg);
  void startKaramukiScene(SaveDataBoilEgg* record);

  // A big boil over the whole pot; `callback` (may be empty) runs one second later.
  void createBoilEffect(const std::function<void()>& callback);
  // A column of `count` bubbles rising from x on `layer`.
  void createAwa(engine::Node* layer, float x, float width, int count, float scale, float duration);

  // Salt menu.
  void onClickMenuSalt();
  void openSaltMenu();
  void closeSaltMenu();
  void onClickSaltPaper(int paper);
  void openSaltSubMenu(int paper);
  // Closes whichever sub-menu is open; true when one was.
  bool closeSaltSubMenu();
  void closeOtherSaltSubMenu(int paper);
  // A salt item touched: refuses with the reason, or asks to confirm.
  void onClickSalt(int tag);
  // The large salt's pot effect is not on the pot yet.
  bool canPutInPotSalt(int tag) const;
  // Some egg in the pot would be changed by the small salt.
  bool canPutInEggSalt(int tag) const;
  // Asks to confirm the salt; yes uses it.
  void showSaltDialog(int tag);
  // The tutorial's hook, every frame while it exists: the steps that use the scene's menus, and eggs held
  // at the moment they turn soft from the peeling talk on.
  void updateInitTuto();
  BoilTutorial* getTutorial() const { return mTutorial; }
  // Shows the queued quest pop-ups one after another.
  void showQuestDialog();

  // The salt positions 0-10: large salts (a pot effect for 24 hours), the salt item, the pot effect (none:
  // EItemSioEffectPot_Max) and the egg flag (none: EItemSioEffectEgg_Max).
  static bool isLargeSalt(int tag);
  static EItemSio getSaltKind(int tag);
  static EItemSioEffectPot getPotEffectKind(int tag);
  static EItemSioEffectEgg getEggEffectKind(int tag);
  static std::string getEffectTexture(EItemSioEffectPot effect);

  const std::vector<BoilEgg*>& getEggs() const { return mEggs; }
  TopMenuLayer* getTopMenu() const { return mTopMenu; }
  NazoChara* getNavigator() const { return mNavigator; }
  engine::Menu* getEggMenu() const { return mEggMenu; }
  engine::Menu* getEggSubMenu() const { return mEggSubMenu; }
  engine::Menu* getSaltMenu() const { return mSaltMenu; }
  engine::MenuItemToggle* getEggToggle() const { return mEggToggle; }
  engine::MenuItemToggle* getSaltToggle() const { return mSaltToggle; }
  engine::MenuItem* getEggItem(int kind) const;
  engine::Node* getRestPanel() const { return mRestPanel; }
  engine::Node* getPotFullPopup() const { return mPotFull; }
  engine::Node* getLoginButton() const { return mLoginButton; }
  engine::ui::Widget* getDuck() const { return mDuck; }
  engine::Sprite* getDuckHint() const { return mDuckHint; }
  engine::Node* getEggLayer() const { return mEggLayer; }
  engine::Node* getFrontBubbles() const { return mFrontBubbles; }
  engine::Node* getBackBubbles() const { return mBackBubbles; }
  bool isEggTouchLocked() const { return mEggTouchLocked; }
  bool isTimeGaugeShown() const { return mTimeGaugeShown; }
  BoilEgg* getNaviTarget() const { return mNaviTarget; }
  engine::Menu* getSaltSubMenu(int paper) const;
  engine::MenuItem* getSaltItem(int tag) const;
  const std::vector<EItemSioEffectPot>& getActivePotEffects() const { return mActivePotEffects; }
  engine::Node* getPotSaltLayer() const { return mPotSaltLayer; }
  TimeGauge* getPotGauge(EItemSioEffectPot effect) const;

 protected:
  BoilScene() = default;

 private:
  bool initScene(float delay, bool start);
  void buildLayout();
  void buildDuck();
  void buildLoginButton();
  void buildWater();
  void buildMainMenu();
  void buildEggMenu();
  void buildRestPanel();
  void restoreEggs(float delay);
  void creditOfferWall();
  // The leave work every way out shares: request cancel, loop sound stop, loader release, offer-wall
  // callbacks cleared, save.
  void leaveWork();

  void playDuckMove(int which);
  float duckX() const;
  void addEggNum(engine::MenuItem* item, int kind);
  void refreshEggItem(int kind);
  void refreshSpToggle();
  void openEggSubMenu();
  void closeEggSubMenu(float delay);
  bool isEggSubMenuOpen() const;
  void showPotFull();
  void showDuckDialog();
  void addEggListener(BoilEgg* egg);
  void addEgg(BoilEgg* egg);
  // Asks whether to throw the egg away (raw or rotten without a hidden pot); yes makes it jump out.
  void askThrowAway(BoilEgg* egg, const DialogData& row);
  void askPeelRotten(BoilEgg* egg);
  void onEggJumpEnded(BoilEgg* egg);
  void removeEgg(BoilEgg* egg);
  void updateDuckHint();
  void updateBubbles();
  void checkFirstRotten(BoilEgg* egg);
  void updateNavigator();
  // A main-menu toggle touched: it pops, the gauges go, and its menu opens or closes with its state.
  void switchMenu(engine::MenuItemToggle* toggle, void (BoilScene::*open)(), void (BoilScene::*close)());
  void buildSaltMenu();
  engine::Menu* createSaltSubMenu(const LayoutData* records, int count);
  void buildPotSalts();
  void refreshSaltItem(int tag);
  void showSaltStock(engine::MenuItem* item, int tag);
  // Unselects the paper and closes its sub-menu when open.
  void hideSaltSubMenu(int paper);
  void refreshSaltItems();
  void showSaltRefusal(const DialogData& row);
  void useSalt(int tag);
  void queueQuest(EQuest quest);
  void updatePotEffects();
  void layOutPotEffects();
  void createSaltEffect(EItemSioEffectPot effect, int n);
  void runOnGauges(const std::function<engine::Action*()>& makeAction);

  static int sLastPeeledMubbo;

  float mDelay = 0;
  BoilTutorial* mTutorial = nullptr;
  TopMenuLayer* mTopMenu = nullptr;
  engine::ui::Widget* mLayout = nullptr;
  engine::Sprite* mDuckHint = nullptr;
  engine::ui::Widget* mDuck = nullptr;
  const char* mDuckName = "dack";
  engine::TimelineAction* mDuckMove[2] = {nullptr, nullptr};
  bool mDuckInRange = false;
  NazoChara* mNavigator = nullptr;
  EntranceDialog* mEntrance = nullptr;
  LoginDialog* mLoginDialog = nullptr;
  engine::ui::Widget* mEggArrow = nullptr;
  engine::ui::Widget* mSaltArrow = nullptr;

  engine::Menu* mMainMenu = nullptr;
  engine::MenuItemToggle* mEggToggle = nullptr;
  engine::MenuItemToggle* mSaltToggle = nullptr;
  engine::Menu* mEggMenu = nullptr;
  engine::MenuItemToggle* mSpToggle = nullptr;
  std::map<int, float> mEggItemY;
  engine::Menu* mEggSubMenu = nullptr;
  std::map<int, float> mEggSubItemX;

  engine::Menu* mSaltMenu = nullptr;
  std::map<int, float> mSaltPaperY;
  std::map<int, engine::Menu*> mSaltSubMenus;
  std::map<int, float> mSaltItemX;
  engine::Node* mPotSaltLayer = nullptr;
  std::map<EItemSioEffectPot, engine::Sprite*> mPotIcons;
  std::map<EItemSioEffectPot, TimeGauge*> mPotGauges;
  std::vector<EItemSioEffectPot> mActivePotEffects;
  int mPotEffectCountdown = 0;
  QuestDialog* mQuestDialog = nullptr;
  std::vector<EQuest> mQuests;
  int mQuestIndex = 0;

  engine::Node* mEggLayer = nullptr;
  std::vector<BoilEgg*> mEggs;  // retained, in slot order
  engine::Node* mRestPanel = nullptr;
  engine::Label* mRestCount = nullptr;
  engine::Label* mRestCapacity = nullptr;
  BoilEgg* mNaviTarget = nullptr;
  engine::Node* mFrontBubbles = nullptr;
  engine::Node* mBackBubbles = nullptr;
  engine::Node* mPotFull = nullptr;
  bool mTimeGaugeShown = false;
  int mBubbleCountdown = 0;
  engine::Node* mLoginButton = nullptr;
  LoginDateRequest mDateRequest;
  bool mEggTouchLocked = false;
  std::unique_ptr<BoilEggMotion> mMotion;
  // Handed weakly to callbacks that can outlive the scene (timeline end actions, step dialogs).
  std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};
