/*
 * Registers the interface's components, from small widgets to whole screens, so that content can
 * name them. It runs last in AddAllTypes, after the engine's GUI types and the world's types. The
 * calls are grouped by feature, which mostly but not wholly matches the folders below ui. A type
 * missing from these calls still compiles, so a new screen has to be added both to the includes
 * and to one of the groups.
 */
#include "app/types/Types.h"

#include "engine/scene/TypeTable.h"
#include "ui/InfoPopupScreenUI.h"
#include "ui/UIManager.h"
#include "ui/controls/ControllerRotationAreaUI.h"
#include "ui/controls/ControllersUI.h"
#include "ui/controls/JoystickControllerUI.h"
#include "ui/controls/RopeButtonHandlerUI.h"
#include "ui/controls/tools/CustomActionButtonUI.h"
#include "ui/controls/tools/DigButtonHandlerUI.h"
#include "ui/guard/GuardBribeScreenUI.h"
#include "ui/guard/GuardTimeoutPopupScreenUI.h"
#include "ui/guard/ItemSellingButtonsUI.h"
#include "ui/guard/ItemToSellElementUI.h"
#include "ui/guard/OreSellingPopupScreenUI.h"
#include "ui/hud/EnergyBarUI.h"
#include "ui/hud/TopUi.h"
#include "ui/interaction/FilledCrosshairUI.h"
#include "ui/interaction/InteractionActionElementUI.h"
#include "ui/interaction/InteractionBarUI.h"
#include "ui/interaction/ItemToBuyPopupInfoScreenUI.h"
#include "ui/menus/EndGameScreenUI.h"
#include "ui/menus/LetterScreenUI.h"
#include "ui/menus/NewGameButtonPopupUI.h"
#include "ui/menus/SettingsScreenUI.h"
#include "ui/menus/StatsScreenUI.h"
#include "ui/offers/OutOfEnergyScreenUI.h"
#include "ui/offers/RewardedVideoButtonUI.h"
#include "ui/offers/SpeedUpScreenUI.h"
#include "ui/shop/EnergyRestoreElementUI.h"
#include "ui/shop/OrvanneShopScreenUI.h"
#include "ui/tutorial/MovementTutorialWindowUI.h"
#include "ui/tutorial/TaskElementUI.h"
#include "ui/tutorial/TutorialHandUI.h"
#include "ui/tutorial/TutorialInfoScreenUI.h"
#include "ui/widgets/AnimatedButton.h"
#include "ui/widgets/CanvasHitHandler.h"
#include "ui/widgets/LocalizedTextUI.h"
#include "ui/widgets/LoopingTween.h"

namespace underbunk {

void AddUiTypes() {
    // One line for each feature.
    TypeTable::Add<AnimatedButton, CanvasHitHandler, LocalizedTextUI, MoveTween, RotationTween, ScaleTween>();
    // TutorialHandUI stands here beside UIManager, although its header lies in the tutorial folder
    // with the types of the last call.
    TypeTable::Add<UIManager, InfoPopupScreenUI, TutorialHandUI>();
    TypeTable::Add<ControllersUI, JoystickControllerUI, ControllerRotationAreaUI, RopeButtonHandlerUI>();
    // Both come from the tools folder below controls, and so have a call apart from the other
    // controls.
    TypeTable::Add<DigButtonHandlerUI, CustomActionButtonUI>();
    TypeTable::Add<OutOfEnergyScreenUI, SpeedUpScreenUI, RewardedVideoButtonUI>();
    // InteractionButtonUI has no include of its own name and comes in through another header.
    TypeTable::Add<InteractionBarUI, InteractionButtonUI, InteractionActionElementUI, FilledCrosshairUI>();
    TypeTable::Add<EnergyRestoreElementUI, OrvanneShopScreenUI>();
    // ItemToBuyPopupInfoScreenUI is registered with the two HUD types, although its header lies in
    // the interaction folder.
    TypeTable::Add<TopUi, EnergyBarUI, ItemToBuyPopupInfoScreenUI>();
    TypeTable::Add<GuardBribeScreenUI, GuardTimeoutPopupScreenUI, ItemSellingButtonsUI, ItemToSellElementUI,
                   OreSellingPopupScreenUI>();
    TypeTable::Add<EndGameScreenUI, LetterScreenUI, NewGameButtonPopupUI, SettingsScreenUI, StatsScreenUI>();
    TypeTable::Add<MovementTutorialWindowUI, TaskElementUI, TutorialInfoScreenUI>();
}

} // namespace underbunk
