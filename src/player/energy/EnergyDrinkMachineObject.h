#pragma once

#include "core/saves/ISerializable.h"
#include "player/interaction/BaseInteractableObject.h"

#include <vector>

namespace underbunk {

/// Sells energy drinks for cash. A can waits on its tray until it is taken, across restarts too.
class EnergyDrinkMachineObject final : public BaseInteractableObject, public ISerializable {
public:
    void Describe(Fields& fields) override;
    void Interact(InteractionActionType action) override;
    void SaveData(GameSerializationData& data) override;
    void LoadData(const GameSerializationData& data) override;

private:
    static constexpr int ENERGY_DRINK_COST = 3;

    void Start() override;
    Task<> Dispense();
    void PutCanOnTray();

    Template _energyDrinkTemplate;
    Ref<Node> _energyDrinkSpawnpoint;

    int _cansOnTheirWay = 0;
    std::vector<Ref<Node>> _cans;
};

} // namespace underbunk
