/*
 * Works out what he should leave the cell for, what it costs and how long it takes. NextErrand
 * turns the objective into an Errand; where the objective names none, it saves for the next
 * upgrade until the tool is good enough. Escapee asks the Errand whether it can be run now or
 * after a sale, and calls its run again in later rounds until the state of the game has moved on.
 */
#include "playthrough/chores/Errands.h"

#include "core/startup/GameManager.h"
#include "playthrough/chores/Glance.h"
#include "playthrough/chores/Tunnel.h"
#include "world/inmates/SellableItemObject.h"
#include "world/warehouse/PriceLabelObjectBase.h"

namespace underbunk {
namespace {

constexpr Vec3 JustInside{0, 0, -1.6f};
constexpr Vec3 JustOutside{0, 0, -4.2f};
constexpr Vec3 PlaceForFurniture{1.9f, 0, -1.3f};
constexpr auto CheapestFurniture = "CactusDisplay/PriceTag";
/// A comfort is worth buying before the next tool while it costs at most this share of it.
constexpr float ShareForComforts = 0.5f;

float NextPriceOf(UpgradeType type) {
    const PlayerUpgrade& upgrade = Upgrade(type);
    // An infinite price loses to any upgrade that can still be bought and is never affordable.
    // Returning here also keeps the index below from passing the last level.
    if (upgrade.IsMaxLevel()) return std::numeric_limits<float>::infinity();
    const auto next = static_cast<std::size_t>(upgrade.UpgradeLevel() + 1);
    return static_cast<float>(upgrade.GetUpgradeData()->GetUpgradeLevelDatas()[next].UpgradeCost);
}

void BuyFromInmate(Thumbs& thumbs, UpgradeType type) {
    // Going out takes a call of its own; the purchase follows in a later one.
    if (!Glance::IsOutside()) return thumbs.WalkTo(JustOutside);
    for (const auto& offer : Prison().GetNode().GetComponentsInChildren<SellableItemObject>()) {
        if (offer->GetSellableObjectUpgradeType() != type || !offer->CanBeInteracted()) continue;
        thumbs.Use(offer->GetNode(), Action::Buy);
        return thumbs.Wait(1.5s);
    }
}

Errand NextUpgrade() {
    // Halves the tool's price for the comparison: a tool at 40 counts as 20, so a comfort at 18
    // goes before it and one at 22 after it.
    const auto dearness = [](UpgradeType type) {
        return NextPriceOf(type) * (type == UpgradeType::ToolUpgrade ? ShareForComforts : 1);
    };
    const UpgradeType type = std::ranges::min(Glance::UsefulUpgrades, {}, dearness);
    // Kept back so that the purchase leaves him enough to restore his energy: with an upgrade at
    // 30 and energy at 5, he saves up 35.
    const float forEnergy =
        Tutorial::HasReached(TutorialStep::SellFiveFinds) ? static_cast<float>(GameData().GetEnergyRestoreCost()) : 0;
    return {.run = [type](Thumbs& thumbs) { BuyFromInmate(thumbs, type); },
            .rolls = NextPriceOf(type) + forEnergy,
            .needsInmates = true,
            .seconds = 14};
}

Errand InWarehouse(std::string_view object, Action action, float cash) {
    // The copied string_view doesn't own its text, so object must outlive the errand; the callers
    // here pass literals.
    return {.run = [=](Thumbs& thumbs) { thumbs.Use(object, action); }, .cash = cash, .seconds = 20};
}

Errand ExpandCell() {
    const auto talkAndBuy = [](Thumbs& thumbs) {
        thumbs.Use("Keeper", Action::Talk);
        thumbs.Wait(1s);
        thumbs.Click("ExpandButton");
    };
    return {.run = talkAndBuy, .cash = static_cast<float>(Prison().GetNextUpgradeData().UpgradeCost), .seconds = 22};
}

float PriceOnTag(std::string_view tag) {
    return Scenes::Find(tag)->GetComponent<PriceLabelObjectBase>()->GetItemPrice();
}

} // namespace

bool Errand::IsAffordableWith(float moreRolls) const {
    return Glance::Paper() + moreRolls >= rolls && Glance::Cash() >= cash;
}

bool Errand::CanBeRunNow() const {
    // He may leave his tool lying about, but no hole and no dirt.
    const bool isCellPresentable = !Glance::IsCarpetRolledUp() && !Glance::IsDirtPiledUp() && !Glance::CarriesDirt();
    // The time left must exceed the errand's: one of 14 seconds isn't begun with 14 to go. The
    // zero means that he pays from what he has, without counting on a sale.
    return Glance::MayGoOut() && isCellPresentable && IsAffordableWith(0) && Glance::SecondsUntilGuard() > seconds &&
           !(needsInmates && Prison().IsDinnerTime());
}

std::optional<Errand> NextErrand(Ending ending) {
    switch (Glance::Step()) {
    case TutorialStep::RingForGuard:
    case TutorialStep::SellFinds:
    case TutorialStep::ReturnToCell:
    case TutorialStep::HideShovel: return std::nullopt;
    case TutorialStep::StepOutside:
        // Out on one call and back in on the next, so the step plays itself through.
        return Errand{.run = [](Thumbs& thumbs) { thumbs.WalkTo(Glance::IsOutside() ? JustInside : JustOutside); },
                      .seconds = 10};
    case TutorialStep::OpenWarehouse: return InWarehouse("WarehouseDoor", Action::Open, 0);
    case TutorialStep::BuyFurniture: return InWarehouse(CheapestFurniture, Action::Buy, PriceOnTag(CheapestFurniture));
    case TutorialStep::ExpandCell: return ExpandCell();
    case TutorialStep::Escape:
        if (ending == Ending::Truck) return InWarehouse("Truck", Action::Enter, 0);
        // For the ladder there is nothing to fetch outside, so he improves his tool if need be and
        // otherwise digs on.
        [[fallthrough]];
    default: return IsToolGoodEnough() ? std::nullopt : std::optional(NextUpgrade());
    }
}

void GoHome(Thumbs& thumbs) { thumbs.WalkTo(JustInside); }

void PlaceFurniture(Thumbs& thumbs) {
    // He has to be inside before he looks at the spot and sets the piece down.
    GoHome(thumbs);
    thumbs.LookAt(PlaceForFurniture);
    thumbs.Press(Action::Place);
}

} // namespace underbunk
