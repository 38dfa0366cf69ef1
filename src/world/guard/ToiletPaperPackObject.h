#pragma once

#include "player/interaction/BaseInteractableObject.h"

#include <vector>

namespace underbunk {

class Collider;
class PolicemanNpc;

/// The pack that the guard holds out. Taking it pays what he owes, and sends him off.
class ToiletPaperPackObject final : public BaseInteractableObject {
public:
    void Describe(Fields& fields) override;
    void Interact(InteractionActionType action) override;

    /// Shows the pack in his hand, with as many of the rolls as it has room for.
    void PrepareToiletPaperPack(int papersCount);
    void PutAway();

private:
    void Awake() override { _baseObjectPos = GetNode().LocalPosition(); }
    void HandleToiletPaperTake();

    Ref<PolicemanNpc> _policemanNpc;
    Ref<Collider> _collider;
    std::vector<Ref<Node>> _toiletPapers;
    Ref<Node> _bigFoil;
    Ref<Node> _smallFoil;
    Vec3 _baseObjectPos;
    int _papersCount = 0;
};

} // namespace underbunk
