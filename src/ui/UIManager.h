#pragma once

#include "core/ports/IScreens.h"
#include "core/startup/InitializableSingleton.h"
#include "engine/gui/canvas/Canvas.h"

namespace underbunk {

class TutorialHandUI;

/// Makes the main canvas, which holds every screen, and finds the screens on it.
class UIManager final : public InitializableSingleton<UIManager>, public IScreens {
public:
    void Describe(Fields& fields) override;
    Task<> Initialize() override;

    /// The first T on an active node; absent, and an error in the log, when there is none.
    template <class T>
    Ref<T> GetUiElementFromMainCanvasOfType() const {
        const auto isWanted = [](const Component& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; };
        return FindScreen(isWanted, TypeName<T>()).template As<T>();
    }

    Ref<Component> FindScreen(ScreenTest isWanted, std::string_view typeName) const override;
    void PrepareGameForUiWindow(bool isWindowEnabled) override;
    /// Whether the last call above opened a window, and no call closed it since.
    bool IsUiWindowOpen() const { return _isUiWindowOpen; }
    void HandleMainCanvas(bool isEnabled) override;
    bool IsPointBlocked(Vec2 screenPoint) const override;

    Ref<Canvas> GetMainCanvas() const { return _mainCanvas; }
    Ref<TutorialHandUI> GetTutorialHand() const { return _tutorialHand; }

private:
    Template _mainCanvasObject;
    Ref<Node> _canvasesParent;
    Ref<TutorialHandUI> _tutorialHand;
    Ref<Canvas> _mainCanvas;
    bool _isUiWindowOpen = false;
};

} // namespace underbunk
