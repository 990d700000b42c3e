/*
 * Unpacks an archive in one pass: the loop takes the next entry from the reader, has placeEntry
 * work out its spot under the destination, then makes a folder there or has the reader write the
 * entry's data. The first failure ends the loop with its message, and the completion runs only
 * once the reader has reported the archive's end.
 */
#include "Tandril/ext/TzTar.h"

#include "Tandril/ext/TarReader.h"

namespace tandril {

TarResult TzTar::untar(std::string_view name, std::optional<std::filesystem::path> destination,
                       std::optional<std::filesystem::path> source,
                       const std::function<void()>& completion) const {
  const auto into = destination.value_or(documents_);
  auto reader = tar::Reader::open(source.value_or(documents_) / name);
  if (!reader) return {false, "Error opening file " + std::string(name)};
  for (;;) {
    auto next = reader->next();
    if (std::holds_alternative<tar::End>(next)) break;
    if (auto* failure = std::get_if<tar::Failure>(&next)) return {false, std::move(failure->message)};
    const auto& entry = std::get<tar::Entry>(next);
    const auto type = entry.header.typeflag;
    // Links and devices are read past: nothing is made for them, so a link can
    // never lead a later entry out of the destination.
    if (type != tar::EntryType::File && type != tar::EntryType::Directory) continue;
    auto place = tar::placeEntry(into, entry.path);
    if (auto* refusal = std::get_if<std::string>(&place)) return {false, std::move(*refusal)};
    const auto& target = std::get<std::filesystem::path>(place);
    if (type == tar::EntryType::Directory) {
      std::error_code ec;
      // A folder that is already there sets no error, so unpacking over an earlier copy, or
      // meeting the same folder twice, goes on.
      std::filesystem::create_directory(target, ec);
      if (ec) return {false, "Cannot create the folder " + target.string()};
    } else if (!reader->writeData(target)) {
      return {false, "Cannot write " + target.string()};
    }
  }
  if (completion) completion();
  return {true, {}};
}

}  // namespace tandril
