#pragma once

#include "core/audio/SoundType.h"
#include "engine/gui/controls/Button.h"
#include "engine/gui/controls/ScrollView.h"

namespace underbunk {

/// A button that squashes under the finger and clicks once it has sprung back. In a list, a drag
/// scrolls the list instead.
class AnimatedButton : public Button, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerClick(const PointerEventData& /*eventData*/) override {}
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;

private:
    void Awake() override { _baseButtonScale = GetNode().LocalScale(); }

    void Click();

    Ref<ScrollView> _objectScrollRect;
    SoundType _soundAfterClicked = SoundType::ButtonConfirm;
    Vec3 _baseButtonScale{1};
    bool _wasClicked = false;
    bool _isDragging = false;
};

} // namespace underbunk
