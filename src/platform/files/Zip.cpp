/*
 * Packs, lists and unpacks zip archives through libzip, with handles held in owners that close
 * them on an early return. Packing checks the names and files before it opens the archive, and
 * nothing reaches the disk until zip_close. Unpacking lists the archive first, picks and judges
 * the names, then opens it again to read entry by entry. Failures come back as text in the result,
 * without entries.
 */
#include "platform/files/Zip.h"

#include <zip.h>

#include <algorithm>
#include <memory>

#include "platform/files/AtomicFile.h"
#include "platform/files/Files.h"

namespace platform {

namespace {

// Discards rather than closes: a return before zip_close succeeds drops the pending changes and
// leaves the archive file as it was.
struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct FileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// A failed zip_open leaves no archive to ask for its message, so the text is made from the bare
// code.
std::string openError(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

Archive openArchive(const std::filesystem::path& file, int flags, std::string& error) {
  int code = 0;
  zip_t* archive = zip_open(file.c_str(), flags, &code);
  if (!archive) error = "cannot open " + file.filename().string() + ": " + openError(code);
  return Archive(archive);
}

// Inside the folder also once links are followed: a folder of the destination that
// is a link to elsewhere does not take the entry out.
bool staysInside(const std::filesystem::path& folder, const std::filesystem::path& root) {
  // The folder may not exist yet: weakly_canonical resolves the part that does and appends the
  // rest.
  std::error_code ec;
  const auto real = std::filesystem::weakly_canonical(folder, ec);
  if (ec) return false;
  // Compared part by part, not as text: with root /a/b, /a/b/c passes and /a/bc does not. The root
  // must already be canonical.
  const auto [end, unused] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
  return end == root.end();
}

}  // namespace

bool isPlainRelativePath(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos) {
    return false;
  }
  std::size_t start = 0;
  // For "a/" the last round starts at 2, the size, where substr still gives an empty part.
  // "a/../b" fails at its second part, while "a..b" passes.
  while (start <= name.size()) {
    const auto end = std::min(name.find('/', start), name.size());
    const auto part = name.substr(start, end - start);
    if (part == "..") return false;
    start = end + 1;
  }
  return true;
}

ZipResult zipFiles(const std::filesystem::path& archive, const std::filesystem::path& source,
                   const std::vector<std::string>& files) {
  ZipResult result;
  for (const auto& name : files) {
    std::error_code ec;
    if (!isPlainRelativePath(name) || name.back() == '/') return {.error = "not a plain file name: " + name};
    if (!std::filesystem::is_regular_file(source / name, ec)) return {.error = "no such file: " + name};
  }
  Archive zip = openArchive(archive, ZIP_CREATE, result.error);
  if (!zip) return result;
  for (const auto& name : files) {
    const auto path = (source / name).string();
    // Offset 0 and length -1 mean the whole file. It is read only in zip_close, so it must stay in
    // place until then.
    zip_source_t* file = zip_source_file(zip.get(), path.c_str(), 0, -1);
    if (!file || zip_file_add(zip.get(), name.c_str(), file, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
      // The archive owns the source only once the add has succeeded; until then it must be freed
      // here.
      if (file) zip_source_free(file);
      return {.error = "cannot add " + name + ": " + zip_strerror(zip.get())};
    }
    std::error_code ec;
    result.entries.push_back(
        {name, static_cast<std::uint64_t>(std::filesystem::file_size(source / name, ec))});
  }
  // The library writes the whole archive beside the old one and renames it over it.
  if (zip_close(zip.get()) != 0)
    return {.error = std::string("cannot write the archive: ") + zip_strerror(zip.get())};
  // A successful zip_close has already freed the handle, so the owner must let go of it; after a
  // failed one it still has to discard it.
  static_cast<void>(zip.release());
  return result;
}

ZipResult listZip(const std::filesystem::path& archive) {
  ZipResult result;
  Archive zip = openArchive(archive, ZIP_RDONLY, result.error);
  if (!zip) return result;
  const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0) {
      return {.error = std::string("cannot read the archive: ") + zip_strerror(zip.get())};
    }
    result.entries.push_back({stat.name, stat.size});
  }
  return result;
}

ZipResult unzipFiles(const std::filesystem::path& archive, const std::filesystem::path& destination,
                     const std::vector<std::string>& only) {
  auto listed = listZip(archive);
  if (!listed.ok()) return listed;
  std::vector<ZipEntry> wanted;
  for (const auto& entry : listed.entries) {
    if (only.empty() || std::find(only.begin(), only.end(), entry.name) != only.end())
      wanted.push_back(entry);
  }
  // Every name is judged before anything is written, so a refused archive leaves
  // the destination as it was.
  for (const auto& entry : wanted) {
    if (!isPlainRelativePath(entry.name)) return {.error = "entry leaves its folder: " + entry.name};
  }
  if (!createDirectory(destination)) return {.error = "cannot create " + destination.string()};
  std::error_code ec;
  // canonical needs an existing folder, hence the creation before it.
  const auto root = std::filesystem::canonical(destination, ec);
  if (ec) return {.error = "cannot open " + destination.string()};

  ZipResult result;
  Archive zip = openArchive(archive, ZIP_RDONLY, result.error);
  if (!zip) return result;
  for (const auto& entry : wanted) {
    const auto target = root / entry.name;
    const bool isFolder = entry.name.back() == '/';
    const auto folder = isFolder ? target : target.parent_path();
    // Checked before creating, so that no folder is made through a link, and again once the whole
    // path exists.
    if (!staysInside(folder, root)) return {.error = "entry leaves its folder: " + entry.name};
    if (!createDirectory(folder) || !staysInside(folder, root)) {
      return {.error = "cannot create the folder of " + entry.name};
    }
    if (isFolder) {
      result.entries.push_back(entry);
      continue;
    }
    std::unique_ptr<zip_file_t, FileCloser> file{zip_fopen(zip.get(), entry.name.c_str(), 0)};
    if (!file) return {.error = "cannot read " + entry.name + ": " + zip_strerror(zip.get())};
    // Read as it comes, not by the size the archive claims, which may lie.
    std::string bytes;
    std::string chunk(std::size_t{1} << 16, '\0');
    zip_int64_t read = 0;
    while ((read = zip_fread(file.get(), chunk.data(), chunk.size())) > 0) {
      bytes.append(chunk.data(), static_cast<std::size_t>(read));
    }
    // A read error or a length other than the listed one ends the unpacking; files written before
    // it stay.
    if (read < 0 || bytes.size() != entry.size) return {.error = "damaged entry: " + entry.name};
    if (!writeFileAtomically(target, bytes)) return {.error = "cannot write " + entry.name};
    result.entries.push_back(entry);
  }
  return result;
}

}  // namespace platform
