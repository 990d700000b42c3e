// A small HTTP/1.1 server on 127.0.0.1 for tests that talk to the network: a
// thread per connection and one request each, answering the paths it is given and
// 404 to any other. A path may also stall, answering nothing until the server
// stops, so that only the client's time-out ends it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace harness {

// A socket bound to a free loopback port, closed when it goes.
class LoopbackSocket {
 public:
  LoopbackSocket();
  LoopbackSocket(const LoopbackSocket&) = delete;
  LoopbackSocket& operator=(const LoopbackSocket&) = delete;
  ~LoopbackSocket() { close(); }
  void close();
  [[nodiscard]] int fd() const { return fd_; }
  [[nodiscard]] int port() const { return port_; }

 private:
  int fd_;
  int port_ = 0;
};

struct Reply {
  int status = 200;
  std::string body;
  std::string extraHeaders;  // whole lines, each ending in "\r\n"
  bool withLength = true;
  bool stall = false;
};

class LoopbackServer {
 public:
  LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer();

  // What a GET or POST of the path answers. The path "/echo" answers the method,
  // the X-Test header and the body, joined by "|".
  void route(const std::string& path, Reply reply);

  [[nodiscard]] std::string url(std::string_view path) const;
  [[nodiscard]] int served() const { return served_; }
  // The path of every request, in the order they came.
  [[nodiscard]] std::vector<std::string> paths() const;
  // The value of a header in the last request, or empty.
  [[nodiscard]] std::string lastHeader(std::string_view name) const;

 private:
  void acceptLoop();
  void serve(int fd);

  LoopbackSocket socket_;
  std::atomic<int> served_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
  std::map<std::string, Reply> routes_;
  std::vector<std::string> paths_;
  std::string lastHead_;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};

}  // namespace harness
