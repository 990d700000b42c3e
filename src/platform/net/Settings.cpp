/*
 * Turns settings JSON into a tree in memory and answers text lookups from it. Both load and the
 * constructor fall back to an empty object, so later lookups simply find nothing and give empty
 * results.
 */
#include "platform/net/Settings.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/Log.h"

namespace platform {

namespace {
void collectTexts(const nlohmann::json& value, std::vector<std::string>& out) {
  if (value.is_string()) {
    if (const auto& text = value.get_ref<const std::string&>(); !text.empty()) out.push_back(text);
  } else if (value.is_structured()) {
    for (const auto& child : value) collectTexts(child, out);
  }
}
}  // namespace

Settings::Settings(nlohmann::json root) : root_(std::move(root)) {
  if (!root_.is_object()) root_ = nlohmann::json::object();
}

Settings Settings::load(const std::filesystem::path& file) {
  const auto text = readFile(file);
  if (!text) return {};
  // With exceptions off, broken JSON comes back as a discarded value, which is no object, so the
  // one check below covers it too.
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    log::warn("The settings file {} is not a JSON object; every outside service stays off", file.string());
    return {};
  }
  return Settings(std::move(json));
}

std::string Settings::text(std::string_view path) const {
  const nlohmann::json* node = &root_;
  // For "hosts/adverts" the first round takes "hosts" and leaves "adverts"; the second leaves an
  // empty path, which ends the loop.
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string member(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (!node->is_object()) return {};
    const auto it = node->find(member);
    if (it == node->end()) return {};
    node = &*it;
  }
  return node->is_string() ? node->get<std::string>() : std::string{};
}

std::vector<std::string> Settings::links() const {
  std::vector<std::string> out;
  if (const auto it = root_.find("links"); it != root_.end()) collectTexts(*it, out);
  return out;
}

}  // namespace platform
