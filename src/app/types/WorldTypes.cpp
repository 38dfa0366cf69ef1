/*
 * Registers the components of the prison world: tutorial, environment, building, cells, guards,
 * inmates, furniture and warehouse. Each call holds one feature, and most of the calls match one
 * folder below world. The tutorial's objectives are left to AddObjectiveTypes, which AddAllTypes
 * calls right after this. As with the other registrations, a type has to be named here before
 * content can use it, and including its header alone does not do that.
 */
#include "app/types/Types.h"

#include "engine/scene/TypeTable.h"
#include "world/cell/BedObject.h"
#include "world/cell/CarpetObject.h"
#include "world/cell/DoorFace.h"
#include "world/cell/ItemTableObject.h"
#include "world/cell/LetterObject.h"
#include "world/cell/MirrorObject.h"
#include "world/cell/PlayerCellDoors.h"
#include "world/environment/EntitiesManager.h"
#include "world/environment/EnvironmentManager.h"
#include "world/environment/WorldEnvironment.h"
#include "world/floor/CellTile.h"
#include "world/floor/ChairObject.h"
#include "world/furniture/EnergyRenewableFurnitureObject.h"
#include "world/furniture/FoodContainerFurnitureObject.h"
#include "world/furniture/FurnitureHandler.h"
#include "world/guard/GuardBody.h"
#include "world/guard/GuardInspection.h"
#include "world/guard/GuardTrade.h"
#include "world/guard/PolicemanNpc.h"
#include "world/guard/ToiletPaperPackObject.h"
#include "world/inmates/CellObject.h"
#include "world/inmates/PrisonerNpc.h"
#include "world/inmates/SellableItemObject.h"
#include "world/npc/SpeechCloud.h"
#include "world/prison/CellExpansion.h"
#include "world/prison/GuardCountdown.h"
#include "world/prison/PrisonBuilding.h"
#include "world/prison/PrisonLamps.h"
#include "world/prison/RestrictedArea.h"
#include "world/tutorial/ObjectiveGuide.h"
#include "world/tutorial/TutorialManager.h"
#include "world/warehouse/CompassGuide.h"
#include "world/warehouse/DummyFurnitureObject.h"
#include "world/warehouse/FurniturePriceLabelObject.h"
#include "world/warehouse/ItemPriceLabelObject.h"
#include "world/warehouse/TruckObject.h"
#include "world/warehouse/UpgradePriceLabelObject.h"
#include "world/warehouse/WarehouseDoors.h"
#include "world/warehouse/WarehouseNpc.h"

namespace underbunk {

void AddWorldTypes() {
    // One line for each feature.
    TypeTable::Add<TutorialManager, ObjectiveGuide>();
    TypeTable::Add<EntitiesManager, EnvironmentManager, WorldEnvironment>();
    TypeTable::Add<CellExpansion, GuardCountdown, PrisonBuilding, PrisonLamps, RestrictedArea>();
    TypeTable::Add<BedObject, CarpetObject, DoorFace, ItemTableObject, LetterObject, MirrorObject, PlayerCellDoors>();
    // SpeechCloud is the only type from the npc folder: PolicemanNpc, PrisonerNpc and WarehouseNpc
    // are registered with the features they belong to.
    TypeTable::Add<SpeechCloud>();
    TypeTable::Add<GuardBody, GuardInspection, GuardTrade, PolicemanNpc, ToiletPaperPackObject>();
    TypeTable::Add<CellTile, ChairObject>();
    // FurnitureObject has no include of its own name and comes in through another header.
    TypeTable::Add<EnergyRenewableFurnitureObject, FoodContainerFurnitureObject, FurnitureHandler, FurnitureObject>();
    TypeTable::Add<CellObject, PrisonerNpc, SellableItemObject>();
    // The warehouse folder is spread over this call and the next two: first the place and its
    // people, then the price labels, then the dummies.
    TypeTable::Add<CompassGuide, TruckObject, WarehouseDoors, WarehouseNpc>();
    TypeTable::Add<FurniturePriceLabelObject, ItemPriceLabelObject, UpgradePriceLabelObject>();
    // BaseShopDummyObject comes in through another header too.
    TypeTable::Add<BaseShopDummyObject, DummyFurnitureObject>();
}

} // namespace underbunk
