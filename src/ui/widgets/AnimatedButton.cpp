#include "ui/widgets/AnimatedButton.h"

#include "core/audio/AudioManager.h"
#include "engine/Scripting.h"

#include <utility>

namespace underbunk {
namespace {

constexpr float SquashedScale = 0.75f;
constexpr float ClickPunchStrength = 0.15f;
constexpr float ButtonStepSeconds = 0.05f;

} // namespace

void AnimatedButton::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Optional("soundAfterClicked", _soundAfterClicked);
}

void AnimatedButton::OnPointerDown(const PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    if (IsSpringingBack() || !IsInteractable()) return;
    _isDragging = false; // A drag that ended without a click step must not swallow this press.
    _isSquashed = true;
    TweenScale(GetNode(), _baseButtonScale * SquashedScale, ButtonStepSeconds);
}

void AnimatedButton::OnPointerUp(const PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    const bool wasSquashed = std::exchange(_isSquashed, false);
    if (IsSpringingBack()) return;

    const bool clicks = IsInteractable() && !eventData.isCancelled;
    if (!clicks && !wasSquashed) return;
    KillTweens(GetNode());
    Tween& springBack = TweenScale(GetNode(), _baseButtonScale, ButtonStepSeconds);
    if (!clicks) return;

    _wasClicked = true;
    springBack.OnComplete(this, [this] {
        TweenPunchScale(GetNode(), ClickPunchStrength, ButtonStepSeconds).OnComplete(this, [this] { Click(); });
    });
}

bool AnimatedButton::IsSpringingBack() const { return _wasClicked && IsTweening(GetNode()); }

void AnimatedButton::Click() {
    _wasClicked = false;
    // A window that closed meanwhile takes no more clicks: two fingers must not both buy and decline.
    if (std::exchange(_isDragging, false) || !IsActiveAndEnabled()) return;
    PlaySound(_soundAfterClicked);
    RaiseClick();
}

void AnimatedButton::OnBeginDrag(const PointerEventData& eventData) {
    _objectScrollRect = GetNode().Parent()->GetComponentInParent<ScrollView>();
    if (!_objectScrollRect) return;
    _objectScrollRect->OnBeginDrag(eventData);
    _isDragging = true;
}

void AnimatedButton::OnDrag(const PointerEventData& eventData) {
    if (_objectScrollRect) _objectScrollRect->OnDrag(eventData);
}

void AnimatedButton::OnEndDrag(const PointerEventData& eventData) {
    if (const Ref<ScrollView> list = std::exchange(_objectScrollRect, nullptr)) list->OnEndDrag(eventData);
}

} // namespace underbunk
