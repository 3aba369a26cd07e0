/*
 * Starts the game server as a child process and fetches its files through the game's own HTTP
 * manager over real transfers. The server's constructor waits for the address it prints, the
 * setting points the game at that address, and fetch steps frames until the answer arrives. One
 * test reads the files with the game's parsers, the other asks for paths that must be refused.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/network/HttpResponse.h"
#include "engine/testing/SceneTestDriver.h"
#include "game/app/DesignSize.h"
#include "game/data/NewsFileParser.h"
#include "game/data/SaveData.h"
#include "game/ui/HttpManager.h"
#include "game/ui/ServerUrl.h"
#include "tests/support/SaveSandboxTest.h"
#include "tests/ui/ShellTestSupport.h"

namespace {

// The repository's game server on a free loopback port, stopped at the end of the test.
class GameServer {
 public:
  // Runs the server with its output on a pipe and reads the first line as its address. When the
  // pipe, the fork or the start fails, the address stays empty.
  explicit GameServer(const char* date) {
    int out[2];
    if (pipe(out) != 0) return;
    mPid = fork();
    if (mPid == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      execlp("python3", "python3", BRINDO_GAME_SERVER, "--quiet", "--date", date,
             static_cast<char*>(nullptr));
      // Reached only when python3 could not be started. _exit leaves out the exit handlers and
      // stream buffers the child copied from the test process.
      _exit(127);
    }
    // While the parent holds the write end, the pipe cannot reach its end, and fgets would wait
    // forever for a child that died without a word.
    close(out[1]);
    FILE* lines = fdopen(out[0], "r");
    char line[256] = {};
    if (lines && std::fgets(line, sizeof line, lines)) mAddress = std::string(line, std::strcspn(line, "\n"));
    if (lines) std::fclose(lines);
  }
  ~GameServer() {
    // kill with -1 or 0 would signal many processes instead of one, so a server that was not
    // started must stop here.
    if (mPid <= 0) return;
    kill(mPid, SIGTERM);
    // Collects the child, so that no zombie is left behind.
    waitpid(mPid, nullptr, 0);
  }
  const std::string& address() const { return mAddress; }

 private:
  pid_t mPid = -1;
  std::string mAddress;
};

struct Fetched {
  bool done = false;
  bool ok = false;
  std::string body;
};

class GameServerTest : public SaveSandboxTest {
 protected:
  GameServerTest() : SaveSandboxTest("UTC0") {}
  void SetUp() override {
    SaveSandboxTest::SetUp();
    HttpManager::getInstance()->resetForTest();
  }

  Fetched fetch(const std::string& path) {
    Fetched result;
    HttpManager::getInstance()->setRequest(path,
                                           [&result](engine::HttpClient*, engine::HttpResponse* response) {
                                             result = {true, response->isSucceed(), bodyOf(response)};
                                           });
    // The answer comes through the callback while frames are stepped, so the result is complete
    // only after this wait.
    EXPECT_TRUE(stepUntil(driver, [&result] { return result.done; })) << path;
    return result;
  }

  engine::SceneTestDriver driver{kDesignSize};
  RealTransfers transfers;
  // Declared before setting, which reads its address. Members go in reverse order, so the setting
  // is undone before the server stops.
  GameServer server{"20270115"};
  ServerSetting setting{server.address()};
};

TEST_F(GameServerTest, ServesEveryServerFileInTheFormsTheGameReads) {
  // A server that did not start has an empty address and fails here, before any fetch.
  ASSERT_EQ(server.address().rfind("http://127.0.0.1:", 0), 0u) << server.address();
  Fetched date = fetch(ServerUrl::kSiteDate);
  ASSERT_TRUE(date.ok);
  // More than the eight digits must follow; the date itself is the one given to the server.
  EXPECT_GT(date.body.size(), 8u);
  EXPECT_EQ(date.body.substr(0, 8), "20270115");

  for (const char* path : {ServerUrl::kWeeklyWords, ServerUrl::kNews, ServerUrl::kQuestSwitches,
                           ServerUrl::kInduction, ServerUrl::kUpdateHistory}) {
    Fetched file = fetch(path);
    ASSERT_TRUE(file.ok) << path;
    EXPECT_EQ(file.body.find('\r'), std::string::npos) << path << " must use LF line ends";
  }

  NewsFileParser::Result news = NewsFileParser::parse(fetch(ServerUrl::kNews).body);
  EXPECT_EQ(news.newsSwitch, 1);
  ASSERT_FALSE(news.paths.empty());
  for (const std::string& path : news.paths) {
    // The news file names server paths; each must turn into an address and be there to fetch.
    std::string address = ServerUrl::forServerPath(path);
    ASSERT_FALSE(address.empty()) << path;
    EXPECT_TRUE(fetch(address).ok) << path;
  }

  SaveData::getInstance()->downloadSetDaily(fetch(ServerUrl::kWeeklyWords).body);
  for (const auto& day : SaveData::getInstance()->dailyList) EXPECT_FALSE(day.empty());
  SaveData::getInstance()->clrDaily();
}

TEST_F(GameServerTest, RefusesWhatIsNotAServerFile) {
  for (const char* path :
       {"/missing.txt", "/Android_1_0_0/", "/../game_server.py", "/%2e%2e/game_server.py"}) {
    Fetched file = fetch(path);
    // done tells a refusal from no answer at all: a fetch that timed out is not ok either, but it
    // does not pass. The last two paths try to climb out of the folder, once plainly and once with
    // the dots percent-encoded.
    EXPECT_TRUE(file.done && !file.ok) << path;
  }
}

}  // namespace
