// Listener lists with scoped subscriptions. Delivery is re-entrant and in order of
// subscription; a listener added during a delivery misses it, one removed during it
// is skipped, and a subscription outliving its signal is harmless.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Ends its listener when destroyed or reset. Movable, not copyable.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Subscription(Subscription&& o) noexcept : cancel_(std::exchange(o.cancel_, nullptr)) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      reset();
      cancel_ = std::exchange(o.cancel_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { reset(); }

  void reset() {
    if (auto c = std::exchange(cancel_, nullptr)) c();
  }
  [[nodiscard]] bool active() const { return cancel_ != nullptr; }

 private:
  std::function<void()> cancel_;
};

// Listeners answer true when they handled the event; delivery stops at the first.
template <class Event>
class Signal {
 public:
  using Listener = std::function<bool(const Event&)>;

  [[nodiscard]] Subscription listen(Listener fn) {
    const std::uint64_t id = ++state_->next;
    state_->slots.push_back({id, std::make_shared<Listener>(std::move(fn))});
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, id] {
      if (auto s = weak.lock()) std::erase_if(s->slots, [id](const Slot& slot) { return slot.id == id; });
    });
  }

  // Returns true when a listener handled the event.
  bool emit(const Event& event) const {
    // Copy first: listeners may subscribe or unsubscribe while we deliver.
    const auto state = state_;
    const std::uint64_t last = state->next;
    const std::vector<Slot> snapshot = state->slots;
    for (const Slot& slot : snapshot) {
      if (slot.id > last) break;
      const bool stillThere = std::any_of(state->slots.begin(), state->slots.end(),
                                          [&](const Slot& s) { return s.id == slot.id; });
      if (stillThere && (*slot.fn)(event)) return true;
    }
    return false;
  }

  // Every listener hears it, handled or not; true when any handled it.
  bool emitAll(const Event& event) const {
    const auto state = state_;
    const std::uint64_t last = state->next;
    const std::vector<Slot> snapshot = state->slots;
    bool handled = false;
    for (const Slot& slot : snapshot) {
      if (slot.id > last) break;
      const bool stillThere = std::any_of(state->slots.begin(), state->slots.end(),
                                          [&](const Slot& s) { return s.id == slot.id; });
      if (stillThere && (*slot.fn)(event)) handled = true;
    }
    return handled;
  }

  [[nodiscard]] bool empty() const { return state_->slots.empty(); }
  void clear() { state_->slots.clear(); }

 private:
  struct Slot {
    std::uint64_t id;
    std::shared_ptr<Listener> fn;
  };
  struct State {
    std::uint64_t next = 0;
    std::vector<Slot> slots;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace platform
