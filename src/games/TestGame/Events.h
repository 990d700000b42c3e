// The game's own announcements of the worn items, heard by the scenes that show
// what the glasses and the torch reveal. None carries a field.
#pragma once

namespace brimvale {

struct SpecialGlassesActivatedEvent {
  static constexpr const char* name = "specialGlassesActivated";
};
struct SpecialGlassesDeactivatedEvent {
  static constexpr const char* name = "specialGlassesDeactivated";
};
struct UvTorchActivatedEvent {
  static constexpr const char* name = "uvTorchActivated";
};
struct UvTorchDeactivatedEvent {
  static constexpr const char* name = "uvTorchDeactivated";
};

}  // namespace brimvale
