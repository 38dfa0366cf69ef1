#pragma once

#include "core/saves/ISerializable.h"
#include "core/time/GameTimeManager.h"
#include "player/interaction/BaseInteractableObject.h"

namespace underbunk {

/// The morning's letter, which lies on the tray until it is read.
class LetterObject final : public BaseInteractableObject, public ISerializable {
public:
    void Describe(Fields& fields) override;
    bool CanBeInteracted() const override;
    void Interact(InteractionActionType action) override;
    void SaveData(GameSerializationData& data) override;
    void LoadData(const GameSerializationData& data) override;

    void CheckIfLetterShouldBeVisible();
    void HandleLetterVisibility(bool isVisible);

private:
    void OnEnable() override;
    void OnDayStateChanged(DayStateType state);

    int _letterMessagesLength = 0; ///< The day of the last letter; the first comes on day 0.
    bool _wasReaded = false;
    bool _isLetterVisible = false;
};

} // namespace underbunk
