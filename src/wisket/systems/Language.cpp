#include "wisket/systems/Language.h"

#include "wisket/systems/Utils.h"

namespace wisket {

void Language::load(const std::string& language, const std::string& folder) {
  const auto table = utils_.decodeFile(folder + language + ".language");
  if (table && table->is_object()) {
    languages_[language] = *table;
  } else {
    languages_.erase(language);
  }
  if (!default_) default_ = language;
}

std::optional<std::string> Language::get(const std::string& key,
                                         const std::optional<std::string>& language) const {
  const auto* wanted = language ? &*language : (default_ ? &*default_ : nullptr);
  if (!wanted) return std::nullopt;
  const auto table = languages_.find(*wanted);
  if (table == languages_.end()) return std::nullopt;
  const auto text = table->second.find(key);
  if (text == table->second.end() || !text->is_string()) return key;
  return text->get<std::string>();
}

}  // namespace wisket
