// The ids of the items that the game-wide code names.
#pragma once

#include <string>
#include <vector>

namespace brimvale::items {

inline constexpr const char* nightVisionGoggles = "ep1_StorageRoom_NightVisionGoggles";
inline constexpr const char* specialGlasses = "ep1_SpecialGlassesRoom_Glasses";
inline constexpr const char* radio = "ep1_Reception_Radio";
inline constexpr const char* uvTorch = "uvTorch";
inline constexpr const char* map = "ep1_Map";
inline constexpr const char* cameraAndPhotoAlbum = "cameraAndPhotoAlbum";

}  // namespace brimvale::items

namespace brimvale::config {

// Every item of the inventory table, in its order.
[[nodiscard]] std::vector<std::string> itemIds();

}  // namespace brimvale::config
