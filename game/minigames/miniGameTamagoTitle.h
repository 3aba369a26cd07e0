#pragma once

#include <map>
#include <string>

namespace engine {
class HttpClient;
class HttpResponse;
class Image;
class Label;
class Node;
class Sprite;
namespace ui {
class Widget;
}
}  // namespace engine

// The memory game's title screen over the title layout: the hearts with the time to the next one, and the
// three-line ranking panel with the players' icons fetched over HTTP one at a time.
class miniGameTamagoTitle {
 public:
  static constexpr int kSlots = 3;
  // An icon answer larger than this, or one that does not decode as a picture, counts as failed.
  static constexpr size_t kIconMaxBytes = 256 * 1024;
  static constexpr int kIconMaxSide = 512;
  static constexpr const char* kFont = "HiraKakuProN-W6";
  static constexpr float kFontSize = 28;

  miniGameTamagoTitle() = default;
  ~miniGameTamagoTitle();
  miniGameTamagoTitle(const miniGameTamagoTitle&) = delete;
  miniGameTamagoTitle& operator=(const miniGameTamagoTitle&) = delete;

  void setLayout(engine::ui::Widget* layout);
  engine::ui::Widget* getLayout() const { return mLayout; }
  // The layout and each of its direct children; the ranking labels and the own-row mark hidden, the heart
  // icons matching the hearts held. Hiding cancels the icon download in progress.
  void setVisible(bool visible);
  // The last heart pops and fades, then it is spent.
  void startAction();
  // Full hearts, the recovery clock restarted, the missing icons faded in.
  void setRecovery();
  // One panel line; the own row may raise the saved high score or re-submits it.
  void setRankingData(int slot, bool self, const std::string& name, const std::string& score,
                      const std::string& rank, const std::string& icon);
  // Shows a downloaded icon in its slot's place; slots outside 0-2 are ignored.
  void setUserIcon(engine::Image* image, int slot);
  // Every direct child fades out over 0.16 s and is then opaque again.
  void setChildFadeOut();
  // Hearts coming back, the time text and the icon queue; only while the layout is visible.
  void update(float dt);
  // Forgets the icon download in progress and the queue, so that no answer reaches this title.
  void cancelDownload();

  // The heart icon of heart i (0 to 2).
  engine::Node* getHeartIcon(int i) const;
  engine::Label* getNameLabel(int slot) const { return find(mNameLabels, slot); }
  engine::Label* getRankLabel(int slot) const { return find(mRankLabels, slot); }
  engine::Label* getScoreLabel(int slot) const { return find(mScoreLabels, slot); }
  engine::Sprite* getIconSprite(int slot) const;
  const std::map<int, std::string>& getIconQueue() const { return mIconQueue; }
  bool isDownloading() const { return mDownloading; }
  // The URL of the download in progress; "" when none.
  const std::string& getDownloadUrl() const { return mDownloadUrl; }
  // A ranking score text as a number: decimal digits only, 0 to the highest score. False otherwise.
  static bool parseScore(const std::string& text, int* score);

 private:
  static engine::Label* find(const std::map<int, engine::Label*>& labels, int slot);
  engine::Label* label(std::map<int, engine::Label*>& labels, int slot, float x, float y, bool right);
  void showHearts(bool fadeIn);
  void startNextDownload();
  void onIcon(int slot, engine::HttpResponse* response);
  // Moves past slot; an exhausted queue is emptied.
  void finishDownload(int slot);

  engine::ui::Widget* mLayout = nullptr;
  std::map<int, engine::Sprite*> mIconSprites;
  std::map<int, engine::Label*> mNameLabels;
  std::map<int, engine::Label*> mRankLabels;
  std::map<int, engine::Label*> mScoreLabels;
  std::map<int, std::string> mIconQueue;
  int mDownloadIndex = 0;
  bool mDownloading = false;
  std::string mDownloadUrl;
};
