/*
 * Answers HTTP requests from a table of routes, using one accept thread that starts a further
 * thread for each connection. A handler reads up to the blank line, copies the matching route,
 * counts the path and replies. mMutex guards the routes, the counts and both flags, and mChanged
 * wakes request waiters as well as held responses. A path has to be registered before its request
 * is looked up, or the reply is a 404.
 */
#include "tests/engine_backends/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace {

// Binding to port 0 lets the kernel pick a free port, which getsockname then reads back. The
// socket is not listening yet, and the caller has to close it.
int listenOnLoopback(int* port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  int one = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
  socklen_t len = sizeof(addr);
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  *port = ntohs(addr.sin_port);
  return fd;
}

// A single send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that
// hung up into an error return instead of a SIGPIPE that would end the process.
void sendAll(int fd, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
  mListenFd = listenOnLoopback(&mPort);
  listen(mListenFd, 16);
  mAcceptThread = std::thread([this] { acceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  {
    std::lock_guard<std::mutex> lock(mMutex);
    mStopping = true;
    // Held handlers wait on this flag, so without it the joins below would never return.
    mReleased = true;
  }
  mChanged.notify_all();
  // The accept thread goes first because it appends to mConnections; once it has ended, the vector
  // can be walked without the lock.
  mAcceptThread.join();
  for (auto& t : mConnections) t.join();
  close(mListenFd);
}

void LoopbackHttpServer::serve(const std::string& path, int status, const std::string& body) {
  std::lock_guard<std::mutex> lock(mMutex);
  mRoutes[path] = Route{status, body, false};
}

void LoopbackHttpServer::serveHeld(const std::string& path) {
  std::lock_guard<std::mutex> lock(mMutex);
  mRoutes[path] = Route{200, std::string(64 * 1024, 'h'), true};
}

void LoopbackHttpServer::release() {
  {
    std::lock_guard<std::mutex> lock(mMutex);
    mReleased = true;
  }
  mChanged.notify_all();
}

bool LoopbackHttpServer::waitForRequests(const std::string& path, int count) {
  std::unique_lock<std::mutex> lock(mMutex);
  // A path not seen yet counts as 0, and the result is false if ten seconds pass first.
  return mChanged.wait_for(lock, std::chrono::seconds(10), [&] { return mSeen[path] >= count; });
}

std::string LoopbackHttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(mPort) + path;
}

int LoopbackHttpServer::closedPort() {
  int port = 0;
  int fd = listenOnLoopback(&port);
  close(fd);  // bound but never listening: connections are refused
  return port;
}

void LoopbackHttpServer::acceptLoop() {
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(mMutex);
      if (mStopping) return;
    }
    pollfd p{mListenFd, POLLIN, 0};
    // The 20 ms limit brings the loop back to check mStopping even when no client connects.
    if (poll(&p, 1, 20) <= 0) continue;
    int fd = accept(mListenFd, nullptr, nullptr);
    if (fd < 0) continue;
    std::lock_guard<std::mutex> lock(mMutex);
    mConnections.emplace_back([this, fd] { handle(fd); });
  }
}

void LoopbackHttpServer::handle(int fd) {
  std::string request;
  char buffer[1024];
  while (request.find("\r\n\r\n") == std::string::npos) {
    ssize_t n = recv(fd, buffer, sizeof(buffer), 0);
    if (n <= 0) break;
    request.append(buffer, static_cast<size_t>(n));
  }
  const size_t start = request.find(' ') + 1;
  // For "GET /a HTTP/1.0", start is 4 and the next space is at 6, giving the two characters "/a".
  const std::string path = request.substr(start, request.find(' ', start) - start);
  Route route{404, "not here", false};
  {
    std::lock_guard<std::mutex> lock(mMutex);
    auto it = mRoutes.find(path);
    // Copying the route lets the reply be sent without holding the lock.
    if (it != mRoutes.end()) route = it->second;
    mSeen[path]++;
  }
  mChanged.notify_all();
  std::string head = "HTTP/1.0 " + std::to_string(route.status) +
                     " X\r\nContent-Length: " + std::to_string(route.body.size()) +
                     "\r\nConnection: close\r\n\r\n";
  if (route.held) {
    // The header promises all 65536 bytes but only 16 follow, so the client stays mid-download
    // until release.
    sendAll(fd, head + route.body.substr(0, 16));
    std::unique_lock<std::mutex> lock(mMutex);
    mChanged.wait(lock, [this] { return mReleased; });
    lock.unlock();
    sendAll(fd, route.body.substr(16));
  } else {
    sendAll(fd, head + route.body);
  }
  shutdown(fd, SHUT_WR);
  close(fd);
}
