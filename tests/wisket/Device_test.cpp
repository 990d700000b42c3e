// The device and data-utility systems: identifiers and the battery over recording
// plug-ins, the cipher, zip archives in real folders, the connection check
// against a loopback listener, and the desktop clipboard.
#include <gtest/gtest.h>

#include <fstream>

#include "harness/LoopbackServer.h"
#include "platform/files/AtomicFile.h"
#include "wisket/CoreRig.h"
#include "wisket/systems/Battery.h"
#include "wisket/systems/Encryption.h"
#include "wisket/systems/Identifiers.h"
#include "wisket/systems/Network.h"
#include "wisket/systems/Pasteboard.h"
#include "wisket/systems/System.h"
#include "wisket/systems/Utils.h"
#include "wisket/systems/Zip.h"

namespace wisket {
namespace {

using rigs::CoreRig;

// An archive written byte by byte, stored without compression, so that a test can
// give its entries any names, as a hostile archive would.
std::string storedZip(const std::vector<std::pair<std::string, std::string>>& entries) {
  // CRC-32 worked out bit by bit, without a table. Archives need correct checksums, or a reader
  // could refuse them for that instead of for their names.
  const auto crc32 = [](std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const unsigned char b : bytes) {
      crc ^= b;
      // The mask is all ones when the low bit is 1 and zero otherwise, so the polynomial is mixed
      // in only for a 1 and a 0 just shifts.
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
    }
    return ~crc;
  };
  std::string out;
  std::string directory;
  // Appends the low byte first, as the zip format wants: 20 in two bytes becomes 0x14, 0x00.
  const auto le = [](std::string& to, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) to += static_cast<char>((value >> (8 * i)) & 0xFFU);
  };
  for (const auto& [name, data] : entries) {
    // Taken before the header is appended, because the directory has to point at the header's
    // first byte. After {"inside.txt", "ok"} the next entry starts at 42: 30 bytes of header, 10
    // of name and 2 of data.
    const auto offset = static_cast<std::uint32_t>(out.size());
    const auto crc = crc32(data);
    const auto size = static_cast<std::uint32_t>(data.size());
    const auto length = static_cast<std::uint32_t>(name.size());
    le(out, 0x04034b50, 4);
    le(out, 20, 2), le(out, 0, 2), le(out, 0, 2), le(out, 0, 2), le(out, 0, 2);
    // The size is written twice, as packed and as unpacked size, which are equal for stored data.
    le(out, crc, 4), le(out, size, 4), le(out, size, 4), le(out, length, 2), le(out, 0, 2);
    out += name + data;
    // Directory records gather in a string of their own, since they have to follow the last
    // entry's data.
    le(directory, 0x02014b50, 4);
    le(directory, 20, 2), le(directory, 20, 2), le(directory, 0, 2), le(directory, 0, 2);
    le(directory, 0, 2), le(directory, 0, 2);
    le(directory, crc, 4), le(directory, size, 4), le(directory, size, 4), le(directory, length, 2);
    le(directory, 0, 2), le(directory, 0, 2), le(directory, 0, 2), le(directory, 0, 2), le(directory, 0, 4);
    le(directory, offset, 4);
    directory += name;
  }
  // Read before the directory is appended, because the closing record states where the directory
  // begins.
  const auto start = static_cast<std::uint32_t>(out.size());
  out += directory;
  le(out, 0x06054b50, 4);
  le(out, 0, 2), le(out, 0, 2);
  // The count appears twice, once for this disk and once for the whole archive.
  le(out, static_cast<std::uint32_t>(entries.size()), 2),
      le(out, static_cast<std::uint32_t>(entries.size()), 2);
  le(out, static_cast<std::uint32_t>(directory.size()), 4), le(out, start, 4), le(out, 0, 2);
  return out;
}

TEST(Identifiers, AnswerFromTheirPlugInsOrNothing) {
  CoreRig rig;
  auto& ids = rig.plugin(PluginSet::openUdid);
  // `ids` refers to a recorder that the rig keeps, so answers may be changed later too. The
  // plug-in itself has to be added before start(), which hands the set to the core.
  ids.answers["getValue"] = "4F2A";
  ids.answers["setOptOut"] = true;
  rig.start();
  EXPECT_EQ(rig.system<UDID>().get(), "4F2A");
  // The same plug-in serves both systems, so both give the same value.
  EXPECT_EQ(rig.system<UUID>().get(), "4F2A");
  EXPECT_EQ(rig.system<UUID>().disable(), true);
  EXPECT_EQ(ids.last("setOptOut"), Record({{"optOut", false}}));
  rig.system<UDID>().setOptOut(true);
  EXPECT_EQ(ids.last("setOptOut"), Record({{"optOut", true}}));
  // No advertising plug-in here.
  EXPECT_FALSE(rig.system<AdID>().get());
  EXPECT_FALSE(rig.system<AdID>().isTrackingEnabled());
}

TEST(Battery, ListenersHearEachChangeInTheOrderTheyCame) {
  CoreRig rig;
  auto& plugin = rig.plugin(PluginSet::battery);
  plugin.answers["getState"] = {{"level", 0.5}};
  rig.start();
  auto& battery = rig.system<Battery>();
  std::vector<std::string> heard;
  battery.addListener([&](const Record& e) { heard.push_back("first " + e["state"].get<std::string>()); });
  battery.addListener([&](const Record& e) {
    heard.push_back("second " + e["state"].get<std::string>());
    // Added during a change: hears the next one.
    battery.addListener(
        [&](const Record& e2) { heard.push_back("third " + e2["state"].get<std::string>()); });
  });
  // Goes to the listener that Battery handed over with its "init" request, and from there to those
  // added here.
  plugin.reply("init", {{"state", "charging"}});
  // The third listener was added while this change was being passed round, so it is missing from
  // the list.
  EXPECT_EQ(heard, (std::vector<std::string>{"first charging", "second charging"}));
  // Comes from the plug-in's getState answer; the event's own state does not appear in it.
  EXPECT_EQ(battery.get(), Record({{"level", 0.5}}));
}

TEST(Encryption, ARecordComesBackAsItsTextAndOnlyWithTheRightKey) {
  Encryption cipher;
  const Record record{{"room", "Ep1_StartingRoom"}, {"codes", {4, 1, 7}}};
  // Sealed text is Base64, so it can be kept as a string. Decrypting gives the record's JSON text,
  // not the record.
  const auto sealed = cipher.encrypt(record, "brass key");
  ASSERT_TRUE(sealed);
  EXPECT_EQ(cipher.decrypt(*sealed, "brass key"), Utils::jsonEncode(record));
  // A fresh initialisation vector: the same text never seals twice alike.
  EXPECT_NE(cipher.encrypt(record, "brass key"), sealed);

  // One bit is flipped in the decoded bytes, which are then encoded again. The Base64 stays valid,
  // so the refusal has to come from the contents.
  std::string damaged = Utils::b64Decode(*sealed);
  damaged[damaged.size() / 2] ^= 0x01;
  struct Case {
    const char* what;
    std::string text;
    std::string key;
  };
  // Each case has to answer with nothing instead of garbled text or an exception. The short one
  // keeps 20 characters, which hold at most 15 bytes.
  const Case cases[] = {
      {"wrong key", *sealed, "iron key"},
      {"damaged", Utils::b64Encode(damaged), "brass key"},
      {"cut short", sealed->substr(0, 20), "brass key"},
      {"not Base64 of anything", "!!!", "brass key"},
  };
  for (const Case& c : cases) EXPECT_EQ(cipher.decrypt(c.text, c.key), std::nullopt) << c.what;

  // A text goes as it is; an unknown suite leaves no cipher.
  EXPECT_EQ(cipher.decrypt(*cipher.encrypt("plain words", "k"), "k"), "plain words");
  // The name is kept even though no such suite exists; the effect shows only when encrypting or
  // decrypting, and both then answer with nothing.
  cipher.setCipherSuite("no-such-cipher");
  EXPECT_EQ(cipher.getCipherSuite(), "no-such-cipher");
  EXPECT_EQ(cipher.encrypt("plain words", "k"), std::nullopt);
  EXPECT_EQ(cipher.decrypt(*sealed, "brass key"), std::nullopt);
}

class ZipTest : public ::testing::Test {
 protected:
  ZipTest() { rig.start(); }
  // Creates the parent folders first, since an output stream does not create them.
  void write(const std::string& path, std::string_view text) {
    std::filesystem::create_directories((docs() / path).parent_path());
    std::ofstream(docs() / path) << text;
  }
  std::filesystem::path docs() { return rig.temp / "docs"; }
  // Takes the operation as a member pointer and catches its event in a local variable. That works
  // only because the operations call the listener before they return; a type still reading "none"
  // means it was never called.
  ZipEvent run(void (Zip::*operation)(const ZipOptions&) const, ZipOptions options) {
    ZipEvent heard{.type = "none"};
    options.listener = [&](const ZipEvent& e) { heard = e; };
    (rig.system<Zip>().*operation)(options);
    return heard;
  }

  CoreRig rig;
};

TEST_F(ZipTest, FilesGoInAndComeOutWhole) {
  write("photos/one.txt", "first");
  write("notes.txt", "second");
  // Paths are relative to the documents folder, and the entry keeps its folder: it is listed as
  // "photos/one.txt", with 5 bytes for "first".
  const auto packed = run(&Zip::compress, {.zipFile = "album.zip", .files = {"photos/one.txt", "notes.txt"}});
  ASSERT_FALSE(packed.isError) << packed.errorMessage;
  EXPECT_EQ(packed.type, "compress");

  const auto listed = run(&Zip::list, {.zipFile = "album.zip"});
  ASSERT_EQ(listed.response.size(), 2U);
  EXPECT_EQ(listed.response[0].name, "photos/one.txt");
  EXPECT_EQ(listed.response[0].size, 5U);

  const auto unpacked = run(&Zip::decompress, {.zipFile = "album.zip", .dstPath = "restored"});
  ASSERT_FALSE(unpacked.isError) << unpacked.errorMessage;
  EXPECT_EQ(platform::readFile(docs() / "restored/photos/one.txt"), "first");
  EXPECT_EQ(platform::readFile(docs() / "restored/notes.txt"), "second");

  // A missing input and a missing archive are both reported through the event, not thrown.
  EXPECT_TRUE(run(&Zip::compress, {.zipFile = "album.zip", .files = {"missing.txt"}}).isError);
  EXPECT_TRUE(run(&Zip::list, {.zipFile = "missing.zip"}).isError);
}

TEST_F(ZipTest, AnEntryCannotLeaveItsDestination) {
  // Used at the end, where a link inside the destination points at this folder.
  write("outside/evil.txt", "bad");
  // The good entry comes first, so a refusal that came late would have written it.
  for (const char* name :
       {"../escaped.txt", "/tmp/escaped.txt", "a/../../escaped.txt", "a\\..\\escaped.txt"}) {
    write("hostile.zip", storedZip({{"inside.txt", "ok"}, {name, "bad"}}));
    // Listing succeeds, which shows that the archive is well formed and that the refusal below is
    // due to the entry's name.
    ASSERT_FALSE(run(&Zip::list, {.zipFile = "hostile.zip"}).isError) << name;
    const auto event = run(&Zip::decompress, {.zipFile = "hostile.zip", .dstPath = "box"});
    EXPECT_TRUE(event.isError) << name;
    // Refused whole: not even the good entry was written.
    EXPECT_FALSE(std::filesystem::exists(docs() / "box/inside.txt")) << name;
    // Seen from "box", both "../escaped.txt" and "a/../../escaped.txt" come out here, in the
    // documents folder.
    EXPECT_FALSE(std::filesystem::exists(docs() / "escaped.txt")) << name;
  }
  EXPECT_FALSE(std::filesystem::exists("/tmp/escaped.txt"));

  // A folder of the destination that is a link to elsewhere does not lead out.
  std::filesystem::create_directories(docs() / "box");
  // If the link were followed, "photos/evil.txt" would land on outside/evil.txt and replace "bad".
  std::filesystem::create_directory_symlink(docs() / "outside", docs() / "box/photos");
  write("linked.zip", storedZip({{"photos/evil.txt", "overwritten"}}));
  EXPECT_TRUE(run(&Zip::decompress, {.zipFile = "linked.zip", .dstPath = "box"}).isError);
  EXPECT_EQ(platform::readFile(docs() / "outside/evil.txt"), "bad");
  // Nor does a destination outside the folders.
  EXPECT_TRUE(run(&Zip::decompress, {.zipFile = "linked.zip", .dstPath = "../elsewhere"}).isError);
}

TEST(Network, TheCheckConnectsToTheHostOrAnswersFalse) {
  // The shipped settings name no host: the check is off and asks nothing.
  CoreRig rig;
  rig.start({{"hosts", {{"connectionCheck", ""}}}});
  EXPECT_FALSE(rig.system<Network>().checkForConnection());

  // The game's check goes to port 80; here a loopback listener stands in for it.
  harness::LoopbackServer server;
  const std::string url = server.url("/");
  // The last colon stands before the port, and stoi stops at the slash: ":8080/" gives 8080.
  const int open = std::stoi(url.substr(url.rfind(':') + 1));
  EXPECT_TRUE(Network("127.0.0.1", open).checkForConnection());
  // Bound but not listening: refused at once.
  harness::LoopbackSocket closed;
  // `closed` has to stay alive during the check, as it keeps the port from being taken by another
  // program.
  EXPECT_FALSE(Network("127.0.0.1", closed.port()).checkForConnection());
  EXPECT_LE(Network::longestWait, std::chrono::seconds(1));
}

TEST(Pasteboard, TheDesktopCopiesTextStraightToTheClipboardAndBack) {
  CoreRig rig;
  rig.start();
  std::string clipboard = "before";
  // Built by hand with two functions over a local string, so the real clipboard is neither read
  // nor changed.
  Pasteboard pasteboard(rig.system<System>(), rig.plugins,
                        {[&](const std::string& text) {
                           clipboard = text;
                           return true;
                         },
                         [&] { return clipboard; }});
  pasteboard.postInit();

  // Quotes, a command substitution and a line break arrive as they are.
  const std::string text = "it's $(rm -rf ~) `x`\n\"done\"";
  pasteboard.copy("string", text);
  EXPECT_EQ(clipboard, text);
  // An image is not passed on by the desktop functions, so the text copied before stays.
  pasteboard.copy("image", "photo.jpg");
  EXPECT_EQ(clipboard, text);

  std::vector<Record> pasted;
  pasteboard.paste([&](const Record& r) { pasted.push_back(r); });
  // The clipboard does not say what kind of text it holds, so the same text is given under both
  // "string" and "url".
  EXPECT_EQ(pasted, (std::vector<Record>{{{"string", text}, {"url", text}}}));
  EXPECT_TRUE(pasteboard.getType().is_null());
}

TEST(Pasteboard, PhonesUseTheirPlugIn) {
  CoreRig rig("phone");
  auto& plugin = rig.plugin(PluginSet::pasteboard);
  plugin.answers["getType"] = "string";
  rig.start();
  bool desktopTouched = false;
  Pasteboard pasteboard(rig.system<System>(), rig.plugins,
                        {[&](const std::string&) { return desktopTouched = true; },
                         [&] {
                           desktopTouched = true;
                           return std::string();
                         }});
  pasteboard.postInit();
  pasteboard.copy("url", "https://example.org");
  // The options were left out of the call and travel as null.
  EXPECT_EQ(plugin.last("copy"),
            Record({{"type", "url"}, {"value", "https://example.org"}, {"options", nullptr}}));
  EXPECT_EQ(pasteboard.getType(), "string");
  // Neither copy() nor getType() may fall back on the desktop functions here.
  EXPECT_FALSE(desktopTouched);
}

}  // namespace
}  // namespace wisket
