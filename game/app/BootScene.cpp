/*
 * Drives the start-up as a small state machine that advances once per frame: mSequence names the
 * phase and mStep the position inside it. Control waits for the expansion data, goes through the
 * store check unless the save reports getPlaydataInitSuccess, then runs the downloads and hands
 * over to the title. Store and network answers arrive through callbacks that raise flags, and a
 * later frame polls those flags before moving on. Callbacks may still be pending when the scene
 * goes away, so the destructor withdraws them.
 */
#include "game/app/BootScene.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/network/HttpResponse.h"
#include "engine/node/LayerColor.h"
#include "game/app/SceneChange.h"
#include "game/app/TitleScene.h"
#include "game/data/NewsFileParser.h"
#include "game/data/Quest.h"
#include "game/data/SaveData.h"
#include "game/platform/AppInterface.h"
#include "game/platform/PurchaseIF.h"
#include "game/platform/PurchaseProduct.h"
#include "game/platform/SnsIF.h"
#include "game/ui/AudioManager.h"
#include "game/ui/HttpManager.h"
#include "game/ui/ServerUrl.h"

using namespace engine;

namespace {

struct SwitchKey {
  const char* key;
  EQuest quest;
};

// Keys are compared as whole lines with exact case, so each spelling must equal the line in the
// quest switch file. A line that matches no row is ignored.
constexpr SwitchKey kQuestKeys[] = {
    {"SNS", EQuest_Wall_Sns},    {"Fecebook", EQuest_Facebook}, {"twitter", EQuest_TwitterPage},
    {"LINE", EQuest_LineStamp},  {"Chat", EQuest_Chat},         {"vantrel", EQuest_Vantrel_App},
    {"info", EQuest_InfoDialog},
};
constexpr const char* kReviewKey = "Review";
// The same text also heads a row of kQuestKeys, but here it is looked up in the other switch file
// and ends in setSns instead of a quest.
constexpr const char* kSnsKey = "SNS";

std::string bodyOf(HttpResponse* response) {
  if (!response || !response->isSucceed() || !response->getResponseData()) return std::string();
  const std::vector<char>& body = *response->getResponseData();
  return std::string(body.begin(), body.end());
}

// Separates a failed request from a successful one with an empty body, since bodyOf returns an
// empty string for both.
bool succeeded(HttpResponse* response) {
  return response && response->isSucceed() && response->getResponseData();
}

// Quests whose key is absent from the body are not touched. When a key occurs twice, both settings
// are applied in file order, so the later one is set last.
void applyQuestSwitches(const std::string& body) {
  std::vector<std::string> keys;
  for (const SwitchKey& key : kQuestKeys) keys.push_back(key.key);
  SaveDataQuest* quest = SaveData::getInstance()->getQuest();
  for (const auto& [key, on] : BootScene::readSwitches(body, keys))
    for (const SwitchKey& row : kQuestKeys)
      if (key == row.key) quest->setQuestServer(row.quest, on);
}

void applyInductionSwitches(const std::string& body) {
  SaveDataQuest* quest = SaveData::getInstance()->getQuest();
  for (const auto& [key, on] : BootScene::readSwitches(body, {kReviewKey, kSnsKey})) {
    if (key == kReviewKey) quest->setReview(on);
    if (key == kSnsKey) quest->setSns(on);
  }
}

void applyNews(const std::string& body) {
  const NewsFileParser::Result news = NewsFileParser::parse(body);
  SaveData* save = SaveData::getInstance();
  // A negative newsSwitch leaves infoEnabled as saved; 1 turns it on and any other non-negative
  // value turns it off. The paths are handed over in either case.
  if (news.newsSwitch >= 0) save->infoEnabled = news.newsSwitch == 1;
  save->downloadSetInfo(news.paths);
}

}  // namespace

Scene* BootScene::createScene(bool ready) {
  return SceneChange::sceneWith(create(ready));
}

BootScene* BootScene::create(bool ready) {
  return createWith(new BootScene(), [ready](BootScene* scene) { return scene->initWithReady(ready); });
}

// The store, the expansion dialog and the three requests were given this scene or a lambda that
// captures it, so each is withdrawn before the object is gone.
BootScene::~BootScene() {
  PlatformIF::PurchaseIF::clearCallback(this);
  android::AppInterface::clearExpansionDownloadCallback(this);
  HttpManager* http = HttpManager::getInstance();
  for (const char* path : {ServerUrl::kNews, ServerUrl::kQuestSwitches, ServerUrl::kInduction})
    http->setCancel(path);
}

bool BootScene::initWithReady(bool ready) {
  if (!BaseLayer::init(false)) return false;
  setKeyEventEnabled(false);
  mReady = ready;
  // Without the data the boot stays in EBootSeq_Start until onDownloadFinished reports success; a
  // reported failure leaves it waiting there.
  if (!mReady) android::AppInterface::showExpansionFileCopyFailedDialog(this, this);
  return true;
}

void BootScene::onEnter() {
  BaseLayer::onEnter();
  scheduleUpdate();
}

// Every phase change returns at once, so the next phase begins on the following frame.
void BootScene::update(float dt) {
  switch (mSequence) {
    case EBootSeq_Start:
      if (!mReady) return;
      AudioManager::getInstance()->preloadSe();
      mSequence = EBootSeq_Decide;
      return;
    case EBootSeq_Decide:
      if (SaveData::getInstance()->getPlaydataInitSuccess()) {
        mSequence = EBootSeq_Download;
      } else {
        log("main", "QXSceneBoot::update SetSequence EBootSeq_ItemConsume");
        mSequence = EBootSeq_ItemConsume;
      }
      // Both following phases count from step 0.
      mStep = 0;
      return;
    case EBootSeq_ItemConsume:
      return stepItemConsume(dt);
    case EBootSeq_Download:
      return stepDownload();
  }
}

// Even steps ask about one bundle, odd steps credit it when owned; every product is checked.
void BootScene::stepItemConsume(float dt) {
  // An unanswered question holds the step here, adding up frame times. At the timeout the callback
  // is dropped and the code falls through to the odd step with mOwned false, so nothing is
  // credited and the next bundle gets its turn.
  if (mWaitingStore) {
    mStoreWait += dt;
    if (mStoreWait < kStoreTimeout) return;
    log("main", "the store did not answer; the bundle counts as not owned");
    PlatformIF::PurchaseIF::clearCallback(this);
    mWaitingStore = false;
    mOwned = false;
  }
  // Two steps share one product: mStep 4 asks about product 2 and mStep 5 credits it.
  const int product = mStep / 2;
  if (product >= PlatformIF::EPurchaseProduct_Max) {
    mSequence = EBootSeq_Download;
    mStep = 0;
    return;
  }
  const PlatformIF::PurchaseProduct& bundle =
      PlatformIF::PurchaseProduct::get(static_cast<PlatformIF::EPurchaseProduct>(product));
  if (mStep % 2 == 0) {
    // The waiting state and mAsked are set before the call, so an answer that arrives during
    // checkInventory itself is already accepted by onInventoryFinished.
    mWaitingStore = true;
    mOwned = false;
    mStoreWait = 0;
    mAsked = bundle.productId;
    PlatformIF::PurchaseIF::checkInventory(this, bundle.productId);
  } else if (mOwned) {
    SaveData::getInstance()->addMoney(bundle.bills);
    // Saved per bundle, so a stop during a later check does not lose the money added here.
    SaveData::getInstance()->SaveDataDoIfFlag();
  }
  ++mStep;
}

void BootScene::stepDownload() {
  switch (mStep) {
    case 0:
      if (PlatformIF::SnsIF::checkNetwork()) {
        requestDownloads();
      } else {
        // Offline there is nothing to wait for; raising the three flags lets step 1 pass on the
        // next frame with the saved settings.
        mNewsDone = mQuestDone = mInductionDone = true;
      }
      mStep = 1;
      return;
    case 1:
      // Achievements are marked after the three downloads have ended, so any quest switches
      // received are already in the save.
      if (!mNewsDone || !mQuestDone || !mInductionDone) return;
      Quest::setIsAchieveQuest();
      mStep = 2;
      return;
    case 2:
      finishBoot();
      // Step 3 falls into the default branch and idles, which keeps finishBoot from adding another
      // layer and action on later frames.
      mStep = 3;
      return;
    default:
      return;
  }
}

void BootScene::requestDownloads() {
  // One row per file: the path to request, a pointer to the flag member to raise, and the function
  // that writes the body into the save.
  struct Download {
    const char* path;
    bool BootScene::*done;
    void (*apply)(const std::string&);
  };
  static constexpr Download kDownloads[] = {
      {ServerUrl::kNews, &BootScene::mNewsDone, applyNews},
      {ServerUrl::kQuestSwitches, &BootScene::mQuestDone, applyQuestSwitches},
      {ServerUrl::kInduction, &BootScene::mInductionDone, applyInductionSwitches},
  };
  HttpManager* http = HttpManager::getInstance();
  for (const Download& download : kDownloads) {
    // A request still pending for the same path is cancelled first, so two answers do not compete
    // for one flag.
    http->setCancel(download.path);
    http->setRequest(download.path, [this, download](HttpClient*, HttpResponse* response) {
      // The body is applied before the flag goes up. The flag goes up on failure too, otherwise
      // one failed file would hold the boot in step 1.
      if (succeeded(response)) download.apply(bodyOf(response));
      this->*download.done = true;
    });
  }
}

// Counted from this call, the splash is told to finish after 2.0 s and the title replaces the
// scene after 2.5 s. The white layer is added first, so it is in place when the splash ends.
void BootScene::finishBoot() {
  const Size size = Director::getInstance()->getWinSize();
  addChild(LayerColor::create(Color4B(255, 255, 255, 255), size.width, size.height), 0);
  runAction(Sequence::create(DelayTime::create(kSplashDelay),
                             CallFunc::create([] { android::AppInterface::finishSplash(); }),
                             DelayTime::create(kTitleDelay),
                             CallFunc::create([] { SceneChange::replace(TitleScene::createScene()); })));
}

void BootScene::onInventoryFinished(const std::string& productId, bool owned) {
  // After a timeout the next question changes mAsked, so a late answer for the previous product
  // fails this comparison.
  if (!mWaitingStore || productId != mAsked) return;  // not the answer this step waits for
  mOwned = owned;
  mWaitingStore = false;
}

void BootScene::onDownloadFinished(bool success) {
  mReady = success;
}

// The lines SNS, ON, Chat, OFF, End give (SNS, true) and (Chat, false). A key followed by anything
// but exactly ON or OFF yields no entry, and neither does a key on the last line. Without an End
// line the whole body is read.
std::vector<std::pair<std::string, bool>> BootScene::readSwitches(const std::string& body,
                                                                  const std::vector<std::string>& keys) {
  const std::vector<std::string> lines = SaveData::split(body, '\n');
  std::vector<std::pair<std::string, bool>> switches;
  for (size_t i = 0; i < lines.size() && lines[i] != "End"; ++i) {
    bool isKey = false;
    for (const std::string& key : keys) isKey = isKey || lines[i] == key;
    if (!isKey || i + 1 >= lines.size()) continue;
    // The value line is looked at again as a possible key.
    if (lines[i + 1] == "ON") switches.emplace_back(lines[i], true);
    if (lines[i + 1] == "OFF") switches.emplace_back(lines[i], false);
  }
  return switches;
}
