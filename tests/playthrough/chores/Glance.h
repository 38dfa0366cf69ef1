#pragma once

#include "core/ports/Tutorial.h"
#include "core/time/GameTimeManager.h"
#include "player/PlayerManager.h"
#include "world/environment/EnvironmentManager.h"

#include <array>

/// What the player can tell by looking. Nothing here changes the game.
namespace underbunk::Glance {

/// Those that help a player who never haggles.
inline constexpr std::array UsefulUpgrades{UpgradeType::ToolUpgrade, UpgradeType::SlotsUpgrade,
                                           UpgradeType::EnergyUpgrade, UpgradeType::MovementRateUpgrade};

inline TutorialStep Step() { return static_cast<TutorialStep>(Tutorial::CurrentIndex()); }

// The screen
bool IsShown(std::string_view interfaceNode);
inline bool IsEndingShown() { return IsShown("EndingScreen") && !IsShown("LoadingCanvas"); }
inline bool IsBusted() { return IsShown("BribeWindow"); }
/// He has his controls, and nothing lies over them.
bool IsFreeToAct();

// What he has
float Paper();
float Cash();
float Energy();
inline bool CarriesFinds() { return !Inventory().ItemsInInventory().empty(); }
/// In rolls, those in his pockets and on the table together.
float WorthOfFinds();
bool CarriesDirt();
bool IsCarryingFurniture();
bool IsToolHidden();
inline bool HasKey() { return PlayerManager::Instance()->HasKey(KeyType::WarehouseKey); }

// Where he is
bool IsOutside();
bool IsInTunnel();
bool IsInDrain();

// The cell
bool IsCarpetRolledUp();
/// Absent once all are broken.
Ref<Node> WholeTile();
inline bool IsFloorOpen() { return IsCarpetRolledUp() && !WholeTile(); }
bool IsDirtPiledUp();
/// The guard would find nothing.
inline bool IsTidy() { return IsToolHidden() && !IsCarpetRolledUp() && !IsDirtPiledUp() && !CarriesDirt(); }

// The guard
/// He is on his way, or at the cell.
bool IsGuardVisiting();
bool CanRing();
/// By day; it counts the roll call after dinner too.
float SecondsUntilGuard();
/// The door is open, and the guard would not mind.
bool MayGoOut();

} // namespace underbunk::Glance
