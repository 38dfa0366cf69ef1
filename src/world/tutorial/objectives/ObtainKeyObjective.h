/*
 * Asks the player manager at each check instead of waiting for a pickup, so a key he already holds
 * finishes the step at once.
 */
#pragma once

#include "player/PlayerManager.h"
#include "world/tutorial/BaseTutorialObjective.h"

namespace underbunk {

/// Done once the player holds the key.
class ObtainKeyObjective final : public BaseTutorialObjective {
public:
    void Describe(Fields& fields) override {
        BaseTutorialObjective::Describe(fields);
        fields.Required("keyType", _keyType);
    }

    bool IsObjectiveDone() override { return PlayerManager::Instance()->HasKey(_keyType); }

private:
    KeyType _keyType = KeyType::WarehouseKey;
};

} // namespace underbunk
