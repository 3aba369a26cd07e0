#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/app/BaseLayer.h"
#include "game/platform/ExpansionDownloadCallback.h"
#include "game/platform/PurchaseCallback.h"

namespace engine {
class Scene;
}

enum EBootSeq : int {
  EBootSeq_Start = 0,
  EBootSeq_Decide = 1,
  EBootSeq_ItemConsume = 3,
  EBootSeq_Download = 4,
};

// The first scene, behind the Java side's splash: preloads the sound effects, credits bill bundles that
// were paid but never credited, fetches the news list and the two switch files, marks achieved quests,
// then covers the screen in white and shows the title.
class BootScene : public BaseLayer,
                  public PlatformIF::PurchaseCallback,
                  public PlatformIF::ExpansionDownloadCallback {
 public:
  // How long an inventory check may go unanswered before it counts as not owned.
  static constexpr float kStoreTimeout = 10.0f;
  static constexpr float kSplashDelay = 2.0f;
  static constexpr float kTitleDelay = 0.5f;

  static engine::Scene* createScene(bool ready);
  static BootScene* create(bool ready);
  ~BootScene() override;

  void onEnter() override;
  void update(float dt) override;
  void onInventoryFinished(const std::string& productId, bool owned) override;
  void onDownloadFinished(bool success) override;

  // The (key, on) settings of a switch file in file order: a key line followed by "ON" or "OFF", read up
  // to an "End" line. Lines end at "\n" alone, so a "\r" spoils the line it is on.
  static std::vector<std::pair<std::string, bool>> readSwitches(const std::string& body,
                                                                const std::vector<std::string>& keys);

  EBootSeq getSequence() const { return mSequence; }

 private:
  BootScene() = default;
  bool initWithReady(bool ready);
  void stepItemConsume(float dt);
  void stepDownload();
  void requestDownloads();
  void finishBoot();

  bool mReady = false;
  EBootSeq mSequence = EBootSeq_Start;
  int mStep = 0;
  bool mWaitingStore = false;
  bool mOwned = false;
  float mStoreWait = 0;
  std::string mAsked;
  bool mNewsDone = false;
  bool mQuestDone = false;
  bool mInductionDone = false;
};
