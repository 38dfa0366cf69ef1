/*
 * Holds the list of owned furniture and a separate list of records that a save writes. The records
 * are a snapshot, renewed when a piece is bought, lifted, placed or sold, or when a wall takes its
 * posters along, and not when saving. That lets a save in mid-move keep the lifted piece at its
 * old spot. Loading builds the pieces from the records, then waits for the game before it refunds
 * those never placed. Code that changes the list must renew the records as well.
 */
#include "world/furniture/FurnitureHandler.h"

#include "core/ports/Port.h"
#include "core/records/ResourcesSystem.h"
#include "core/saves/GameSerializationData.h"
#include "core/startup/GameManager.h"
#include "core/time/GameTimeManager.h"
#include "player/PlayerManager.h"

#include <algorithm>

namespace underbunk {
namespace {

constexpr std::string_view FurnitureKey = "Furniture_Data";
constexpr std::string_view UsedTodayKey = "Renewable_Furnitures_Used";

float DiscountOf(UpgradeType fixture) {
    constexpr float DiscountPerLevel = 0.01f;
    // Counts from one, so level 0 already gives 0.01 and level 2 gives 0.03.
    return static_cast<float>(Upgrade(fixture).UpgradeLevel() + 1) * DiscountPerLevel;
}

} // namespace

void FurnitureSerializationData::ListSavedMembers(SavedMembers& members) {
    members.Add("FurnitureId", FurnitureId);
    members.Add("FurniturePos", FurniturePos);
    members.Add("FurnitureRotEuler", FurnitureRotEuler);
    members.AddNull("FoodContainerFoodIds");
}

void FurnitureHandler::Describe(Fields& fields) {
    fields.Required("furnituresParent", _furnituresParent);
    fields.Required("furnitureMovingMaterial", _furnitureMovingMaterial);
}

void FurnitureHandler::Awake() { ProvidePort<IFurniture>(this); }

void FurnitureHandler::OnEnable() {
    GameTimeManager::e_OnNextDayArrived.SubscribeWhileEnabled(this, [this] { _energyRenewableFurnituresUsed.clear(); });
    PlayerManager::e_OnPlayerCatched.SubscribeWhileEnabled(this, [this] {
        // Caught with a piece in hand, the player gets its price back and the piece is gone.
        if (_currentGrabbedFurniture) SellFurniture(_currentGrabbedFurniture);
    });
}

void FurnitureHandler::SaveData(GameSerializationData& data) {
    // Writes the last snapshot. Taken live, it would lack the piece being moved.
    data.AddData(FurnitureKey, _furnitureSerializationDatas);
    data.AddData(UsedTodayKey, _energyRenewableFurnituresUsed);
}

void FurnitureHandler::LoadData(const GameSerializationData& data) {
    if (auto records = data.TryGetData<std::vector<FurnitureSerializationData>>(FurnitureKey)) {
        // Not awaited: the part up to the wait for the game fills the list, the refunds follow
        // later.
        LoadFurnitureSerializationDatas(std::move(*records));
    }
    _energyRenewableFurnituresUsed =
        data.TryGetData<std::vector<int>>(UsedTodayKey).value_or(_energyRenewableFurnituresUsed);
}

Task<> FurnitureHandler::LoadFurnitureSerializationDatas(std::vector<FurnitureSerializationData> records) {
    // Set before any piece exists, so that a save made during loading writes the loaded records
    // and not an empty list.
    _furnitureSerializationDatas = records;
    std::vector<Ref<FurnitureObject>> neverPlaced;
    for (const FurnitureSerializationData& record : records) {
        const FurnitureDataSO* data = Resources().GetFurnitureDataById(record.FurnitureId);
        // A record whose id has no data is passed over, and the other pieces still load.
        if (!data) continue;
        const Pose pose{record.FurniturePos.GetVector3(), FromEuler(record.FurnitureRotEuler.GetVector3())};
        const auto piece =
            data->GetFurnitureTemplateReference().Instantiate(_furnituresParent, pose).GetComponent<FurnitureObject>();
        if (!piece) continue;
        // Registered here and not left to the piece's own Start, so that it is counted at once.
        // The later call from Start finds it known and does nothing.
        RegisterFurniture(piece);
        if (IsZero(pose.position)) neverPlaced.push_back(piece);
    }

    // The player's purse is loaded later than the furniture.
    co_await Until{IsGameInitialized};
    // Walks its own list, because each sale erases from the list of owned pieces.
    for (const Ref<FurnitureObject>& piece : neverPlaced) SellFurniture(piece);
}

std::vector<FurnitureSerializationData> FurnitureHandler::GetFurnitureSerializationDatas() const {
    std::vector<FurnitureSerializationData> records;
    for (const Ref<FurnitureObject>& piece : _furnitures) {
        // Leaves out a lifted piece, whose position is only that of the ghost. A snapshot meant to
        // hold it must be taken before it counts as moved.
        if (!piece || piece->IsMoved()) continue;
        const Node& node = piece->GetNode();
        records.push_back(
            {piece->GetFurnitureId(), SerializableVector3(node.Position()), SerializableVector3(node.EulerAngles())});
    }
    return records;
}

bool FurnitureHandler::IsFurnitureBought(int furnitureId) const {
    return std::ranges::find(_furnitures, furnitureId, &FurnitureObject::GetFurnitureId) != _furnitures.end();
}

bool FurnitureHandler::HasFurnitureOfType(FurnitureType type) const {
    return std::ranges::find(_furnitures, type, &FurnitureObject::GetFurnitureType) != _furnitures.end();
}

float FurnitureHandler::GetFurnituresStatValue(FurnitureStatType stat) const {
    float sum = 0;
    for (const Ref<FurnitureObject>& piece : _furnitures) {
        if (const FurnitureDataSO* data = piece->GetFurnitureData()) sum += data->GetFurnitureStatValue(stat);
    }
    if (stat != FurnitureStatType::LowPrices) return sum;
    // Both fixtures count even without any furniture: at level 0 each, the sum is 0.02.
    return sum + DiscountOf(UpgradeType::ToiletUpgrade) + DiscountOf(UpgradeType::CarpetUpgrade);
}

bool FurnitureHandler::WasEnergyRenewableFurnitureUsed(int furnitureId) const {
    return std::ranges::count(_energyRenewableFurnituresUsed, furnitureId) > 0;
}

bool FurnitureHandler::IsRotatingFurniture() const {
    return _currentGrabbedFurniture && _currentGrabbedFurniture->IsRotationModeEnabled();
}

void FurnitureHandler::RegisterFurniture(Ref<FurnitureObject> piece) {
    // Pieces register on loading, on Start and on each placing. A second entry would count twice
    // in the stat sums and in the number of pieces.
    if (std::ranges::count(_furnitures, piece) > 0) return;
    _furnitures.push_back(piece);
    e_OnFurnituresUpdated.Raise();
}

void FurnitureHandler::RegisterBoughtFurniture(Ref<FurnitureObject> piece) {
    RegisterFurniture(piece);
    _furnitureSerializationDatas = GetFurnitureSerializationDatas();
}

// Leaves the records alone, so the caller has to renew them or the next save would bring the piece
// back.
void FurnitureHandler::RemoveFurniture(Ref<FurnitureObject> piece) {
    std::erase(_furnitures, piece);
    piece->GetNode().SetActive(false); // Or one that has yet to start would register again.
    piece->GetNode().Destroy();
    e_OnFurnituresUpdated.Raise();
}

// Lifting passes the piece and true, placing passes null and false. In both cases the piece must
// not count as moved at this moment, or the snapshot would lose it.
void FurnitureHandler::HandleFurnitureMode(Ref<FurnitureObject> piece, bool isEnabled) {
    _isFurnitureModeEnabled = isEnabled;
    _currentGrabbedFurniture = piece;
    _furnitureSerializationDatas = GetFurnitureSerializationDatas();
}

void FurnitureHandler::SellFurniture(Ref<FurnitureObject> piece) {
    // Ends a move first, so that the interaction block and the furniture mode don't outlive the
    // destroyed piece.
    piece->ForcePlace();
    const int price = piece->GetFurnitureData()->GetFurniturePrice();
    PlayerManager::Instance()->AddPlayerCurrency(PlayerCurrencyType::Premium, static_cast<float>(price));
    RemoveFurniture(piece);
    // Taken after the removal, so that later saves no longer hold the sold piece.
    _furnitureSerializationDatas = GetFurnitureSerializationDatas();
}

void FurnitureHandler::RefreshFurnituresSnap() const {
    for (const Ref<FurnitureObject>& piece : _furnitures) piece->ForceSnap();
}

void FurnitureHandler::MovePostersWithWall(const Node& wall, Vec3 shift) {
    // Each piece finds out by itself whether it hangs on this wall, so the call can go to all of
    // them.
    for (const Ref<FurnitureObject>& piece : _furnitures) piece->FollowWall(wall, shift);
    // In mid-move the lifted piece would drop out of the records. Placing it renews them.
    if (!_isFurnitureModeEnabled) _furnitureSerializationDatas = GetFurnitureSerializationDatas();
}

} // namespace underbunk
