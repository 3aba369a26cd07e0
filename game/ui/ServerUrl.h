#pragma once

#include <string>

// Where the game's server lives. The scheme and host come from one setting: the environment variable
// BRINDO_SERVER_URL ("http://127.0.0.1:8080", "https://host") when it is a well-formed http or https
// address, else the address the build was configured with. The desktop host passes its environment on.
class ServerUrl {
 public:
  // The server's files.
  static constexpr const char* kSiteDate = "/sitedate.php";
  static constexpr const char* kWeeklyWords = "/Android_1_0_0/Words/WeeklyWords.txt";
  static constexpr const char* kNews = "/Android_1_0_0/news/news.txt";
  static constexpr const char* kQuestSwitches = "/Android_1_0_0/config/quest.txt";
  static constexpr const char* kInduction = "/Android_1_0_0/config/Induction.txt";
  static constexpr const char* kUpdateHistory = "/Android_1_0_0/update/update.html";

  // The scheme and host (with port), without a trailing "/".
  static std::string getBase();
  // The request address of a server path: "/a/b" and "a/b" are joined to the base; a full http or https
  // address is used as given.
  static std::string forPath(const std::string& path);
  // The address of a path the server handed out (a news page): a host-relative path joined to the base,
  // or a full address on the base's scheme and host. Anything else (another host or scheme, "//host",
  // "..", control characters) gives "".
  static std::string forServerPath(const std::string& path);
};
