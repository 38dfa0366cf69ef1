/*
 * Describes furniture on display. A text of its own wins; without one, the description is put
 * together from the stats in the furniture's record.
 */
#include "world/warehouse/DummyFurnitureObject.h"

#include "core/localization/LocalizationSystem.h"
#include "core/records/ResourcesSystem.h"

namespace underbunk {
namespace {

std::string StatLine(std::string_view key, float value, std::string_view ending) {
    // A stat of zero or less gives an empty string, line ending included, so it leaves no blank
    // line.
    return value > 0 ? fmt::format("{} +{}{}", Localized(key), ToText(value), ending) : std::string();
}

} // namespace

void DummyFurnitureObject::Describe(Fields& fields) {
    BaseShopDummyObject::Describe(fields);
    fields.Required("furnitureId", _furnitureId);
}

const FurnitureDataSO* DummyFurnitureObject::GetFurnitureData() const {
    return Resources().GetFurnitureDataById(_furnitureId);
}

std::string DummyFurnitureObject::GetObjectDescription() const {
    using enum FurnitureStatType;
    std::string ownText = BaseShopDummyObject::GetObjectDescription();
    const FurnitureDataSO* data = GetFurnitureData();
    // Without a record the text returned here may be empty, which spares the lines below a null
    // pointer.
    if (!ownText.empty() || !data) return ownText;
    // The first two stats are multiplied by 100, so 0.25 is shown as 25; the guard's timeout is
    // shown as it is stored.
    return StatLine("ui_prison_respect", data->GetFurnitureStatValue(LowPrices) * 100, "\n") +
           StatLine("ui_sleeping_efficiency", data->GetFurnitureStatValue(SleepingEfficiency) * 100, "%\n") +
           StatLine("ui_guard_comeback_time", data->GetFurnitureStatValue(GuardTimeout), "s");
}

} // namespace underbunk
