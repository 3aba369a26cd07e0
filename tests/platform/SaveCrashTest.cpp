#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

constexpr int kSlots = 8;
constexpr int kKillsPerSlot = 32;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The state number of a complete save written by the save loop, or -1 when the text is not one.
long completeState(const std::string& text) {
  long n = -1;
  int length = -1;
  int header = 0;
  if (std::sscanf(text.c_str(), "<root n=\"%ld\" len=\"%d\">%n", &n, &length, &header) != 2 || header == 0)
    return -1;
  const std::string tail = "</root>";
  if (length < 0 || text.size() != static_cast<size_t>(header) + length + tail.size()) return -1;
  const char letter = static_cast<char>('a' + n % 26);
  for (int i = 0; i < length; ++i) {
    if (text[header + i] != letter) return -1;
  }
  return text.compare(header + length, tail.size(), tail) == 0 ? n : -1;
}

// A save loop child process whose stdout (one state number per completed write) comes through a pipe.
struct SaveLoop {
  pid_t pid = -1;
  int out = -1;
  std::string pending;
  long lastWritten;

  SaveLoop(const std::string& dir, long start) : lastWritten(start - 1) {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string startText = std::to_string(start);
    std::vector<const char*> argv = {BRINDO_JAVA_EXECUTABLE,
                                     "-Xshare:auto",
                                     "-XX:TieredStopAtLevel=1",
                                     "-XX:+UseSerialGC",
                                     "-XX:-UsePerfData",
                                     "-cp",
                                     BRINDO_JAVA_CLASS_PATH,
                                     "com.vantrel.brindo2.testing.SaveLoop",
                                     dir.c_str(),
                                     startText.c_str(),
                                     nullptr};
    pid = fork();
    if (pid == 0) {
      dup2(fds[1], 1);
      close(fds[0]);
      close(fds[1]);
      execv(argv[0], const_cast<char* const*>(argv.data()));
      _exit(127);
    }
    close(fds[1]);
    out = fds[0];
  }
  ~SaveLoop() {
    if (out >= 0) close(out);
  }

  // Reads what the child printed within timeoutMs; false at end of output.
  bool read(int timeoutMs) {
    pollfd p{out, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0) return true;
    char buffer[4096];
    ssize_t got = ::read(out, buffer, sizeof buffer);
    if (got <= 0) return false;
    pending.append(buffer, static_cast<size_t>(got));
    size_t end;
    while ((end = pending.find('\n')) != std::string::npos) {
      lastWritten = std::stol(pending.substr(0, end));
      pending.erase(0, end + 1);
    }
    return true;
  }

  // Kills the child and collects everything it printed before it died.
  void kill() {
    ::kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    while (read(1000)) {
    }
  }
};

// Saves in a child that is killed at random moments; returns a description of each bad stored state.
std::vector<std::string> runSlot(unsigned seed) {
  std::vector<std::string> problems;
  TempDir dir;
  const std::string file = dir.path() + "playdata.xml";
  std::mt19937 random(seed);
  long stored = 0;  // the state the file holds; 0 before the first save
  for (int kill = 0; kill < kKillsPerSlot && problems.empty(); ++kill) {
    SaveLoop child(dir.path(), stored + 1);
    if (child.pid < 0) return {"could not start the save loop"};
    // Wait until it saves, then let it run on for a random while.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (child.lastWritten <= stored && std::chrono::steady_clock::now() < deadline) {
      if (!child.read(100)) break;
    }
    if (child.lastWritten <= stored) {
      child.kill();
      return {"the save loop wrote nothing"};
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 15000);
    while (std::chrono::steady_clock::now() < until) child.read(1);
    child.kill();

    const long state = completeState(readFile(file));
    // Old or new: the last write it reported, or the one it was killed in just after it finished.
    if (state != child.lastWritten && state != child.lastWritten + 1) {
      problems.push_back("after kill " + std::to_string(kill) + ": stored state " + std::to_string(state) +
                         ", last reported " + std::to_string(child.lastWritten));
    }
    stored = state;
  }
  return problems;
}

TEST(SaveCrashTest, KilledSaveLoopAlwaysLeavesACompleteState) {
  std::mutex mutex;
  std::vector<std::string> problems;
  std::vector<std::thread> slots;
  for (int slot = 0; slot < kSlots; ++slot) {
    slots.emplace_back([&, slot] {
      std::vector<std::string> found = runSlot(1234u + static_cast<unsigned>(slot));
      std::lock_guard<std::mutex> lock(mutex);
      problems.insert(problems.end(), found.begin(), found.end());
    });
  }
  for (std::thread& t : slots) t.join();
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(SaveCrashTest, CompleteStateCheckRejectsTornFiles) {
  const std::string good = "<root n=\"27\" len=\"3\">bbb</root>";
  EXPECT_EQ(completeState(good), 27);
  EXPECT_EQ(completeState(good.substr(0, good.size() - 1)), -1);
  EXPECT_EQ(completeState("<root n=\"27\" len=\"3\">bbab</root>"), -1);
  EXPECT_EQ(completeState("<root n=\"27\" len=\"3\">bba</root>"), -1);
  EXPECT_EQ(completeState(""), -1);
}

}  // namespace
