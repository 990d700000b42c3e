// HTTP for the game: plain requests and downloads to a file, carried out on a
// worker thread so that a slow host never stalls a frame, and answered on the
// game's thread from poll(), which the engine calls once a frame. Every
// transfer has a time-out and a size limit, verifies TLS, and follows at most
// three redirects, and only to http or https.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::chrono::milliseconds timeout = std::chrono::seconds(20);
  // A longer answer is a failure: nothing the game fetches comes near it.
  std::size_t maxBytes = std::size_t{8} << 20;
};

// The answer to a request. The exchange can complete with any status, an error
// page included; `error` tells only that it did not complete, and why.
struct HttpResponse {
  std::string error;
  long status = 0;
  std::string body;
  [[nodiscard]] bool completed() const { return error.empty(); }
};

// The end of a download. It succeeded only with a 2xx status and the whole body
// in `file`; otherwise the file is as it was before and `error` says why.
struct HttpDownload {
  std::string error;
  long status = 0;
  std::filesystem::path file;
  [[nodiscard]] bool ok() const { return error.empty(); }
};

class Http {
 public:
  using Id = std::uint64_t;
  using RequestDone = std::function<void(const HttpResponse&)>;
  using DownloadDone = std::function<void(const HttpDownload&)>;

  Http();
  // Ends the worker at once: transfers still running are abandoned, and answers
  // not yet delivered are dropped.
  ~Http();
  Http(const Http&) = delete;
  Http& operator=(const Http&) = delete;

  Id request(HttpRequest request, RequestDone done);
  // Writes the body beside `file` and renames it into place only when the whole
  // body of a 2xx answer arrived, so that an error page or a broken transfer is
  // never taken for the file.
  Id download(HttpRequest request, std::filesystem::path file, DownloadDone done);

  // Stops a transfer that has not been answered yet; its answer never comes.
  void cancel(Id id);
  // Hands the answers that have arrived to their callers, on this thread, and
  // says how many. A callback may start or cancel transfers.
  std::size_t poll();
  // Transfers started and not yet answered or cancelled.
  [[nodiscard]] std::size_t pending() const { return waiting_.size(); }

 private:
  struct Outcome;
  class Worker;

  Id submit(HttpRequest request, std::filesystem::path file, std::function<void(Outcome&)> done);

  std::unique_ptr<Worker> worker_;
  Id nextId_ = 1;
  std::map<Id, std::function<void(Outcome&)>> waiting_;
};

}  // namespace platform
