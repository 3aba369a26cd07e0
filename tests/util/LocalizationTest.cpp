/*
 * Checks how Localization parses strings files, where it looks for them and how it reads them from
 * an encrypted archive. Each lookup test writes its files first, then opens a SearchPathScope,
 * then calls setCipher() if needed, and only then getInstance(). That order matters because the
 * instance must be created under the paths and cipher being tested.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "engine/platform/FileUtils.h"
#include "game/util/ATCLocker.h"
#include "game/util/Localization.h"
#include "tests/support/TempDir.h"

using swutil::Localization;

namespace {

// Points the engine's search path at one directory for a test, and restores it afterwards.
class SearchPathScope {
 public:
  explicit SearchPathScope(const std::string& dir)
      : mSaved(engine::FileUtils::getInstance()->getSearchPaths()) {
    engine::FileUtils::getInstance()->setSearchPaths({dir});
    // An instance left by an earlier test could still hold text from other paths, so it is dropped
    // and the next getInstance() builds a new one.
    Localization::deleteInstance();
  }
  ~SearchPathScope() {
    engine::FileUtils::getInstance()->setSearchPaths(mSaved);
    Localization::deleteInstance();
    // The cipher setting is static and outlives the instance, so it has to be cleared separately.
    Localization::setCipher("", "");
  }

 private:
  std::vector<std::string> mSaved;
};

std::string lockOne(const std::string& name, const std::string& data, const char* password) {
  ATCLocker locker;
  std::ostringstream out;
  EXPECT_EQ(locker.open(out, password), 0);
  ATCFileEntry e;
  e.name = e.name_utf8 = name;
  e.size = static_cast<std::int64_t>(data.size());
  EXPECT_EQ(locker.addFileEntry(e), 0);
  EXPECT_EQ(locker.writeEncryptedHeader(out), 0);
  std::istringstream in(data);
  EXPECT_EQ(locker.writeFileData(out, in, e.size), 0);
  EXPECT_EQ(locker.close(), 0);
  return out.str();
}

}  // namespace

TEST(Localization, ParsesStringsLines) {
  std::map<std::string, std::string> m;
  Localization::parseStrings(
      "\"title\" = \"Hello\\nWorld\";\n"
      "\"crlf\" = \"line\"; \r\n"
      "  \"spaced\"   =   \"v\"  ;\n"
      "\"title\" = \"second wins not\";\n"
      "no equals sign here\n"
      "\"tight\"=\"t\";\n"
      "\"eq\" = \"a=b\";\n"
      "=orphan\n",
      &m);
  // The escape in the file becomes a real line feed, and the first of the two "title" lines wins.
  EXPECT_EQ(m["title"], "Hello\nWorld");
  EXPECT_EQ(m["crlf"], "line");
  EXPECT_EQ(m["spaced"], "v");
  EXPECT_EQ(m["tight"], "t");
  // The line is split at its first equals sign, so the value may contain another.
  EXPECT_EQ(m["eq"], "a=b");
  EXPECT_EQ(m[""], "orphan");
  // The five named keys and the empty one make six; the line without an equals sign adds nothing.
  EXPECT_EQ(m.size(), 6u);
}

TEST(Localization, LooksUpPlainFilesThenTheInAppFile) {
  TempDir dir;
  dir.write("Localizable.strings", "\"a\" = \"from main\";\n");
  dir.write("LocalizableInApp.strings", "\"a\" = \"hidden\";\n\"b\" = \"from in-app\";\n");
  SearchPathScope scope(dir.path());
  Localization* l = Localization::getInstance();
  // Both files define "a", and the main one takes precedence. The in-app file is used only for
  // keys that the main one lacks.
  EXPECT_EQ(l->getString("a"), "from main");
  EXPECT_EQ(l->getString("b"), "from in-app");
  EXPECT_EQ(l->getString("c"), "");
  EXPECT_EQ(l->getString("c", "fallback"), "fallback");
  EXPECT_EQ(l->getString("b", "fallback"), "from in-app");
}

TEST(Localization, ReadsTheEncryptedArchiveWhenThePlainFileIsMissing) {
  TempDir dir;
  const std::string password(40, 'k');  // only 31 bytes count
  dir.write("Localizable.lang",
            lockOne("Localizable.strings", "\"k\" = \"secret value\";\n", password.substr(0, 31).c_str()));
  dir.write("LocalizableInApp.lang", "not an archive");
  SearchPathScope scope(dir.path());
  Localization::setCipher(password, "lang");
  EXPECT_EQ(Localization::getInstance()->getString("k"), "secret value");
  // The in-app file is not a valid archive, yet lookups still work and an unknown key gives the
  // default.
  EXPECT_EQ(Localization::getInstance()->getString("x", "d"), "d");

  // A wrong password leaves the text empty.
  Localization::deleteInstance();
  Localization::setCipher("other", "lang");
  EXPECT_EQ(Localization::getInstance()->getString("k", "d"), "d");
}

TEST(Localization, AddsTheLanguageDirectoryToTheSearchPath) {
  TempDir dir;
  dir.write("ja.lproj/Localizable.strings", "\"lang\" = \"ja\";\n");
  dir.write("en.lproj/Localizable.strings", "\"lang\" = \"en\";\n");
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // The language directories are found relative to the working directory. The search path set
  // below does not exist, so only the directory that Localization adds can supply the text.
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  const char* saved = std::getenv("LC_ALL");
  // The value is copied because setenv() may invalidate the pointer from getenv(). The pointer is
  // later used only to tell an unset variable from an empty one.
  const std::string savedValue = saved ? saved : "";
  for (const char* lang : {"ja_JP.UTF-8", "C"}) {
    setenv("LC_ALL", lang, 1);
    // The scope ends with each pass and drops the instance, so the second language is looked up
    // afresh.
    SearchPathScope scope("/nonexistent-dir");
    EXPECT_EQ(Localization::getInstance()->getString("lang"), lang[0] == 'j' ? "ja" : "en") << lang;
  }
  if (saved)
    setenv("LC_ALL", savedValue.c_str(), 1);
  else
    unsetenv("LC_ALL");
  ASSERT_EQ(chdir(cwd), 0);
}
