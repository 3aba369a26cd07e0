/*
 * Checks how ServerUrl builds request addresses from a path and the server setting, which each
 * test supplies through a scoped ServerSetting. forPath() accepts a full address on another host,
 * forServerPath() keeps to the configured scheme, host and port, and getBase() falls back to one
 * fixed address when the setting is malformed.
 */
#include "game/ui/ServerUrl.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/ui/ShellTestSupport.h"

namespace {

struct UrlCase {
  const char* path;
  const char* address;  // "" when refused
};

TEST(ServerUrlTest, ServerPathsAndFullAddressesBecomeRequestAddresses) {
  // The setting ends in a slash, one path starts with one and another does not; both results have
  // exactly one slash at the join.
  ServerSetting setting("http://127.0.0.1:8080/");
  const UrlCase cases[] = {
      {"/Android_1_0_0/news/news.txt", "http://127.0.0.1:8080/Android_1_0_0/news/news.txt"},
      {"sitedate.php", "http://127.0.0.1:8080/sitedate.php"},
      {"https://icons.example/a.png", "https://icons.example/a.png"},
      {"http://other.example/x", "http://other.example/x"},
  };
  for (const UrlCase& c : cases) EXPECT_EQ(ServerUrl::forPath(c.path), c.address) << c.path;
}

TEST(ServerUrlTest, PathsFromTheServerStayOnTheConfiguredHost) {
  ServerSetting setting("https://news.example:8443");
  // A full address passes only if scheme, host and port all match. The one with :8443.evil.example
  // begins with the whole setting as text, so comparing prefixes alone would accept it.
  const UrlCase cases[] = {
      {"/Android_1_0_0/news/a.html", "https://news.example:8443/Android_1_0_0/news/a.html"},
      {"Android_1_0_0/news/b.html", "https://news.example:8443/Android_1_0_0/news/b.html"},
      {"https://news.example:8443/Android_1_0_0/news/c.html",
       "https://news.example:8443/Android_1_0_0/news/c.html"},
      {"http://news.example:8443/Android_1_0_0/news/c.html", ""},  // another scheme
      {"https://news.example:8443.evil.example/x", ""},
      {"https://evil.example/x", ""},
      {"//evil.example/x", ""},
      {"javascript:alert(1)", ""},
      {"file:///etc/passwd", ""},
      {"/Android_1_0_0/../secret", ""},
      {"/a b.html", ""},
      {"/a\r\nHost: evil", ""},
      {"", ""},
  };
  for (const UrlCase& c : cases) EXPECT_EQ(ServerUrl::forServerPath(c.path), c.address) << c.path;
}

TEST(ServerUrlTest, AMalformedSettingFallsBackToTheBuiltInServer) {
  std::string builtIn;
  {
    // The inner scope ends this setting, and so restores the environment, before the loop installs
    // its own values.
    ServerSetting none("");
    builtIn = ServerUrl::getBase();
  }
  EXPECT_EQ(builtIn.rfind("http", 0), 0u);
  // Each value breaks one rule: another scheme, no host, no scheme, a path after the host, a space
  // in the host.
  for (const char* bad : {"ftp://host", "http://", "host:80", "http://host/path", "http://a b"}) {
    ServerSetting setting(bad);
    EXPECT_EQ(ServerUrl::getBase(), builtIn) << bad;
  }
}

}  // namespace
