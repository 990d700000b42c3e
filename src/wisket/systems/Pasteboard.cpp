#include "wisket/systems/Pasteboard.h"

#include "platform/window/Window.h"
#include "wisket/systems/System.h"

namespace wisket {

ClipboardText ClipboardText::system() {
  return {[](const std::string& text) { return platform::setClipboardText(text); },
          [] { return platform::clipboardText(); }};
}

void Pasteboard::postInit() {
  if (!system_.isDesktop() && !system_.isAppleTV()) plugin_ = plugins_.find(PluginSet::pasteboard);
}

bool Pasteboard::desktopClipboard() const { return !plugin_ && system_.isDesktop(); }

void Pasteboard::copy(std::string_view type, const Record& value, const Record& options) {
  if (plugin_) {
    plugin_->call("copy", {{"type", type}, {"value", value}, {"options", options}});
  } else if (desktopClipboard() && type == "string" && value.is_string() && desktop_.set) {
    // A clipboard that refuses keeps what it held.
    desktop_.set(value.get<std::string>());
  }
}

void Pasteboard::paste(Listener callback) {
  if (plugin_) {
    plugin_->call("paste", nullptr, guard_([callback = std::move(callback)](const Record& reply) {
                    if (callback) callback(reply);
                  }));
  } else if (desktopClipboard() && desktop_.get) {
    const std::string text = desktop_.get();
    if (callback) callback({{"string", text}, {"url", text}});
  }
}

void Pasteboard::clear() {
  if (plugin_) plugin_->call("clear");
}

Record Pasteboard::getType() const { return plugin_ ? plugin_->call("getType") : Record(); }

void Pasteboard::setAllowedTypes(const Record& types) {
  if (plugin_) plugin_->call("setAllowedTypes", types);
}

}  // namespace wisket
