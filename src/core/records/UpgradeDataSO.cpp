/*
 * Describes upgrades and their levels, with an extra template for the dig tool.
 */
#include "core/records/UpgradeDataSO.h"

namespace underbunk {

void UpgradeLevelData::Describe(Fields& fields) {
    // The visual item and its pose are optional, so a level can consist of name, number, cost and
    // value alone; the scale member starts at 1.
    fields.Optional("upgradeVisualItemTemplateReference", UpgradeVisualItemTemplateReference);
    fields.Optional("visualItemTemplatePosition", VisualItemTemplatePosition);
    fields.Optional("visualItemTemplateRotationEuler", VisualItemTemplateRotationEuler);
    fields.Optional("visualItemTemplateScale", VisualItemTemplateScale);
    fields.Required("upgradeNameKey", UpgradeNameKey);
    fields.Required("upgradeLevel", UpgradeLevel);
    fields.Required("upgradeCost", UpgradeCost);
    fields.Required("upgradeValue", UpgradeValue);
}

void UpgradeDataSO::Describe(Fields& fields) {
    fields.Required("upgradeType", _upgradeType);
    fields.Required("upgradeLevelDatas", _upgradeLevelDatas);
}

void ToolUpgradeDataSO::Describe(Fields& fields) {
    // Without this call the type and the levels of a tool upgrade would not be described.
    UpgradeDataSO::Describe(fields);
    fields.Optional("toolTemplateReference", _toolTemplateReference);
}

} // namespace underbunk
