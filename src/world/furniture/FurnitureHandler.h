#pragma once

#include "core/records/FurnitureDataSO.h"
#include "core/saves/ISerializable.h"
#include "core/saves/SerializableVector3.h"
#include "engine/Scripting.h"
#include "engine/render/Material.h"
#include "player/ports/IFurniture.h"
#include "world/furniture/FurnitureObject.h"

#include <vector>

namespace underbunk {

/// One saved piece. One at the origin was paid for but never placed, and is refunded at the next start.
struct FurnitureSerializationData {
    void ListSavedMembers(SavedMembers& members);

    int FurnitureId = 0;
    SerializableVector3 FurniturePos;
    SerializableVector3 FurnitureRotEuler;
};

/// Keeps, saves and buys back the furniture that the player owns.
class FurnitureHandler final : public Component, public ISerializable, public IFurniture {
public:
    /// Raised when a piece has come or gone.
    Event<> e_OnFurnituresUpdated;

    void Describe(Fields& fields) override;
    void SaveData(GameSerializationData& data) override;
    void LoadData(const GameSerializationData& data) override;

    int GetBoughtFurnituresCount() const { return static_cast<int>(_furnitures.size()); }
    bool IsFurnitureBought(int furnitureId) const;
    bool HasFurnitureOfType(FurnitureType type) const;
    bool HasFoodContainer() const override { return HasFurnitureOfType(FurnitureType::FoodContainer); }
    /// The sum over all pieces. A better toilet and a better carpet add to LowPrices.
    float GetFurnituresStatValue(FurnitureStatType stat) const;
    template <class T>
    std::vector<Ref<T>> GetFurnituresOfType() const {
        std::vector<Ref<T>> found;
        for (const Ref<FurnitureObject>& piece : _furnitures) {
            if (const Ref<T> component = piece->GetNode().GetComponent<T>()) found.push_back(component);
        }
        return found;
    }

    /// Today, that is. All pieces of one id share the use.
    bool WasEnergyRenewableFurnitureUsed(int furnitureId) const;
    void SetEnergyRenewableFurnitureUsed(int furnitureId) { _energyRenewableFurnituresUsed.push_back(furnitureId); }

    Ref<Node> GetFurnituresParent() const { return _furnituresParent; }
    const SharedMaterial& GetFurnitureMovingMaterial() const { return _furnitureMovingMaterial; }
    Ref<FurnitureObject> CurrentGrabbedFurniture() const { return _currentGrabbedFurniture; }
    bool IsFurnitureModeEnabled() const override { return _isFurnitureModeEnabled; }
    bool IsRotatingFurniture() const override;

    /// Does nothing for a piece that is known already.
    void RegisterFurniture(Ref<FurnitureObject> piece);
    /// Registers a piece just paid for and notes it where it stands, so that a save holds it before it is placed.
    void RegisterBoughtFurniture(Ref<FurnitureObject> piece);
    /// Destroys the piece.
    void RemoveFurniture(Ref<FurnitureObject> piece);
    /// Also notes where the pieces stand: a save in mid-move keeps the moved one where it was lifted.
    void HandleFurnitureMode(Ref<FurnitureObject> piece, bool isEnabled);
    /// For its full price.
    void SellFurniture(Ref<FurnitureObject> piece);
    void SetFurnitureParent(const FurnitureObject& piece) const { piece.GetNode().SetParent(*_furnituresParent); }
    /// Settles every piece on what lies below it.
    void RefreshFurnituresSnap() const;
    /// The wall has just moved back by the shift. Its posters go along, and are saved at their new places.
    void MovePostersWithWall(const Node& wall, Vec3 shift);

private:
    void Awake() override;
    void OnEnable() override;

    std::vector<FurnitureSerializationData> GetFurnitureSerializationDatas() const;
    Task<> LoadFurnitureSerializationDatas(std::vector<FurnitureSerializationData> records);

    Ref<Node> _furnituresParent;
    SharedMaterial _furnitureMovingMaterial;

    std::vector<Ref<FurnitureObject>> _furnitures;
    std::vector<int> _energyRenewableFurnituresUsed;
    std::vector<FurnitureSerializationData> _furnitureSerializationDatas; ///< What a save writes.
    Ref<FurnitureObject> _currentGrabbedFurniture;
    bool _isFurnitureModeEnabled = false;
};

} // namespace underbunk
