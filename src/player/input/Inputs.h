/*
 * Turns three maps of the input asset into typed groups, so that a class can listen to a whole map
 * by implementing one interface. Each group pairs its actions with handlers while it is being
 * constructed, and the callbacks of InputGroup then work on those pairs. Inputs owns the asset and
 * builds the groups from it.
 */
#pragma once

#include "engine/input/InputActionAsset.h"
#include "player/input/InputGroup.h"

#include <optional>

namespace underbunk {

// A listener has to implement every function. Each is called when its action is started, performed
// and canceled alike, so an implementation must tell these apart by the action it receives.
class IPlayerActions {
public:
    virtual ~IPlayerActions() = default;

    virtual void OnMove(const InputAction& action) = 0;
    virtual void OnRotate(const InputAction& action) = 0;
    virtual void OnDig(const InputAction& action) = 0;
    virtual void OnJetpack(const InputAction& action) = 0;
    virtual void OnThrowDynamite(const InputAction& action) = 0;
    virtual void OnThrowGlowstick(const InputAction& action) = 0;
    virtual void OnUnlockMouse(const InputAction& action) = 0;
    virtual void OnInteract(const InputAction& action) = 0;
};

// The member initialisers do the registering: the base is already constructed when they run, and
// each Bind adds an entry to it. A new action needs a function in the interface and a member here;
// without the member, Enable and AddCallbacks pass it over.
struct PlayerActions : InputGroup<IPlayerActions> {
    using InputGroup::InputGroup;

    // The string must match the action's name in the map, or construction throws.
    const Ref<InputAction> Move = Bind("Move", &IPlayerActions::OnMove);
    const Ref<InputAction> Rotate = Bind("Rotate", &IPlayerActions::OnRotate);
    const Ref<InputAction> Dig = Bind("Dig", &IPlayerActions::OnDig);
    const Ref<InputAction> Jetpack = Bind("Jetpack", &IPlayerActions::OnJetpack);
    const Ref<InputAction> ThrowDynamite = Bind("ThrowDynamite", &IPlayerActions::OnThrowDynamite);
    const Ref<InputAction> ThrowGlowstick = Bind("ThrowGlowstick", &IPlayerActions::OnThrowGlowstick);
    const Ref<InputAction> UnlockMouse = Bind("UnlockMouse", &IPlayerActions::OnUnlockMouse);
    const Ref<InputAction> Interact = Bind("Interact", &IPlayerActions::OnInteract);
};

class IUIActions {
public:
    virtual ~IUIActions() = default;

    virtual void OnTouchPos(const InputAction& action) = 0;
    virtual void OnEnableMenu(const InputAction& action) = 0;
};

struct UIActions : InputGroup<IUIActions> {
    using InputGroup::InputGroup;

    const Ref<InputAction> TouchPos = Bind("TouchPos", &IUIActions::OnTouchPos);
    const Ref<InputAction> EnableMenu = Bind("EnableMenu", &IUIActions::OnEnableMenu);
};

class IFurnitureActions {
public:
    virtual ~IFurnitureActions() = default;

    virtual void OnSellFurniture(const InputAction& action) = 0;
    virtual void OnChangeFurnitureOffset(const InputAction& action) = 0;
    virtual void OnEnableFurnitureRotateMode(const InputAction& action) = 0;
};

struct FurnitureActions : InputGroup<IFurnitureActions> {
    using InputGroup::InputGroup;

    const Ref<InputAction> SellFurniture = Bind("SellFurniture", &IFurnitureActions::OnSellFurniture);
    const Ref<InputAction> ChangeFurnitureOffset =
        Bind("ChangeFurnitureOffset", &IFurnitureActions::OnChangeFurnitureOffset);
    const Ref<InputAction> EnableFurnitureRotateMode =
        Bind("EnableFurnitureRotateMode", &IFurnitureActions::OnEnableFurnitureRotateMode);
};

/// The keyboard, mouse and gamepad bindings of content/Inputs.json, which the on-screen stick and
/// climb button feed too. Making it throws ContentError when a map or an action is missing.
class Inputs {
public:
    // Const access is enough to enable a group or add callbacks, as those functions are const too.
    const PlayerActions& Player() const { return _player; }
    const UIActions& UI() const { return _ui; }
    const FurnitureActions& Furniture() const { return _furniture; }

    /// For all that concerns the whole collection: finding, masks, devices, enabling everything.
    InputActionAsset& Asset() { return _asset.value(); }
    /// Destroys the asset; its actions read as absent from then on.
    void Dispose() { _asset.reset(); }

private:
    // Has to stay above the groups: members are initialised in the order of declaration, and the
    // groups read their maps through Asset(). After Dispose, Asset() throws
    // std::bad_optional_access.
    std::optional<InputActionAsset> _asset{"Inputs.json"};
    PlayerActions _player{Asset().Map("Player")};
    UIActions _ui{Asset().Map("UI")};
    FurnitureActions _furniture{Asset().Map("Furniture")};
};

} // namespace underbunk
