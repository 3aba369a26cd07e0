#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small HTTP/1.0 server on 127.0.0.1 with a free port, serving a table of paths, one thread per
// connection. A "held" path sends its headers and the first bytes, then waits until release().
class LoopbackHttpServer {
 public:
  LoopbackHttpServer();
  ~LoopbackHttpServer();

  void serve(const std::string& path, int status, const std::string& body);
  void serveHeld(const std::string& path);
  // Finishes every held response.
  void release();
  // Blocks until `count` requests for path have arrived (or a generous time-out passes).
  bool waitForRequests(const std::string& path, int count);

  std::string url(const std::string& path) const;
  int port() const { return mPort; }

  // A loopback port nothing listens on.
  static int closedPort();

 private:
  struct Route {
    int status = 200;
    std::string body;
    bool held = false;
  };
  void acceptLoop();
  void handle(int fd);

  int mListenFd = -1;
  int mPort = 0;
  std::thread mAcceptThread;
  std::vector<std::thread> mConnections;
  std::mutex mMutex;
  std::condition_variable mChanged;
  std::map<std::string, Route> mRoutes;
  std::map<std::string, int> mSeen;
  bool mReleased = false;
  bool mStopping = false;
};
