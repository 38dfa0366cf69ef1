#pragma once

#include <cstdint>

namespace underbunk {

/// What can be done with an object. Each object decides what an action means for it.
enum class InteractionActionType : std::uint8_t {
    Take,
    Talk,
    SpeedUp,
    Use,
    CallGuard,
    BackToCell,
    PutItem,
    Buy,
    Destroy,
    Put,
    Read,
    RollCarpet,
    UnrollCarpet,
    Enter,
    Flush,
    Grab,
    Place,
    Open,
    Negotiate,
    Agree,
    Sell,
    ZoomIn,
    ZoomOut,
    Rotate,
    ClimbRope,
    Dig,
    SellItems,
    DismissGuard,
    GetToiletPaper,
    Sleep,
    Proceed,
    HideTool,
    TakeTool,
    Play1,
    Play5,
    Play10,
    Play100,
    ChangeStake,
    Exchange1,
    Exchange10,
    Exchange100,
    Eat,
    GetDinner,
    PlayCardsUsingPaper,
    PlayCardsUsingDollar,
    Choose,
    Next,
    Previous,
    BenchPressAction,
    Exit,
    ThrowDynamite,
    ThrowGlowstick,
    HandleCompass,
    DrinkEnergyDrink,
    BuyEnergyDrink,
    BuyForLater,
    Dismantle,
    Examine,
    Throw,
    Unclog,
    AcceptMission,
    GiveNeededItem,
    PutSpecialItem,
    RemoveAll_5,
    RemoveAll_10,
    RemoveAll_15,
};

enum class InteractionActionInputType : std::uint8_t {
    Tap,  ///< Performed at once.
    Hold, ///< Performed after holding for the object's action time.
};

} // namespace underbunk
