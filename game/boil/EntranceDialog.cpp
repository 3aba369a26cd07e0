/*
 * Builds the duck's game window from a layout file and connects its buttons, which stop answering
 * once the window is closing or the game is being entered. Playing sets mEntering, closes an egg
 * wipe over the window and then, in openGame(), runs the leave work and replaces the scene. If no
 * scene comes back, the wipe and the lock are removed and the window can be used again. The two
 * app buttons call the platform and leave the window open.
 */
#include "game/boil/EntranceDialog.h"

#include <utility>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"
#include "game/app/SceneChange.h"
#include "game/boil/MiniGameScenes.h"
#include "game/platform/AdvertisementIF.h"
#include "game/platform/CommonIF.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/ui/AudioManager.h"
#include "game/ui/IFGUIReader.h"
#include "game/ui/WipeEgg.h"

namespace {

constexpr const char* kWindowName = "game_entrance_window_00";
constexpr const char* kEventEnter = "[アヒル]むっぼ衰弱";
constexpr const char* kEventOtherApps = "[アヒル]ヴァントレルのアプリ";
constexpr const char* kEventAdWall = "[アヒル]おすすめアプリ";
constexpr int kLayoutZ = 1;

}  // namespace

EntranceDialog* EntranceDialog::create() {
  return engine::createWith(new EntranceDialog(), [](EntranceDialog* dialog) { return dialog->init(); });
}

bool EntranceDialog::init() {
  if (!NotRemoveDialog::init()) return false;
  setVisible(false);
  engine::ui::Widget* layout = IFGUIReader::getInstance()->widgetFromJsonFile(kLayoutFile);
  // A layout that fails to load and one without the window end the same way: init() logs it and
  // fails.
  mWindow = layout ? engine::ui::Helper::seekWidgetByName(layout, kWindowName) : nullptr;
  if (!mWindow) {
    engine::log("EntranceDialog", "%s has no %s", kLayoutFile, kWindowName);
    removeFromParentAndCleanup(true);
    return false;
  }
  layout->setTouchEnabled(false);
  addChild(layout, kLayoutZ, -1);

  const std::pair<const char*, void (EntranceDialog::*)()> buttons[] = {
      {"cancel", &EntranceDialog::onCancel},
      {"game_entrance_enter", &EntranceDialog::onPlay},
      {"game_entrance_btn_00", &EntranceDialog::onOtherApps},
      {"game_entrance_btn_01", &EntranceDialog::onAdWall}};
  for (const auto& [name, handler] : buttons) {
    engine::ui::Widget* button = engine::ui::Helper::seekWidgetByName(mWindow, name);
    // A button missing from the layout is passed over; the rest of the window still works.
    if (!button) continue;
    button->addTouchEventListener(
        [this, handler = handler](engine::Ref*, engine::ui::Widget::TouchEventType type) {
          if (type != engine::ui::Widget::TouchEventType::ENDED || isClosing() || mEntering) return;
          (this->*handler)();
        });
  }
  return true;
}

void EntranceDialog::show(float duration) {
  // During the wipe the window is already on its way out, so a request to show it is ignored.
  if (mEntering) return;
  NotRemoveDialog::show(duration);
}

void EntranceDialog::onCancel() {
  AudioManager::getInstance()->playSe(kSeCancel);
  close();
}

void EntranceDialog::onPlay() {
  // Tested before the sound, the lock and the wipe, so a touch without a game to open changes
  // nothing.
  if (!MiniGameScenes::has()) {
    engine::log("EntranceDialog", "the memory game cannot be opened yet");
    return;
  }
  AudioManager* audio = AudioManager::getInstance();
  audio->playSe(kSeDecide);
  audio->stopLoopSe();
  // A second tap must not start a second wipe and run the leave work twice.
  mEntering = true;
  mWipe = WipeEgg::create(EKindWipe_Close, SceneChange::kWipeDuration);
  GoogleAnalytics::trackButtonEvent(kEventEnter);
  // Without a wipe the game opens at once, so a failed animation does not block the way in.
  if (!mWipe) return openGame();
  mWipe->setCallback([this] { openGame(); });
  addChild(mWipe, SceneChange::kWipeZOrder);
}

void EntranceDialog::onOtherApps() {
  AudioManager::getInstance()->playSe(kSeDecide);
  PlatformIF::CommonIF::showVantrelApp();
  GoogleAnalytics::trackButtonEvent(kEventOtherApps);
}

void EntranceDialog::onAdWall() {
  AudioManager::getInstance()->playSe(kSeDecide);
  PlatformIF::AdvertisementIF::showAdvertisement();
  GoogleAnalytics::trackButtonEvent(kEventAdWall);
}

void EntranceDialog::openGame() {
  // The leave work is optional and runs before the next scene is created.
  if (mLeave) mLeave();
  if (engine::Scene* next = MiniGameScenes::create()) return SceneChange::replace(next);
  // Reached only when no scene was created: the closed wipe would go on covering the window, and
  // mEntering would keep its buttons and show() dead.
  if (mWipe) mWipe->removeFromParentAndCleanup(true);
  mWipe = nullptr;
  mEntering = false;
}
