/*
 * Tests the network side: the HTTP client, the connection probe, the filter on links to open and
 * the settings that name hosts and links. The HTTP cases share a fixture holding a local server
 * with fixed routes, a temporary folder and a client. A case starts a request, then polls until
 * its answer has been stored, and compares the answer, the folder's contents or the server's count
 * of requests. The remaining cases need no fixture: they use bare sockets, a recording opener with
 * a captured log, and JSON from text or from the game's own settings file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "harness/LoopbackServer.h"
#include "harness/TempDir.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Files.h"
#include "platform/files/Log.h"
#include "platform/net/Connection.h"
#include "platform/net/Http.h"
#include "platform/net/Links.h"
#include "platform/net/Settings.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using harness::LoopbackServer;
using harness::LoopbackSocket;
using harness::Reply;

// Waits for the worker by polling, as the engine does once a frame, and checks
// that every answer comes inside poll() on this thread.
class HttpTest : public testing::Test {
 protected:
  HttpTest() {
    server.route("/hello", Reply{.body = "hello world"});
    server.route("/missing", Reply{.status = 404, .body = "{\"error\": \"no such page\"}"});
    server.route("/big", Reply{.body = std::string(100000, 'x')});
    // The same body as /big but with no length declared, so the client can only find out its size
    // as it arrives.
    server.route("/big-unsized", Reply{.body = std::string(100000, 'x'), .withLength = false});
    server.route("/redirect", Reply{.status = 302, .extraHeaders = "Location: /hello\r\n"});
    // Leads away from the web to a local file, which the client must refuse to follow.
    server.route("/redirect-file",
                 Reply{.status = 302, .extraHeaders = "Location: file:///etc/hostname\r\n"});
    // Points at itself, so only the client's limit on redirects ends it.
    server.route("/loop", Reply{.status = 302, .extraHeaders = "Location: /loop\r\n"});
    server.route("/stall", Reply{.stall = true});
  }

  // The condition is tested before the clock, so one that already holds returns true without a
  // poll. Running out of time returns false instead of failing, which lets the caller choose
  // between ASSERT and EXPECT.
  template <class Done>
  bool pollUntil(Done done, std::chrono::milliseconds limit = 10s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      // Raised only around poll(), so that keep() can tell an answer delivered there from one that
      // comes at another moment.
      polling = true;
      http.poll();
      polling = false;
      // Leaves the worker time to run instead of spinning.
      std::this_thread::sleep_for(2ms);
    }
    return true;
  }

  // Records an answer, which must arrive from poll() on the test's thread.
  template <class Answer>
  auto keep(std::optional<Answer>& into) {
    // Holds the optional by reference, so it has to outlive the request or the request must be
    // cancelled first.
    return [this, &into](const Answer& a) {
      EXPECT_TRUE(polling);
      EXPECT_EQ(std::this_thread::get_id(), testThread);
      into = a;
    };
  }

  // Comes back empty if no answer arrived in time, so callers check it before reading. The default
  // limit, 1048576 bytes, is well above the 100000 of the largest route.
  std::optional<HttpResponse> get(const std::string& url, std::size_t maxBytes = std::size_t{1} << 20) {
    std::optional<HttpResponse> answer;
    HttpRequest request{.url = url, .maxBytes = maxBytes};
    http.request(request, keep(answer));
    // EXPECT, because a fatal ASSERT returns without a value and cannot be used in a function that
    // returns one.
    EXPECT_TRUE(pollUntil([&] { return answer.has_value(); }));
    return answer;
  }

  std::optional<HttpDownload> fetch(const std::string& url, const fs::path& file,
                                    std::size_t maxBytes = std::size_t{1} << 20) {
    std::optional<HttpDownload> answer;
    http.download(HttpRequest{.url = url, .maxBytes = maxBytes}, file, keep(answer));
    EXPECT_TRUE(pollUntil([&] { return answer.has_value(); }));
    return answer;
  }

  LoopbackServer server;
  harness::TempDir folder;
  // Declared after the server and the folder, so it is destroyed before them and its transfers end
  // while both still exist.
  Http http;
  bool polling = false;
  // Set as the fixture is built, which happens on the thread that runs the test.
  std::thread::id testThread = std::this_thread::get_id();
};

TEST_F(HttpTest, AGetAnswersWithStatusAndBodyOnlyThroughPoll) {
  std::optional<HttpResponse> answer;
  http.request(HttpRequest{.url = server.url("/hello")}, keep(answer));
  // The request counts as pending from the call itself, before any poll, and until its answer has
  // been delivered.
  EXPECT_EQ(http.pending(), 1u);
  ASSERT_TRUE(pollUntil([&] { return server.served() == 1; }));
  ASSERT_TRUE(pollUntil([&] { return answer.has_value(); }));
  EXPECT_TRUE(answer->completed()) << answer->error;
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, "hello world");
  EXPECT_EQ(http.pending(), 0u);
}

TEST_F(HttpTest, ARequestCarriesItsMethodHeadersAndBody) {
  std::optional<HttpResponse> answer;
  http.request(
      HttpRequest{
          .method = "POST", .url = server.url("/echo"), .headers = {{"X-Test", "yes"}}, .body = "a=1&b=2"},
      keep(answer));
  ASSERT_TRUE(pollUntil([&] { return answer.has_value(); }));
  // The echo joins method, X-Test header and body with bars, so one comparison covers all three.
  EXPECT_EQ(answer->body, "POST|yes|a=1&b=2");
}

TEST_F(HttpTest, AnErrorPageIsAnAnswerToARequestButNeverADownloadedFile) {
  const auto page = get(server.url("/missing"));
  ASSERT_TRUE(page);
  // completed() speaks of the transfer, not the status: a 404 with its page is complete. For a
  // download, ok() is false on the same answer.
  EXPECT_TRUE(page->completed());
  EXPECT_EQ(page->status, 404);
  EXPECT_EQ(page->body, "{\"error\": \"no such page\"}");

  const fs::path file = folder / "advert.png";
  // A file already in place shows that a failed download leaves the old contents alone.
  ASSERT_TRUE(writeFileAtomically(file, "the earlier picture"));
  const auto download = fetch(server.url("/missing"), file);
  ASSERT_TRUE(download);
  EXPECT_FALSE(download->ok());
  EXPECT_EQ(download->status, 404);
  EXPECT_EQ(readFile(file), "the earlier picture");
  // The listing also shows that no partial or temporary file stays beside it.
  EXPECT_EQ(listDirectory(folder.path()), std::vector<std::string>{"advert.png"});
}

TEST_F(HttpTest, ADownloadLandsWholeInItsFile) {
  const fs::path file = folder / "advert.dat";
  const auto download = fetch(server.url("/hello"), file);
  ASSERT_TRUE(download);
  EXPECT_TRUE(download->ok()) << download->error;
  EXPECT_EQ(download->status, 200);
  EXPECT_EQ(download->file, file);
  EXPECT_EQ(readFile(file), "hello world");
  EXPECT_EQ(listDirectory(folder.path()), std::vector<std::string>{"advert.dat"});

  // The folder "no" does not exist, and the download reports failure.
  const auto missingFolder = fetch(server.url("/hello"), folder / "no" / "such.dat");
  ASSERT_TRUE(missingFolder);
  EXPECT_FALSE(missingFolder->ok());
}

TEST_F(HttpTest, AnAnswerOverTheSizeLimitFails) {
  // With a declared length the transfer stops at once; without one, at the limit.
  for (const char* path : {"/big", "/big-unsized"}) {
    const auto answer = get(server.url(path), 1000);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->completed()) << path;
    EXPECT_EQ(answer->error, "the answer is larger than 1000 bytes") << path;
    // What arrived before the limit is dropped, not handed over as a shortened body.
    EXPECT_TRUE(answer->body.empty());

    const auto download = fetch(server.url(path), folder / "big.dat", 1000);
    ASSERT_TRUE(download);
    EXPECT_FALSE(download->ok()) << path;
    EXPECT_EQ(listDirectory(folder.path()), std::vector<std::string>{}) << path;
  }
  // The limit is inclusive: 100000 bytes pass under a limit of 100000.
  EXPECT_EQ(get(server.url("/big"), 100000)->body.size(), 100000u);
}

TEST_F(HttpTest, AHostThatDoesNotAnswerTimesOut) {
  std::optional<HttpResponse> answer;
  http.request(HttpRequest{.url = server.url("/stall"), .timeout = 200ms}, keep(answer));
  // The 5 s allowed here is far above the request's own 200 ms, so it is the request that has to
  // give up first.
  ASSERT_TRUE(pollUntil([&] { return answer.has_value(); }, 5s));
  EXPECT_FALSE(answer->completed());
  // The first letter is left out so that either capitalisation matches.
  EXPECT_NE(answer->error.find("imed out"), std::string::npos) << answer->error;
}

TEST_F(HttpTest, RedirectsAreFollowedAFewTimesAndOnlyToTheWeb) {
  EXPECT_EQ(get(server.url("/redirect"))->body, "hello world");
  for (const char* path : {"/redirect-file", "/loop"}) {
    const auto answer = get(server.url(path));
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->completed()) << path;
  }
  // Two for the good redirect, one for the refused one, and the loop's first
  // request with its three permitted redirects.
  EXPECT_EQ(server.served(), 2 + 1 + 4);
  // The rule holds for the first address too, not just for where a redirect leads.
  EXPECT_FALSE(get("file:///etc/hostname")->completed());
}

TEST_F(HttpTest, ACancelledRequestNeverAnswers) {
  bool cancelledAnswered = false;
  const Http::Id id = http.request(HttpRequest{.url = server.url("/hello")},
                                   [&](const HttpResponse&) { cancelledAnswered = true; });
  // Nothing polls between the request and this call, so however fast the worker is, the answer
  // cannot have been delivered yet.
  http.cancel(id);
  EXPECT_EQ(http.pending(), 0u);
  // A later request's answer comes after anything the first could have sent.
  EXPECT_TRUE(get(server.url("/hello")));
  EXPECT_FALSE(cancelledAnswered);
}

TEST_F(HttpTest, EndingWithATransferUnderwayLeavesNoFile) {
  {
    // A client of its own, so that it can end at the closing brace while the folder is still there
    // to be looked at.
    Http shortLived;
    shortLived.download(HttpRequest{.url = server.url("/stall")}, folder / "stalled.dat",
                        [](const HttpDownload&) { ADD_FAILURE() << "answered after the end"; });
    // This polls the fixture's client, not the short-lived one. The server's count reaching 1 is
    // what shows that the transfer has begun.
    ASSERT_TRUE(pollUntil([&] { return server.served() == 1; }));
  }
  EXPECT_EQ(listDirectory(folder.path()), std::vector<std::string>{});
}

TEST(HttpConnect, TellsAListeningPortFromAClosedOneAndAnEmptyHostIsOff) {
  LoopbackSocket listening;
  // Nobody accepts the connections. The kernel completes them from the backlog, and the two made
  // below fit in its 4.
  ASSERT_EQ(::listen(listening.fd(), 4), 0);
  EXPECT_TRUE(canConnect("127.0.0.1", listening.port(), 2s));
  EXPECT_TRUE(canConnect("localhost", listening.port(), 2s));

  LoopbackSocket closed;
  // Read before closing; afterwards the number belongs to a port where nothing listens.
  const int port = closed.port();
  closed.close();
  EXPECT_FALSE(canConnect("127.0.0.1", port, 2s));

  // Both calls allow 30 s, yet together they must take under one: an empty or malformed host is
  // refused without waiting, even with a listening port.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(canConnect("", 80, 30s));
  EXPECT_FALSE(canConnect("127.0.0.1/path", listening.port(), 30s));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

// Captures the log while it lives.
class LogCapture {
 public:
  LogCapture() {
    // The sink is shared by the whole program and points into this object, so only one capture
    // should live at a time.
    log::setSink([this](log::Level, const std::string& line) { lines.push_back(line); });
  }
  // A copy's destructor would remove the sink while the first capture still needed it.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  // Takes the sink away before the vector it writes to is gone.
  ~LogCapture() { log::setSink({}); }
  std::vector<std::string> lines;
};

TEST(NetLinks, OnlyWebMailAndConfiguredStoreLinksOpen) {
  std::vector<std::string> opened;
  // A configured link permits its scheme, not just its own address: the developer page lets
  // app/id2 open as well. The empty entry and "?mt=8" have no scheme and so permit nothing. The
  // opener only records, and gets the address exactly as written, capitals included.
  const Links links({"itms-apps://apps.apple.com/developer/id1", "", "?mt=8"}, [&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"https://example.org/adventures", true},
      {"HTTP://example.org", true},
      {"mailto:help@example.org", true},
      {"itms-apps://apps.apple.com/app/id2", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"steam://store/1", false},  // a store scheme that no setting names
      {"", false},
      {"example.org", false},
      {"-https://example.org", false},
      {":https", false},
  };
  LogCapture log;
  for (const auto& c : cases) EXPECT_EQ(links.open(c.url), c.opens) << c.url;
  EXPECT_EQ(opened,
            (std::vector<std::string>{"https://example.org/adventures", "HTTP://example.org",
                                      "mailto:help@example.org", "itms-apps://apps.apple.com/app/id2"}));
  // Of the eleven cases four open, and each of the seven refused leaves one line in the log.
  ASSERT_EQ(log.lines.size(), 7u);
  EXPECT_EQ(log.lines[0], "Refused to open the link file:///etc/passwd: only web, mail and store links open");
}

TEST(NetSettings, MissingAndOddEntriesReadAsEmpty) {
  const Settings settings(nlohmann::json::parse(R"({
    "hosts": {"adverts": "https://adverts.example", "port": 80},
    "links": {"rate": "itms-apps://rate", "otherGames": {"steam": "steam://x", "none": ""}},
    "storeIds": {"hd": {"ios": "123"}}
  })"));
  EXPECT_EQ(settings.text("hosts/adverts"), "https://adverts.example");
  EXPECT_EQ(settings.text("storeIds/hd/ios"), "123");
  // In turn: a number, a step beyond a text, an object, a missing branch, an unknown key and an
  // empty path. None of them throws; they read as empty text.
  for (const char* missing :
       {"hosts/port", "hosts/adverts/more", "hosts", "storeIds/sd/ios", "nothing", ""}) {
    EXPECT_EQ(settings.text(missing), "") << missing;
  }
  // Links are gathered from nested objects too, in no promised order, and the empty "none" is left
  // out.
  EXPECT_THAT(settings.links(), testing::UnorderedElementsAre("itms-apps://rate", "steam://x"));
  // A file that cannot be read gives settings where lookups come back empty, not an error.
  EXPECT_EQ(Settings::load("/no/such/settings.json").text("hosts/adverts"), "");
}

TEST(NetSettings, TheShippedGameReachesNoHostAndOpensNoLink) {
  const auto text = readFile(fs::path(BRIMVALE_SOURCE_DIR) / "data" / "settings.json");
  ASSERT_TRUE(text);
  const auto json = nlohmann::json::parse(*text);
  // Without this, a file lacking either section would pass by having nothing to check.
  ASSERT_TRUE(json.contains("hosts") && json.contains("links"));
  const Settings shipped(json);
  // The keys come from the file itself, so a host added there later is checked without touching
  // this test.
  for (const auto& [key, value] : json["hosts"].items()) EXPECT_EQ(shipped.text("hosts/" + key), "") << key;
  EXPECT_TRUE(shipped.links().empty());
}

}  // namespace
}  // namespace platform
