/*
 * A small HTTP server for tests, listening on a loopback port the system picks. One thread accepts
 * connections and gives each its own thread, which reads one request, records it, picks a reply
 * and closes the socket. The mutex guards the routes, the recorded requests and the stop flag,
 * which the test's thread shares with the server's threads. Destruction wakes whatever is waiting
 * and then joins every thread.
 */
#include "harness/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace harness {

namespace {

using namespace std::chrono_literals;

std::string reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 302:
      return "Found";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

std::string answer(const Reply& r) {
  std::string head =
      fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\n{}", r.status, reason(r.status), r.extraHeaders);
  // Without a length, the closing of the connection is what marks the end of the body.
  if (r.withLength) head += fmt::format("Content-Length: {}\r\n", r.body.size());
  return head + "\r\n" + r.body;
}

std::string header(std::string_view head, std::string_view name) {
  // The leading line break ties the match to the start of a header line, so the request line is
  // never matched. Case must agree, and one space must follow the colon.
  const auto at = head.find(fmt::format("\r\n{}: ", name));
  if (at == std::string_view::npos) return {};
  // The 4 covers the line break, colon and space. In "GET / HTTP/1.1\r\nX-Test: hi" the match is
  // at 14, so the value starts at 14 + 6 + 4 = 24. For the last header no further break is found,
  // and substr stops at the end.
  const auto start = at + name.size() + 4;
  return std::string(head.substr(start, head.find("\r\n", start) - start));
}

}  // namespace

LoopbackSocket::LoopbackSocket() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // The port stays zero, which asks the system for a free one; getsockname then reads back which
  // it was.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const int one = 1;
  ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
    throw std::runtime_error("bind");
  socklen_t size = sizeof address;
  ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
  port_ = ntohs(address.sin_port);
}

void LoopbackSocket::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

LoopbackServer::LoopbackServer() {
  ::listen(socket_.fd(), 16);
  acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
  {
    // Set under the lock so that a stalled connection cannot check the flag, miss the notification
    // and sleep on.
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  released_.notify_all();
  ::shutdown(socket_.fd(), SHUT_RDWR);
  // The shutdown makes the blocked accept return. The acceptor is joined first because it alone
  // adds to connections_, which can then be walked without the lock.
  acceptor_.join();
  for (auto& t : connections_) t.join();
}

void LoopbackServer::route(const std::string& path, Reply reply) {
  const std::lock_guard lock(mutex_);
  routes_[path] = std::move(reply);
}

std::string LoopbackServer::url(std::string_view path) const {
  return fmt::format("http://127.0.0.1:{}{}", socket_.port(), path);
}

std::vector<std::string> LoopbackServer::paths() const {
  const std::lock_guard lock(mutex_);
  return paths_;
}

std::string LoopbackServer::lastHeader(std::string_view name) const {
  const std::lock_guard lock(mutex_);
  return header(lastHead_, name);
}

void LoopbackServer::acceptLoop() {
  while (true) {
    const int fd = ::accept4(socket_.fd(), nullptr, nullptr, SOCK_CLOEXEC);
    const std::lock_guard lock(mutex_);
    if (fd < 0 || stopping_) {
      if (fd >= 0) ::close(fd);
      return;
    }
    connections_.emplace_back([this, fd] { serve(fd); });
  }
}

void LoopbackServer::serve(int fd) {
  // Bounds the wait on a client that connects and never asks.
  const timeval limit{5, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  std::string request;
  char chunk[4096];
  std::size_t headEnd = std::string::npos;
  while (headEnd == std::string::npos) {
    const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
    if (n <= 0) return (void)::close(fd);
    request.append(chunk, static_cast<std::size_t>(n));
    headEnd = request.find("\r\n\r\n");
  }
  const std::string head = request.substr(0, headEnd);
  const std::string lengthText = header(head, "Content-Length");
  const std::size_t length = lengthText.empty() ? 0 : std::stoul(lengthText);
  // Part of the body may have come with the head. With headEnd 50 and a length of 10, reading goes
  // on until 64 bytes are held; a body cut short is still answered.
  while (request.size() < headEnd + 4 + length) {
    const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
    if (n <= 0) break;
    request.append(chunk, static_cast<std::size_t>(n));
  }
  const std::string method = head.substr(0, head.find(' '));
  const std::string path =
      head.substr(method.size() + 1, head.find(' ', method.size() + 1) - method.size() - 1);
  const std::string body = request.substr(headEnd + 4);

  Reply reply{.status = 404, .body = "not found"};
  {
    std::unique_lock lock(mutex_);
    // Recorded before any reply is sent, so a client that has its answer can already find its
    // request here, even for a 404.
    paths_.push_back(path);
    lastHead_ = head;
    ++served_;
    if (path == "/echo") {
      reply = Reply{.body = fmt::format("{}|{}|{}", method, header(head, "X-Test"), body)};
    } else if (const auto it = routes_.find(path); it != routes_.end()) {
      reply = it->second;
    }
    if (reply.stall) {
      // The wait gives up the mutex, so other requests are served meanwhile. It ends after 10
      // seconds or at destruction, and the client gets no bytes.
      released_.wait_for(lock, 10s, [this] { return stopping_; });
      ::close(fd);
      return;
    }
  }
  const std::string text = answer(reply);
  for (std::string_view rest = text; !rest.empty();) {
    // MSG_NOSIGNAL turns a client that has gone into an error return instead of a signal that
    // would end the process. A send may take only part, so the rest goes round again.
    const ssize_t n = ::send(fd, rest.data(), rest.size(), MSG_NOSIGNAL);
    if (n <= 0) break;
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  ::close(fd);
}

}  // namespace harness
