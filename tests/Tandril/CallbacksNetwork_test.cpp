// The network and content calls against a loopback server.
#include <gtest/gtest.h>

#include <algorithm>

#include <fmt/core.h>
#include <cstdlib>

#include "Tandril/CallsRig.h"
#include "harness/LogCapture.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Picture.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Files.h"
#include "platform/net/Connection.h"

namespace calls {
namespace {

namespace fs = std::filesystem;
using harness::Reply;

std::vector<std::string> filesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (e.is_regular_file()) names.push_back(fs::relative(e.path(), folder).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(NetworkCalls, JsonAnswersAreDecodedAndAFailedRequestAnswersFalse) {
  Rig r;
  r.start();
  r.server.route("/adverts/config.json", Reply{.body = R"({"adverts": [{"name": "Lighthouse"}]})"});
  r.server.route("/broken.json", Reply{.body = "<html>not json</html>"});
  r.server.route("/missing.json", Reply{.status = 404, .body = R"({"error": "none here"})"});
  harness::LoopbackSocket closed;
  const int closedPort = closed.port();
  closed.close();

  std::map<std::string, Value> answers;
  auto keep = [&](const std::string& name) {
    return [&answers, name](const Value& v) { answers[name] = v; };
  };
  r.cb().Network_DownloadJSONData(" \t" + r.server.url("/adverts/config.json") + "\n", keep("config"));
  r.cb().Network_DownloadJSONData(r.server.url("/broken.json"), keep("broken"));
  r.cb().Network_DownloadJSONData(r.server.url("/missing.json"), keep("missing"));
  r.cb().Network_DownloadJSONData(fmt::format("http://127.0.0.1:{}/x", closedPort), keep("refused"));
  r.cb().Network_DownloadJSONData(r.server.url("/adverts/config.json"));  // no one to answer
  ASSERT_TRUE(r.settle());

  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers["config"]["adverts"].at(0)["name"], Value("Lighthouse"));
  EXPECT_TRUE(answers["broken"].isNil());
  EXPECT_EQ(answers["missing"]["error"], Value("none here")) << "an error page in JSON is an answer";
  EXPECT_EQ(answers["refused"], Value(false));
  EXPECT_EQ(r.server.lastHeader("Accept-Language"), "en-US");
  EXPECT_EQ(r.server.lastHeader("Content-Type"), "application/x-www-form-urlencoded; charset=UTF-8");
  // The requests run side by side, so they reach the server in any order.
  const auto paths = r.server.paths();
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "/adverts/config.json"), 2) << "the blanks are trimmed";
}

TEST(NetworkCalls, APictureLandsAtFiftyFiftyAndAnErrorPageIsNoPicture) {
  Rig r;
  r.start();
  const fs::path png = r.documents / "advert.png";
  ASSERT_TRUE(platform::Bitmap::create(8, 4)->save(png));
  r.server.route("/advert.png", Reply{.body = *platform::readFile(png)});
  r.server.route("/gone.png", Reply{.status = 404, .body = "<html>gone</html>"});
  r.server.route("/text.png", Reply{.body = "not a picture"});
  fs::remove(png);

  for (const char* path : {"/gone.png", "/text.png"}) {
    bool answered = false;
    std::shared_ptr<platform::Picture> picture;
    r.cb().Network_DownloadImage(r.server.url(path), [&](std::shared_ptr<platform::Picture> p) {
      answered = true;
      picture = std::move(p);
    });
    ASSERT_TRUE(r.settle());
    EXPECT_TRUE(answered) << path;
    EXPECT_EQ(picture, nullptr) << path;
    EXPECT_TRUE(filesIn(r.dirs.root(platform::Directory::Temporary)).empty()) << path;
  }

  std::shared_ptr<platform::Picture> picture;
  r.cb().Network_DownloadImage(r.server.url("/advert.png"), [&](auto p) { picture = std::move(p); });
  ASSERT_TRUE(r.settle());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->x, 50);
  EXPECT_EQ(picture->y, 50);
  EXPECT_EQ(picture->parent(), &r.rig.stage());
  const auto seconds = static_cast<long long>(r.rig.clock.wallSeconds());
  EXPECT_EQ(filesIn(r.dirs.root(platform::Directory::Temporary)),
            (std::vector<std::string>{std::to_string(seconds) + ".png"}));
}

TEST(NetworkCalls, AContentArchiveIsUnpackedIntoTheDocuments) {
  Rig r;
  r.start();
  harness::TempDir source;
  fs::create_directories(source / "pack1");
  ASSERT_TRUE(platform::writeFileAtomically(source / "pack1/notes.txt", "the lighthouse keeper"));
  const fs::path tar = source.path().parent_path() / (source.path().filename().string() + ".tar");
  const auto command =
      fmt::format("tar --format=ustar -cf '{}' -C '{}' pack1", tar.string(), source.path().string());
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string archive = *platform::readFile(tar);
  fs::remove(tar);
  r.server.route("/pack1.tar", Reply{.body = archive});
  r.server.route("/cut.tar", Reply{.body = archive.substr(0, 700)});
  r.server.route("/gone.tar", Reply{.status = 404, .body = "<html>gone</html>"});

  harness::LogCapture log;
  int completions = 0;
  r.cb().Content_DownloadContent(r.server.url("/gone.tar"), "gone.tar", [&] { ++completions; });
  ASSERT_TRUE(r.settle());
  EXPECT_TRUE(log.has("Network error - download failed"));
  EXPECT_TRUE(filesIn(r.dirs.root(platform::Directory::Temporary)).empty());

  r.cb().Content_DownloadContent(r.server.url("/cut.tar"), "cut.tar", [&] { ++completions; });
  ASSERT_TRUE(r.settle());
  EXPECT_TRUE(log.has("cut.tar")) << "a cut-off archive is reported";
  EXPECT_EQ(completions, 0);

  r.cb().Content_DownloadContent(r.server.url("/pack1.tar"), "pack1.tar", [&] { ++completions; });
  ASSERT_TRUE(r.settle());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(platform::readFile(r.documents / "pack1/notes.txt"), "the lighthouse keeper");
}

TEST(NetworkCalls, TheConnectionTestIsOffWithoutAHostAndBoundedWithOne) {
  Rig off;
  off.start();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(off.cb().Network_CheckForConnection());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));

  // Port 80 of the loopback refuses or answers; either way within the second.
  Rig local("desktop", {{"hosts", {{"connectionCheck", "127.0.0.1"}}}});
  local.start();
  const auto asked = std::chrono::steady_clock::now();
  EXPECT_EQ(local.cb().Network_CheckForConnection(),
            platform::canConnect("127.0.0.1", 80, std::chrono::seconds(1)));
  EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(1500));
}

TEST(NetworkCalls, AnAnswerAfterTheCallsAreGoneReachesNoOne) {
  Rig r;
  r.start();
  r.server.route("/adverts/config.json", Reply{.body = "{}"});
  bool answered = false;
  r.cb().Network_DownloadJSONData(r.server.url("/adverts/config.json"),
                                  [&](const Value&) { answered = true; });
  r.tandril.reset();
  ASSERT_TRUE(r.settle());
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace calls
