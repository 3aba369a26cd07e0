/*
 * Takes a picture of the running scene, plays a shutter flash over it and hands the file to LINE
 * or Twitter. The picture file is written later than the call that requests it, so the flash
 * doubles as the waiting time: the file is looked at when the flash has faded, and once more
 * shortly after. Callbacks are held as plain pointers across that wait and must outlive it.
 */
#include "game/ui/SnsUtils.h"

#include <cstdio>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/director/Director.h"
#include "engine/node/LayerColor.h"
#include "engine/node/RenderTexture.h"
#include "engine/node/Scene.h"
#include "engine/platform/FileUtils.h"
#include "game/platform/LineCallback.h"
#include "game/platform/SnsIF.h"
#include "game/platform/TweetCallback.h"
#include "game/ui/AudioManager.h"
#include "game/ui/ShellNotice.h"
#include "game/util/Clock.h"

namespace {

// A row index, not a file number: row 28 of the sound-effect table is "se_33.ogg".
constexpr SeType kSeShutter = static_cast<SeType>(28);
constexpr int kFlashZOrder = 1000;
constexpr float kRetryDelay = 0.01f;

bool hasData(const std::string& path) {
  return !engine::FileUtils::getInstance()->getDataFromFile(path).empty();
}

}  // namespace

std::string SnsUtils::sSavePath;

std::string SnsUtils::saveScreenShot(const std::string& name) {
  std::string path = engine::FileUtils::getInstance()->getWritablePath() + name;
  // With the old file gone, data found under this path later can only belong to the new picture.
  std::remove(path.c_str());
  engine::Director* director = engine::Director::getInstance();
  engine::Scene* scene = director->getRunningScene();
  engine::Size size = director->getWinSize();
  engine::RenderTexture* texture =
      engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
  // The path is returned even when nothing was drawn; the caller notices by finding no data there.
  if (!scene || !texture) return path;
  texture->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
  texture->begin();
  scene->visit();
  texture->end();
  texture->saveToFile(name, engine::Image::Format::JPG);
  return path;
}

void SnsUtils::startShutterAction(engine::FiniteTimeAction* then) {
  AudioManager::getInstance()->playSe(kSeShutter);
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return;
  auto* flash = engine::LayerColor::create(engine::Color4B(255, 255, 255, 0));
  scene->addChild(flash, kFlashZOrder);
  std::vector<engine::FiniteTimeAction*> steps = {
      engine::FadeIn::create(0.2f), engine::DelayTime::create(0.05f), engine::FadeOut::create(0.2f)};
  // Runs about 0.45 s after the start, when the flash is transparent again but not yet removed.
  if (then) steps.push_back(then);
  steps.push_back(engine::RemoveSelf::create());
  flash->runAction(engine::Sequence::create(steps));
}

void SnsUtils::shootAndPost(const std::string& name, const std::function<void(const std::string&)>& post,
                            const std::function<void()>& failed) {
  // The picture is rendered before the flash is added, so the white layer is not in it.
  sSavePath = saveScreenShot(name);
  // The steps below run after this call has returned and keep their own copy, since
  // clearScreenShot() or another post may change sSavePath meanwhile.
  std::string path = sSavePath;
  auto retry = [path, post, failed] {
    if (hasData(path)) return post(path);
    ShellNotice::show(ShellNotice::kScreenshotFailed, failed);
  };
  startShutterAction(engine::CallFunc::create([path, post, retry] {
    if (hasData(path)) return post(path);
    // The flash removes itself right after this step, so the second look is run by the scene
    // instead.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene)
      scene->runAction(
          engine::Sequence::create(engine::DelayTime::create(kRetryDelay), engine::CallFunc::create(retry)));
  }));
}

void SnsUtils::postLineScreenShot(PlatformIF::LineCallback* callback) {
  if (!PlatformIF::SnsIF::checkLineApp()) {
    // The callback below does not wait for this notice to be closed. After a failed picture it
    // does, because there it is passed on as the notice's closing function.
    ShellNotice::show(ShellNotice::kLineAppMissing, nullptr);
    if (callback) callback->onLineFinised(false);
    return;
  }
  shootAndPost(
      "screenshot.jpg",
      [callback](const std::string& path) { PlatformIF::SnsIF::postImageToLine(callback, path); },
      [callback] {
        if (callback) callback->onLineFinised(false);
      });
}

void SnsUtils::postTwitterScreenShot(PlatformIF::TweetCallback* callback, const std::string& text) {
  if (!PlatformIF::SnsIF::checkTweetApp()) {
    ShellNotice::show(ShellNotice::kTwitterAppMissing, nullptr);
    if (callback) callback->onTweetFinised(false);
    return;
  }
  // The name depends on the time, whereas each LINE picture replaces the one before.
  shootAndPost(
      tweetFileName(Clock::now()),
      [callback, text](const std::string& path) { PlatformIF::SnsIF::postTweet(callback, text, path); },
      [callback] {
        if (callback) callback->onTweetFinised(false);
      });
}

std::string SnsUtils::tweetFileName(long long t) {
  std::tm tm = Clock::localTime(t);
  char name[96];
  // Nothing is padded: 5 March 2024, 07:08:09 gives "12425789.jpg". Different times can therefore
  // share a name, and the later picture then replaces the earlier one.
  std::snprintf(name, sizeof name, "%d%d%d%d%d%d.jpg", tm.tm_year, tm.tm_mon, tm.tm_mday, tm.tm_hour,
                tm.tm_min, tm.tm_sec);
  return name;
}
