/*
 * Moves a single hand between targets by reparenting its node, and back to its first parent when
 * it is hidden.
 */
#include "ui/tutorial/TutorialHandUI.h"

namespace underbunk {

void TutorialHandUI::Describe(Fields& fields) {
    fields.Required("scaleTween", _scaleTween);
    fields.Required("handObject", _handObject);
}

void TutorialHandUI::Awake() {
    // Read before the hand is first hung on a target, since its parent changes from then on.
    _baseParent = GetNode().Parent();
    ProvidePort<ITutorialHand>(this);
}

void TutorialHandUI::ShowTutorialHand(Node& targetTransform) {
    constexpr Vec3 PlaceOnTarget{0, -0.5f, 0};
    constexpr float ScaleOnTarget = 0.5f;
    // Stopping puts the tween's targets back to their earlier values, so it must come before the
    // placement below and not undo it.
    _scaleTween->StopTween();
    GetNode().SetParent(targetTransform, false);
    SetHandFixedPos(PlaceOnTarget);
    SetHandFixedRot({});
    GetNode().SetLocalScale(ScaleOnTarget);
    _handObject->SetActive(true);
    _scaleTween->StartTween();
}

void TutorialHandUI::DisableTutorialHand() {
    GetNode().SetParent(*_baseParent, false);
    _handObject->SetActive(false);
}

} // namespace underbunk
