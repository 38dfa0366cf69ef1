/*
 * Delays a button's click until its release animation has played, and hands drags to an enclosing
 * scroll view. A press squashes the button, a release springs it back and punches it, and only
 * then does Click play the sound and raise the event. Two flags span these steps: one blocks new
 * presses while a click is pending, the other turns the click of a drag into nothing.
 */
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
    if (_wasClicked || !IsInteractable()) return;
    TweenScale(GetNode(), _baseButtonScale * SquashedScale, ButtonStepSeconds);
}

void AnimatedButton::OnPointerUp(const PointerEventData& eventData) {
    // The base button does not see an ignored release either.
    if (_wasClicked || !IsInteractable()) return;
    Button::OnPointerUp(eventData);
    // Ends a squash that is still running, which would otherwise pull against the spring back. The
    // target is the scale stored in Awake, so quick presses cannot shrink the button for good.
    KillTweens(GetNode());
    Tween& springBack = TweenScale(GetNode(), _baseButtonScale, ButtonStepSeconds);
    // A finger that never lifted (its button was hidden, or the system took the touch) clicks nothing.
    if (eventData.isCancelled) return;

    // Stays set until Click, about 0.1 seconds later: two steps of 0.05.
    _wasClicked = true;
    springBack.OnComplete(this, [this] {
        TweenPunchScale(GetNode(), ClickPunchStrength, ButtonStepSeconds).OnComplete(this, [this] { Click(); });
    });
}

void AnimatedButton::Click() {
    _wasClicked = false;
    // Reads and clears the flag at once, so a drag swallows one click and the next press works
    // again.
    if (std::exchange(_isDragging, false)) return;
    PlaySound(_soundAfterClicked);
    RaiseClick();
}

void AnimatedButton::OnBeginDrag(const PointerEventData& eventData) {
    _objectScrollRect = GetNode().Parent()->GetComponentInParent<ScrollView>();
    // Outside a list the drag is left alone, and the release still clicks.
    if (!_objectScrollRect) return;
    _objectScrollRect->OnBeginDrag(eventData);
    _isDragging = true;
}

void AnimatedButton::OnDrag(const PointerEventData& eventData) {
    if (_objectScrollRect) _objectScrollRect->OnDrag(eventData);
}

void AnimatedButton::OnEndDrag(const PointerEventData& eventData) {
    // The reference is cleared but the drag flag is not, because Click still needs it.
    if (const Ref<ScrollView> list = std::exchange(_objectScrollRect, nullptr)) list->OnEndDrag(eventData);
}

} // namespace underbunk
