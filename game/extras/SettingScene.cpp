/*
 * Builds the settings screen from a layout, replaces the layout's switches with two radio menus
 * and connects them to the audio manager. The stored music number in the save data ties the parts
 * together: it selects the visible track image, the track that starts when music is turned on and
 * the one switchTrack moves away from. A track change also goes on to showQuestDialog, which may
 * clear the music quest. leaveBack saves before it leaves the screen.
 */
#include "game/extras/SettingScene.h"

#include "engine/base/Create.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/ui/Widget.h"
#include "game/app/SceneChange.h"
#include "game/data/Quest.h"
#include "game/data/SaveData.h"
#include "game/ui/AudioManager.h"
#include "game/ui/IFGUIReader.h"
#include "game/ui/QuestDialog.h"
#include "game/ui/RadioMenu.h"
#include "game/ui/TopMenuLayer.h"
#include "game/util/Util.h"

using namespace engine;

namespace {
constexpr const char* kBack = "back";
constexpr const char* kTrackImage = "setting_music_%02d";
constexpr const char* kSelectNames[] = {"select_l", "select_r"};
constexpr const char* kRemovedSwitches[] = {"bgm_on", "bgm_off", "se_on", "se_off"};
constexpr const char* kOnNormal = "setting_on_off_00.png";
constexpr const char* kOnSelected = "setting_on_on_00.png";
constexpr const char* kOffNormal = "setting_off_off_00.png";
constexpr const char* kOffSelected = "setting_off_on_00.png";
constexpr float kOnX = 324;
constexpr float kOffX = 489;
constexpr float kBgmY = 421;
constexpr float kSeY = 314;
constexpr int kSwitchZOrder = 10;
constexpr float kDialogOpen = 0.5f;
constexpr SeType kSeSample = static_cast<SeType>(2);

bool isTrack(int n) {
  return n >= 0 && n < SettingScene::kTracks;
}

// Runs f on a touch end of widget, when the layout has one by that name.
template <class F>
void onTouchEnd(Node* layout, const char* name, F f) {
  // A missing child gives a null cast result, so a layout without this button is accepted and the
  // button is skipped.
  auto* widget = dynamic_cast<ui::Widget*>(layout->getChildByName(name));
  if (!widget) return;
  widget->addTouchEventListener([f](Ref*, ui::Widget::TouchEventType touch) {
    if (touch == ui::Widget::TouchEventType::ENDED) f();
  });
}
}  // namespace

Scene* SettingScene::createScene() {
  return SceneChange::sceneWith(create());
}

SettingScene* SettingScene::create() {
  return createInit(new SettingScene());
}

bool SettingScene::init() {
  if (!BaseLayer::init(true)) return false;
  if (!mFrame.build(this, true, true, ExtrasFrame::kBackgroundBehind)) return false;
  ui::Widget* layout = IFGUIReader::getInstance()->widgetFromJsonFile(kLayout);
  if (!layout) return false;
  addChild(layout, 0);
  onTouchEnd(layout, kBack, [this] { leaveBack(); });

  swutil::Util* util = swutil::Util::getInstance();
  const int stored = SaveData::getInstance()->getBGM();
  for (int n = 0; n < kTracks; ++n) {
    // Looks up setting_music_00 and setting_music_01. A missing image stays null in mTracks, which
    // getTrackImage passes on and its callers check. A stored number that is no track leaves both
    // images hidden.
    mTracks[n] = layout->getChildByName(util->sprintfString(kTrackImage, n));
    if (!mTracks[n]) continue;
    mTracks[n]->setTag(n);
    mTracks[n]->setVisible(n == stored);
  }
  // With two tracks, left and right lead to the same other track, so both arrows share one
  // handler.
  for (const char* name : kSelectNames) onTouchEnd(layout, name, [this] { switchTrack(); });
  // addSwitch puts its own items in place of these four, so they are taken out of the layout.
  for (const char* name : kRemovedSwitches) {
    if (Node* old = layout->getChildByName(name)) old->removeFromParent();
  }

  AudioManager* audio = AudioManager::getInstance();
  addSwitch(kBgmY, audio->isBgmEnabled(), kBgmOnItem, &SettingScene::onClickBgmOn, kBgmOffItem,
            &SettingScene::onClickBgmOff);
  addSwitch(kSeY, audio->isSeEnabled(), kSeOnItem, &SettingScene::onClickSeOn, kSeOffItem,
            &SettingScene::onClickSeOff);
  return true;
}

void SettingScene::addSwitch(float y, bool on, const char* onName, void (SettingScene::*onClick)(),
                             const char* offName, void (SettingScene::*offClick)()) {
  RadioMenu* menu = RadioMenu::create();
  menu->setPosition(Vec2::ZERO);
  const struct {
    const char* name;
    const char* normal;
    const char* selected;
    float x;
    void (SettingScene::*click)();
  } items[] = {{onName, kOnNormal, kOnSelected, kOnX, onClick},
               {offName, kOffNormal, kOffSelected, kOffX, offClick}};
  for (const auto& row : items) {
    // Copied out of the table, which is gone when addSwitch returns, while the tap comes later.
    auto click = row.click;
    auto* item = MenuItemImage::create(row.normal, row.selected, row.selected,
                                       [this, click](Ref*) { (this->*click)(); });
    item->setName(row.name);
    item->setPosition(row.x, y);
    menu->addChild(item);
  }
  // The index follows the order in which the items were added: 0 is on, 1 is off. Reordering the
  // table would swap the meaning, and the selection can only be made once both items are in the
  // menu.
  menu->setSelection(on ? 0 : 1);
  addChild(menu, kSwitchZOrder);
}

void SettingScene::onClickBgmOn() {
  AudioManager* audio = AudioManager::getInstance();
  // A tap on the item that is already selected must not start the track again.
  if (audio->isBgmEnabled()) return;
  const int stored = SaveData::getInstance()->getBGM();
  // A stored number outside 0 and 1 plays track 0, but the stored number itself is left as it is.
  audio->setBgmEnabled(true, static_cast<BgmType>(isTrack(stored) ? stored : 0));
}

void SettingScene::onClickBgmOff() {
  AudioManager* audio = AudioManager::getInstance();
  if (audio->isBgmEnabled()) audio->setBgmEnabled(false);
}

void SettingScene::onClickSeOn() {
  AudioManager* audio = AudioManager::getInstance();
  if (audio->isSeEnabled()) return;
  audio->setSeEnabled(true);
  // Played last, because sound effects are still off before the line above.
  audio->playSe(kSeSample);
}

void SettingScene::onClickSeOff() {
  AudioManager* audio = AudioManager::getInstance();
  if (audio->isSeEnabled()) audio->setSeEnabled(false);
}

void SettingScene::switchTrack() {
  SaveData* save = SaveData::getInstance();
  const int stored = save->getBGM();
  // Hidden before the number changes, as the stored number is what identifies the old image. For a
  // number that is no track there is nothing to hide.
  if (Node* image = getTrackImage(stored)) image->setVisible(false);
  // 1 - stored turns 0 into 1 and 1 into 0, while a stored 5 gives 0. This works for exactly two
  // tracks: with a third, a stored 2 would give -1.
  const int next = isTrack(stored) ? 1 - stored : 0;
  AudioManager::getInstance()->playBgm(static_cast<BgmType>(next));
  // Puts the choice in the save data; leaveBack writes it out.
  save->setBGM(next);
  if (Node* image = getTrackImage(next)) image->setVisible(true);
  showQuestDialog();
}

Node* SettingScene::getTrackImage(int n) const {
  // The range check comes before the array access, so callers may pass a stored number unchecked.
  return isTrack(n) ? mTracks[n] : nullptr;
}

void SettingScene::showQuestDialog() {
  // Called on every track change, so this check is what keeps the popup from coming up each time.
  if (!Quest::isShowClearDialog(EQuest_BGM)) return;
  Quest::setIsAchieveQuest(EQuest_BGM, true);
  if (QuestDialog* dialog = QuestDialog::create(EQuest_BGM, true, true, true)) dialog->show(kDialogOpen);
  // Does not depend on the popup: the badge is set even when the dialog could not be created.
  if (TopMenuLayer* menu = mFrame.getMenu()) menu->setVisibleExclamation(ETopMenuLayerStatus_Etc, true);
}

void SettingScene::leaveBack() {
  // Saved before the move to the other screen starts, so that the switches and the track chosen
  // here are kept.
  SaveData::getInstance()->SaveDataDoIfFlag();
  mFrame.leaveToOther(kSeCancel);
}
