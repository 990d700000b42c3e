/*
 * Runs HTTP transfers on one worker thread with libcurl's multi interface and hands the answers
 * back on the thread that calls poll. request and download store the callback under a new id and
 * queue a job; the worker starts it, collects the body in memory or in a file, and queues an
 * outcome, which poll matches to its callback. Jobs, cancellations and outcomes cross between the
 * threads under the worker's mutex. The map of callbacks has no lock, so request, download, cancel
 * and poll belong on one thread.
 */
#include "platform/net/Http.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include <fmt/core.h>

#include "platform/files/AtomicFile.h"
#include "platform/files/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr long maxRedirects = 3;
constexpr auto allowedProtocols = "http,https";

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct MultiDeleter {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

// A file descriptor closed when it goes.
class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(int fd) : fd_(fd) {}
  FileHandle(FileHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileHandle& operator=(FileHandle&& other) noexcept {
    if (this != &other) {
      close();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  ~FileHandle() { close(); }
  [[nodiscard]] int get() const { return fd_; }
  // True also when nothing is open. The descriptor is forgotten even if closing fails, so it is
  // not closed twice.
  bool close() {
    const bool ok = fd_ < 0 || ::close(fd_) == 0;
    fd_ = -1;
    return ok;
  }

 private:
  int fd_ = -1;
};

// write may take only part: if 10 of 16 bytes go out, the next round sends 6 from data + 10. On
// false, errno still tells why.
bool writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

// What the worker hands back for one transfer; the caller's callback turns it
// into the answer of its kind.
struct Http::Outcome {
  Id id = 0;
  std::string error;
  long status = 0;
  std::string body;
};

// Once started, the thread alone touches transfers_ and drives multi_; the public calls only leave
// work in the queues and wake it.
class Http::Worker {
 public:
  // Without a transfer engine there is no thread: every transfer fails at once.
  Worker() : multi_(curl_multi_init()) {
    if (!multi_) {
      log::error("HTTP is unavailable: the transfer library did not start");
      return;
    }
    thread_ = std::thread([this] { run(); });
  }

  ~Worker() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    // Wakes the thread from its poll, so that the join need not wait out the second.
    wake();
    if (thread_.joinable()) thread_.join();
  }

  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  void start(Id id, HttpRequest request, fs::path file) {
    // The failure is queued like any other, so the callback still runs from poll, not inside
    // request.
    if (!multi_) return fail(id, "HTTP is unavailable");
    {
      const std::lock_guard lock(mutex_);
      incoming_.push_back(Job{id, std::move(request), std::move(file)});
    }
    wake();
  }

  // The id is only noted here; the thread drops a transfer still running on its next lap, without
  // an outcome.
  void cancel(Id id) {
    {
      const std::lock_guard lock(mutex_);
      cancelled_.insert(id);
    }
    wake();
  }

  // Empties the queue in one step, so the callbacks run without the lock and may start new
  // requests.
  std::deque<Outcome> takeFinished() {
    const std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
  }

 private:
  struct Job {
    Id id;
    HttpRequest request;
    fs::path file;  // empty for a plain request
  };

  struct Transfer {
    Job job;
    std::unique_ptr<CURL, EasyDeleter> easy;
    std::unique_ptr<curl_slist, ListDeleter> headers;
    std::string body;
    fs::path aside;
    FileHandle out;
    std::size_t received = 0;
    bool tooLarge = false;
    int writeError = 0;  // errno of a failed write to the file
    char errorText[CURL_ERROR_SIZE] = {};
  };

  void wake() {
    // curl_multi_wakeup is the one multi call that another thread may make during a poll.
    if (multi_) curl_multi_wakeup(multi_.get());
  }

  static std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // With a limit of 100 and 90 received, a block of 20 is refused whole.
    if (t.received + n > t.job.request.maxBytes) {
      t.tooLarge = true;
      return 0;  // a short count makes the library end the transfer
    }
    t.received += n;
    if (t.out.get() >= 0) {
      if (!writeAll(t.out.get(), data, n)) {
        // Kept now, as errno may have changed by the time finish reports it.
        t.writeError = errno;
        return 0;
      }
    } else {
      t.body.append(data, n);
    }
    return n;
  }

  void run() {
    while (true) {
      std::deque<Job> jobs;
      std::set<Id> cancelled;
      {
        const std::lock_guard lock(mutex_);
        if (stopping_) break;
        // Taken out under the lock and handled after it, so callers do not wait on a transfer.
        jobs = std::exchange(incoming_, {});
        cancelled = std::exchange(cancelled_, {});
      }
      for (auto& job : jobs) {
        if (!cancelled.contains(job.id)) begin(std::move(job));
      }
      for (const Id id : cancelled) abandon(id);
      int running = 0;
      curl_multi_perform(multi_.get(), &running);
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
        if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
      }
      // Sleeps until a socket is ready, a wake-up comes or a second passes. A wake-up sent since
      // the queues were read is not lost: it ends this poll at once.
      curl_multi_poll(multi_.get(), nullptr, 0, 1000, nullptr);
    }
    while (!transfers_.empty()) abandon(transfers_.begin()->first);
  }

  void report(Outcome outcome) {
    const std::lock_guard lock(mutex_);
    finished_.push_back(std::move(outcome));
  }

  void fail(Id id, std::string error) { report(Outcome{id, std::move(error), 0, {}}); }

  void begin(Job job) {
    // On the heap, because the library keeps pointers to its fields while the owner moves into the
    // map.
    auto t = std::make_unique<Transfer>();
    t->job = std::move(job);
    t->easy.reset(curl_easy_init());
    if (!t->easy) return fail(t->job.id, "HTTP is unavailable");
    if (!t->job.file.empty()) {
      t->aside = t->job.file;
      // Beside the target, so the later rename stays in one file system; the id keeps two
      // downloads of one file apart.
      t->aside += fmt::format(".part-{}", t->job.id);
      t->out = FileHandle(::open(t->aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
      if (t->out.get() < 0) {
        return fail(t->job.id, fmt::format("cannot write {}: {}", t->aside.string(), std::strerror(errno)));
      }
    }
    configure(*t);
    CURL* easy = t->easy.get();
    if (curl_multi_add_handle(multi_.get(), easy) != CURLM_OK) {
      discard(*t);
      return fail(t->job.id, "cannot start the transfer");
    }
    transfers_.emplace(t->job.id, std::move(t));
  }

  static void configure(Transfer& t) {
    CURL* e = t.easy.get();
    const HttpRequest& r = t.job.request;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Worker::receive);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Set for redirects too, so that one cannot lead to a file or another scheme.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, allowedProtocols);
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, allowedProtocols);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    // At least 1, because the library takes 0 as its default, which for the whole transfer is no
    // limit.
    const long timeout = std::max<long>(1, static_cast<long>(r.timeout.count()));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeout);
    // Connecting gets 10 seconds at most: 30000 gives 10000, 3000 stays 3000.
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::min<long>(timeout, 10000));
    // A declared length over the limit fails before any byte is read; the count
    // in receive() catches answers that declare none or lie.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBytes));
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Brimvale");

    if (r.method == "GET") {
      curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else if (r.method == "HEAD") {
      curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else {
      if (r.method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
      if (r.method == "POST" || !r.body.empty()) {
        // The size goes first: it tells the library how much to copy, so a body with zero bytes in
        // it is not cut short.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, r.body.c_str());
      }
    }
    curl_slist* list = nullptr;
    for (const auto& [name, value] : r.headers) {
      // A failed append returns null and leaves the list alone; keeping the old head saves it from
      // leaking.
      if (curl_slist* grown = curl_slist_append(list, fmt::format("{}: {}", name, value).c_str()))
        list = grown;
    }
    t.headers.reset(list);
    if (list != nullptr) curl_easy_setopt(e, CURLOPT_HTTPHEADER, list);
  }

  void finish(CURL* easy, CURLcode result) {
    Transfer* found = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &found);
    if (found == nullptr) return;
    const auto it = transfers_.find(found->job.id);
    if (it == transfers_.end()) return;
    std::unique_ptr<Transfer> t = std::move(it->second);
    transfers_.erase(it);
    // Removal comes before the handle is cleaned up, and it invalidates the message, whose result
    // was passed by value.
    curl_multi_remove_handle(multi_.get(), easy);

    Outcome outcome{t->job.id, {}, 0, std::move(t->body)};
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &outcome.status);
    // Our own reasons come first: a short count from receive shows up in the result only as a
    // general write error.
    if (t->tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
      outcome.error = fmt::format("the answer is larger than {} bytes", t->job.request.maxBytes);
    } else if (t->writeError != 0) {
      outcome.error = fmt::format("cannot write {}: {}", t->aside.string(), std::strerror(t->writeError));
    } else if (result != CURLE_OK) {
      outcome.error = t->errorText[0] != '\0' ? t->errorText : curl_easy_strerror(result);
    }
    if (!t->aside.empty()) settleDownload(*t, outcome);
    if (!outcome.error.empty()) outcome.body.clear();
    report(std::move(outcome));
  }

  // Puts a finished download in place, or removes what was written of it.
  static void settleDownload(Transfer& t, Outcome& outcome) {
    // A plain request passes on any status; a download needs 200 to 299, so a 404 page does not
    // become the file.
    if (outcome.error.empty() && (outcome.status < 200 || outcome.status > 299)) {
      outcome.error = fmt::format("the server answered {}", outcome.status);
    }
    // Flushed and closed before the rename, so the target's name does not come to stand for data
    // not yet on disk.
    if (outcome.error.empty() && (::fsync(t.out.get()) != 0 || !t.out.close())) {
      outcome.error = fmt::format("cannot write {}: {}", t.aside.string(), std::strerror(errno));
    }
    if (outcome.error.empty()) {
      if (std::rename(t.aside.c_str(), t.job.file.c_str()) == 0) {
        syncDirectory(t.job.file.parent_path());
        return;
      }
      outcome.error = fmt::format("cannot write {}: {}", t.job.file.string(), std::strerror(errno));
    }
    discard(t);
  }

  static void discard(Transfer& t) {
    if (t.aside.empty()) return;
    t.out.close();
    ::unlink(t.aside.c_str());
  }

  void abandon(Id id) {
    const auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    curl_multi_remove_handle(multi_.get(), it->second->easy.get());
    discard(*it->second);
    transfers_.erase(it);
  }

  std::unique_ptr<CURLM, MultiDeleter> multi_;
  std::map<Id, std::unique_ptr<Transfer>> transfers_;  // the worker's own

  std::mutex mutex_;  // guards what follows
  bool stopping_ = false;
  std::deque<Job> incoming_;
  std::set<Id> cancelled_;
  std::deque<Outcome> finished_;

  std::thread thread_;  // last, so that it starts after everything it uses exists
};

Http::Http() {
  // Before the worker, whose thread uses the library at once.
  curl_global_init(CURL_GLOBAL_DEFAULT);
  worker_ = std::make_unique<Worker>();
}

Http::~Http() {
  // The thread must have ended before the library is shut down; callbacks still waiting are
  // dropped uncalled.
  worker_.reset();
  curl_global_cleanup();
}

Http::Id Http::request(HttpRequest request, RequestDone done) {
  return submit(std::move(request), {}, [done = std::move(done)](Outcome& o) {
    if (done) done(HttpResponse{std::move(o.error), o.status, std::move(o.body)});
  });
}

Http::Id Http::download(HttpRequest request, fs::path file, DownloadDone done) {
  fs::path target = file;
  // Failures are the caller's to report: some downloads are meant to fail silently.
  return submit(std::move(request), std::move(file), [done = std::move(done), target](Outcome& o) {
    if (done) done(HttpDownload{std::move(o.error), o.status, target});
  });
}

Http::Id Http::submit(HttpRequest request, fs::path file, std::function<void(Outcome&)> done) {
  const Id id = nextId_++;
  waiting_.emplace(id, std::move(done));
  worker_->start(id, std::move(request), std::move(file));
  return id;
}

void Http::cancel(Id id) {
  // Nothing is erased when the callback already ran or the id is unknown, and the worker need not
  // hear of it.
  if (waiting_.erase(id) > 0) worker_->cancel(id);
}

std::size_t Http::poll() {
  std::size_t delivered = 0;
  for (Outcome& outcome : worker_->takeFinished()) {
    const auto it = waiting_.find(outcome.id);
    if (it == waiting_.end()) continue;  // cancelled after it finished
    auto done = std::move(it->second);
    // Removed before the call, so a callback may start or cancel requests without touching this
    // entry.
    waiting_.erase(it);
    done(outcome);
    ++delivered;
  }
  return delivered;
}

}  // namespace platform
