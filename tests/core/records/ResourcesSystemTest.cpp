/*
 * Looks up records by id or type after the game has loaded them from JSON, and checks what a
 * failed look-up returns and logs. Test records are written before the start, because that is when
 * they are read.
 */
#include "core/records/ResourcesSystem.h"
#include "support/FrameworkTest.h"

namespace underbunk {
namespace {

using RecordRegistry = FrameworkTest;

TEST_F(RecordRegistry, ALookUpGivesTheFirstMatchOrComplains) {
    // Both records claim id 90, and only the first has a GuardTimeout. Reading 20 below therefore
    // proves that the first was found, since a stat that a record lacks reads as 0.
    game.WriteContent("Data Assets/FurnitureDatas/Chairs.json", R"({"type": "FurnitureDataSO", "records": {
        "First": {"furnitureId": 90, "furniturePrice": 1, "furnitureName": "a",
                  "furnitureTemplateReference": "models/cell/stool.glb",
                  "furnitureStats": [{"statType": "GuardTimeout", "statValue": 20}]},
        "Second": {"furnitureId": 90, "furniturePrice": 2, "furnitureName": "b",
                   "furnitureTemplateReference": "models/cell/stool.glb"}}})");
    game.Start();

    const FurnitureDataSO& chair = *Resources().GetFurnitureDataById(90);
    EXPECT_EQ(chair.GetFurnitureStatValue(FurnitureStatType::GuardTimeout), 20);
    EXPECT_EQ(chair.GetFurnitureStatValue(FurnitureStatType::LowPrices), 0);
    EXPECT_EQ(Resources().GetFurnitureDataById(-3), nullptr);
    EXPECT_EQ(log.TakeErrors("Furniture data with id -3 does not exists!"), 1);
}

TEST_F(RecordRegistry, TheFirstEffectStandsInForAMissingOne) {
    game.WriteContent("Data Assets/VfxEffectsDatas/Only.json", R"({"type": "VfxEffectDataSO", "vfxEffectType": "Dust",
        "effectTemplateReference": "templates/effects/Dust.json", "effectDuration": 1})");
    game.Start();

    // A missing furniture id gives null, but a missing effect type gives the first effect record
    // along with the logged error.
    EXPECT_EQ(Resources().GetVfxEffectDataByType(VfxEffectType::Explosion)->GetVfxEffectType(), VfxEffectType::Dust);
    EXPECT_EQ(log.TakeErrors("VFX Effect of type Explosion not found!"), 1);
}

} // namespace

} // namespace underbunk
