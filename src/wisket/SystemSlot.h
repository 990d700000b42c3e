// How the core root object holds one of its systems. A system is any class with a
// static `name`; the root object calls whichever of postInit(), update(delta),
// onPause(), onResume() and destroy() it has, and counts the frames it has been
// given. The frame-time system also offers enterFrame(event) and delta(). The slot
// owns the system.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>
#include <utility>

namespace platform {
struct FrameEvent;
}

namespace wisket {

template <class T>
concept NamedSystem = requires {
  std::string_view{T::name};
};

class SystemSlot {
 public:
  SystemSlot() = default;
  SystemSlot(const SystemSlot&) = delete;
  SystemSlot& operator=(const SystemSlot&) = delete;
  virtual ~SystemSlot() = default;

  [[nodiscard]] virtual std::string_view name() const = 0;
  [[nodiscard]] virtual std::type_index type() const = 0;
  [[nodiscard]] virtual void* object() = 0;

  virtual void postInit() = 0;
  // Frames since the last update, at the display rate.
  virtual void update(double delta) = 0;
  virtual void onPause() = 0;
  virtual void onResume() = 0;
  virtual void destroy() = 0;
  // The frame-time system's: fed first on every frame, and its measure of the
  // frame in frames at the display rate.
  virtual void enterFrame(const platform::FrameEvent& event) = 0;
  [[nodiscard]] virtual std::optional<double> delta() const = 0;

  // Raised by one just before each update the root object gives the system.
  std::uint64_t lifetimeFrames = 0;
};

template <NamedSystem T>
class SystemOf final : public SystemSlot {
 public:
  explicit SystemOf(std::unique_ptr<T> system) : system_(std::move(system)) {}

  [[nodiscard]] std::string_view name() const override { return T::name; }
  [[nodiscard]] std::type_index type() const override { return typeid(T); }
  [[nodiscard]] void* object() override { return system_.get(); }
  [[nodiscard]] T& get() { return *system_; }

  void postInit() override {
    if constexpr (requires(T & t) { t.postInit(); }) system_->postInit();
  }
  void update(double delta) override {
    if constexpr (requires(T & t) { t.update(delta); }) system_->update(delta);
  }
  void onPause() override {
    if constexpr (requires(T & t) { t.onPause(); }) system_->onPause();
  }
  void onResume() override {
    if constexpr (requires(T & t) { t.onResume(); }) system_->onResume();
  }
  void destroy() override {
    if constexpr (requires(T & t) { t.destroy(); }) system_->destroy();
  }
  void enterFrame(const platform::FrameEvent& event) override {
    if constexpr (requires(T & t) { t.enterFrame(event); }) system_->enterFrame(event);
  }
  [[nodiscard]] std::optional<double> delta() const override {
    if constexpr (requires(const T& t) { static_cast<double>(t.delta()); }) {
      return static_cast<double>(system_->delta());
    } else {
      return std::nullopt;
    }
  }

 private:
  std::unique_ptr<T> system_;
};

// A slot holding a new system built from the arguments.
template <NamedSystem T, class... Args>
std::unique_ptr<SystemSlot> makeSystem(Args&&... args) {
  return std::make_unique<SystemOf<T>>(std::make_unique<T>(std::forward<Args>(args)...));
}

}  // namespace wisket
