/*
 * Builds ready-made saves that let a test start partway through the game. Each stage is a chain of
 * With calls on a starting save, and the stages share their groundwork: the first two pass through
 * the helper for broken tiles, and the last one extends the second. A change to an earlier link
 * therefore reaches each stage built on it.
 */
#include "safety/support/Stages.h"

#include "core/ports/Tutorial.h"

#include <fmt/format.h>

namespace underbunk {
namespace {

// Sets TILE_DESTROY_VALUE_0 to TILE_DESTROY_VALUE_3 to 10 punches each. The result of With is
// assigned back, so the four entries add up in one save.
Save WithBrokenTiles(Save save) {
    constexpr int TileCount = 4;
    constexpr int EnoughPunches = 10;
    for (int tile = 0; tile < TileCount; ++tile)
        save = save.With(fmt::format("TILE_DESTROY_VALUE_{}", tile), EnoughPunches);
    return save;
}

} // namespace

// Starts from an empty Save, so the tutorial step has to be set here; LateGame gets its progress
// from Save::AfterTutorial.
Save Stages::FirstStrokes() {
    return WithBrokenTiles(Save())
        .With("TUT_STATE", TutorialStep::Dig)
        .With("PLAYER_DATA", ParseJson(R"({"PlayerUpgrades": [{"UpgradeType": 0, "UpgradeLevel": 0}]})"));
}

Save Stages::LateGame() {
    return WithBrokenTiles(Save::AfterTutorial())
        .With("PLAYER_DATA", ParseJson(R"({
            "PlayerUpgrades": [{"UpgradeType": 0, "UpgradeLevel": 3}, {"UpgradeType": 3, "UpgradeLevel": 1}],
            "PlayerKeys": [0, 1],
            "PlayerToiletPaperCurrency": 900,
            "PlayerPremiumCurrency": 120,
            "PlayerTimeInGame": 7000
        })"))
        .With("PLAYER_INVENTORY", ParseJson(R"({"ItemsInInventory": [{"ItemId": 1}, {"ItemId": 2}]})"))
        .With("ENERGY_DRINKS_COUNT", 3)
        .With("DYNAMITES_COUNT", 3)
        .With("GLOWSTICKS_COUNT", 3)
        .With("PLAYER_CELL_UPGRADE_LEVEL", 1);
}

Save Stages::MarketDay() {
    return LateGame()
        .With("IS_TOOL_HIDDEN", 1)
        .With("ITEMS_ON_TABLE", std::vector{1, 2, 3})
        .With("DIRT_MOUND_LEVEL", 1)
        .With("SPAWNED_FOODS",
              ParseJson(R"([{"FoodId": 1, "FoodPos": {"XValue": 1.2, "YValue": 0.95, "ZValue": -2.6}}])"))
        .With("Furniture_Data", ParseJson(R"([
            {"FurnitureId": 5, "FurniturePos": {"XValue": -1, "YValue": 0, "ZValue": 3}},
            {"FurnitureId": 9, "FurniturePos": {"XValue": 1, "YValue": 0, "ZValue": 3}}
        ])"));
}

} // namespace underbunk
