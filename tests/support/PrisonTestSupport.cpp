/*
 * Prepares saves and ore records for tests in the cell, reads what the guard, the doors and the
 * lamps show, and plays the guard's visit step by step. The steps build on one another:
 * AskForOffer rings first, and TakePack waits for the pack before it reaches for it. Each wait has
 * a time limit and ends on a state that can be observed, not after a guessed delay, apart from
 * short pauses that let a click or a speech come through.
 */
#include "support/PrisonTest.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "world/cell/PlayerCellDoors.h"
#include "world/npc/SpeechCloud.h"

namespace underbunk {

PrisonTest::PrisonTest() {
    game.options.settings["shows_interstitials"] = false;
    Json ores = {{"type", "OreDataSO"}};
    // The first pair fixes the element type, so the others convert to it and the cost 10 becomes
    // 10.0. The ids run from 90 to 92 and are also the keys of the records.
    for (const auto& [id, cost] : {std::pair(WorthTwoAndAHalf, 2.5), {WorthThreeAndAHalf, 3.5}, {WorthTen, 10}}) {
        ores["records"][std::to_string(id)] = {
            {"oreId", id},           {"oreCost", cost},     {"oreName", "object_table"},
            {"oreRarity", "Common"}, {"oreMinYToSpawn", 0}, {"oreTemplateReference", "templates/ores/Gold.json"}};
    }
    game.WriteContent("Data Assets/OreDatas/TestOres.json", ores.dump());
}

Save PrisonTest::TidyCell() {
    return Save::AfterTutorial()
        .With("PLAYER_DATA", Json::parse(R"({"PlayerUpgrades": [{"UpgradeType": 0, "UpgradeLevel": 0}]})"))
        .With("IS_TOOL_HIDDEN", 1)
        .With("Curr_Time", 12 * SecondsAnHour);
}

Save PrisonTest::ShortlyBefore(int hour, int realSeconds, const Save& save) {
    // Clock seconds that pass in one real second. For hour 6 and 5 real seconds the save holds
    // 21600 - (5 + 3) * 144 = 20448, which is 5:40:48.
    constexpr int ClockSpeed = 144;
    constexpr int StartUpSeconds = 3;
    // The state is that of the time before the hour strikes: 22 still starts by day and 23 by
    // night, 5 still by night and 6 by day.
    const bool isNight = hour <= 5 || hour > 22;
    // From hour 21 on, the events 0 to 3 are saved as already sent; for 20 and earlier the list is
    // empty.
    const std::vector<int> firedEvents = hour > 20 ? std::vector{0, 1, 2, 3} : std::vector<int>();
    return save.With("Curr_Time", hour * SecondsAnHour - (realSeconds + StartUpSeconds) * ClockSpeed)
        .With("Current_Day_State", isNight ? 1 : 0)
        .With("Time_Events_Sent", firedEvents);
}

std::string PrisonTest::GuardSays() {
    const Ref<SpeechCloud> cloud = Guard().GetNode().GetComponentInChildren<SpeechCloud>();
    return cloud->IsShown() ? cloud->Text() : "";
}

bool PrisonTest::AreDoorsOpen() { return Prison().GetPlayerCellDoors()->AreDoorsOpened(); }

bool PrisonTest::AreLampsOn() {
    // The bulb is the second material of the lamp's mesh; at() throws if the mesh has fewer.
    const SharedMaterial bulb = NodeAt("PlayerCellLamp").GetComponent<MeshRenderer>()->Materials().at(1);
    return bulb->HasKeyword(Material::EmissionKeyword);
}

bool PrisonTest::Shows(std::string_view nodePath) {
    const Ref<Node> node = Scenes::Find(nodePath);
    // An active node scaled to zero cannot be seen either, so both are asked. The node must exist.
    return node->IsActiveInHierarchy() && !IsZero(node->Scale());
}

void PrisonTest::Click(std::string_view button) {
    game.Tap(button);
    game.RunFor(0.15s);
}

void PrisonTest::RunUntilGuardIs(PolicemanState state) {
    game.RunUntil([state] { return GuardState() == state; }, 60s);
}

void PrisonTest::RingForGuard() {
    player.Use("PlayerCellDoor", Action::CallGuard);
    RunUntilGuardIs(PolicemanState::Standing);
    game.RunFor(0.3s);
}

void PrisonTest::AskForOffer() {
    RingForGuard();
    player.Use("Guard", Action::SellItems);
    game.RunUntil([] { return !GuardSays().empty(); }, 5s);
}

void PrisonTest::RunUntilPackIsHeldOut() {
    game.RunUntil([] { return Shows("Guard/PaperPack"); }, 10s);
}

void PrisonTest::TakePack() {
    RunUntilPackIsHeldOut();
    player.Use("PaperPack", Action::Take);
    RunUntilGuardIs(PolicemanState::Departuring);
}

} // namespace underbunk
