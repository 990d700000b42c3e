/*
 * Unpacks an archive by pulling entries from a Reader until it answers End. For a file entry,
 * placeEntry turns the name into a path and writeData fills it. The first failure ends the run,
 * and files written before it stay where they are.
 */
#include "Tandril/ext/Tar.h"

#include "Tandril/ext/TarReader.h"
#include "platform/files/Log.h"

namespace tandril::tar {

namespace {
TarResult failed(std::string message) {
  // Logged before the message is moved into the result; passing it as an argument keeps braces in
  // a name from being taken for format fields.
  platform::log::warn("{}", message);
  return {false, std::move(message)};
}
}  // namespace

TarResult untar(const platform::Folders& directories, std::string_view name, platform::Directory source,
                platform::Directory destination, const std::function<void()>& completion) {
  if (destination != platform::Directory::Documents && destination != platform::Directory::Temporary) {
    return failed("Only the documents or the temporary folder can take an archive");
  }
  const auto archive = directories.resolve(name, source);
  auto reader = archive ? Reader::open(*archive) : std::nullopt;
  if (!reader) {
    platform::log::warn("TAR ERROR : File Not Found, Please check the file exists in the path specified");
    return {false, "Error opening file " + std::string(name)};
  }
  const auto& into = directories.of(destination);
  for (;;) {
    auto next = reader->next();
    if (std::holds_alternative<End>(next)) break;
    if (auto* failure = std::get_if<Failure>(&next)) return failed(std::move(failure->message));
    const auto& entry = std::get<Entry>(next);
    const auto type = entry.header.typeflag;
    // The data of other entries is passed over by the following next(). Directory entries create
    // nothing here: placeEntry makes the parent folders a file needs, so an empty folder in the
    // archive is not made.
    if (type == EntryType::File) {
      auto place = placeEntry(into, entry.path);
      if (auto* refusal = std::get_if<std::string>(&place)) return failed(std::move(*refusal));
      const auto& target = std::get<std::filesystem::path>(place);
      if (!reader->writeData(target)) return failed("Cannot write " + target.string());
    }
    if (completion) {
      completion();
    } else {
      platform::log::warn("TAR ERROR : OnComplete must be a function");
    }
  }
  return {true, {}};
}

}  // namespace tandril::tar
