// Runs the play-through in child processes and kills each with SIGKILL at a random moment; every next child
// first checks what the killed one left (a complete save it committed, nothing credited twice) and writes
// "ok ..." or "lost: ..." to its lane's report. Lanes run side by side, each with its own data directory.
//
//   playthrough_kill PLAYTHROUGH_EXECUTABLE
// BRINDO_KILLS (default 200) sets the number of kills, BRINDO_KILL_SEED (default 1) the seed.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kLanes = 8;
constexpr const char* kFilter = "--gtest_filter=APlayer.*";

int environmentNumber(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : fallback;
}

struct Lane {
  std::string executable;
  TempDir root;
  std::string dataDir() const { return root.path() + "phone/"; }
  std::string reportFile() const { return root.path() + "report.txt"; }
  std::string logFile() const { return root.path() + "child.log"; }
  size_t reportRead = 0;  // lines of the report already counted

  int kills = 0;
  int checked = 0;
  int finished = 0;
  std::vector<std::string> problems;

  pid_t start() const {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int log = ::open(logFile().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log >= 0) {
      dup2(log, 1);
      dup2(log, 2);
    }
    setenv("BRINDO_PLAYTHROUGH_DIR", dataDir().c_str(), 1);
    setenv("BRINDO_PLAYTHROUGH_REPORT", reportFile().c_str(), 1);
    execl(executable.c_str(), executable.c_str(), kFilter, static_cast<char*>(nullptr));
    _exit(127);
  }

  // Waits for the child until `until`; true with its status when it ended by then.
  static bool waitUntil(pid_t pid, Clock::time_point until, int* status) {
    while (Clock::now() < until) {
      if (waitpid(pid, status, WNOHANG) == pid) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }

  // The failures the child's log names, for the report of a failed run.
  std::string failures(int status) const {
    std::ifstream in(logFile());
    std::string found = WIFSIGNALED(status) ? " signal " + std::to_string(WTERMSIG(status))
                                            : " exit " + std::to_string(WEXITSTATUS(status));
    std::vector<std::string> tail;
    bool any = false;
    for (std::string line; std::getline(in, line);) {
      if (line.find("Failure") != std::string::npos || line.find("Expected") != std::string::npos ||
          line.find("Which is") != std::string::npos || line.find("Value of") != std::string::npos) {
        found += "\n    " + line;
        any = true;
      }
      tail.push_back(line);
      if (tail.size() > 12) tail.erase(tail.begin());
    }
    if (!any)
      for (const std::string& line : tail) found += "\n    | " + line;
    return found;
  }

  // Counts the report lines written since the last call.
  void readReport() {
    std::ifstream in(reportFile());
    size_t n = 0;
    for (std::string line; std::getline(in, line); ++n) {
      if (n < reportRead) continue;
      if (line.rfind("ok", 0) == 0)
        ++checked;
      else
        problems.push_back(line);
    }
    reportRead = n;
  }

  // One child run to its end; returns its length, or a negative number when it failed.
  double runToTheEnd(const char* why) {
    const auto began = Clock::now();
    const pid_t pid = start();
    int status = 0;
    if (!waitUntil(pid, began + std::chrono::seconds(120), &status)) {
      ::kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      problems.push_back(std::string(why) + ": the play-through did not end (log " + logFile() + ")");
      return -1;
    }
    readReport();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      problems.push_back(std::string(why) + ": the play-through failed:" + failures(status));
      return -1;
    }
    ++finished;
    return std::chrono::duration<double>(Clock::now() - began).count();
  }

  // Kills children at random moments within a run's length until `target` kills are done.
  void run(int target, unsigned seed) {
    const double length = runToTheEnd("a run without kills");
    if (length < 0) return;
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> moment(0.0, length);
    while (kills < target && problems.empty()) {
      const auto began = Clock::now();
      const pid_t pid = start();
      int status = 0;
      const auto at =
          began + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(moment(random)));
      if (waitUntil(pid, at, &status)) {
        readReport();
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
          ++finished;
        else
          problems.push_back("a run failed before its kill:" + failures(status));
        continue;
      }
      ::kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      ++kills;
      readReport();
    }
    // The last kill's leftovers are checked too.
    if (problems.empty()) runToTheEnd("the run after the last kill");
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PLAYTHROUGH_EXECUTABLE\n", argv[0]);
    return 2;
  }
  const int kills = environmentNumber("BRINDO_KILLS", 200);
  const int seed = environmentNumber("BRINDO_KILL_SEED", 1);
  std::vector<Lane> lanes(kLanes);
  std::vector<std::thread> threads;
  for (int i = 0; i < kLanes; ++i) {
    lanes[i].executable = argv[1];
    const int share = kills / kLanes + (i < kills % kLanes ? 1 : 0);
    threads.emplace_back(
        [&lanes, i, share, seed] { lanes[i].run(share, static_cast<unsigned>(seed * 7919 + i)); });
  }
  for (std::thread& t : threads) t.join();

  int done = 0, checked = 0, finished = 0;
  std::vector<std::string> problems;
  for (const Lane& lane : lanes) {
    done += lane.kills;
    checked += lane.checked;
    finished += lane.finished;
    problems.insert(problems.end(), lane.problems.begin(), lane.problems.end());
  }
  size_t lost = 0;
  for (const std::string& p : problems) lost += p.rfind("lost", 0) == 0;
  std::printf("kills done: %d, restarts checked: %d, runs finished: %d, states lost: %zu\n", done, checked,
              finished, lost);
  for (const std::string& p : problems) std::printf("  %s\n", p.c_str());
  return problems.empty() && done >= kills ? 0 : 1;
}
