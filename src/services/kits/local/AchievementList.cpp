/*
 * Builds the achievement window once, in Awake, from the progress that LocalGameServices has
 * stored. Rows are not refreshed afterwards, so progress made while the window is open appears
 * when it is next opened.
 */
#include "services/kits/local/AchievementList.h"

#include "core/localization/LocalizationSystem.h"
#include "engine/gui/text/Label.h"
#include "services/kits/local/LocalGameServices.h"

namespace underbunk {

void AchievementList::Describe(Fields& fields) {
    fields.Required("achievements", _achievements);
    fields.Required("unlockedRow", _unlockedRow);
    fields.Required("lockedRow", _lockedRow);
    fields.Required("rowsParent", _rowsParent);
    fields.Required("countText", _countText);
}

void AchievementList::Offer(Operations& operations) { operations.Add("Close", this, &AchievementList::Close); }

void AchievementList::Awake() {
    // Sorting into two lists first puts the unlocked rows on top and keeps the configured order
    // within each group. With A, B and C configured and only B unlocked, the rows are B, A, C and
    // the count reads "1 / 3".
    std::vector<std::string_view> unlocked;
    std::vector<std::string_view> locked;
    for (const AchievementType achievement : _achievements) {
        const std::string_view id = EnumName(achievement);
        (LocalGameServices::IsUnlocked(id) ? unlocked : locked).push_back(id);
    }
    for (const std::string_view id : unlocked) AddRow(_unlockedRow, id);
    for (const std::string_view id : locked) AddRow(_lockedRow, id);
    _countText->SetText(fmt::format("{} / {}", unlocked.size(), _achievements.size()));
}

// Both row templates need nodes called "Name" and "Goal", each with a Label.
void AchievementList::AddRow(const Template& row, std::string_view achievementId) const {
    Node& node = row.Instantiate(_rowsParent);
    node.Find("Name")->GetComponent<Label>()->SetText(Localized(fmt::format("achievement_{}", achievementId)));
    node.Find("Goal")->GetComponent<Label>()->SetText(Localized(fmt::format("achievement_{}_goal", achievementId)));
}

} // namespace underbunk
