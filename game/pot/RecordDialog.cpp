/*
 * Shows how many characters are held for one pot and for all pots together, on a window loaded
 * from a layout file. init builds the window and wires its two buttons, then initLayout selects
 * the pot's name picture and fills both numbers through countHeld. Cancelling closes the dialog,
 * while the quest button fades to white and replaces the whole scene.
 */
#include "game/pot/RecordDialog.h"

#include "engine/action/CallFunc.h"
#include "engine/action/FadeTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/node/Label.h"
#include "engine/node/LayerColor.h"
#include "engine/ui/Widget.h"
#include "game/app/SceneChange.h"
#include "game/data/ParameterMubboData.h"
#include "game/data/ParameterPotData.h"
#include "game/data/SaveData.h"
#include "game/extras/QuestScene.h"
#include "game/pot/PotActions.h"
#include "game/ui/AudioManager.h"
#include "game/ui/IFGUIReader.h"
#include "game/util/Util.h"

using namespace engine;

namespace {
constexpr const char* kFont = "recode_num_b.fnt";
constexpr const char* kPotName = "potname_%02d";
constexpr int kFadeZOrder = 5000;
constexpr float kFade = 0.5f;
constexpr int kRareMax = 3;

void openQuestList() {
  SceneChange::replace(QuestScene::createFadeScene(false));
}

// A layout without that widget simply gets no handler. Only ENDED counts, so a touch that ends as
// cancelled does nothing.
void onTouchEnd(Node* layout, const char* name, const std::function<void()>& f) {
  auto* widget = dynamic_cast<ui::Widget*>(layout->getChildByName(name));
  if (!widget) return;
  widget->addTouchEventListener([f](Ref*, ui::Widget::TouchEventType type) {
    if (type == ui::Widget::TouchEventType::ENDED) f();
  });
}
}  // namespace

RecordDialog* RecordDialog::create(EItemPot pot) {
  return createWith(new RecordDialog(pot), [](RecordDialog* d) { return d->init(); });
}

bool RecordDialog::init() {
  if (!NotRemoveDialog::init()) return false;
  // Starts hidden, and init does not show it again.
  setVisible(false);
  mLayout = IFGUIReader::getInstance()->widgetFromJsonFile(kLayout);
  if (!mLayout) {
    removeFromParentAndCleanup(true);
    return false;
  }
  getContentLayer()->addChild(mLayout, 1);
  onTouchEnd(mLayout, "cancel", [this] { onClickCancel(); });
  onTouchEnd(mLayout, "count_quest_button", [this] { onClickQuest(); });
  mPotCount = Label::createWithBMFont(kFont, "0");
  mPotCount->setPosition(320, 681);
  mLayout->addChild(mPotCount, 10);
  mTotalCount = Label::createWithBMFont(kFont, "0");
  mTotalCount->setPosition(320, 477);
  mLayout->addChild(mTotalCount, 10);
  initLayout(mPot);
  return true;
}

// Sums the main and hidden lists over the same index range. EItem_Pot_Max selects the full range;
// for a pot starting at 20 with 10 characters, indices 20 to 29 are counted.
int RecordDialog::countHeld(EItemPot pot) {
  SaveData* save = SaveData::getInstance();
  int first = 0;
  int end = EItemMubbo_Max;
  if (pot != EItem_Pot_Max) {
    first = ParameterPotData::getStartMubboIndex(pot);
    end = first + ParameterPotData::getPotMubboMaxNum(pot);
  }
  int held = 0;
  for (const auto* list : {&save->getMubbo(), &save->getMubboUra()}) {
    // The size check matters because a list may be shorter than the range.
    for (int i = first; i < end && i < static_cast<int>(list->size()); ++i) {
      const int rare = ParameterMubboData::getRare(static_cast<EItemMubbo>(i));
      // Characters with a rarity outside 0 to 3 are left out of both totals.
      if (rare < 0 || rare > kRareMax) continue;
      held += (*list)[i]->getHoldrNum();
    }
  }
  return held;
}

void RecordDialog::initLayout(EItemPot pot) {
  mPot = pot;
  swutil::Util* util = swutil::Util::getInstance();
  for (int i = 0; i < EItem_Pot_Max; ++i) {
    // Index 3 looks up "potname_03"; names missing from the layout are skipped, and EItem_Pot_Max
    // would hide them all.
    if (Node* name = mLayout->getChildByName(util->sprintfString(kPotName, i))) name->setVisible(i == pot);
  }
  mPotCount->setString(std::to_string(countHeld(pot)));
  mTotalCount->setString(std::to_string(countHeld(EItem_Pot_Max)));
}

void RecordDialog::onClickCancel() {
  if (isClosing()) return;
  AudioManager::getInstance()->playSe(kSeCancel);
  close();
}

void RecordDialog::onClickQuest() {
  // The dialog stays up during the fade, so a second press would otherwise start another scene
  // change.
  if (mQuestPressed) return;
  mQuestPressed = true;
  AudioManager::getInstance()->playSe(kSeDecide);
  // Captures nothing, so the callback does not depend on this dialog's members.
  PotActions::fadeToWhite(this, kFadeZOrder, kFade, [] {
    IFGUIReader::destroyInstance();
    openQuestList();
  });
}
