#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemToggle.h"
#include "engine/node/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ScrollView.h"
#include "game/app/GameApplication.h"
#include "game/app/TitleScene.h"
#include "game/boil/BoilEgg.h"
#include "game/boil/BoilScene.h"
#include "game/boil/BoilTutorial.h"
#include "game/boil/EntranceDialog.h"
#include "game/data/SaveData.h"
#include "game/data/SaveDataBoilEgg.h"
#include "game/data/SaveDataMubbo.h"
#include "game/data/SaveDataQuest.h"
#include "game/data/SaveDataTheater.h"
#include "game/data/SaveDataYokeijo.h"
#include "game/extras/OtherScene.h"
#include "game/extras/QuestLayer.h"
#include "game/extras/QuestScene.h"
#include "game/extras/QuestTutorial.h"
#include "game/extras/TheaterScene.h"
#include "game/farm/FloorDetailDialog.h"
#include "game/farm/NiwatoriDialog.h"
#include "game/farm/NiwatoriShopDialog.h"
#include "game/farm/YokeijoFloor.h"
#include "game/farm/YokeijoScene.h"
#include "game/farm/YokeijoTop.h"
#include "game/farm/YokeijoTutorial.h"
#include "game/minigames/miniGameTamagoResult.h"
#include "game/minigames/miniGameTamagoScene.h"
#include "game/minigames/miniGameTamagoTitle.h"
#include "game/minigames/miniGameTamagooEgg.h"
#include "game/platform/AppInterface.h"
#include "game/pot/KaramukiScene.h"
#include "game/pot/MubboLayer.h"
#include "game/pot/Pot.h"
#include "game/pot/PotEgg.h"
#include "game/pot/PotEvent.h"
#include "game/pot/PotScene.h"
#include "game/pot/PotTutorial.h"
#include "game/pot/ShellSprite.h"
#include "game/shop/ShopScene.h"
#include "game/ui/DialogButtons.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/QuestDialog.h"
#include "game/ui/RadioMenu.h"
#include "game/ui/StepDialog.h"
#include "game/ui/TopMenuLayer.h"
#include "game/util/Random.h"
#include "tests/playthrough/PlayThrough.h"
#include "tests/support/Screenshot.h"

namespace {

constexpr int kSeconds = 60;  // frames
constexpr const char* kBundleBought = "　　　を<red>１００束<default>購入しました！";
constexpr int kBundleWorth = 100;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

SaveData* save() {
  return SaveData::getInstance();
}

// A player's way through the game, chapter by chapter. What each chapter changes in the save is
// remembered, and after a quit and a new start every remembered value must read back the same.
class APlayer : public PlayThrough {
 protected:
  void SetUp() override {
    PlayThrough::SetUp();
    // The player's luck: one fixed sequence of draws for both random sources.
    Random::setLrand48ForTest([this] { return static_cast<long>(luck() & 0x7fffffff); });
    Random::setArc4randomForTest([this] { return static_cast<std::uint32_t>(luck()); });
  }
  void TearDown() override {
    PlayThrough::TearDown();
    Random::setLrand48ForTest(nullptr);
    Random::setArc4randomForTest(nullptr);
  }

  // Remembers what `read` gives now, to be found again after the restart.
  void remember(const std::string& what, const std::function<int()>& read) {
    mRemembered.push_back({what, read, read()});
  }

  // The topmost open notice or question on the running scene, or null.
  static GenericDialog* notice() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    GenericDialog* last = nullptr;
    for (engine::Node* node : scene ? scene->getChildren() : std::vector<engine::Node*>{})
      if (auto* dialog = dynamic_cast<GenericDialog*>(node);
          dialog && !dialog->isClosing() && dialog->isVisible())
        last = dialog;
    return last;
  }
  // Answers yes to every notice that comes up within two seconds of the last; returns their messages.
  std::vector<std::string> readNotices() {
    std::vector<std::string> messages;
    while (GenericDialog* dialog =
               framesUntil([] { return notice() != nullptr; }, 2 * kSeconds) ? notice() : nullptr) {
      frames(kSeconds / 2);  // read it once it has popped in
      messages.push_back(dialog->getMessage());
      if (!tap(std::string(DialogButtons::kMenuName) + "/" + DialogButtons::kYesName, dialog)) break;
      frames(kSeconds / 3);
    }
    return messages;
  }

  // Taps the middle of a node where it is on screen; false when there is none.
  bool touch(engine::Node* node) {
    if (!node) return false;
    const engine::Size size = node->getContentSize();
    driver().tap(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    return true;
  }
  // The topmost node of type T on the running scene (its children and theirs), or null.
  template <typename T>
  static T* topmost() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    T* last = nullptr;
    std::function<void(engine::Node*, int)> visit = [&](engine::Node* node, int depth) {
      for (engine::Node* child : node->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child); found && found->isVisible()) last = found;
        if (depth < 2) visit(child, depth + 1);
      }
    };
    if (scene) visit(scene, 0);
    return last;
  }
  // Answers the pages of step dialogs as they come, until none follows within a second.
  int readPages() {
    int pages = 0;
    for (int guard = 0; guard < 40; ++guard) {
      if (!framesUntil([] { return topmost<StepDialog>() != nullptr; }, kSeconds)) break;
      frames(kSeconds / 2);
      StepDialog* steps = topmost<StepDialog>();
      GenericDialog* page = steps ? steps->getPage() : nullptr;
      if (!page || !tap(std::string(DialogButtons::kMenuName) + "/" + DialogButtons::kYesName, page)) break;
      ++pages;
    }
    return pages;
  }
  // A menu bar button of the running screen's bar.
  bool menuBar(const char* button) {
    frames(kSeconds / 2);
    return tap(button);
  }

  // The boiling guide's step now, or None without the guide.
  static EBoilTutoStep guideStep() {
    BoilScene* boil = onScreen<BoilScene>();
    BoilTutorial* guide = boil ? boil->getTutorial() : nullptr;
    return guide ? guide->getTutoStep() : EBoilTutoStep_None;
  }
  // Taps through the guide's talk until it is at another step; false when it never moves.
  bool talkThrough() {
    const EBoilTutoStep at = guideStep();
    for (int tries = 0; tries < 60 && guideStep() == at; ++tries) {
      frames(10);
      BoilScene* boil = onScreen<BoilScene>();
      if (boil && boil->getTutorial() && boil->getTutorial()->getBalloon())
        touch(boil->getTutorial()->getBalloon());
    }
    return guideStep() != at;
  }
  bool waitForStep(EBoilTutoStep step, int limit = 10 * kSeconds) {
    return framesUntil([step] { return guideStep() == step; }, limit);
  }

  // Touches the done egg and peels it; where the peeling screen went (None when it never ended).
  KaramukiScene::Exit peelEgg(BoilEgg* egg, int* price = nullptr);
  // Watches the pot screen's events (a set completed, a hidden pot, a new pot), each closed by its OK
  // button and its talk, until the controls show.
  void watchThePotEvents(PotScene* pot) {
    for (int events = 0; events < 8; ++events) {
      frames(kSeconds * 3 / 2);
      const EEventKind event = pot->getPotEvent()->getEvent();
      if (event == EEventKind_Idle || event == EEventKind_ShowUi) break;
      picture("play_pot_event");
      if (!tap("ok_button", pot->getEventLayer())) break;
      frames(2);
      readNotices();
    }
  }
  // Drops eggs of every kind in stock into the pot until it is full; the number dropped.
  int fillThePot();

  // The chapters, in the order a player meets them.

  // A kill-test child first finds what the killed run before it left: a complete save that run committed,
  // credited with nothing twice by the new start. Then the phone is wiped for a first start.
  void whatTheLastRunLeft();
  void firstStartUnpacksTheGame();
  void bootReachesTheTitle();
  void theTitleInvitesATouch();
  void theGuideShowsHowToBoil();
  void peelTheFirstEgg();
  void meetTheCharacterInItsPot();
  void theGuideSendsThePlayerToTheFarm();
  void theFarmGuideLeadsToItsQuest();
  void takeTheQuestReward();
  void theHensLayWhileHoursPass();
  void boilUntilTheNextPotsComic();
  void readTheNewComic();
  void buyABillBundleInTheShop();
  void playOneMemoryGame();
  void quitAndStartAgain();
  void everyChangeIsInTheSave();

 private:
  std::uint64_t luck() { return mLuck(); }

  struct Remembered {
    std::string what;
    std::function<int()> read;
    int value;
  };
  std::vector<Remembered> mRemembered;
  std::mt19937_64 mLuck{20260401};
  int mPeeled = 0;
};

void APlayer::whatTheLastRunLeft() {
  std::vector<SaveLedger::State> states;
  std::vector<SaveLedger::Bundle> bundles;
  struct stat info;
  if (::stat(sideFile().c_str(), &info) != 0) return;  // nothing ran here before
  if (!SaveLedger(sideFile()).load(&states, &bundles)) {
    report("lost: the side file is unreadable");
    FAIL() << "the side file is unreadable";
  }
  const std::string bytes = readFile(dataDir() + "playdata.xml");
  SaveLedger::State found;
  size_t at = states.size();
  std::string lost = SaveLedger::judge(states, bytes, &found, &at);
  if (lost.empty()) {
    startGame();
    if (!bytes.empty() && (save()->getCoin() != found.coins || save()->getMoney() != found.bills))
      lost = "the game read other coins or bills than the save holds";
    if (lost.empty() && !waitFor<TitleScene>(120 * kSeconds)) lost = "the restart never reached the title";
    if (lost.empty() && !bytes.empty()) {
      // The start credits a bundle the store still owes, and only one that this save does not hold.
      const int due = SaveLedger::billsDue(bundles, at, found);
      const int credited = save()->getMoney() - found.bills;
      if (save()->getCoin() != found.coins) lost = "coins changed by the restart";
      if (credited != 0 && credited != due)
        lost =
            "the restart credited " + std::to_string(credited) + " bills; due at most " + std::to_string(due);
    }
    endGame();
  }
  report(lost.empty() ? "ok " + std::to_string(at) + "/" + std::to_string(states.size()) : "lost: " + lost);
  ASSERT_EQ(lost, "");
  // A fresh phone for the next play-through: the old sandbox goes away in one rename.
  const std::string kept = dataDir().substr(0, dataDir().size() - 1);
  const std::string trash = kept + ".old";
  std::error_code ignored;
  std::filesystem::remove_all(trash, ignored);
  ASSERT_EQ(std::rename(kept.c_str(), trash.c_str()), 0);
  std::filesystem::create_directories(kept);
  std::filesystem::remove_all(trash, ignored);
}

void APlayer::firstStartUnpacksTheGame() {
  startGame();
  EXPECT_EQ(save()->getExpansionFileName(), android::AppInterface::getExpansionFileName());
  EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(dataDir() + GameApplication::kManifestName));
  EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(dataDir() + TitleScene::kLayout));
}

void APlayer::bootReachesTheTitle() {
  frames(2);
  picture("play_boot");
  ASSERT_NE(waitFor<TitleScene>(120 * kSeconds), nullptr);
  // Online against the game server: its news list arrived during the boot.
  EXPECT_TRUE(save()->infoEnabled);
  EXPECT_EQ(save()->infoList.count("/Android_1_0_0/news/news_20261227.html"), 1u);
}

void APlayer::theTitleInvitesATouch() {
  TitleScene* title = onScreen<TitleScene>();
  ASSERT_NE(title, nullptr);
  frames(int(TitleScene::kPromptDelay * kSeconds) + 5);
  EXPECT_TRUE(driver().findByName("title_start", title)->isVisible());
  picture("play_title");
}

void APlayer::theGuideShowsHowToBoil() {
  TitleScene* title = onScreen<TitleScene>();
  ASSERT_NE(title, nullptr);
  ASSERT_TRUE(touch(title));
  BoilScene* boil = waitFor<BoilScene>(3 * kSeconds);
  ASSERT_NE(boil, nullptr);
  ASSERT_NE(boil->getTutorial(), nullptr);
  ASSERT_TRUE(waitForStep(EBoilTutoStep_Greeting));
  framesUntil([] { return onScreen<BoilScene>()->getTutorial()->isReady(); }, 10 * kSeconds);
  picture("play_boil_greeting");
  ASSERT_TRUE(talkThrough());
  ASSERT_TRUE(waitForStep(EBoilTutoStep_DropEgg));
  frames(kSeconds / 3);
  const int eggs = save()->getEggNum(EItem_Tamago_00);
  ASSERT_TRUE(tap("select_egg00"));
  ASSERT_TRUE(waitForStep(EBoilTutoStep_BoilTalk));
  EXPECT_EQ(save()->getEggNum(EItem_Tamago_00), eggs - 1);
  ASSERT_TRUE(talkThrough());
  ASSERT_TRUE(waitForStep(EBoilTutoStep_PeelTalk));
  ASSERT_TRUE(talkThrough());
  ASSERT_TRUE(waitForStep(EBoilTutoStep_WaitPeel));
  picture("play_boil_done");
  EXPECT_EQ(save()->getBoilEgg().size(), 1u);
}

KaramukiScene::Exit APlayer::peelEgg(BoilEgg* egg, int* price) {
  // The duck swims over the pot: a touch that met the duck instead closes its window and tries again.
  KaramukiScene* peel = nullptr;
  for (int tries = 0; tries < 10 && !peel; ++tries) {
    if (!touch(egg->getEggSprite())) return KaramukiScene::Exit::None;
    peel = waitFor<KaramukiScene>(kSeconds);
    if (peel) break;
    // Or a notice that came up meanwhile (the server's answers arrive when they do) took it.
    if (notice()) readNotices();
    if (EntranceDialog* duck = topmost<EntranceDialog>()) {
      frames(kSeconds / 2);
      tap("cancel", duck);
      frames(kSeconds / 2);
    }
  }
  if (!peel) {
    ADD_FAILURE() << "the egg could not be touched; on screen: " << describeRunningScene();
    return KaramukiScene::Exit::None;
  }
  framesUntil([peel] { return peel->getStep() >= 2; }, 5 * kSeconds);
  // Piece by piece until the rest bursts.
  for (int taps = 0; taps < 80 && peel->getStep() < 5 && !peel->getPieces().empty(); ++taps) {
    // A finger on the piece's pivot, held for two frames.
    ShellSprite* piece = peel->getPieces()[0];
    const engine::Vec2 at = piece->getParent()->convertToWorldSpace(piece->getPosition());
    driver().touchDown(at);
    frames(2);
    driver().touchUp(at);
    frames(1);
  }
  // The reveal; every tenth copy of a character also pays bills in a window with its own OK button.
  for (int frame = 0; frame < 20 * kSeconds && peel->getStep() < 17; ++frame) {
    if (peel->getStep() == 14) {
      frames(kSeconds / 2);
      picture("play_peel_bill_bonus");
      tap("ok_button");
    }
    frames(1);
  }
  if (peel->getStep() < 17) return KaramukiScene::Exit::None;
  if (price) *price = peel->getPrice();
  picture("play_peel_reveal");
  // A touch goes on; the screen may be gone by the next frame, so where it went is read off the screen.
  touch(peel);
  for (int frame = 0; frame < 5 * kSeconds; ++frame) {
    if (onScreen<KaramukiScene>() != peel) break;
    if (peel->getExit() != KaramukiScene::Exit::None) return peel->getExit();
    if (frame % 20 == 19) touch(peel);
    frames(1);
  }
  framesUntil([] { return onScreen<PotScene>() || onScreen<TheaterScene>() || onScreen<BoilScene>(); },
              3 * kSeconds);
  if (onScreen<PotScene>()) return KaramukiScene::Exit::Pot;
  if (onScreen<TheaterScene>()) return KaramukiScene::Exit::Theater;
  if (onScreen<BoilScene>()) return KaramukiScene::Exit::Boil;
  return KaramukiScene::Exit::None;
}

void APlayer::peelTheFirstEgg() {
  BoilScene* boil = onScreen<BoilScene>();
  ASSERT_NE(boil, nullptr);
  ASSERT_EQ(boil->getEggs().size(), 1u);
  const int coins = save()->getCoin();
  int price = 0;
  ASSERT_EQ(peelEgg(boil->getEggs()[0], &price), KaramukiScene::Exit::Boil);
  ASSERT_NE(waitFor<BoilScene>(5 * kSeconds), nullptr);
  mPeeled = BoilScene::getLastPeeledMubbo();
  EXPECT_TRUE(save()->getBoilEgg().empty());
  EXPECT_EQ(save()->getCoin(), coins + price);
  remember("the first character held", [this] { return save()->getMubbo()[mPeeled]->getHoldrNum(); });
  EXPECT_EQ(save()->getMubbo()[mPeeled]->getHoldrNum(), 1);
}

void APlayer::meetTheCharacterInItsPot() {
  ASSERT_TRUE(waitForStep(EBoilTutoStep_PotTalk));
  ASSERT_TRUE(talkThrough());
  ASSERT_TRUE(waitForStep(EBoilTutoStep_GoPot));
  ASSERT_TRUE(menuBar("btn_pot"));
  PotScene* pot = waitFor<PotScene>(3 * kSeconds);
  ASSERT_NE(pot, nullptr);
  ASSERT_NE(pot->getTutorial(), nullptr);
  frames(kSeconds / 2);
  EXPECT_GT(readPages(), 0);
  ASSERT_TRUE(framesUntil([pot] { return pot->getTutorial()->getTutoStep() == EPotTutoStep_PointMubbo; },
                          3 * kSeconds));
  picture("play_pot_character");
  ASSERT_TRUE(touch(pot->getCurrentPot()->getMubbo(0)));
  frames(kSeconds / 2);
  MubboLayer* cards = topmost<MubboLayer>();
  ASSERT_NE(cards, nullptr);
  picture("play_pot_card");
  engine::Menu* buttons = nullptr;
  std::function<void(engine::Node*)> find = [&](engine::Node* node) {
    for (engine::Node* child : node->getChildren()) {
      if (!buttons) buttons = dynamic_cast<engine::Menu*>(child);
      find(child);
    }
  };
  find(cards);
  ASSERT_NE(buttons, nullptr);
  ASSERT_TRUE(touch(buttons->getChildren().front()));  // the card's cancel button
  frames(kSeconds / 2);
  EXPECT_GT(readPages(), 0);
  ASSERT_TRUE(framesUntil([pot] { return pot->getTutorial()->getTutoStep() == EPotTutoStep_PointMenu; },
                          3 * kSeconds));
  EXPECT_TRUE(save()->getTutorialPot(ETutorialPot_Init));
  remember("the pot's tutorial seen", [] { return int(save()->getTutorialPot(ETutorialPot_Init)); });
  ASSERT_TRUE(menuBar("btn_boil"));
  ASSERT_NE(waitFor<BoilScene>(3 * kSeconds), nullptr);
}

void APlayer::theGuideSendsThePlayerToTheFarm() {
  ASSERT_TRUE(waitForStep(EBoilTutoStep_NoEggTalk));
  ASSERT_TRUE(talkThrough());
  ASSERT_TRUE(framesUntil(
      [] { return guideStep() == EBoilTutoStep_End || guideStep() == EBoilTutoStep_GoFarm; }, 3 * kSeconds));
  EXPECT_TRUE(save()->getTutorialBoil(ETutorialBoil_NonEgg));
  remember("the boiling tutorial seen", [] { return int(save()->getTutorialBoil(ETutorialBoil_NonEgg)); });
  picture("play_boil_to_farm");
}

void APlayer::theFarmGuideLeadsToItsQuest() {
  ASSERT_TRUE(menuBar("btn_youkeijo"));
  YokeijoScene* farm = waitFor<YokeijoScene>(3 * kSeconds);
  ASSERT_NE(farm, nullptr);
  EXPECT_EQ(readNotices().size(), 2u);
  EXPECT_EQ(farm->getTutorial().getState(), YokeijoTutorial::kHarvestDone);
  picture("play_farm_tutorial");

  // The harvest hand dragged over the first floor's eggs.
  engine::ui::Widget* button =
      engine::ui::Helper::seekWidgetByName(farm->getLayout(), YokeijoScene::kHarvestButton);
  ASSERT_NE(button, nullptr);
  const engine::Vec2 hand = button->convertToWorldSpace(
      engine::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
  std::vector<engine::Vec2> path;
  for (float x = 20; x <= 640; x += 30)
    path.push_back(farm->getFloors()[0]->convertToWorldSpace(engine::Vec2(x, 75)) - hand);
  ASSERT_TRUE(drag(YokeijoScene::kHarvestButton, path, 1));
  frames(40);
  EXPECT_EQ(readNotices().size(), 3u);

  // A second floor, then a hen hired for it.
  ASSERT_TRUE(tap("menu/add_floor", farm->getTop()));
  EXPECT_EQ(readNotices().size(), 3u);  // the price asked, then what a floor holds
  farm->getScroll().setInnerPosition(
      engine::Vec2(0, -farm->getBackgroundHeight()));  // scrolled to the bottom
  frames(2);
  ASSERT_TRUE(tap("floor_0", farm));
  frames(kSeconds / 4);
  FloorDetailDialog* window = farm->getFloorDialog();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(tap("content/row_1/menu/hire", window));
  frames(kSeconds / 4);
  ASSERT_TRUE(tap("ScrollView_114/niwa_00/shop_itembg", window->getShop()->getLayout()));
  frames(kSeconds / 4);
  NiwatoriDialog* hire = topmost<NiwatoriDialog>();
  ASSERT_NE(hire, nullptr);
  ASSERT_TRUE(tap("buy_menu/buy", hire));
  frames(30);
  EXPECT_EQ(readNotices().size(), 5u);

  // Notices on, and the guide's goodbye.
  ASSERT_TRUE(tap(YokeijoScene::kAlarmOff, farm->getLayout()));
  EXPECT_EQ(readNotices().size(), 3u);  // the question, the goodbye and the gift
  EXPECT_TRUE(YokeijoTutorial::isDone());
  EXPECT_TRUE(save()->getYokeijoNotice());
  remember("the farm's notices on", [] { return int(save()->getYokeijoNotice()); });
  remember("the farm tutorial seen", [] { return int(YokeijoTutorial::isDone()); });
  remember("floors", [] { return int(save()->getYokeijo().size()); });
}

void APlayer::takeTheQuestReward() {
  QuestDialog* quest = nullptr;
  ASSERT_TRUE(framesUntil([&] { return (quest = topmost<QuestDialog>()) != nullptr; }, 3 * kSeconds));
  frames(kSeconds / 2);
  picture("play_quest_reward");
  // The farm's window leads to the quest list, whose guide has the reward taken there.
  ASSERT_TRUE(tap("window_quest_go_00", quest->getLayout()));
  QuestScene* list = waitFor<QuestScene>(3 * kSeconds);
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->getTutorial(), nullptr);
  EXPECT_EQ(readNotices().size(), 3u);
  frames(2);
  picture("play_quest_list");
  ASSERT_TRUE(touch(list->getRow(EQuest_Tuto)));
  frames(kSeconds / 4);
  ASSERT_NE(list->getQuestDialog(), nullptr);
  const int bills = save()->getMoney(), coins = save()->getCoin();
  ASSERT_TRUE(tap("window_quest_get_00", list->getQuestDialog()->getLayout()));
  frames(2);
  EXPECT_EQ(readNotices().size(), 4u);  // the reward taken, then the guide's goodbye
  EXPECT_EQ(list->getTutorial(), nullptr);
  EXPECT_FALSE(save()->getQuest()->getQuestUpdate(EQuest_Tuto));
  EXPECT_GT(save()->getMoney() + save()->getCoin(), bills + coins);
  remember("the tutorial quest's reward pending",
           [] { return int(save()->getQuest()->getQuestUpdate(EQuest_Tuto)); });
}

void APlayer::theHensLayWhileHoursPass() {
  ASSERT_TRUE(menuBar("btn_youkeijo"));
  ASSERT_NE(waitFor<YokeijoScene>(3 * kSeconds), nullptr);
  const auto eggsOnTheFloors = [] {
    int eggs = 0;
    for (const auto& floor : save()->getYokeijo()) eggs += int(floor->getNiwatoriEgg().size());
    return eggs;
  };
  const int before = eggsOnTheFloors();
  for (int hour = 0; hour < 6; ++hour) {
    sleepFor(3600);
    frames(kSeconds);
  }
  EXPECT_GT(eggsOnTheFloors(), before);
  remember("eggs on the floors", eggsOnTheFloors);
  picture("play_farm_hours_later");
}

int APlayer::fillThePot() {
  BoilScene* boil = onScreen<BoilScene>();
  if (!boil) return 0;
  int dropped = 0;
  for (int kind = 0; kind < EItem_Tamago_Max; ++kind) {
    char item[16];
    std::snprintf(item, sizeof item, "select_egg%02d", kind);
    while (save()->getEggNum(static_cast<EItemTamago>(kind)) > 0 &&
           save()->getBoilEgg().size() < size_t(BoilScene::kEggSlots)) {
      if (notice()) readNotices();  // a hint the screen has for the player
      if (boil->getEggToggle()->getSelectedIndex() != 1 && !tap("boil_egg")) return dropped;
      frames(kSeconds / 3);
      const size_t before = save()->getBoilEgg().size();
      if (!driver().tapNode(item).empty()) break;
      frames(kSeconds / 2);
      if (save()->getBoilEgg().size() == before) break;
      ++dropped;
    }
  }
  return dropped;
}

void APlayer::boilUntilTheNextPotsComic() {
  // Pot after pot of eggs, each peeled, until the first pot's set earns the next pot and its comic.
  KaramukiScene::Exit exit = KaramukiScene::Exit::None;
  for (int round = 0; round < 12 && exit != KaramukiScene::Exit::Theater; ++round) {
    ASSERT_TRUE(menuBar("btn_boil"));
    ASSERT_NE(waitFor<BoilScene>(3 * kSeconds), nullptr);
    frames(kSeconds);
    readNotices();
    fillThePot();
    if (save()->getBoilEgg().empty()) break;
    // Until every egg is done.
    int boilTime = 0;
    for (BoilEgg* egg : onScreen<BoilScene>()->getEggs())
      boilTime = std::max(boilTime, egg->getScaledJustTime());
    sleepFor(boilTime + BoilEgg::kSoftSeconds + 2);
    frames(kSeconds);
    readNotices();
    while (exit != KaramukiScene::Exit::Theater) {
      BoilScene* boil = waitFor<BoilScene>(3 * kSeconds);
      if (!boil || boil->getEggs().empty()) break;
      if (notice()) readNotices();
      exit = peelEgg(boil->getEggs()[0]);
      ASSERT_NE(exit, KaramukiScene::Exit::None);
      if (exit == KaramukiScene::Exit::Pot) {
        PotScene* pot = waitFor<PotScene>(3 * kSeconds);
        ASSERT_NE(pot, nullptr);
        watchThePotEvents(pot);
        ASSERT_TRUE(menuBar("btn_boil"));
      }
    }
  }
  ASSERT_EQ(exit, KaramukiScene::Exit::Theater);
  remember("characters held of the first pot", [] { return PotEvent::getHeldKinds(EItem_Pot_00, false); });
  remember("the second pot", [] { return int(save()->getPot(EItem_Pot_01)); });
}

void APlayer::readTheNewComic() {
  TheaterScene* comic = waitFor<TheaterScene>(3 * kSeconds);
  ASSERT_NE(comic, nullptr);
  int touches = 0;
  for (int frame = 0; frame < 60 * kSeconds && comic->getStep() < ETheaterSeq_End; ++frame) {
    if (comic->getStep() == ETheaterSeq_Title || comic->getStep() == ETheaterSeq_Panel) {
      if (touches == 1) picture("play_comic");
      touch(comic);
      ++touches;
    } else {
      frames(1);
    }
  }
  EXPECT_GT(touches, 1);
  EXPECT_EQ(readNotices().size(), 1u);  // where to find it again
  PotScene* pot = waitFor<PotScene>(3 * kSeconds);
  ASSERT_NE(pot, nullptr);
  watchThePotEvents(pot);
  EXPECT_TRUE(save()->getPot(EItem_Pot_01));
  int obtained = 0;
  for (int e = 0; e < ETheater_Max; ++e)
    obtained += save()->getTheater()->getTheater(static_cast<ETheater>(e));
  EXPECT_EQ(obtained, 1);
  remember("comics obtained", [] {
    int n = 0;
    for (int e = 0; e < ETheater_Max; ++e) n += save()->getTheater()->getTheater(static_cast<ETheater>(e));
    return n;
  });
}

void APlayer::buyABillBundleInTheShop() {
  ASSERT_TRUE(menuBar("btn_shop"));
  ShopScene* shop = waitFor<ShopScene>(kSeconds);
  ASSERT_NE(shop, nullptr);
  readNotices();  // the shop's welcome
  ASSERT_TRUE(tap("tub02", shop->getTabMenu()));
  frames(2);
  readNotices();  // what bills are for
  ASSERT_EQ(shop->getShownKind(), ShopItemKinde_Bill);
  const int bills = save()->getMoney();
  ledger().markBundle(bills, kBundleWorth);
  ASSERT_TRUE(tap("bill_00/" + std::string(ShopScene::kItemButton), shop->getLayout(ShopItemKinde_Bill)));
  picture("play_shop_bundle");
  const std::vector<std::string> told = readNotices();
  EXPECT_EQ(told, std::vector<std::string>{kBundleBought});
  EXPECT_EQ(save()->getMoney(), bills + kBundleWorth);
  remember("bills", [] { return save()->getMoney(); });
  remember("coins", [] { return save()->getCoin(); });
  remember("the shop's tutorials seen",
           [] { return save()->getFlg(ERead_Tuto_Shop_Init) + save()->getFlg(ERead_Tuto_Shop_Bill); });
}

void APlayer::playOneMemoryGame() {
  ASSERT_TRUE(menuBar("btn_boil"));
  BoilScene* boil = waitFor<BoilScene>(3 * kSeconds);
  ASSERT_NE(boil, nullptr);
  frames(kSeconds);
  readNotices();  // whatever the boiling screen has to say on this visit
  ASSERT_NE(boil->getDuck(), nullptr);
  const char* duck =
      driver().findByName("boil_dack_00", boil->getDuck()) ? "boil_dack_00" : "boil_dack_goma_00";
  // With the pot empty the egg menu is open: the first touch elsewhere closes it.
  if (!driver().tapNode(duck, boil->getDuck()).empty()) {
    frames(kSeconds / 2);
    ASSERT_TRUE(tap(duck, boil->getDuck()));
  }
  frames(kSeconds / 2);
  readPages();  // the duck's hint, the first time
  ASSERT_TRUE(framesUntil([] { return topmost<EntranceDialog>() != nullptr; }, 2 * kSeconds));
  frames(kSeconds / 2);
  picture("play_memory_entrance");
  ASSERT_TRUE(tap("game_entrance_enter"));
  miniGameTamagoScene* game = waitFor<miniGameTamagoScene>(5 * kSeconds);
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(framesUntil([game] { return !game->isWipeRunning(); }, 3 * kSeconds));
  const int plays = save()->getMiniGameCunt();
  ASSERT_TRUE(tap("game_title_play", game->getTitle().getLayout()));
  ASSERT_TRUE(
      framesUntil([game] { return game->getState() == miniGameTamagoScene::kPlaying; }, 20 * kSeconds));
  frames(1);
  picture("play_memory_game");
  // The player remembers one pair, then guesses until the misses run out.
  const auto touchEgg = [this, game](size_t i) {
    touch(game->getEggs().at(i)->getShell());
    frames(1);
  };
  bool paired = false;
  for (int round = 0; round < 40 && game->getState() == miniGameTamagoScene::kPlaying; ++round) {
    const std::vector<miniGameTamagooEgg*>& eggs = game->getEggs();
    size_t a = eggs.size(), b = eggs.size();
    for (size_t i = 0; i < eggs.size() && b == eggs.size(); ++i)
      for (size_t j = i + 1; j < eggs.size() && b == eggs.size(); ++j)
        if (eggs[i]->getOpen() == miniGameTamagooEgg::kClosed &&
            eggs[j]->getOpen() == miniGameTamagooEgg::kClosed &&
            (eggs[i]->getFace() == eggs[j]->getFace()) == !paired) {
          a = i;
          b = j;
        }
    if (b == eggs.size()) break;
    touchEgg(a);
    touchEgg(b);
    paired = true;
    frames(75);
  }
  ASSERT_TRUE(
      framesUntil([game] { return game->getState() == miniGameTamagoScene::kResult; }, 20 * kSeconds));
  frames(2 * kSeconds);
  picture("play_memory_result");
  EXPECT_EQ(save()->getMiniGameCunt(), plays + 1);
  EXPECT_GT(save()->getMiniGameHiScore(), 0);
  remember("memory games played", [] { return save()->getMiniGameCunt(); });
  remember("the memory game's high score", [] { return save()->getMiniGameHiScore(); });
  ASSERT_TRUE(tap("game_result_ok", game->getResult().getLayout()));
  frames(kSeconds);
}

void APlayer::quitAndStartAgain() {
  // What every remembered value reads as the player quits is what the next start must find.
  for (Remembered& r : mRemembered) r.value = r.read();
  endGame();
  startGame();
  ASSERT_NE(waitFor<TitleScene>(120 * kSeconds), nullptr);
}

void APlayer::everyChangeIsInTheSave() {
  for (const Remembered& r : mRemembered) EXPECT_EQ(r.read(), r.value) << r.what;
}

TEST_F(APlayer, MeetsTheGameFromTheFirstStartAndFindsItAllAgainAfterARestart) {
  whatTheLastRunLeft();
  firstStartUnpacksTheGame();
  bootReachesTheTitle();
  theTitleInvitesATouch();
  theGuideShowsHowToBoil();
  peelTheFirstEgg();
  meetTheCharacterInItsPot();
  theGuideSendsThePlayerToTheFarm();
  theFarmGuideLeadsToItsQuest();
  takeTheQuestReward();
  theHensLayWhileHoursPass();
  boilUntilTheNextPotsComic();
  readTheNewComic();
  buyABillBundleInTheShop();
  playOneMemoryGame();
  quitAndStartAgain();
  everyChangeIsInTheSave();
}

}  // namespace
