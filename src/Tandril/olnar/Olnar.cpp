/*
 * Keeps the registered boxes and passes calls by name on to them. A box is looked up by its name,
 * with an empty name standing for the default one, and is made through newBox, which checks the
 * name first. A save of several boxes collects the records of the changed ones, hands them to the
 * storage in one call and then tells those boxes what was written.
 */
#include "Tandril/olnar/Olnar.h"

#include <algorithm>

#include "platform/files/Log.h"

namespace tandril {

Olnar::Olnar(std::unique_ptr<BoxStorage> storage, const platform::Clock& clock)
    : storage_(std::move(storage)), clock_(clock) {}

bool Olnar::acceptable(std::string_view name) {
  const std::string file =
      std::string(name.empty() ? OlnarBox::defaultName : name) + std::string(OlnarBox::extension);
  // The bare name is tested as well because the extension hides the dots: "." becomes "..olnar",
  // which passes as a plain file name.
  if (isPlainFileName(file) && name != "." && name != "..") return true;
  platform::log::warn("Olnar error - refused the box name \"{}\": only a plain file name is allowed", name);
  return false;
}

OlnarBox* Olnar::getBox(std::string_view name) const {
  const std::string_view wanted = name.empty() ? OlnarBox::defaultName : name;
  const auto it =
      std::find_if(boxes_.begin(), boxes_.end(), [&](const auto& b) { return b->getName() == wanted; });
  return it == boxes_.end() ? nullptr : it->get();
}

OlnarBox* Olnar::loadBox(std::string_view name) {
  OlnarBox* box = getBox(name);
  if (box == nullptr) box = newBox(name);
  if (box == nullptr) return nullptr;
  // A storage that could not be read is not written over with what memory holds.
  if (box->load()) box->save();
  return box;
}

OlnarBox* Olnar::newBox(std::string_view name) {
  if (!acceptable(name)) return nullptr;
  if (OlnarBox* old = getBox(name)) {
    // Renewed where it stands, so that the registration order and every holder's
    // reference stay good.
    old->destroy();
    // Runs after destroy, and forgets the stored items even if deleting them failed, so the next
    // save writes the box again.
    old->renew();
    return old;
  }
  boxes_.push_back(std::make_unique<OlnarBox>(name, *storage_, clock_));
  return boxes_.back().get();
}

void Olnar::destroyBox(std::string_view name) {
  if (OlnarBox* box = getBox(name)) box->destroy();
}

bool Olnar::saveBox(std::string_view name) {
  OlnarBox* box = getBox(name);
  return box != nullptr && box->save();
}

void Olnar::storeBoxValue(std::string_view name, std::string_view key, nlohmann::json value) {
  if (OlnarBox* box = getBox(name)) box->store(key, std::move(value));
}

std::optional<nlohmann::json> Olnar::retrieveBoxValue(std::string_view name, std::string_view key) const {
  const OlnarBox* box = getBox(name);
  return box != nullptr ? box->retrieve(key) : std::nullopt;
}

bool Olnar::saveTogether(std::span<OlnarBox* const> boxes) {
  std::vector<OlnarBox*> changed;
  std::vector<BoxWrite> records;
  for (OlnarBox* box : boxes) {
    if (box == nullptr || box->isStored()) continue;
    // A box listed twice is written once.
    if (std::find(changed.begin(), changed.end(), box) != changed.end()) continue;
    changed.push_back(box);
    records.push_back(box->recordToWrite());
  }
  if (records.empty()) return true;
  if (!storage_->write(records)) {
    platform::log::error("Olnar error - a save of {} boxes failed; the last good save stays", records.size());
    return false;
  }
  // Both lists were filled in step, so index i pairs a box with its own record. Boxes are told
  // only after the write succeeded; after a failure they still count as changed and the next save
  // tries them again.
  for (std::size_t i = 0; i < changed.size(); ++i) changed[i]->written(records[i]);
  return true;
}

bool Olnar::save() {
  std::vector<OlnarBox*> all;
  for (const auto& box : boxes_) all.push_back(box.get());
  return saveTogether(all);
}

void Olnar::clear() {
  for (const auto& box : boxes_) box->clear();
}

void Olnar::deleteStorage() {
  for (const auto& box : boxes_) box->deleteStorage();
}

void Olnar::destroy() {
  for (const auto& box : boxes_) box->destroy();
}

}  // namespace tandril
