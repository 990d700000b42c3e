#include "games/TestGame/scenes/episode1/DoorRecord.h"

#include "Tandril/olnar/BoxStorage.h"

namespace brimvale {

using tandril::Record;
using tandril::Value;

Value DoorRecord::toValue() const {
  Record r;
  if (back) r["back"] = *back;
  if (destination) r["destination"] = *destination;
  if (source) r["source"] = *source;
  return Value::record(std::move(r));
}

std::optional<DoorRecord> DoorRecord::from(const Value& value,
                                           const std::function<bool(const std::string&)>& isScreen) {
  if (!value.isRecord()) return std::nullopt;
  auto text = [&value](const char* field) -> std::optional<std::string> {
    const Value v = value[field];
    if (!v.isString()) return std::nullopt;
    return v.asString();
  };
  DoorRecord door;
  if (auto back = text("back"); back && tandril::isPlainFileName(*back)) door.back = std::move(back);
  if (auto key = text("destination"); key && isScreen(*key)) door.destination = std::move(key);
  if (auto key = text("source"); key && isScreen(*key)) door.source = std::move(key);
  return door;
}

}  // namespace brimvale
