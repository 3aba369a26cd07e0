#pragma once

#include <string>

#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "game/data/SaveData.h"
#include "game/platform/PurchaseIF.h"
#include "game/platform/TapjoyIF.h"
#include "game/shop/DetailDialog.h"
#include "game/shop/ShopPurchase.h"
#include "game/shop/ShopScene.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/GenericEmphasisDialog.h"
#include "game/util/Random.h"
#include "tests/platform/JvmHarness.h"
#include "tests/shop/ShopDialogFixture.h"

// The shop as the running scene, with the recording Java side behind the bridge, every tab's tutorial
// already seen and no random offer unless a test asks for one.
class ShopSceneFixture : public ShopDialogFixture {
 protected:
  void SetUp() override {
    JvmHarness::env();
    JvmHarness::useRecordingServices();
    ShopDialogFixture::SetUp();
    ShopPurchase::getInstance()->resetForTest();
    Random::setLrand48ForTest([] { return 0x7fffffffL; });
    seeTutorials();
    JvmHarness::takeLog();
  }
  void TearDown() override {
    JvmHarness::discardAnswers();
    PlatformIF::PurchaseIF::clearCallback(ShopPurchase::getInstance());
    PlatformIF::TapjoyIF::clearCallback();
    ShopPurchase::getInstance()->resetForTest();
    Random::setLrand48ForTest(nullptr);
    ShopDialogFixture::TearDown();
  }

  static SaveData* save() { return SaveData::getInstance(); }
  // Marks every tab's tutorial seen.
  static void seeTutorials() {
    for (EReadKind flag : {ERead_Tuto_Shop_Init, ERead_Tuto_Shop_Salt, ERead_Tuto_Shop_Bill,
                           ERead_Tuto_Shop_Equip, ERead_Tuto_Shop_Goods})
      save()->setFlg(flag, true);
  }
  static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

  // Replaces the running scene by the shop opened on kind; null when it could not be made.
  ShopScene* openShop(int kind) {
    engine::Scene* next = ShopScene::createScene(kind);
    EXPECT_NE(next, nullptr);
    if (!next) return nullptr;
    engine::Director::getInstance()->replaceScene(next);
    step(2);
    for (engine::Node* node : next->getChildren())
      if (auto* shop = dynamic_cast<ShopScene*>(node)) return shop;
    return nullptr;
  }
  // The topmost open dialog of type D on the running scene, or null.
  template <typename D>
  static D* top() {
    D* last = nullptr;
    for (engine::Node* node : running()->getChildren())
      if (auto* dialog = dynamic_cast<D*>(node); dialog && !dialog->isClosing() && dialog->isVisible())
        last = dialog;
    return last;
  }
  // The message of the topmost notice, "" when none is open.
  static std::string message() {
    GenericDialog* dialog = top<GenericDialog>();
    return dialog ? dialog->getMessage() : std::string();
  }
  // Answers the topmost notice or question of type D; false when there is none.
  template <typename D = GenericDialog>
  bool answer(bool yes = true) {
    D* dialog = top<D>();
    if (!dialog) return false;
    const bool tapped = tap(yes ? "buttons/yes" : "buttons/no", dialog);
    stepSeconds(0.3f);
    return tapped;
  }
  // Taps an item of a list; false when it could not take the touch.
  bool tapItem(ShopScene* shop, ShopItemKinde kind, const std::string& panel) {
    const bool tapped = tap(panel + "/shop_itembg", shop->getLayout(kind));
    stepSeconds(0.3f);
    return tapped;
  }
  // Taps a button of the topmost purchase dialog.
  bool tapDialog(const char* button) {
    DetailDialog* dialog = top<DetailDialog>();
    if (!dialog) return false;
    const bool tapped = tap(std::string("buttons/") + button, dialog);
    stepSeconds(0.3f);
    return tapped;
  }
  // Whether the Java side was called with this line since the last take.
  static bool called(const std::string& java, const std::string& line) {
    return ("\n" + java + "\n").find("\n" + line + "\n") != std::string::npos;
  }
};
