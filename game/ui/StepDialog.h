#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/base/Color3B.h"
#include "engine/node/Layer.h"
#include "game/ui/DialogData.h"
#include "game/ui/SoundTypes.h"

class GenericDialog;

// Dialog rows shown one after another as GenericDialog pages: each yes shows the next page on the next
// frame, a no ends the sequence. At the end it calls back and removes itself. The caller adds the layer
// to its scene; the pages attach to the running scene themselves.
class StepDialog : public engine::Layer {
 public:
  // Lets go of what it holds.
  ~StepDialog() override;
  using Callback = std::function<void()>;
  enum State { kStart = 0, kShowPage = 1, kWaitAnswer = 2, kFinish = 3 };

  // `endCallback` runs at the end in every case; `allConfirmedCallback` before it, only when every page
  // was answered yes. Either may be empty. Null when the layer cannot be made.
  static StepDialog* create(const std::vector<DialogData>& rows, const Callback& endCallback,
                            const Callback& allConfirmedCallback);

  using engine::Layer::setColor;
  // Page settings; they apply to pages not shown yet.
  void setShowSe(int page, SeType se) { mShowSe[page] = se; }
  // Puts `value` in decimal into every "%d" of the page's message.
  void setReplaceMessage(int page, int value) { mReplace[page] = value; }
  void setColor(int page, const engine::Color3B& color) { mColor[page] = color; }
  // The decision sound of the last page.
  void setDecisionEndSe(SeType se) { mDecisionEndSe = se; }

  int getState() const { return mState; }
  int getIndex() const { return mIndex; }
  // The page on screen, or null.
  GenericDialog* getPage() const { return mPage; }

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

 protected:
  StepDialog(const std::vector<DialogData>& rows, const Callback& endCallback,
             const Callback& allConfirmedCallback)
      : mRows(rows), mEndCallback(endCallback), mAllConfirmedCallback(allConfirmedCallback) {}
  bool init() override;

 private:
  // Keeps the page on screen retained; letting one go withdraws its callback.
  void holdPage(GenericDialog* page);
  void showPage();
  void onAnswer(GenericDialog* page, int button);
  void finish();

  std::vector<DialogData> mRows;
  Callback mEndCallback;
  Callback mAllConfirmedCallback;
  int mState = kStart;
  int mIndex = 0;
  bool mAllConfirmed = false;
  bool mFinished = false;
  SeType mDecisionEndSe = kSeDecide;
  std::map<int, SeType> mShowSe;
  std::map<int, int> mReplace;
  std::map<int, engine::Color3B> mColor;
  GenericDialog* mPage = nullptr;
};
