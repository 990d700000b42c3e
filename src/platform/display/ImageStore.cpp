#include "platform/display/ImageStore.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <system_error>
#include <thread>

namespace platform {

ImageStore::ImageStore(std::vector<ImageVariant> variants, double deviceScale, std::size_t budgetBytes)
    : variants_(std::move(variants)), deviceScale_(deviceScale), budget_(budgetBytes) {
  std::sort(variants_.begin(), variants_.end(), [](auto& a, auto& b) { return a.factor < b.factor; });
}

namespace {
std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
  std::filesystem::path out = file.parent_path() / file.stem();
  out += suffix;
  out += file.extension();
  return out;
}

// What the cache knows a file by, and the file's length.
struct FileStamp {
  std::int64_t value;
  std::uintmax_t bytes;
};

// Changes when the file is rewritten, so that a new picture under an old name loads
// afresh; nothing when there is no such file.
std::optional<FileStamp> stampOf(const std::filesystem::path& file) {
  std::error_code ec;
  const auto t = std::filesystem::last_write_time(file, ec);
  if (ec) return std::nullopt;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) return std::nullopt;
  return FileStamp{t.time_since_epoch().count() ^ static_cast<std::int64_t>(size << 20), size};
}
}  // namespace

std::optional<ResolvedImage> ImageStore::resolve(const std::filesystem::path& file) const {
  // Candidates in order of preference: plain counts as factor 1, index -1.
  std::vector<ResolvedImage> all{{file, 1}};
  for (const auto& v : variants_) all.push_back({withSuffix(file, v.suffix), v.factor});
  std::size_t wanted = 0;
  for (std::size_t i = 0; i < variants_.size(); ++i) {
    if (deviceScale_ >= variants_[i].fromScale) wanted = i + 1;
  }
  std::vector<std::size_t> order;
  for (std::size_t i = wanted; i < all.size(); ++i) order.push_back(i);
  for (std::size_t i = wanted; i-- > 0;) order.push_back(i);
  std::error_code ec;
  for (std::size_t i : order) {
    if (std::filesystem::is_regular_file(all[i].file, ec)) return all[i];
  }
  return std::nullopt;
}

BitmapRef ImageStore::lookup(const Key& key) {
  const auto it = index_.find(key);
  if (it == index_.end()) return nullptr;
  lru_.splice(lru_.begin(), lru_, it->second);
  return it->second->second;
}

void ImageStore::makeRoom(std::size_t bytes) {
  while (!lru_.empty() && bytes_ + bytes > budget_) {
    bytes_ -= lru_.back().second->bytes();
    index_.erase(lru_.back().first);
    lru_.pop_back();
  }
}

void ImageStore::store(const Key& key, BitmapRef bitmap) {
  bytes_ += bitmap->bytes();
  lru_.emplace_front(key, std::move(bitmap));
  index_[key] = lru_.begin();
  // Keep the newest even when it alone is over the budget.
  while (bytes_ > budget_ && lru_.size() > 1) {
    bytes_ -= lru_.back().second->bytes();
    index_.erase(lru_.back().first);
    lru_.pop_back();
  }
}

BitmapRef ImageStore::original(const std::filesystem::path& file) {
  const auto stamp = stampOf(file);
  if (!stamp) return nullptr;
  const Key key{file.string(), stamp->value, 0, 0};
  if (auto hit = lookup(key)) return hit;
  // The size is known already when the picture was placed by it, as most are; else
  // the file's header tells it.
  const auto known = sizes_.find({key.file, key.stamp});
  const auto size = known != sizes_.end() ? std::optional(known->second) : Bitmap::readSize(file);
  if (size) makeRoom(static_cast<std::size_t>(size->first) * size->second * 4);
  std::shared_ptr<Bitmap> bitmap = Bitmap::load(file);
  if (!bitmap) return nullptr;
  store(key, bitmap);
  return bitmap;
}

std::optional<std::pair<int, int>> ImageStore::pixelSize(const std::filesystem::path& file) {
  const auto stamp = stampOf(file);
  if (!stamp) return std::nullopt;
  return storedSize(file, stamp->value);
}

std::optional<std::pair<int, int>> ImageStore::storedSize(const std::filesystem::path& file,
                                                          std::int64_t stamp) {
  std::pair<std::string, std::int64_t> key{file.string(), stamp};
  if (const auto it = sizes_.find(key); it != sizes_.end()) return it->second;
  auto size = Bitmap::readSize(file);
  if (!size) {
    // Not a header that we read: the decoder knows, and says when it cannot.
    const Key decoded{key.first, key.second, 0, 0};
    BitmapRef source = lookup(decoded);
    if (!source) source = Bitmap::load(file);
    if (!source) return std::nullopt;
    size = std::pair{source->width(), source->height()};
  }
  sizes_.emplace(std::move(key), *size);
  return size;
}

BitmapRef ImageStore::get(const std::filesystem::path& file, int pixelWidth, int pixelHeight) {
  pixelWidth = std::max(1, pixelWidth);
  pixelHeight = std::max(1, pixelHeight);
  const auto stamp = stampOf(file);
  if (!stamp) return nullptr;
  const Key key{file.string(), stamp->value, pixelWidth, pixelHeight};
  if (auto hit = lookup(key)) return hit;
  // Decode without caching the full-size copy: it is rarely drawn as it is.
  const Key full{key.file, key.stamp, 0, 0};
  BitmapRef source = lookup(full);
  // What the new picture will push out goes first, so that its pages are free for
  // the decoding, rather than after it, on top of it.
  makeRoom(static_cast<std::size_t>(pixelWidth) * pixelHeight * 4);
  if (!source) source = Bitmap::load(file);
  if (!source) return nullptr;
  if (source->width() == pixelWidth && source->height() == pixelHeight) {
    store(key, source);
    return source;
  }
  BitmapRef scaledCopy = source->scaled(pixelWidth, pixelHeight);
  if (!scaledCopy) return nullptr;
  store(key, scaledCopy);
  return scaledCopy;
}

void ImageStore::prepare(const std::vector<ImageRequest>& requests) {
  struct Job {
    Key key;
    BitmapRef made;
  };
  std::vector<Job> jobs;
  std::size_t bytes = 0;
  std::size_t files = 0;  // a decoder may hold its file whole while it works
  for (const auto& r : requests) {
    const bool asStored = r.pixelWidth <= 0 && r.pixelHeight <= 0;
    const auto stamp = stampOf(r.file);
    if (!stamp) continue;
    Key key{r.file.string(), stamp->value, asStored ? 0 : std::max(1, r.pixelWidth),
            asStored ? 0 : std::max(1, r.pixelHeight)};
    if (lookup(key)) continue;  // kept, and now the most recent: making room spares it
    if (std::ranges::any_of(jobs, [&](const Job& j) { return j.key == key; })) continue;
    std::size_t size = static_cast<std::size_t>(key.w) * key.h * 4;
    if (asStored) {
      const auto stored = storedSize(r.file, stamp->value);
      if (!stored) continue;
      size = static_cast<std::size_t>(stored->first) * stored->second * 4;
    }
    // Kept at full size, it is only scaled, where it is drawn.
    if (!asStored && index_.contains(Key{key.file, key.stamp, 0, 0})) continue;
    if (bytes + size > budget_) break;
    bytes += size;
    files += static_cast<std::size_t>(stamp->bytes);
    jobs.push_back({std::move(key), nullptr});
  }
  // One alone is decoded where it is drawn, as before.
  if (jobs.size() < 2) return;
  makeRoom(bytes + files);

  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < jobs.size();) {
      Job& job = jobs[i];
      std::string error;  // get() decodes it again and says why
      BitmapRef source = Bitmap::decode(job.key.file, error);
      if (!source || job.key.w == 0 || (source->width() == job.key.w && source->height() == job.key.h)) {
        job.made = std::move(source);
      } else {
        job.made = source->scaled(job.key.w, job.key.h);
      }
    }
  };
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  // Three at once: more gains little more time, and each holds a full-size picture
  // while it decodes, all on top of the memory that the frame needs anyway.
  const std::size_t helpers = std::min<std::size_t>({jobs.size() - 1, cores - 1, 2});
  {
    std::vector<std::jthread> threads;
    threads.reserve(helpers);
    for (std::size_t t = 0; t < helpers; ++t) threads.emplace_back(work);
    work();
  }
  // Kept in the order asked for, so that what stays in the cache does not depend on
  // which thread finished first.
  for (auto& job : jobs) {
    if (job.made) store(job.key, std::move(job.made));
  }
}

void ImageStore::keep(const std::filesystem::path& file, BitmapRef bitmap) {
  const auto stamp = stampOf(file);
  if (!stamp || !bitmap) return;
  const Key key{file.string(), stamp->value, bitmap->width(), bitmap->height()};
  if (lookup(key)) return;
  sizes_.insert_or_assign({key.file, key.stamp}, std::pair{key.w, key.h});
  makeRoom(bitmap->bytes());
  store(key, std::move(bitmap));
}

void ImageStore::clear() {
  sizes_.clear();
  lru_.clear();
  index_.clear();
  bytes_ = 0;
}

}  // namespace platform
