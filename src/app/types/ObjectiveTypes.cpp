/*
 * Registers the tutorial's objective types, so that content can name them as steps. The types are
 * template arguments of a single TypeTable call, and each has a header of its own name in the
 * objectives folder. They are kept apart from AddWorldTypes, which registers TutorialManager and
 * ObjectiveGuide but none of the objectives.
 */
#include "app/types/Types.h"

#include "engine/scene/TypeTable.h"
#include "world/tutorial/objectives/BuyFurnitureObjective.h"
#include "world/tutorial/objectives/BuyUpgradeObjective.h"
#include "world/tutorial/objectives/ClearDirtMoundObjective.h"
#include "world/tutorial/objectives/InteractObjective.h"
#include "world/tutorial/objectives/MovementTutorialObjective.h"
#include "world/tutorial/objectives/ObtainKeyObjective.h"
#include "world/tutorial/objectives/OpenDoorsObjective.h"
#include "world/tutorial/objectives/ReachDestinationObjective.h"
#include "world/tutorial/objectives/ReachSoldItemsCountObjective.h"
#include "world/tutorial/objectives/ReachTargetInventoryCapacityObjective.h"
#include "world/tutorial/objectives/ReachYPosObjective.h"
#include "world/tutorial/objectives/RestoreEnergyObjective.h"
#include "world/tutorial/objectives/SellOresTutorialObjective.h"
#include "world/tutorial/objectives/UpgradeCellObjective.h"
#include "world/tutorial/objectives/WaitForCoffinOpenObjective.h"
#include "world/tutorial/objectives/WaitForGuardStateObjective.h"
#include "world/tutorial/objectives/WaitForHiddenHoleObjective.h"
#include "world/tutorial/objectives/WaitForObjectsAreActiveObjective.h"
#include "world/tutorial/objectives/WaitForObjectsAreNullObjective.h"
#include "world/tutorial/objectives/WaitForOutcomeObjective.h"
#include "world/tutorial/objectives/WaitForPlayerDigObjective.h"
#include "world/tutorial/objectives/WaitForPlayerEscapeObjective.h"
#include "world/tutorial/objectives/WaitForPlayerLeaveCellObjective.h"
#include "world/tutorial/objectives/WaitForTilesDestroyedObjective.h"

namespace underbunk {

void AddObjectiveTypes() {
    // A new objective needs two edits here: its include and its place in this list. A name without
    // its include stops the build, but an include without the name compiles and leaves the type
    // out of this registration, which shows up only once content asks for it. Includes and names
    // both run in alphabetical order, so the two lists can be compared side by side.
    TypeTable::Add<BuyFurnitureObjective, BuyUpgradeObjective, ClearDirtMoundObjective, InteractObjective,
                   MovementTutorialObjective, ObtainKeyObjective, OpenDoorsObjective, ReachDestinationObjective,
                   ReachSoldItemsCountObjective, ReachTargetInventoryCapacityObjective, ReachYPosObjective,
                   RestoreEnergyObjective, SellOresTutorialObjective, UpgradeCellObjective, WaitForCoffinOpenObjective,
                   WaitForGuardStateObjective, WaitForHiddenHoleObjective, WaitForObjectsAreActiveObjective,
                   WaitForObjectsAreNullObjective, WaitForOutcomeObjective, WaitForPlayerDigObjective,
                   WaitForPlayerEscapeObjective, WaitForPlayerLeaveCellObjective, WaitForTilesDestroyedObjective>();
}

} // namespace underbunk
