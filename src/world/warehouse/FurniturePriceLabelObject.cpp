/*
 * Sells one piece of furniture, whose name and price are read from its record by id.
 * InitializeLabel subscribes to the furniture updates, and each update runs RefreshOffer, which
 * shows or hides the whole offer by ownership. The base class takes the payment before it calls
 * HandleBuy, so HandleBuy must deliver the piece or give the money back.
 */
#include "world/warehouse/FurniturePriceLabelObject.h"

#include "core/records/ResourcesSystem.h"
#include "engine/gui/text/Label.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "player/PlayerManager.h"
#include "world/environment/EntitiesManager.h"
#include "world/furniture/FurnitureHandler.h"

namespace underbunk {

void FurniturePriceLabelObject::Describe(Fields& fields) {
    PriceLabelObjectBase::Describe(fields);
    fields.Required("furnitureDummy", _furnitureDummy);
    fields.Required("furnitureId", _furnitureId);
}

const FurnitureDataSO& FurniturePriceLabelObject::Data() const {
    const FurnitureDataSO* data = Resources().GetFurnitureDataById(_furnitureId);
    // Callers get a reference and do not check it, so an id without a record has to stop here.
    if (!data) throw MissingReference(TypeName<FurnitureDataSO>());
    return *data;
}

std::string FurniturePriceLabelObject::GetObjectName() const { return Data().GetFurnitureName(); }

float FurniturePriceLabelObject::GetItemPrice() const { return static_cast<float>(Data().GetFurniturePrice()); }

bool FurniturePriceLabelObject::IsSoldOut() const { return Furniture().IsFurnitureBought(_furnitureId); }

void FurniturePriceLabelObject::InitializeLabel() {
    PriceLabelObjectBase::InitializeLabel();
    // Both components must be found before RefreshOffer runs, since it uses them unchecked.
    _meshRenderer = GetNode().GetComponent<MeshRenderer>();
    _collider = GetNode().GetComponent<Collider>();
    Furniture().e_OnFurnituresUpdated.Subscribe(this, &FurniturePriceLabelObject::RefreshOffer);
    RefreshOffer();
}

void FurniturePriceLabelObject::RefreshOffer() const {
    const bool isOnSale = !IsSoldOut();
    _furnitureDummy->SetActive(isOnSale);
    ShowPriceText(isOnSale);
    // The label's own node stays active; its collider and renderer are switched instead, so the
    // offer can return if the piece is no longer owned.
    _collider->SetEnabled(isOnSale);
    _meshRenderer->SetEnabled(isOnSale);
}

void FurniturePriceLabelObject::HandleBuy() {
    // Lifted from the origin, it is saved there until it is placed, and so refunded should the game end first.
    Node& node = Data().GetFurnitureTemplateReference().Instantiate(nullptr, Pose());
    const Ref<FurnitureObject> piece = node.GetComponent<FurnitureObject>();
    // A template without a FurnitureObject cannot be delivered. The price is already paid by now,
    // so the node is removed and the same amount is returned.
    if (!piece) {
        node.Destroy();
        PlayerManager::Instance()->AddPlayerCurrency(PlayerCurrencyType::Premium, GetItemPrice());
        return;
    }
    // With full hands it cannot be lifted, and stays where it came.
    Furniture().RegisterBoughtFurniture(piece);
    piece->HandleForceMoving();
}

} // namespace underbunk
