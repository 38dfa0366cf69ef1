/*
 * Decides when the letter lies ready and opens its text on a screen. Two flags work together:
 * _wasReaded is saved and starts afresh each day, while _isLetterVisible is worked out from it and
 * the day number. Loading restores only the first, and the check at game initialization brings the
 * second into line.
 */
#include "world/cell/LetterObject.h"

#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationSystem.h"
#include "core/ports/IScreens.h"
#include "core/ports/IToast.h"
#include "core/saves/GameSerializationData.h"
#include "core/startup/GameManager.h"
#include "world/ports/Screens.h"

#include <algorithm>
#include <utility>

namespace underbunk {
namespace {

constexpr std::string_view WasReadKey = "WAS_LETTER_READED";
constexpr float VisibleScale = 1.25f;
constexpr float ArrivalToastSeconds = 4;

} // namespace

void LetterObject::Describe(Fields& fields) {
    BaseInteractableObject::Describe(fields);
    fields.Required("letterMessagesLength", _letterMessagesLength);
}

void LetterObject::OnEnable() {
    GameManager::e_OnGameInitialized.SubscribeWhileEnabled(this, &LetterObject::CheckIfLetterShouldBeVisible);
    GameTimeManager::e_OnDayStateChanged.SubscribeWhileEnabled(this, &LetterObject::OnDayStateChanged);
    // Only the flag is reset here. The new letter appears with the next check, which comes when
    // the day state changes to something other than night.
    GameTimeManager::e_OnNextDayArrived.SubscribeWhileEnabled(this, [this] { _wasReaded = false; });
}

void LetterObject::OnDayStateChanged(DayStateType state) {
    if (state == DayStateType::Night) return;
    CheckIfLetterShouldBeVisible();
    if (_isLetterVisible) ShowToast("ui_letter_info", ArrivalToastSeconds);
}

bool LetterObject::CanBeInteracted() const { return !_wasReaded && _isLetterVisible; }

void LetterObject::Interact(InteractionActionType action) {
    if (action != InteractionActionType::Read) return;
    BaseInteractableObject::Interact(action);
    _wasReaded = true;
    // The last letter may still lie there after midnight.
    const int day = std::min(static_cast<int>(GameTimeManager::Instance()->CurrentDayNumber()), _letterMessagesLength);
    // If the last letter is that of day 5 and it is read on day 6, the key is still ui_letter_5.
    FindScreen<ILetterScreen>()->EnableLetter(Localized(fmt::format("ui_letter_{}", day)));
    ReportInteraction(action);
    PlaySound(SoundType::LetterOpened);
    HandleLetterVisibility(false);
}

void LetterObject::SaveData(GameSerializationData& data) { data.AddData(WasReadKey, _wasReaded ? 1 : 0); }

void LetterObject::LoadData(const GameSerializationData& data) { _wasReaded = data.GetData<int>(WasReadKey) == 1; }

void LetterObject::CheckIfLetterShouldBeVisible() {
    // Compares by value even where the signs of the types differ. With a last day of 5, day 5
    // still has mail and day 6 has none.
    const bool hasMail = std::cmp_greater_equal(_letterMessagesLength, GameTimeManager::Instance()->CurrentDayNumber());
    HandleLetterVisibility(hasMail && !_wasReaded);
}

void LetterObject::HandleLetterVisibility(bool isVisible) {
    _isLetterVisible = isVisible;
    // Shrunk to nothing, not deactivated: the component stays enabled and keeps the subscriptions
    // that bring the next letter.
    GetNode().SetLocalScale(isVisible ? VisibleScale : 0);
}

} // namespace underbunk
