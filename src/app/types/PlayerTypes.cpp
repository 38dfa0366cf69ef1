/*
 * Registers the components around the player: body, input, interaction, energy, digging, dirt,
 * ores, food, throwables and finds. Each TypeTable call covers roughly one folder below player, so
 * a new component goes into the call of its folder. The order of the calls differs from that of
 * the includes.
 */
#include "app/types/Types.h"

#include "engine/scene/TypeTable.h"
#include "player/PlayerManager.h"
#include "player/body/GroundChecker.h"
#include "player/body/PaperObject.h"
#include "player/body/PathfindingArrowHandler.h"
#include "player/body/StallHints.h"
#include "player/digging/DigHandler.h"
#include "player/digging/GroundObject.h"
#include "player/digging/ShovelTool.h"
#include "player/digging/SpoonObject.h"
#include "player/dirt/DirtMoundObject.h"
#include "player/dirt/PlayerHands.h"
#include "player/dirt/ToiletObject.h"
#include "player/energy/EnergyDrinkHandler.h"
#include "player/energy/EnergyDrinkMachineObject.h"
#include "player/energy/EnergyDrinkObject.h"
#include "player/energy/EnergyHandler.h"
#include "player/finds/CoffinObject.h"
#include "player/finds/KeyObject.h"
#include "player/finds/LadderObject.h"
#include "player/finds/NoCatchTrigger.h"
#include "player/food/FoodHandler.h"
#include "player/input/PlayerInputSystem.h"
#include "player/input/Test.h"
#include "player/interaction/GrabHandler.h"
#include "player/interaction/InteractionHandler.h"
#include "player/interaction/MouseClickHandler.h"
#include "player/interaction/MouseHoldHandler.h"
#include "player/ores/CoinObject.h"
#include "player/ores/OreHandler.h"
#include "player/throwables/DynamiteHandler.h"
#include "player/throwables/DynamiteObject.h"
#include "player/throwables/GlowstickHandler.h"
#include "player/throwables/GlowstickObject.h"

namespace underbunk {

void AddPlayerTypes() {
    // PlayerObject has no include of its own name and comes in through another header.
    // PlayerManager sits directly in the player folder, and the others that have an include are
    // from body.
    TypeTable::Add<PlayerManager, PlayerObject, GroundChecker, PathfindingArrowHandler, PaperObject, StallHints>();
    TypeTable::Add<PlayerInputSystem, Test>();
    // InteractionActionSO is the one type here without an include of its own name.
    TypeTable::Add<InteractionActionSO, InteractionHandler, GrabHandler, MouseClickHandler, MouseHoldHandler>();
    TypeTable::Add<EnergyHandler, EnergyDrinkHandler, EnergyDrinkObject, EnergyDrinkMachineObject>();
    TypeTable::Add<DigHandler, GroundObject, ShovelTool, SpoonObject>();
    TypeTable::Add<DirtMoundObject, PlayerHands, ToiletObject>();
    // OreEntity likewise arrives through another header, as does FoodObject in the next call.
    TypeTable::Add<OreHandler, OreEntity, CoinObject>();
    TypeTable::Add<FoodHandler, FoodObject>();
    TypeTable::Add<DynamiteHandler, DynamiteObject, GlowstickHandler, GlowstickObject>();
    // CoffinDirtChecker has no include of its own name either.
    TypeTable::Add<CoffinDirtChecker, CoffinObject, KeyObject, LadderObject, NoCatchTrigger>();
}

} // namespace underbunk
