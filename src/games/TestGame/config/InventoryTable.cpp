// The inventory table: how the two bars look and every item the player can hold.
// Every value is a text, numbers and marks included, as the inventory reads them.
#include <array>

#include <nlohmann/json.hpp>

#include "games/TestGame/config/GameData.h"
#include "games/TestGame/config/Items.h"

namespace brimvale::config {

namespace {

using nlohmann::json;

// An item carries at most one mark. inventoryTable() turns HideInInventory and Worn into a key of
// their own in the item's record, while None writes no key, so an unmarked item is known by the
// key's absence and not by a "false".
enum class Mark { None, HideInInventory, Worn };

// The rows below fill this by position and inventoryTable() unpacks it by position, so the order
// of the members must match both.
struct ItemRow {
  std::string_view id;
  int frame;  // in the sheet inventoryIcons, from 1
  // The default lets most rows stop after the frame.
  Mark mark = Mark::None;
};

// Several items share an icon: frames 1, 9, 16 and 22.
constexpr std::array<ItemRow, 36> itemRows{{
    {"ep1_CrazyZone_ConstellationRoomKey", 9},
    {"ep1_KidsRoom_JigsawPuzzle_PieceFour", 19},
    {"ep1_TVRoom_iPad_Key", 30},
    {"ep1_Reception_RadioKnob", 28},
    {"ep1_Book", 1},
    {"ep1_PatientRoom2_Pencil", 23},
    {"ep1_TVRoom_iPad_Lantern", 26},
    {items::map, 22, Mark::HideInInventory},
    {"ep1_ReceptionCabinet_Key", 24},
    {"ep1_KidsRoom_FlashCard_Key", 10},
    {items::uvTorch, 15, Mark::Worn},
    {"ep1_KidsRoom_FlashCard_Dog", 17},
    {"ep1_TVRoom_iPad_MacGuffin", 1},
    {"ep1_StartingRoom_MainDoorKey", 7},
    {"ep1_KidsRoom_FlashCard_Ball", 8},
    {items::cameraAndPhotoAlbum, 31, Mark::HideInInventory},
    {"ep1_StorageRoom_Wrench", 11},
    {"ep1_PatientRoom2_MirrorWall_Painting", 2},
    {"ep1_PatientRoom1_MirrorWall_Mirror", 3},
    {"ep1_KidsRoom_JigsawPuzzle_PieceTwo", 6},
    {"ep1_StartingRoom_Screwdriver", 5},
    {"ep1_TVRoom_iPad_LanternFuel", 25},
    {items::radio, 22, Mark::HideInInventory},
    {"ep1_KidsRoom_JigsawPuzzle_PieceThree", 20},
    {"ep1_Banana", 29},
    {"ep1_PatientRoom1_Tap", 12},
    {items::specialGlasses, 16, Mark::Worn},
    {"ep1_Token", 22},
    {"ep1_KidsRoom_JigsawPuzzle_PieceOne", 21},
    {"ep1_CorridorE_CircuitBoard", 18},
    {"ep1_StartingRoom_Knife", 4},
    {"ep1_Offices_CabinetKey", 14},
    {"ep1_KidsRoom_FlashCard_Star", 13},
    {items::nightVisionGoggles, 16, Mark::Worn},
    {"ep1_Library_ComputerKeyboard", 27},
    {"ep1_StartingRoom_BathroomDoorKey", 9},
}};

// The braces become a JSON object, not an array, because each inner pair starts with a text. The
// sizes go through std::to_string to keep the rule that every value is a text: 349 is stored as
// "349".
json picture(std::string_view image, int width, int height) {
  return {{"image", image}, {"width", std::to_string(width)}, {"height", std::to_string(height)}};
}

json button(std::string_view rest, std::string_view pressed, int width, int height) {
  return {{"default", rest},
          {"highlighted", pressed},
          {"width", std::to_string(width)},
          {"height", std::to_string(height)}};
}

json views() {
  return {
      {"small",
       {{"bar", picture("images/hud/inventoryBar.jpg", 349, 50)},
        {"previousButton", button("images/hud/inventory-small-previous-default.png",
                                  "images/hud/inventory-small-previous-highlighted.png", 30, 40)},
        {"nextButton", button("images/hud/inventory-small-next-default.png",
                              "images/hud/inventory-small-next-highlighted.png", 30, 40)},
        {"itemHighlight", picture("images/hud/itemGlow.png", 37, 37)},
        {"showTime", "500"},
        {"hideTime", "500"}}},
      {"vertical",
       {{"bar", picture("images/hud/verticalInventory/inventoryBar.jpg", 89, 320)},
        {"previousButton",
         button("images/hud/verticalInventory/up.png", "images/hud/verticalInventory/upOver.png", 52, 34)},
        {"nextButton", button("images/hud/verticalInventory/down.png",
                              "images/hud/verticalInventory/downOver.png", 52, 34)},
        {"itemHighlight", picture("images/hud/verticalInventory/itemGlow.png", 57, 47)},
        {"showTime", "0"},
        {"hideTime", "500"}}},
  };
}

}  // namespace

// Follows the order of itemRows. The JSON object built by inventoryTable() can't serve for this,
// since nlohmann::json keeps its keys sorted.
std::vector<std::string> itemIds() {
  std::vector<std::string> ids;
  ids.reserve(itemRows.size());
  for (const auto& item : itemRows) ids.emplace_back(item.id);
  return ids;
}

// Builds one record per row, keyed by item id. The uvTorch row, with frame 15 and Worn, becomes
// {"inventoryFrame": "15", "isOverlayItem": "true"}. Frames have to stay within 1 to 31, the
// numFrames that resourceTable() gives the sheet inventoryIcons.
tandril::Value inventoryTable() {
  json items = json::object();
  for (const auto& [id, frame, mark] : itemRows) {
    json record{{"inventoryFrame", std::to_string(frame)}};
    if (mark == Mark::HideInInventory) record["hideInInventory"] = "true";
    if (mark == Mark::Worn) record["isOverlayItem"] = "true";
    // Assignment through the key means that a repeated id would keep only its last row here, while
    // itemIds() would list it twice. Ids in itemRows therefore have to be unique.
    items[std::string(id)] = std::move(record);
  }
  return tandril::Value::fromJson({{"views", views()}, {"iconSheet", "inventoryIcons"}, {"items", items}});
}

}  // namespace brimvale::config
