#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "game/app/GameApplication.h"
#include "game/app/SceneChange.h"
#include "game/app/TitleScene.h"
#include "game/data/SaveData.h"
#include "game/platform/AppInterface.h"
#include "game/shop/ShopScene.h"
#include "game/ui/DialogButtons.h"
#include "game/ui/GenericDialog.h"
#include "game/ui/RadioMenu.h"
#include "game/ui/TopMenuScenes.h"
#include "game/util/Random.h"
#include "tests/playthrough/PlayThrough.h"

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
    Random::setLrand48ForTest([this] { return static_cast<long>(luck() >> 1); });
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
  // Answers yes to every notice that comes up within a second of the last; returns their messages.
  std::vector<std::string> readNotices() {
    std::vector<std::string> messages;
    while (GenericDialog* dialog = waitFor<GenericDialog>(kSeconds) ? notice() : nullptr) {
      frames(kSeconds / 2);  // read it once it has popped in
      messages.push_back(dialog->getMessage());
      if (!tap(std::string(DialogButtons::kMenuName) + "/" + DialogButtons::kYesName, dialog)) break;
      frames(kSeconds / 3);
    }
    return messages;
  }

  // The chapters, in the order a player meets them.

  // A kill-test child first finds what the killed run before it left: a complete save that run committed,
  // credited with nothing twice by the new start. Then the phone is wiped for a first start.
  void whatTheLastRunLeft();
  void firstStartUnpacksTheGame();
  void bootReachesTheTitle();
  void theTitleInvitesATouch();
  void buyABillBundleInTheShop();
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
  std::string lost;
  SaveLedger::State found;
  size_t at = states.size();
  if (bytes.empty()) {
    // Only the first save may be missing: the process died while writing it.
    if (states.size() > 1) lost = "no save after " + std::to_string(states.size()) + " commits";
  } else if (!SaveLedger::describe(bytes, &found)) {
    lost = "an incomplete save document";
  } else {
    for (size_t i = states.size(); i-- > 0;)
      if (states[i].digest == found.digest) {
        at = i;
        break;
      }
    // The newest commit, or the one before it when the process died during the newest.
    if (at == states.size())
      lost = "a save no commit wrote";
    else if (at + 2 < states.size())
      lost = "an old save: commit " + std::to_string(at + 1) + " of " + std::to_string(states.size());
  }
  if (lost.empty()) {
    startGame();
    if (!bytes.empty() && (save()->getCoin() != found.coins || save()->getMoney() != found.bills))
      lost = "the game read other coins or bills than the save holds";
    if (lost.empty() && !waitFor<TitleScene>(30 * kSeconds)) lost = "the restart never reached the title";
    if (lost.empty() && !bytes.empty()) {
      // The start credits a bundle the store still owes, and only one that this save does not hold.
      int due = 0;
      for (const SaveLedger::Bundle& bundle : bundles) {
        const bool held = at >= bundle.statesBefore && found.bills >= bundle.billsBefore + bundle.worth;
        if (!held) due += bundle.worth;
      }
      const int credited = save()->getMoney() - found.bills;
      if (save()->getCoin() != found.coins) lost = "coins changed by the restart";
      if (credited < 0 || credited > due || (credited != 0 && credited != due))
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
  ASSERT_NE(waitFor<TitleScene>(30 * kSeconds), nullptr);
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

void APlayer::buyABillBundleInTheShop() {
  SceneChange::replace(TopMenuScenes::create(ETopMenuLayerStatus_Shop));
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

void APlayer::quitAndStartAgain() {
  endGame();
  startGame();
  ASSERT_NE(waitFor<TitleScene>(30 * kSeconds), nullptr);
}

void APlayer::everyChangeIsInTheSave() {
  for (const Remembered& r : mRemembered) EXPECT_EQ(r.read(), r.value) << r.what;
}

TEST_F(APlayer, MeetsTheGameFromTheFirstStartAndFindsItAllAgainAfterARestart) {
  whatTheLastRunLeft();
  firstStartUnpacksTheGame();
  bootReachesTheTitle();
  theTitleInvitesATouch();
  buyABillBundleInTheShop();
  quitAndStartAgain();
  everyChangeIsInTheSave();
}

}  // namespace
