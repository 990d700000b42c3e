/*
 * Builds small tar archives byte by byte, or with the system's tar command, unpacks them into
 * temporary folders and compares the resulting tree, message and count of completion calls with
 * what is expected. A header block is made first, entry adds the padded data behind it, and the
 * tests join entries and close them with the end blocks. Most tests go through the reader of the
 * fixture, whose home is a documents folder inside the temporary one; the last one drives the
 * older free function, which takes named directories instead of paths.
 */
#include "Tandril/ext/TzTar.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "Tandril/ext/Tar.h"
#include "Tandril/ext/TarFormat.h"
#include "harness/LogCapture.h"
#include "harness/TempDir.h"
#include "platform/files/AtomicFile.h"

namespace {

namespace fs = std::filesystem;
using tandril::TzTar;

// The tests fill this by position, so the order of the fields matters: {"a", '0', {}, "ustar ",
// "01"} sets name, type, size, magic and version. The empty braces leave the size text empty, and
// the fields left off at the end keep their defaults.
struct HeaderFields {
  std::string name;
  char type = '0';
  std::string size;  // the field's text; the data's length in octal when empty
  // The length is given because a string made from the bare literal would stop at the zero byte,
  // and the magic would lose its sixth byte.
  std::string magic = std::string("ustar\0", 6);
  std::string version = "00";
  std::string linkname;
};

// Overwrites in place, so the block keeps its length as long as the text fits. Nothing checks the
// field's width: a name over 100 bytes would run into the mode field and be partly overwritten by
// it.
void put(std::string& block, std::size_t at, std::string_view text) { block.replace(at, text.size(), text); }

std::string headerBlock(const HeaderFields& f, std::size_t dataSize) {
  std::string b(512, '\0');
  put(b, 0, f.name);
  put(b, 100, "0000644");
  put(b, 108, "0000000");
  put(b, 116, "0000000");
  // Eleven octal digits leave the twelfth byte of the field zero: 513 bytes become 00000001001. A
  // size given by the test goes in as it is and need not match the data.
  put(b, 124, f.size.empty() ? fmt::format("{:011o}", dataSize) : f.size);
  put(b, 136, "15051000000");
  b[156] = f.type;
  put(b, 157, f.linkname);
  put(b, 257, f.magic);
  put(b, 263, f.version);
  // The sum counts its own eight bytes as blanks, so these must be in place, and the other fields
  // filled, before the loop below adds up the block.
  put(b, 148, "        ");
  unsigned sum = 0;
  for (const char c : b) sum += static_cast<unsigned char>(c);
  // The six digits cover the first six blanks, the next byte becomes zero and the last blank
  // stays.
  put(b, 148, fmt::format("{:06o}", sum));
  b[154] = '\0';
  return b;
}

std::string entry(const HeaderFields& f, const std::string& data = {}) {
  std::string out = headerBlock(f, data.size()) + data;
  // Fills up the last block: 513 bytes of data get 511 zeros. The outer remainder keeps empty
  // data, or data that ends on a block's edge, from getting a whole block of padding.
  out.append((512 - data.size() % 512) % 512, '\0');
  return out;
}

const std::string endBlocks(1024, '\0');

void writeBytes(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// Every folder and file under a root, with the files' contents.
std::map<std::string, std::string> tree(const fs::path& root) {
  // Sorted by relative path, so two trees compare equal whatever order the folders are walked in.
  // Folders are entered too, which makes a missing or extra empty one show.
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const auto rel = fs::relative(e.path(), root).string();
    out[rel] = e.is_directory() ? "<folder>" : *platform::readFile(e.path());
  }
  return out;
}

// The members depend on their order: dest is derived from dir, and reader from dest. Called with a
// name alone, the reader looks for the archive in dest.
class TarReaders : public ::testing::Test {
 protected:
  harness::TempDir dir;
  fs::path dest = dir / "documents";
  TzTar reader{dest};
  void SetUp() override { fs::create_directories(dest); }
};

TEST_F(TarReaders, ArchivesOfTheSystemTarUnpackIdentically) {
  // Folder and file name make a path of 75 + 1 + 74 = 150 characters, more than the 100 the name
  // field holds, so each format has to store it in its own long form.
  const std::string longFolder = "deep/" + std::string(70, 'f');
  const std::string longName = std::string(70, 'n') + ".txt";
  std::string binary;
  // 513 bytes hold each byte value at least twice and spill one byte into a second block, so a
  // slip in size or padding changes the file.
  for (int i = 0; i < 513; ++i) binary.push_back(static_cast<char>(i % 256));
  const fs::path source = dir / "source";
  writeBytes(source / "notes.txt", "hello");
  writeBytes(source / "empty.dat", "");
  writeBytes(source / "sub" / "blocks.bin", binary);
  writeBytes(source / longFolder / longName, "far down");

  for (const std::string format : {"ustar", "gnu"}) {
    const fs::path into = dir / ("unpacked-" + format);
    fs::create_directories(into);
    const auto command = fmt::format("tar --format={} -cf '{}' -C '{}' .", format,
                                     (dir / "content.tar").string(), source.string());
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    int completions = 0;
    // The archive is named relative to the third argument and unpacked into the second. It lies
    // beside the source folder, not in it, so it never packs itself.
    const auto result = reader.untar("content.tar", into, dir.path(), [&] { ++completions; });
    EXPECT_TRUE(result.ok) << format << ": " << result.message;
    EXPECT_EQ(completions, 1) << format;
    EXPECT_EQ(tree(into), tree(source)) << format;
  }
}

TEST_F(TarReaders, NumberFieldsReadWhole) {
  // Blanks in front and a blank or zero byte behind are passed over, and an empty field is 0.
  // Octal 644 is 6 * 64 + 4 * 8 + 4 = 420, and 1001 is 512 + 1 = 513.
  const std::vector<std::pair<std::string, std::uint64_t>> cases = {
      {"644", 420}, {"0000644 ", 420},    {"   644", 420}, {std::string("0000644\0", 8), 420},
      {"", 0},      {"00000001001", 513},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(tandril::tar::octalToNumber(text), value) << text;
}

TEST_F(TarReaders, HeadersAreCheckedInOrder) {
  const auto read = [](const HeaderFields& f) {
    const std::string b = headerBlock(f, 0);
    return tandril::tar::readHeaderBlock(
        std::span<const unsigned char, 512>(reinterpret_cast<const unsigned char*>(b.data()), 512));
  };
  EXPECT_TRUE(std::holds_alternative<tandril::tar::Header>(read({"a"})));
  EXPECT_TRUE(
      std::holds_alternative<tandril::tar::Header>(read({"a", '0', {}, "ustar ", std::string(" \0", 2)})));
  // headerBlock sums up the block after the odd magic is in, so the checksum holds and the magic
  // alone is at fault. The same goes for the version in the next case.
  EXPECT_EQ(std::get<std::string>(read({"a", '0', {}, "ustaz "})), "Invalid header magic ustaz ");
  EXPECT_EQ(std::get<std::string>(read({"a", '0', {}, "ustar ", "01"})), "Unknown version 01");

  std::string tampered = headerBlock({"a"}, 0);
  // Changed after the sum was taken: the block now adds up to one more than its checksum field
  // says, while magic and version still hold.
  tampered[0] = 'b';
  const auto bad = tandril::tar::readHeaderBlock(
      std::span<const unsigned char, 512>(reinterpret_cast<const unsigned char*>(tampered.data()), 512));
  EXPECT_EQ(std::get<std::string>(bad), "Failed header checksum");
  const std::array<unsigned char, 512> zeros{};
  // 504 zero bytes and the eight checksum bytes counted as blanks: 8 * 32 = 256.
  EXPECT_EQ(tandril::tar::checksumHeader(zeros), 256u);
}

TEST_F(TarReaders, SpaceEndedSizesAndEmptyEntriesReadRight) {
  const std::string data(513, 'z');
  // Octal 1001 is 513 bytes, which take two blocks. A size misread because of the trailing blank
  // would put the reader off the next header, and the entry without data would not be found.
  writeBytes(dir / "a.tar", entry({"big.bin", '0', "00000001001 "}, data) + entry({"empty"}) + endBlocks);
  const auto result = reader.untar("a.tar", std::nullopt, dir.path());
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(platform::readFile(dest / "big.bin"), data);
  EXPECT_EQ(platform::readFile(dest / "empty"), "");
}

TEST_F(TarReaders, HostileArchivesAreRefused) {
  const fs::path outside = dir / "outside";
  fs::create_directories(outside);
  const auto evil = (outside / "evil").string();
  struct Case {
    std::string what;
    std::string archive;
    std::function<void()> setup = [] {};
  };
  // The link case has no dots in its name and leads outside only through the link its setup makes.
  // The cut at 1200 keeps the header and 688 of 2000 bytes. The size of eleven sevens claims
  // 8,589,934,591 bytes where one block follows.
  const std::vector<Case> cases = {
      {"an absolute name", entry({evil}, "x") + endBlocks},
      {"a name climbing out", entry({"../outside/evil"}, "x") + endBlocks},
      {"a name climbing out midway", entry({"a/../../outside/evil"}, "x") + endBlocks},
      {"a path through a link already there", entry({"out/evil"}, "x") + endBlocks,
       [&] { fs::create_directory_symlink(outside, dest / "out"); }},
      {"data cut off", entry({"evil"}, std::string(2000, 'x')).substr(0, 1200)},
      {"a size beyond the archive", entry({"evil", '0', "77777777777"}, "x") + endBlocks},
      {"no end blocks", entry({"evil"}, "x")},
      {"a header cut off", entry({"evil"}, "x") + std::string(100, 'y')},
  };
  for (const auto& c : cases) {
    // The wipe takes away the link an earlier case made, but not the folder it points to, hence
    // the separate removal of evil. The setup comes last because it writes into the fresh dest.
    fs::remove_all(dest);
    fs::create_directories(dest);
    fs::remove(evil);
    c.setup();
    writeBytes(dir / "hostile.tar", c.archive);
    const auto result = reader.untar("hostile.tar", std::nullopt, dir.path());
    EXPECT_FALSE(result.ok) << c.what;
    EXPECT_FALSE(result.message.empty()) << c.what;
    EXPECT_FALSE(fs::exists(evil)) << c.what;
  }
}

// Nothing is made for a link, so one can lead no later entry out of the folder.
TEST_F(TarReaders, LinksAndDevicesAreReadPastWithoutWritingAnything) {
  const fs::path outside = dir / "outside";
  fs::create_directories(outside);
  const std::string ustar("ustar\0", 6);
  // Had the first entry been made as a link, the last one would land in outside. Instead its
  // parent folder out is made as a plain folder, and the completion call comes once for the whole
  // archive.
  writeBytes(dir / "a.tar", entry({"out", '2', {}, ustar, "00", outside.string()}) +
                                entry({"hard", '1', {}, ustar, "00", "notes"}) + entry({"tty", '3'}) +
                                entry({"out/after"}, "x") + endBlocks);
  int completions = 0;
  const auto result = reader.untar("a.tar", std::nullopt, dir.path(), [&] { ++completions; });
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tree(dest), (std::map<std::string, std::string>{{"out", "<folder>"}, {"out/after", "x"}}));
  EXPECT_TRUE(fs::is_empty(outside));
}

TEST_F(TarReaders, AMissingArchiveOrAnUnwritableEntryFails) {
  EXPECT_EQ(reader.untar("missing.tar").message, "Error opening file missing.tar");
  // The folder has something in it, so a file cannot simply be renamed over it.
  fs::create_directories(dest / "taken" / "inside");
  writeBytes(dest / "a.tar", entry({"taken"}, "x") + endBlocks);
  EXPECT_FALSE(reader.untar("a.tar").ok) << "a folder stands where the file goes";
}

TEST_F(TarReaders, TheOlderReaderWritesFilesOnlyAndReportsEveryEntry) {
  harness::LogCapture log;
  // Given by position: resources, documents, temporary. The documents are dest, where the archive
  // is written below.
  const platform::Folders dirs{dir / "resources", dest, dir / "temporary"};
  fs::create_directories(dirs.temporary);
  writeBytes(dest / "a.tar", entry({"d/", '5'}) + entry({"d/f"}, "one") + entry({"g"}, "two") + endBlocks);
  int completions = 0;
  const auto into = [&](platform::Directory where) {
    return tandril::tar::untar(dirs, "a.tar", platform::Directory::Documents, where, [&] { ++completions; });
  };
  ASSERT_TRUE(into(platform::Directory::Temporary).ok);
  // This reader calls back after each entry, the folder included: d/, d/f and g make three, where
  // TzTar calls once for an archive.
  EXPECT_EQ(completions, 3);
  EXPECT_EQ(tree(dirs.temporary),
            (std::map<std::string, std::string>{{"d", "<folder>"}, {"d/f", "one"}, {"g", "two"}}));
  EXPECT_FALSE(into(platform::Directory::Resources).ok);

  EXPECT_EQ(
      tandril::tar::untar(dirs, "none.tar", platform::Directory::Documents, platform::Directory::Temporary)
          .message,
      "Error opening file none.tar");
  EXPECT_TRUE(log.has("TAR ERROR : File Not Found, Please check the file exists in the path specified"));
}

}  // namespace
