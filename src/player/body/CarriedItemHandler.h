#pragma once

#include "core/saves/ISerializable.h"
#include "engine/Scripting.h"

#include <string_view>

namespace underbunk {

/// Counts and saves one kind of thing that the player carries for later: drinks, dynamite, glowsticks.
class CarriedItemHandler : public Component, public ISerializable {
public:
    Event<> e_OnCountChanged;

    void SaveData(GameSerializationData& data) final { data.AddData(_saveKey, _count); }
    void LoadData(const GameSerializationData& data) final;

    int Count() const { return _count; }
    bool IsBackpackFull() const;

protected:
    /// The key must outlive the component.
    explicit CarriedItemHandler(std::string_view saveKey) : _saveKey(saveKey) {}

    void Start() override;

    /// Pays no heed to the backpack's size.
    void SetCount(int count);
    void SetBlocked(bool isBlocked) { _isBlocked = isBlocked; }
    /// There is one left, and using it is not blocked.
    bool CanUseOne() const { return _count > 0 && !_isBlocked; }

private:
    std::string_view _saveKey;
    int _count = 0;
    bool _isBlocked = false;
};

} // namespace underbunk
