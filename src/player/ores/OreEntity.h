#pragma once

#include "core/records/OreDataSO.h"
#include "core/saves/SerializableVector3.h"
#include "player/interaction/BaseInteractableObject.h"

namespace underbunk {

/// A find that lies in the world, as it is saved.
struct OreSerializationData {
    void ListSavedMembers(SavedMembers& members);

    int OreId = 0;
    SerializableVector3 OrePos;
    SerializableVector3 OreRot; ///< Euler angles.
};

/// A find: taken from the dirt, it goes into the inventory.
class OreEntity : public BaseInteractableObject {
public:
    /// In the colour of its rarity.
    std::string GetObjectName() const override;
    bool CanBeInteracted() const override;
    /// With full pockets it cannot be taken, so it must not hide what lies behind it.
    bool LetsLookPast() const override;
    void Interact(InteractionActionType action) override;

    int GetId() const { return _oreId; }
    /// Null, and an error in the log, for an id that no ore has.
    const OreDataSO* GetOreData() const;
    /// A dummy is only to be looked at, and loses its collider.
    void PrepareOre(int oreId, bool isDummy);

    OreSerializationData GetOreSerializationData() const;
    void LoadOreSerializationData(const OreSerializationData& data);

protected:
    /// Gives the player what the find is worth, and calls LeaveGround if he can take it. An ore is
    /// taken once; a coin pays whenever it is taken.
    virtual void PickUp();
    /// Takes the find out of the world for good, and tells the player what it was.
    void LeaveGround(const std::string& shownName);

private:
    int _oreId = 0;
    bool _isDummy = false;
    bool _isPickedUp = false;
};

/// The toast for anything that the player takes from the ground.
void AnnounceFind(const std::string& name);

} // namespace underbunk
