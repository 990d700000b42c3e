/*
 * Runs each archive operation in the same steps: resolve the folders, call the platform, pass the
 * result to answer(). Problems found before the platform call are wrapped as results too, so
 * listeners get them as the same kind of event.
 */
#include "wisket/systems/Zip.h"

namespace wisket {

namespace {
void answer(const ZipOptions& options, std::string_view type, platform::ZipResult result) {
  // The listener is optional; without one the work is still done and its result dropped.
  if (!options.listener) return;
  options.listener(ZipEvent{.type = type,
                            .isError = !result.ok(),
                            .errorMessage = std::move(result.error),
                            .response = std::move(result.entries)});
}

platform::ZipResult noFolder() { return {.error = "that folder is not set up"}; }
}  // namespace

void Zip::compress(const ZipOptions& options) const {
  const auto archive = folders_.resolve(options.zipFile, options.zipBaseDir);
  const auto& source = folders_.of(options.srcBaseDir);
  // An empty source path counts as a folder that is not set up.
  if (!archive || source.empty()) return answer(options, "compress", noFolder());
  answer(options, "compress", platform::zipFiles(*archive, source, options.files));
}

void Zip::decompress(const ZipOptions& options) const {
  const auto archive = folders_.resolve(options.zipFile, options.zipBaseDir);
  // An empty destination means the base folder itself, checked as ".". Checking before resolving
  // gives a bad path its own message.
  if (!platform::isPlainRelativePath(options.dstPath.empty() ? "." : options.dstPath)) {
    return answer(options, "uncompress", {.error = "not a folder of the game: " + options.dstPath});
  }
  const auto destination = folders_.resolve(options.dstPath, options.dstBaseDir);
  if (!archive || !destination) return answer(options, "uncompress", noFolder());
  answer(options, "uncompress", platform::unzipFiles(*archive, *destination, options.files));
}

void Zip::list(const ZipOptions& options) const {
  const auto archive = folders_.resolve(options.zipFile, options.zipBaseDir);
  if (!archive) return answer(options, "list", noFolder());
  answer(options, "list", platform::listZip(*archive));
}

}  // namespace wisket
