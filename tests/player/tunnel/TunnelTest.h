#pragma once

#include "core/localization/LocalizationSystem.h"
#include "core/ports/Tutorial.h"
#include "engine/terrain/Terrain.h"
#include "player/digging/DigHandler.h"
#include "player/dirt/DirtMoundObject.h"
#include "player/energy/EnergyHandler.h"
#include "player/ores/OreHandler.h"
#include "support/PlayerTest.h"
#include "world/cell/CarpetObject.h"
#include "world/environment/EnvironmentManager.h"
#include "world/floor/CellTile.h"

namespace underbunk {

/// Stands in for the tutorial, so that a test meets the rules of one step.
struct HeldTutorial final : Component, ITutorialProgress {
    explicit HeldTutorial(TutorialStep heldStep) : step(heldStep) {}

    int GetCurrentObjectiveId() const override { return static_cast<int>(step); }

    TutorialStep step;
};

/// The game with the guard far away, for tests of digging and of what is found by it.
class TunnelTest : public PlayerTest {
protected:
    using enum InteractionActionType;

    static constexpr int BestTool = 5;
    /// The opacity of a carve that nothing withstands.
    static constexpr float FullForce = 100;

    static Save QuietPrison() { return Save::AfterTutorial().With("GUARD_TIMEOUT", 9999); }

    /// The carpet is rolled up, the tiles are gone, and the player holds the tool of that level.
    void StartDigging(int toolLevel = 0, const Save& save = QuietPrison()) {
        Start(save);
        Upgrade(UpgradeType::ToolUpgrade).ChangeUpgradeLevel(toolLevel, true);
        Prison().GetPlayerCellCarpet()->HandleCarpet(true);
        for (const Ref<CellTile>& tile : All<CellTile>()) tile->SetCellTilePunchesCount(3, true);
        game.RunFrames(2);
    }

    /// Puts the player in a round chamber, his feet at the place.
    void PlaceInChamber(Vec3 place, float radius = 1.3f) {
        Terrain::RequestCarve({.position = place + Axis::Up * radius, .opacity = FullForce, .size = radius});
        player.PlaceAt(place + Axis::Up * 0.1f);
    }

    /// One stroke towards the point, after taking any find that is in the way.
    void DigTowards(Vec3 point) {
        player.LookAt(point);
        game.RunFor(0.2s);
        if (TestPlayer::IsOffered(Take)) player.Press(Take);
        player.Dig();
    }

    void DigDown() { DigTowards(TestPlayer::Feet() + Vec3(0, 0, 0.05f)); }

    /// A button acts only when it has sprung back.
    void Click(std::string_view button) {
        game.Tap(button);
        game.RunFor(0.5s);
    }

    /// Returns when the screen is clear again, and the tunnel filled in.
    void GetCaught() {
        Player().HandlePacification(Axis::Forward);
        game.RunFor(7s);
    }

    static void HoldTutorialAt(TutorialStep step) {
        ProvidePort<ITutorialProgress>(&Scenes::MainRoot().AddComponent<HeldTutorial>(step));
    }

    template <class T>
    static std::vector<Ref<T>> All() {
        return Scenes::MainRoot().GetComponentsInChildren<T>();
    }

    static DigHandler& Digging() { return *Player().GetDigHandler(); }
    static EnergyHandler& Energy() { return *Player().GetEnergyHandler(); }
    static DirtMoundObject& Pile() { return *Prison().GetDirtMoundObject(); }
    static OreHandler& Ores() { return *Scenes::FindComponent<OreHandler>(); }
    static float Cash() { return Manager().GetPlayerCurrencyValue(PlayerCurrencyType::Premium); }
    static bool IsDirtAt(Vec3 point) { return Terrain::SignedDistance(point) < 0; }
    static bool ToastSays(std::string_view key) { return TextOf("ToastText") == Localized(key); }
};

} // namespace underbunk
