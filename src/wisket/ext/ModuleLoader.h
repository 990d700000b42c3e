// The one road by which the application loads its code modules: scene code, the
// game's hook object, optional plug-ins. A module is a named factory; loading it
// by name makes a fresh object each time, so a screen entered again starts from
// nothing. A load never throws and never crashes the caller: a module that is
// missing, or that fails while it is made, yields nothing and a log line naming it.
// An optional plug-in that is absent yields nothing in silence, because on most
// platforms it is absent by design.
#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/files/Log.h"

namespace wisket {

template <class Product, class... Args>
class ModuleLoader {
 public:
  using Factory = std::function<std::unique_ptr<Product>(Args...)>;

  // Registering a name again replaces its factory.
  void add(std::string name, Factory factory) { factories_[std::move(name)] = std::move(factory); }
  void remove(std::string_view name) {
    if (const auto it = factories_.find(name); it != factories_.end()) factories_.erase(it);
  }
  [[nodiscard]] bool has(std::string_view name) const { return factories_.find(name) != factories_.end(); }

  // A new object of the module; nothing, logged, when it is missing or fails.
  [[nodiscard]] std::unique_ptr<Product> load(std::string_view name, Args... args) const {
    const auto it = factories_.find(name);
    if (it == factories_.end()) {
      platform::log::warn("Module not found: {}", name);
      return nullptr;
    }
    return make(it->first, it->second, std::forward<Args>(args)...);
  }

  // The same for a plug-in that may be absent: absence is silent, failure is not.
  [[nodiscard]] std::unique_ptr<Product> loadOptional(std::string_view name, Args... args) const {
    const auto it = factories_.find(name);
    if (it == factories_.end()) return nullptr;
    return make(it->first, it->second, std::forward<Args>(args)...);
  }

 private:
  static std::unique_ptr<Product> make(const std::string& name, const Factory& factory, Args&&... args) {
    try {
      auto product = factory ? factory(std::forward<Args>(args)...) : nullptr;
      if (!product) platform::log::warn("Module {} made nothing", name);
      return product;
    } catch (const std::exception& e) {
      platform::log::error("Module {} failed to load: {}", name, e.what());
    } catch (...) {
      platform::log::error("Module {} failed to load", name);
    }
    return nullptr;
  }

  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace wisket
