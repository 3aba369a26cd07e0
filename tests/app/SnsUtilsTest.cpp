/*
 * Runs the LINE and Twitter screenshot posts through the same checks: app missing, shot failed,
 * and shot posted. A post asks Java whether the app is there, takes the picture, flashes, and then
 * hands the file to Java, whose answer reaches the recorder. The table carries the Java method
 * names, used both to script results and to search the log.
 */
#include "game/ui/SnsUtils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "engine/backends/Backends.h"
#include "engine/platform/FileUtils.h"
#include "game/util/Clock.h"
#include "tests/app/AppFixture.h"
#include "tests/platform/JvmHarness.h"

namespace {

struct Post {
  const char* name;
  const char* appCheck;
  const char* postMethod;
  std::function<void(CallbackRecorder*)> post;
};

const Post kPosts[] = {
    {"LINE", "checkLineApp", "postImageToLine", [](CallbackRecorder* r) { SnsUtils::postLineScreenShot(r); }},
    {"Twitter", "checkTweetApp", "postTweet",
     [](CallbackRecorder* r) { SnsUtils::postTwitterScreenShot(r, "むいちゃいました"); }},
};

class SnsUtilsTest : public AppFixture {
 protected:
  void TearDown() override {
    SnsUtils::clearScreenShot();
    AppFixture::TearDown();
  }
  std::string writable(const std::string& name) const {
    return engine::FileUtils::getInstance()->getWritablePath() + name;
  }
  // The picture name the post will use at the fixture's clock.
  std::string pictureOf(const Post& p) const {
    return std::string(p.name) == "LINE" ? "screenshot.jpg" : SnsUtils::tweetFileName(now);
  }
};

TEST_F(SnsUtilsTest, WithoutTheAppThePostEndsAtOnceWithFalseAndNoFlash) {
  for (const Post& p : kPosts) {
    p.post(&recorder);
    // The answer is there before any step is made, so a missing app ends the post inside the call
    // itself.
    EXPECT_EQ(recorder.take(),
              std::string(p.name) == "LINE" ? "onLineFinised|false" : "onTweetFinised|false");
    EXPECT_TRUE(closeNotice()) << p.name;  // the app-missing notice, and no flash
    EXPECT_EQ(scene->getChildrenCount(), 0u) << p.name;
    EXPECT_EQ(takeJava(), p.appCheck);
  }
}

TEST_F(SnsUtilsTest, AnOldPictureIsNeverPostedAndAFailedShotEndsThePostWithFalse) {
  for (const Post& p : kPosts) {
    SCOPED_TRACE(p.name);
    // An older file sits under the very name the post will use. If it were left in place, a failed
    // shot could send the old picture.
    std::ofstream(writable(pictureOf(p))) << "an older picture";
    JvmHarness::setResult(p.appCheck, "true");
    p.post(&recorder);  // no picture encoder: the shot cannot be written
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(writable(pictureOf(p))));
    // Forty steps outlast the flash, after which the notice is up; the recorder gets its false by
    // the time the notice is closed.
    driver->step(40);
    EXPECT_TRUE(closeNotice());  // the failed-screenshot notice ends the post
    EXPECT_EQ(recorder.take(),
              std::string(p.name) == "LINE" ? "onLineFinised|false" : "onTweetFinised|false");
    EXPECT_EQ(takeJava().find(p.postMethod), std::string::npos);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
  }
}

TEST_F(SnsUtilsTest, TheShotIsTakenBeforeTheFlashAndPostedAfterIt) {
  // Installing the backends supplies the picture encoder that the failing test above goes without.
  engine::Backends::install();
  for (const Post& p : kPosts) {
    SCOPED_TRACE(p.name);
    JvmHarness::setResult(p.appCheck, "true");
    JvmHarness::setResult(p.postMethod, "1");
    audio->clear();
    takeJava();
    p.post(&recorder);
    EXPECT_EQ(effects(), std::vector<int>{28});
    driver->step();
    // The file exists after one step, while Java gets nothing until later. At 21 steps the post is
    // still held back by the flash, and by 31 it has gone out.
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(writable(pictureOf(p))));
    EXPECT_EQ(SnsUtils::getSavePath(), writable(pictureOf(p)));
    driver->step(20);
    EXPECT_EQ(takeJava().find(p.postMethod), std::string::npos);  // still flashing
    driver->step(10);
    std::string java = takeJava();
    EXPECT_NE(java.find(std::string(p.postMethod) + "|"), std::string::npos) << java;
    // Java receives the full path of the picture, not just its name.
    EXPECT_NE(java.find(writable(pictureOf(p))), std::string::npos) << java;
    // The result scripted as "1" waits in the queue, so the recorder hears true once the answers
    // are drained.
    JvmHarness::drainAnswers();
    EXPECT_EQ(recorder.take(), std::string(p.name) == "LINE" ? "onLineFinised|true" : "onTweetFinised|true");
  }
  engine::Backends::uninstall();
}

TEST_F(SnsUtilsTest, TweetPicturesAreNamedByLocalTimeWithoutLeadingZeros) {
  std::tm may{};
  // The raw fields are joined as they stand: year 114 (2014 counted from 1900), month 4 (May
  // counted from 0), day 3, then 9, 7 and 5 give 11443975.
  may.tm_year = 114, may.tm_mon = 4, may.tm_mday = 3, may.tm_hour = 9, may.tm_min = 7, may.tm_sec = 5;
  EXPECT_EQ(SnsUtils::tweetFileName(Clock::fromLocalTime(may)), "11443975.jpg");
}

}  // namespace
