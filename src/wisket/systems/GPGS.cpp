/*
 * Turns each operation into a named request to the plug-in through one helper, which answers null
 * when there is no plug-in. The queries read that null as no identifier or not logged in, and a
 * callback is then not called.
 */
#include "wisket/systems/GPGS.h"

namespace wisket {

GPGS::GPGS(Plugin* plugin) : plugin_(plugin) {
  // Its answer tells nothing the system keeps.
  pass("init");
}

Record GPGS::pass(std::string_view request, const Record& params, Listener listener) const {
  return plugin_ ? plugin_->call(request, params, std::move(listener)) : Record();
}

void GPGS::login(bool userInitiated, Listener callback) {
  pass("login", {{"userInitiated", userInitiated}},
       guard_([this, callback = std::move(callback)](const Record&) {
         // The callback gets a fresh connection query, not the content of the answer.
         if (callback) callback(isLoggedIn());
       }));
}

void GPGS::logout() {
  if (isLoggedIn()) pass("logout");
}

std::optional<std::string> GPGS::getAppId() const {
  const Record id = pass("getAppId");
  if (!id.is_string()) return std::nullopt;
  return id.get<std::string>();
}

void GPGS::getAccountName(Listener callback) {
  pass("getAccountName", nullptr, guard_([callback = std::move(callback)](const Record& reply) {
         // An error leaves the callback uncalled; a reply that merely lacks the name hands it
         // null.
         if (!callback || reply.value("isError", false)) return;
         callback(reply.contains("accountName") ? reply["accountName"] : Record());
       }));
}

bool GPGS::isLoggedIn() const {
  const Record connected = pass("isConnected");
  return connected.is_boolean() && connected.get<bool>();
}

}  // namespace wisket
