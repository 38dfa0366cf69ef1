/*
 * Keeps a list of the items laid on the table and shows each by a copy that may arrive later.
 * Items come from the inventory through TryPutItemOnTable or from a save through LoadData, and
 * both ways lead to PutItemOnToTable. Price, tally and save read the list alone, never the copies.
 * Both ways of clearing take the whole list away first, so the price and the sold count have to be
 * read before that.
 */
#include "world/cell/ItemTableObject.h"

#include "core/audio/AudioManager.h"
#include "core/ports/Tutorial.h"
#include "core/records/ResourcesSystem.h"
#include "core/saves/GameSerializationData.h"
#include "player/PlayerManager.h"
#include "player/body/PlayerObject.h"
#include "player/ores/OreEntity.h"
#include "player/ores/OreHandler.h"
#include "world/environment/EntitiesManager.h"
#include "world/environment/EnvironmentManager.h"
#include "world/guard/PolicemanNpc.h"

#include <algorithm>
#include <utility>

namespace underbunk {
namespace {

constexpr std::string_view ItemsKey = "ITEMS_ON_TABLE";

constexpr float HandReach = 0.5f;
constexpr float HandBelowEyes = 0.5f;
constexpr float LastYaw = 359;
constexpr float Scatter = 0.1f;
constexpr float TossHeight = 0.6f;
constexpr float TossSeconds = 0.45f;

constexpr float CollectStaggerSeconds = 0.0025f;
constexpr Vec3 CollectorsPocket{0, 1, 0};
constexpr float CollectFlightSeconds = 0.25f;
constexpr float CollectShrinkSeconds = 0.4f;
// Longer than the flight and the shrinking, so the last item has finished both before the copies
// are destroyed.
constexpr float CollectEndSeconds = 0.45f;

void FlyTo(Node& item, Node& collector) {
    // The toss onto the table may still be running and would pull the item the other way.
    KillTweens(item);
    // The flight is in local space, so as a child the item follows a collector who moves.
    item.SetParent(collector);
    PlaySound(SoundType::GuardItemGet, true, true);
    TweenLocalPosition(item, CollectorsPocket, CollectFlightSeconds).SetEase(Ease::Linear);
    TweenScale(item, 0, CollectShrinkSeconds).SetEase(Ease::Linear).ThenKillTweens();
}

} // namespace

void ItemTableObject::Describe(Fields& fields) {
    BaseInteractableObject::Describe(fields);
    fields.Required("itemParents", _itemParents);
    // EmptiestSpot dereferences the smallest element and so relies on there being at least one.
    if (_itemParents.empty()) fields.Fail("the table needs a spot");
}

bool ItemTableObject::CanBeInteracted() const {
    return Tutorial::AllowsItemTable() && !Inventory().ItemsInInventory().empty() &&
           Prison().GetPolicemanNpc()->CurrentPolicemanState() != PolicemanState::StandingWithPaper;
}

void ItemTableObject::Interact(InteractionActionType action) {
    if (!CanBeInteracted()) return;
    BaseInteractableObject::Interact(action);
    if (action == InteractionActionType::PutItem || action == InteractionActionType::PutSpecialItem)
        TryPutItemOnTable();
    if (action == InteractionActionType::PutItem) ReportInteraction(action);
}

void ItemTableObject::SaveData(GameSerializationData& data) {
    std::vector<int> oreIds;
    for (const auto& item : _itemsOnTable) oreIds.push_back(item->oreId);
    data.AddData(ItemsKey, oreIds);
}

void ItemTableObject::LoadData(const GameSerializationData& data) {
    // A save without this key lays nothing on the table.
    for (const int oreId : data.TryGetData<std::vector<int>>(ItemsKey).value_or(std::vector<int>()))
        PutItemOnToTable(oreId, Vec3());
}

std::vector<PlayerInventory::InventoryItemData> ItemTableObject::GetItemsFromTable() const {
    std::vector<PlayerInventory::InventoryItemData> items;
    for (const auto& item : _itemsOnTable) items.push_back({item->oreId});
    return items;
}

int ItemTableObject::GetTableItemsPrice() const {
    int price = 0;
    // Two items at 2.5 each give 2 + 2 = 4, though their sum is 5. The lookup needs no check here,
    // since PutItemOnToTable lists no id without data.
    for (const auto& item : _itemsOnTable)
        price += RoundHalfToEven(Resources().GetItemDataById(item->oreId)->GetOreCost());
    return price;
}

void ItemTableObject::CountItemsAsSold() const {
    if (Tutorial::CountsSoldItems())
        PlayerManager::Instance()->UpdateSoldObjectsCount(static_cast<int>(_itemsOnTable.size()));
}

void ItemTableObject::TryPutItemOnTable() {
    if (Inventory().ItemsInInventory().empty()) return;
    // Held by value, because the entry is still needed while it is being removed from the
    // inventory.
    const auto item = Inventory().ItemsInInventory().front();
    PutItemOnToTable(item.ItemId, Player().GetCameraTransform().Position() + Player().GetNode().Forward() * HandReach);
    Inventory().RemoveOreFromInventory(item);
    PlaySound(SoundType::Swoosh, true, true);
}

Task<> ItemTableObject::PutItemOnToTable(int oreId, Vec3 spawnPoint) {
    if (!Resources().GetItemDataById(oreId)) co_return;
    // Listed before the wait, so the item is priced and saved while its copy is still loading. The
    // coroutine keeps only a weak pointer, which expires once the table has let go of the item.
    const std::weak_ptr<LaidItem> laid = _itemsOnTable.emplace_back(std::make_shared<LaidItem>(oreId));

    const Ref<OreEntity> ore = co_await EntitiesManager::Instance()->GetOreHandler()->SpawnItemDummy(oreId);
    // The item stays listed and keeps its price, only without a copy.
    if (!ore) co_return;
    Node& copy = ore->GetNode();
    // The table was cleared during the wait, so nobody else would ever destroy this copy.
    if (laid.expired()) {
        copy.Destroy();
        co_return;
    }

    laid.lock()->copy = &copy;
    copy.SetPose({spawnPoint + Axis::Down * HandBelowEyes, FromEuler({0, Random::Range(0.0f, LastYaw), 0})});
    copy.SetParent(EmptiestSpot());
    const Vec3 landing{Random::Range(-Scatter, Scatter), 0, Random::Range(-Scatter, Scatter)};
    TweenLocalJump(copy, landing, TossHeight, TossSeconds).SetEase(Ease::Linear).ThenKillTweens();
}

Node& ItemTableObject::EmptiestSpot() const {
    // Among equals the first spot wins: with 2, 1 and 1 children it is the second. Copies that are
    // still loading are not children yet and don't count.
    return **std::ranges::min_element(_itemParents, {}, [](const Ref<Node>& spot) { return spot->ChildCount(); });
}

void ItemTableObject::ClearItemTable() { DestroyCopies(std::exchange(_itemsOnTable, {})); }

Task<> ItemTableObject::ClearItemTableWithAnimation(Ref<Node> animationTarget) {
    // The list lives on in this coroutine, so a copy that arrives during the animation still finds
    // its item. If it comes too late to fly, DestroyCopies removes it at the end.
    const LaidItems items = std::exchange(_itemsOnTable, {});
    _isAnimationRunning = true;
    float stagger = 0;
    for (const auto& item : items) {
        // The waits themselves grow: 0.0025, 0.005, 0.0075 seconds. The third item therefore
        // starts after 0.015 seconds in all, and a long row spreads out more and more.
        stagger += CollectStaggerSeconds;
        co_await Seconds{stagger};
        if (item->copy) FlyTo(*item->copy, *animationTarget);
    }
    co_await Seconds{CollectEndSeconds};
    DestroyCopies(items);
    _isAnimationRunning = false;
}

void ItemTableObject::DestroyCopies(const LaidItems& items) {
    for (const auto& item : items) {
        if (item->copy) item->copy->Destroy();
    }
}

} // namespace underbunk
