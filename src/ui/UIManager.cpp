/*
 * Creates the main canvas from its template and then answers for it: screens are looked up among
 * its components, windows switch the player's input, and screen points are tested for cover.
 * Initialize has to run first, since the lookups and the hit test go through the canvas it makes.
 */
#include "ui/UIManager.h"

#include "core/cameras/CameraManager.h"
#include "core/ports/IToast.h"
#include "engine/gui/pointers/PointerDispatcher.h"
#include "player/input/PlayerInputSystem.h"
#include "ui/tutorial/TutorialHandUI.h"
#include "ui/widgets/CanvasHitHandler.h"

namespace underbunk {

void UIManager::Describe(Fields& fields) {
    fields.Required("mainCanvasObject", _mainCanvasObject);
    fields.Required("canvasesParent", _canvasesParent);
}

Task<> UIManager::Initialize() {
    _mainCanvas = _mainCanvasObject.Instantiate(_canvasesParent).GetComponent<Canvas>();
    _mainCanvas->SetCamera(CameraManager::Instance()->GetUiCamera());
    // Searches the canvas made above, so the order matters. The hand is found only if its node is
    // active at this moment.
    _tutorialHand = GetUiElementFromMainCanvasOfType<TutorialHandUI>();
    // Offered only once canvas and hand are set, so whoever reaches the screens through the port
    // finds them in place.
    ProvidePort<IScreens>(this);
    co_await InitializableSingleton::Initialize();
}

Ref<Component> UIManager::FindScreen(ScreenTest isWanted, std::string_view typeName) const {
    // While HandleMainCanvas has the canvas switched off, the search is skipped and even an
    // existing screen ends in the logged error and null.
    if (_mainCanvas->GetNode().IsActiveInHierarchy()) {
        for (const Ref<Component>& component : _mainCanvas->GetNode().GetComponentsInChildren<Component>()) {
            if (isWanted(*component)) return component;
        }
    }
    Log::Error(fmt::format("UI Element of type {} does not exists!", typeName));
    return nullptr;
}

void UIManager::PrepareGameForUiWindow(bool isWindowEnabled) {
    // A flag, not a count: two calls with true and one with false leave no window open and the
    // input on.
    _isUiWindowOpen = isWindowEnabled;
    if (isWindowEnabled) HideToast();
    PlayerInputSystem::Instance()->HandleInputs(!isWindowEnabled);
}

void UIManager::HandleMainCanvas(bool isEnabled) { _mainCanvas->GetNode().SetActive(isEnabled); }

bool UIManager::IsPointBlocked(Vec2 screenPoint) const {
    // Adverts, dialogs and the black screen lie over it on canvases of their own.
    const Ref<Node> frontmost = PointerDispatcher::NodeAt(screenPoint);
    // A hit outside the main canvas blocks at once. No hit, or one within it, leaves the answer to
    // the canvas's own handler.
    if (frontmost && !frontmost->IsUnder(_mainCanvas->GetNode())) return true;
    return _mainCanvas->GetNode().GetComponent<CanvasHitHandler>()->IsClickBlockedByUI(screenPoint);
}

} // namespace underbunk
