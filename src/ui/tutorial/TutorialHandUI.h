#pragma once

#include "core/ports/ITutorialHand.h"
#include "ui/widgets/LoopingTween.h"

namespace underbunk {

/// The pulsing hand that a screen hangs on whatever it wants the player to press.
class TutorialHandUI final : public Component, public ITutorialHand {
public:
    void Describe(Fields& fields) override;

    void ShowTutorialHand(Node& targetTransform);
    void DisableTutorialHand() override;

    /// In canvas units from the middle of the target.
    void SetHandFixedPos(Vec3 fixedPos) { GetNode().SetLocalPosition(fixedPos); }
    void SetHandFixedXPos(float xPos) { SetHandFixedPos({xPos, GetNode().LocalPosition().y, 0}); }
    void SetHandFixedYPos(float yPos) { SetHandFixedPos({GetNode().LocalPosition().x, yPos, 0}); }
    void SetHandFixedRot(Vec3 rotEuler) { GetNode().SetLocalEulerAngles(rotEuler); }

private:
    void Awake() override;

    Ref<ScaleTween> _scaleTween;
    Ref<Node> _handObject;
    Ref<Node> _baseParent;
};

} // namespace underbunk
