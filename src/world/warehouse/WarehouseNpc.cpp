/*
 * Opens the shop when the player talks to the keeper, and counts those talks towards an
 * achievement. The count goes into the save and comes back from it, so it grows over several
 * sessions.
 */
#include "world/warehouse/WarehouseNpc.h"

#include "core/audio/AudioManager.h"
#include "core/ports/IAchievements.h"
#include "core/ports/IScreens.h"
#include "core/saves/GameSerializationData.h"
#include "world/ports/Screens.h"

namespace underbunk {
namespace {

constexpr std::string_view TalksKey = "Interactions_Count";
constexpr int TalksForAchievement = 25;

} // namespace

void WarehouseNpc::Interact(InteractionActionType action) {
    NpcBaseObject::Interact(action);
    if (action != InteractionActionType::Talk) return;
    const Ref<ICellShopScreen> shop = FindScreen<ICellShopScreen>();
    // Leaves before the count, so talking while the shop is open adds nothing.
    if (!shop || shop->IsShopOpen()) return;
    shop->EnableShopScreen();
    PlaySound(SoundType::FemaleHello);
    // The talk that raises 24 to 25 unlocks it. Later talks ask again, which also serves a save
    // loaded with a higher count.
    if (++_interactionsCount >= TalksForAchievement) UnlockAchievement(AchievementType::TheWorstSheCanSayIsNo);
}

void WarehouseNpc::SaveData(GameSerializationData& data) { data.AddData(TalksKey, _interactionsCount); }

void WarehouseNpc::LoadData(const GameSerializationData& data) {
    // A save without this entry leaves the count as it is.
    _interactionsCount = data.TryGetData<int>(TalksKey).value_or(_interactionsCount);
}

} // namespace underbunk
