/*
 * Checks that booleans written to a key-value file outlive the instance that wrote them, and that
 * bad lines do not hide good ones. The path is set before getInstance() and reset to empty at the
 * end.
 */
#include "engine/platform/UserDefault.h"

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

using engine::UserDefault;

TEST(UserDefault, FlushedValuesSurviveANewInstanceAndDefaultsApply) {
  TempDir dir;
  UserDefault::setFilePathForTest(dir.path() + "kv.txt");
  auto* kv = UserDefault::getInstance();
  EXPECT_TRUE(kv->getBoolForKey("missing", true));
  EXPECT_FALSE(kv->getBoolForKey("missing", false));
  kv->setBoolForKey("a", true);
  kv->setBoolForKey("b", false);
  ASSERT_TRUE(kv->flush());

  UserDefault::destroyInstance();
  kv = UserDefault::getInstance();
  EXPECT_TRUE(kv->getBoolForKey("a", false));
  // The defaults are the opposite of the stored values, so a lost key fails the test.
  EXPECT_FALSE(kv->getBoolForKey("b", true));
  UserDefault::setFilePathForTest("");
}

TEST(UserDefault, DamagedFileKeepsReadableLines) {
  TempDir dir;
  dir.write("kv.txt", "garbage\nk=true\n=false\nj=maybe\n");
  UserDefault::setFilePathForTest(dir.path() + "kv.txt");
  auto* kv = UserDefault::getInstance();
  EXPECT_TRUE(kv->getBoolForKey("k", false));
  EXPECT_TRUE(kv->getBoolForKey("j", true));
  UserDefault::setFilePathForTest("");
}
