#pragma once

#include "core/ports/IAchievements.h"
#include "engine/Scripting.h"

#include <vector>

namespace underbunk {

class Label;

/// The window of the local game services: what has been earned, then what is still to earn. The
/// texts of the achievement X have the keys "achievement_X" and "achievement_X_goal".
class AchievementList final : public Component {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

private:
    void Awake() override;
    void AddRow(const Template& row, std::string_view achievementId) const;
    void Close() { GetNode().Destroy(); }

    std::vector<AchievementType> _achievements;
    Template _unlockedRow;
    Template _lockedRow;
    Ref<Node> _rowsParent;
    Ref<Label> _countText;
};

} // namespace underbunk
