/*
 * Checks the save-data calls that go from C++ through JNI to Java and back. The fixture starts
 * each test on recording services, where setResult chooses Java's answer and takeLog shows which
 * calls arrived; the desktop tests then switch to services that keep a real file in a temporary
 * directory. Together they pin down the byte count, the terminating zero, and the difference
 * between null and an empty save.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "engine/jni/JniHelper.h"
#include "game/platform/AppInterface.h"
#include "game/platform/SaveDataIF.h"
#include "tests/platform/JvmHarness.h"
#include "tests/support/TempDir.h"

using android::AppInterface;

namespace {

constexpr const char* kBridge = "com/vantrel/brindo2/AppInterface";

// The buffers handed back by the read calls are released with std::free; the default deleter would
// use delete on them, which is undefined for such memory.
struct FreeDeleter {
  void operator()(char* p) const { std::free(p); }
};
using Buffer = std::unique_ptr<char, FreeDeleter>;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class SaveDataJniTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JvmHarness::env();
    JvmHarness::useRecordingServices();
  }
  // Hidden methods are static state in JniHelper, so without this a later test in the same process
  // would still miss them.
  void TearDown() override { engine::JniHelper::clearHiddenMethodsForTest(); }
};

TEST_F(SaveDataJniTest, BytesReachJavaWithoutTerminatorAndComeBackTerminated) {
  // The two Japanese characters take three bytes each in UTF-8: the text has 35 characters but 39
  // bytes, and the length passed below is the 39.
  const std::string xml = "<?xml version=\"1.0\"?><root a=\"ゆで\"/>";
  JvmHarness::setResult("writePlayData", "true");
  JvmHarness::setResult("existPlayData", "true");
  JvmHarness::setResult("readPlayData", xml);

  EXPECT_TRUE(PlatformIF::SaveDataIF::writeSaveData(xml.c_str(), static_cast<int>(xml.size())));
  EXPECT_TRUE(PlatformIF::SaveDataIF::existSaveData());
  Buffer back(PlatformIF::SaveDataIF::readSaveData());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(std::string(back.get()), xml);
  EXPECT_EQ(JvmHarness::takeLog(), "writePlayData|" + xml + "\nexistPlayData\nreadPlayData");
}

TEST_F(SaveDataJniTest, JavaFalseAndEmptyAnswersAreNeutral) {
  // No result is set up to here, so a "true" left by an earlier test must not carry over.
  EXPECT_FALSE(AppInterface::writePlayData("x", 1));
  EXPECT_FALSE(AppInterface::existPlayData());
  EXPECT_EQ(AppInterface::readPlayData(), nullptr);  // Java returns null
  JvmHarness::setResult("readPlayData", "");
  char* empty = AppInterface::readPlayData();  // an empty array is an empty save, not a failed read
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty[0], '\0');
  std::free(empty);
}

TEST_F(SaveDataJniTest, MissingMethodsGiveNeutralResultsWithoutReachingJava) {
  // Java would answer with success, so the neutral results below can only come from the failed
  // lookups.
  JvmHarness::setResult("writePlayData", "true");
  JvmHarness::setResult("existPlayData", "true");
  JvmHarness::setResult("readPlayData", "<root/>");
  for (const char* method : {"existPlayData", "writePlayData", "readPlayData"})
    engine::JniHelper::hideMethodForTest(method);

  EXPECT_FALSE(AppInterface::writePlayData("<root/>", 7));
  EXPECT_FALSE(AppInterface::existPlayData());
  EXPECT_EQ(AppInterface::readPlayData(), nullptr);
  EXPECT_EQ(JvmHarness::takeLog(), "");
}

TEST_F(SaveDataJniTest, FailedLookupLeavesNoPendingException) {
  JNIEnv* env = JvmHarness::env();
  engine::JniMethodInfo info;
  EXPECT_FALSE(engine::JniHelper::getStaticMethodInfo(info, kBridge, "noSuchMethod", "()V"));
  EXPECT_FALSE(env->ExceptionCheck());
  EXPECT_FALSE(engine::JniHelper::getStaticMethodInfo(info, kBridge, "existPlayData", "()I"));
  EXPECT_FALSE(env->ExceptionCheck());
  EXPECT_FALSE(
      engine::JniHelper::getStaticMethodInfo(info, "com/vantrel/NoSuchClass", "existPlayData", "()Z"));
  EXPECT_FALSE(env->ExceptionCheck());
  // The env still works after the failures.
  JvmHarness::setResult("existPlayData", "true");
  EXPECT_TRUE(AppInterface::existPlayData());
}

TEST_F(SaveDataJniTest, CallFromAnotherThreadAttachesIt) {
  JvmHarness::setResult("existPlayData", "true");
  bool exists = false;
  // A JNIEnv belongs to one thread, and a new std::thread has none until it is attached to the
  // JVM. The join also makes the write to exists visible before it is checked.
  std::thread worker([&] { exists = AppInterface::existPlayData(); });
  worker.join();
  EXPECT_TRUE(exists);
}

TEST_F(SaveDataJniTest, DesktopServicesStoreTheExactBytes) {
  TempDir dir;
  JvmHarness::useDesktopServices(dir.path());
  EXPECT_FALSE(AppInterface::existPlayData());
  // With no file the read gives null, unlike the zero-byte file in the next test.
  EXPECT_EQ(AppInterface::readPlayData(), nullptr);

  const std::string xml = "<root>たまご</root>";
  ASSERT_TRUE(AppInterface::writePlayData(xml.data(), static_cast<int>(xml.size())));
  EXPECT_EQ(readFile(dir.path() + "playdata.xml"), xml);
  EXPECT_TRUE(AppInterface::existPlayData());
  Buffer back(AppInterface::readPlayData());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(std::string(back.get()), xml);

  // A one-byte file reads as that byte and a zero.
  dir.write("playdata.xml", "x");
  Buffer one(AppInterface::readPlayData());
  ASSERT_NE(one, nullptr);
  // Comparing two bytes covers the zero after the x as well.
  EXPECT_EQ(std::memcmp(one.get(), "x", 2), 0);
}

TEST_F(SaveDataJniTest, DesktopZeroByteSaveCountsAsNone) {
  TempDir dir;
  dir.write("playdata.xml", "");
  JvmHarness::useDesktopServices(dir.path());
  EXPECT_FALSE(AppInterface::existPlayData());
  // The file is there, so the read succeeds with an empty string although existPlayData says
  // false. Callers can't take a non-null buffer as proof of a save.
  Buffer empty(AppInterface::readPlayData());
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty.get()[0], '\0');
  // Saving over it works.
  EXPECT_TRUE(AppInterface::writePlayData("<root/>", 7));
  EXPECT_TRUE(AppInterface::existPlayData());
}

TEST_F(SaveDataJniTest, DesktopWriteIntoUnwritablePlaceFails) {
  TempDir dir;
  dir.write("blocked", "a file where the data directory should be");
  // A path below a regular file can't be created whatever the user's permissions, so this also
  // fails when run as root.
  JvmHarness::useDesktopServices(dir.path() + "blocked/sub");
  EXPECT_FALSE(AppInterface::writePlayData("<root/>", 7));
  EXPECT_FALSE(AppInterface::existPlayData());
}

}  // namespace
