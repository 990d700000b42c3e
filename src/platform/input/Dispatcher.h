// The global dispatcher of named events. Each event is a struct with a static
// `name`; listeners get it at once, re-entrantly, in order of subscription. A
// listener added during a delivery misses it, one removed is skipped, and the same
// listener object subscribing twice to one event counts once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <typeindex>
#include <utility>

#include "platform/input/Signal.h"

namespace platform {

class Dispatcher {
 public:
  // `key` names the listening object, for the rule that subscribing twice counts once;
  // the second subscription then comes back inactive.
  template <class Event>
  [[nodiscard]] Subscription listen(std::function<void(const Event&)> fn, const void* key = nullptr) {
    const std::type_index type(typeid(Event));
    if (key && !keys_->insert({type, key}).second) return {};
    auto& signal = signals_[type];
    if (!signal) signal = std::make_shared<Signal<Event>>();
    auto sub = std::static_pointer_cast<Signal<Event>>(signal)->listen([fn = std::move(fn)](const Event& e) {
      fn(e);
      return false;  // every listener hears a named event
    });
    if (!key) return sub;
    std::weak_ptr<std::set<std::pair<std::type_index, const void*>>> keys = keys_;
    return Subscription([sub = std::make_shared<Subscription>(std::move(sub)), keys, type, key]() mutable {
      sub->reset();
      if (auto k = keys.lock()) k->erase({type, key});
    });
  }

  template <class Event>
  void dispatch(const Event& e) const {
    const auto it = signals_.find(std::type_index(typeid(Event)));
    if (it == signals_.end()) return;
    // Hold the signal: a listener may subscribe to this event for the first time.
    const auto signal = std::static_pointer_cast<Signal<Event>>(it->second);
    signal->emit(e);
  }

 private:
  std::map<std::type_index, std::shared_ptr<void>> signals_;
  std::shared_ptr<std::set<std::pair<std::type_index, const void*>>> keys_ =
      std::make_shared<std::set<std::pair<std::type_index, const void*>>>();
};

}  // namespace platform
