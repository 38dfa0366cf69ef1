/*
 * Reads a tool's bite from the tool upgrade's record and switches the tool between its held and
 * its ordinary look. The tool's id serves as the level, so its power follows the record.
 */
#include "player/digging/ShovelTool.h"

#include "core/records/ResourcesSystem.h"

#include <algorithm>

namespace underbunk {

void ShovelTool::Describe(Fields& fields) {
    fields.Required("toolId", _toolId);
    fields.Required("inHandTransformData", _inHandTransformData);
    fields.Required("hiddenTransformData", _hiddenTransformData);
    fields.Required("fist", _fist);
}

float ShovelTool::GetToolDigPower() const { return ToolOfLevel(_toolId).UpgradeValue; }

void ShovelTool::SetInHand(bool isInHand) const {
    GetNode().SetLayerWithChildren(LayerByName(isInHand ? "HeldTool" : "Default"));
    _fist->SetActive(isInHand);
}

const UpgradeLevelData& ToolOfLevel(int level) {
    const UpgradeDataSO* tools = Resources().GetUpgradeDataByType(UpgradeType::ToolUpgrade);
    if (!tools) throw std::out_of_range("There are no tools");
    // A saved level beyond the record, as upgrades read it: the last row.
    const std::vector<UpgradeLevelData>& rows = tools->GetUpgradeLevelDatas();
    // With 5 rows, level 7 reads row 4. An empty record or a negative level gives a negative
    // index, which the cast makes huge, so at() throws.
    return rows.at(static_cast<std::size_t>(std::min(level, static_cast<int>(rows.size()) - 1)));
}

} // namespace underbunk
