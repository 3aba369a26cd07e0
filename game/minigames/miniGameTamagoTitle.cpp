/*
 * Runs the title screen on a layout it is given: shows the saved hearts, fills the ranking lines
 * and fetches the players' icons. setLayout comes first, as the drawing methods return early
 * without a layout. setRankingData writes a line and queues its icon URL; update starts one
 * download at a time, onIcon decodes the answer and setUserIcon puts it in place of the face. The
 * queue is walked in slot order through mDownloadIndex. The heart count lives in SaveData, and the
 * icons are matched to it.
 */
#include "game/minigames/miniGameTamagoTitle.h"

#include "engine/action/CallFunc.h"
#include "engine/action/EaseSineInOut.h"
#include "engine/action/FadeTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/network/HttpResponse.h"
#include "engine/node/Label.h"
#include "engine/node/Sprite.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/data/SaveData.h"
#include "game/minigames/miniGameTamagoHeart.h"
#include "game/minigames/miniGameTamagoZOrders.h"
#include "game/platform/LobiIF.h"
#include "game/ui/HttpManager.h"

using namespace engine;

namespace {

// Index = heart number, so with 2 hearts held the first two icons show.
constexpr const char* kHearts[] = {"game_title_life_on", "game_title_life_on_0", "game_title_life_on_1"};
constexpr const char* kFaceIcons[] = {"game_ranking_faceicon", "game_ranking_faceicon_0",
                                      "game_ranking_faceicon_1"};
constexpr const char* kYou = "game_title_ranking_you";
constexpr const char* kLifeTime = "life_time";
// Layout children that setVisible hides even when it shows the title, after its loop has turned
// every child on.
constexpr const char* kHidden[] = {"cancel",      "gameexample", "text_ten_1",  "text_ten_2",
                                   "text_ten_3",  "text_rank_1", "text_rank_2", "text_rank_3",
                                   "text_name_1", "text_name_2", "text_name_3"};
constexpr float kYouY[] = {677, 587, 497};
constexpr int kYouZ = 10;
constexpr int kLabelZ = 10;
constexpr int kIconZ = 10;
constexpr float kLabelX = 185;
constexpr float kScoreX = 530;
constexpr float kNameY = 670;
constexpr float kRankY = 630;
constexpr float kLineStep = 90;
constexpr const char* kRankSuffix = "位";
constexpr const char* kScoreSuffix = "てん";
constexpr float kFade = 0.16f;
constexpr float kHeartFadeIn = 0.5f;
const Color3B kLabelColor(80, 48, 24);

const EminiGameTamagoZOrder kZOrders[] = {
    {"game_title_back", 1},
    {"game_title_hart", 1},
    {"game_title_help", 1},
    {"game_title_play", 1},
    {"game_title_life_bg", 2},
    {"game_title_life", 3},
    {"game_title_life_0", 3},
    {"game_title_life_1", 3},
    {"game_title_life_on", 4},
    {"game_title_life_on_0", 5},
    {"game_title_life_on_1", 6},
    {"game_title_logo", 7},
    {"game_title_ranking_bg", 8},
    {"game_title_ranking_bg_0", 8},
    {"game_title_ranking_bg_1", 8},
    {"game_title_ranking_top", 9},
    {"game_title_ranking_all", 10},
    {"life_time", 11},
    {kYou, 12},
    {"game_ranking_faceicon", 12},
    {"game_ranking_faceicon_0", 12},
    {"game_ranking_faceicon_1", 12},
    {"text_name_1", 12},
    {"text_name_2", 12},
    {"text_name_3", 12},
    {"text_rank_1", 12},
    {"text_rank_2", 12},
    {"text_rank_3", 12},
    {"text_ten_1", 12},
    {"text_ten_2", 12},
    {"text_ten_3", 12},
    {"gameexample", 13},
    {"cancel", 14},
};

// Read from the save data on each call, so a heart spent or recovered in between is seen at once.
int hearts() {
  return SaveData::getInstance()->getMiniGameHeart();
}

}  // namespace

// The request's callback captures this, so a pending download has to be cancelled before the
// object goes.
miniGameTamagoTitle::~miniGameTamagoTitle() {
  cancelDownload();
}

void miniGameTamagoTitle::setLayout(ui::Widget* layout) {
  mLayout = layout;
  if (!layout) return;
  miniGameTamagoZOrders::apply(layout, kZOrders);
}

Node* miniGameTamagoTitle::getHeartIcon(int i) const {
  // The range check also serves startAction, which passes -1 when no heart is held.
  if (!mLayout || i < 0 || i >= kSlots) return nullptr;
  return mLayout->getChildByName(kHearts[i]);
}

Sprite* miniGameTamagoTitle::getIconSprite(int slot) const {
  auto it = mIconSprites.find(slot);
  return it == mIconSprites.end() ? nullptr : it->second;
}

Label* miniGameTamagoTitle::find(const std::map<int, Label*>& labels, int slot) {
  auto it = labels.find(slot);
  return it == labels.end() ? nullptr : it->second;
}

void miniGameTamagoTitle::setVisible(bool visible) {
  if (!mLayout) return;
  mLayout->setVisible(visible);
  for (Node* node : mLayout->getChildren()) node->setVisible(visible);
  if (!visible) cancelDownload();
  if (Node* you = mLayout->getChildByName(kYou)) you->setVisible(false);
  // The labels are children of the layout too, so the loop above has just shown them; they stay
  // hidden until setRankingData fills their line again.
  for (auto* labels : {&mNameLabels, &mRankLabels, &mScoreLabels}) {
    for (auto& [slot, label] : *labels) label->setVisible(false);
  }
  for (const char* name : kHidden) {
    if (Node* node = mLayout->getChildByName(name)) node->setVisible(false);
  }
  // Comes last because showing all children also turned on the icons of hearts not held.
  showHearts(false);
}

void miniGameTamagoTitle::showHearts(bool fadeIn) {
  const int held = hearts();
  for (int i = 0; i < kSlots; ++i) {
    Node* icon = getHeartIcon(i);
    if (!icon) continue;
    if (!fadeIn) {
      // A heart that came back while the title was hidden may still wear its spending pop.
      if (i < held && icon->getNumberOfRunningActions() == 0) {
        icon->setOpacity(255);
        icon->setScale(1);
      }
      icon->setVisible(i < held);
      continue;
    }
    // Icons already visible are left alone, so only the hearts that came back fade in.
    if (i >= held || icon->isVisible()) continue;
    icon->setVisible(true);
    icon->setOpacity(0);
    icon->setScale(1);
    icon->runAction(FadeTo::create(kHeartFadeIn, 255));
  }
}

void miniGameTamagoTitle::startAction() {
  // With 3 hearts this is icon 2, the last one showing; with none it is null and nothing is spent.
  Node* icon = getHeartIcon(hearts() - 1);
  if (!icon || !icon->isVisible()) return;
  // The heart is spent only when the sequence ends, 0.3 + 0.7 = 1 s after the start. The icon is
  // left at opacity 0 and scale 2.5, which showHearts resets before it is shown again.
  icon->runAction(Sequence::create(
      ScaleTo::create(0.3f, 1.5f),
      EaseSineInOut::create(Spawn::create(FadeTo::create(0.7f, 0), ScaleTo::create(0.7f, 2.5f))),
      CallFunc::create([icon] {
        miniGameTamagoHeart::spend();
        icon->setVisible(false);
      })));
}

void miniGameTamagoTitle::setRecovery() {
  // The refill comes first, since showHearts reads the saved count to decide which icons to fade
  // in.
  miniGameTamagoHeart::refill();
  showHearts(true);
}

void miniGameTamagoTitle::setChildFadeOut() {
  if (!mLayout) return;
  for (Node* node : mLayout->getChildren()) {
    // Each node gets its own sequence. Opacity returns to 255 at the end and visibility is
    // untouched, so hiding the title is a separate call to setVisible.
    node->runAction(
        Sequence::create(FadeTo::create(kFade, 0), CallFunc::create([node] { node->setOpacity(255); })));
  }
}

void miniGameTamagoTitle::update(float) {
  if (!mLayout || !mLayout->isVisible()) return;
  auto* text = dynamic_cast<ui::Text*>(mLayout->getChildByName(kLifeTime));
  // At full hearts recover() is not called and only the text is refreshed. On a recovery the icons
  // are updated and the text follows on the next update.
  if (hearts() >= SaveData::kMiniGameHeartMax) {
    if (text) text->setString(miniGameTamagoHeart::lifeTimeText());
  } else if (miniGameTamagoHeart::recover()) {
    showHearts(true);
  } else if (text) {
    text->setString(miniGameTamagoHeart::lifeTimeText());
  }
  // One request at most is pending, and it is started here rather than in setRankingData, so icons
  // queued while the title is hidden wait until it shows.
  if (!mDownloading) startNextDownload();
}

bool miniGameTamagoTitle::parseScore(const std::string& text, int* score) {
  // Six digits give at most 999999, so value cannot overflow an int. Signs and spaces fail the
  // digit check below, and *score is written only on success.
  if (text.empty() || text.size() > 6) return false;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value > SaveData::kMiniGameHiScoreMax) return false;
  *score = value;
  return true;
}

Label* miniGameTamagoTitle::label(std::map<int, Label*>& labels, int slot, float x, float y, bool right) {
  // A later ranking reuses the slot's label, so repeated calls do not stack labels on the layout.
  if (Label* existing = find(labels, slot)) return existing;
  Label* made = Label::createWithSystemFont("", kFont, kFontSize);
  made->setAnchorPoint(right ? Vec2::ANCHOR_MIDDLE_RIGHT : Vec2::ANCHOR_MIDDLE_LEFT);
  made->setPosition(x, y);
  made->setColor(kLabelColor);
  mLayout->addChild(made, kLabelZ);
  labels[slot] = made;
  return made;
}

void miniGameTamagoTitle::setRankingData(int slot, bool self, const std::string& name,
                                         const std::string& score, const std::string& rank,
                                         const std::string& icon) {
  if (!mLayout) return;
  if (self && slot >= 0 && slot < kSlots) {
    if (Node* you = mLayout->getChildByName(kYou)) {
      you->setVisible(true);
      you->setLocalZOrder(kYouZ);
      you->setPositionY(kYouY[slot]);
    }
    SaveData* save = SaveData::getInstance();
    int server = 0;
    // An empty or malformed score leaves the saved high score alone and submits nothing.
    if (parseScore(score, &server)) {
      // The higher score wins: with 500 saved, a server score of 800 is saved, while 300 makes the
      // saved 500 be sent. Equal scores are sent as well.
      if (save->getMiniGameHiScore() < server) {
        save->setMiniGameHiScore(server);
      } else {
        PlatformIF::LobiIF::sendLobiRanking(save->getMiniGameHiScore());
      }
    }
  }
  // Slot 1 lies 90 lower: name at 580, rank and score at 540.
  const float offset = kLineStep * static_cast<float>(slot);
  Label* nameLabel = label(mNameLabels, slot, kLabelX, kNameY - offset, false);
  nameLabel->setString(name);
  nameLabel->setVisible(true);
  Label* rankLabel = label(mRankLabels, slot, kLabelX, kRankY - offset, false);
  // An empty rank shows nothing at all rather than a lone suffix; the score below works the same
  // way.
  rankLabel->setString(rank.empty() ? "" : rank + kRankSuffix);
  rankLabel->setVisible(true);
  Label* scoreLabel = label(mScoreLabels, slot, kScoreX, kRankY - offset, true);
  scoreLabel->setString(score.empty() ? "" : score + kScoreSuffix);
  scoreLabel->setVisible(true);
  // A newer URL for the same slot replaces the queued one.
  mIconQueue[slot] = icon;
}

void miniGameTamagoTitle::startNextDownload() {
  if (mIconQueue.empty()) return;
  // The first queued slot at or after the index, so gaps are skipped: with slots 0 and 2 queued
  // and index 1, slot 2 is next.
  auto next = mIconQueue.lower_bound(mDownloadIndex);
  // No slot is left ahead, so entries behind the index are dropped and the next walk starts at
  // slot 0.
  if (next == mIconQueue.end()) {
    mIconQueue.clear();
    mDownloadIndex = 0;
    return;
  }
  const int slot = next->first;
  if (next->second.empty()) return finishDownload(slot);  // nothing to fetch: a failed download
  mDownloading = true;
  // Kept because cancelDownload identifies the request by its URL.
  mDownloadUrl = next->second;
  HttpManager::getInstance()->setRequest(
      mDownloadUrl, [this, slot](HttpClient*, HttpResponse* response) { onIcon(slot, response); });
}

void miniGameTamagoTitle::onIcon(int slot, HttpResponse* response) {
  // The download state is settled before the answer is examined, so each early return below still
  // lets the next update go on to the following slot.
  mDownloading = false;
  mDownloadUrl.clear();
  finishDownload(slot);
  if (!response->isSucceed()) return;
  const std::vector<char>& body = *response->getResponseData();
  if (body.empty() || body.size() > kIconMaxBytes) return;
  auto* image = new Image();
  // Both sides must be 1 to 512 pixels; otherwise the face icon from the layout stays.
  const bool decoded =
      image->initWithImageData(reinterpret_cast<const unsigned char*>(body.data()), body.size()) &&
      image->getWidth() > 0 && image->getHeight() > 0 && image->getWidth() <= kIconMaxSide &&
      image->getHeight() <= kIconMaxSide;
  if (decoded) setUserIcon(image, slot);
  image->release();
}

void miniGameTamagoTitle::finishDownload(int slot) {
  mDownloadIndex = slot + 1;
  // True when slot was the highest one queued. With slots 0 and 2, finishing 0 only moves the
  // index to 1, while finishing 2 empties the queue.
  if (mIconQueue.upper_bound(slot) == mIconQueue.end()) {
    mIconQueue.clear();
    mDownloadIndex = 0;
  }
}

void miniGameTamagoTitle::cancelDownload() {
  // The cancel needs the URL, so it runs before the URL is cleared.
  if (mDownloading) HttpManager::getInstance()->setCancel(mDownloadUrl);
  mDownloading = false;
  mDownloadUrl.clear();
  mIconQueue.clear();
  mDownloadIndex = 0;
}

void miniGameTamagoTitle::setUserIcon(Image* image, int slot) {
  if (!mLayout || !image || slot < 0 || slot >= kSlots) return;
  auto* texture = new Texture2D();
  if (texture->initWithImage(image)) {
    Node* face = mLayout->getChildByName(kFaceIcons[slot]);
    // Hidden only once a texture exists, so a failed picture keeps the face. Its position still
    // places the new sprite.
    if (face) face->setVisible(false);
    if (Sprite* sprite = getIconSprite(slot)) {
      sprite->setTexture(texture);
      // The new picture may differ in size from the old one, so the rectangle is set to cover all
      // of it.
      sprite->setTextureRect(Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
    } else {
      Sprite* made = Sprite::createWithTexture(texture);
      if (face) made->setPosition(face->getPosition());
      mLayout->addChild(made, kIconZ);
      mIconSprites[slot] = made;
    }
  }
  // Gives up the reference from new; the sprite holds its own, and on failure this frees the
  // texture.
  texture->release();
}
