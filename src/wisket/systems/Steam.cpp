#include "wisket/systems/Steam.h"

#include "wisket/systems/Data.h"

namespace wisket {

Steam::Steam(StorePlugin* plugin, Data* store) : plugin_(plugin), store_(store) { refresh(); }

void Steam::update(double) { refresh(); }

void Steam::refresh() {
  if (!plugin_) return;
  const Record fields = plugin_->call("loginFields");
  if (!fields.is_object()) return;
  appId = fields.value("appId", Record());
  appOwnerSteamId = fields.value("appOwnerSteamId", Record());
  userSteamId = fields.value("userSteamId", Record());
  isLoggedOn = fields.value("isLoggedOn", false);
  canShowOverlay = fields.value("canShowOverlay", false);
}

Record Steam::pass(std::string_view request, const Record& params, Listener listener) {
  if (!plugin_) return nullptr;
  return plugin_->call(request, params, listener ? guard_(std::move(listener)) : Listener{});
}

std::optional<Record> Steam::getAchievementProgress(const std::string& achievement) const {
  return store_ ? store_->get(progressKey(achievement)) : std::nullopt;
}

void Steam::setAchievementProgress(const std::string& achievement, double current, double max) {
  if (!plugin_) return;
  const double percentage = max == 0 ? 0 : current / max * 100;
  if (store_)
    store_->set(progressKey(achievement),
                Record{{"current", current}, {"max", max}, {"percentage", percentage}});
  pass("setAchievementProgress", {{"name", achievement}, {"current", current}, {"max", max}});
}

std::shared_ptr<platform::DisplayObject> Steam::newImageRect(platform::Group& parent, const Record& imageInfo,
                                                             double width, double height) {
  if (!plugin_ || !imageInfo.is_object()) return nullptr;
  return plugin_->newImageRect(parent, imageInfo.value("imageHandle", Record()), width, height);
}

}  // namespace wisket
