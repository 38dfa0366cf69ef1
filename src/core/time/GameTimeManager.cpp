/*
 * Runs the game's clock and derives from it the day state, the blend of the sky, the scene light
 * and the timed events. Update waits until Initialize has finished; from then on AdvanceTime goes
 * first, and sky, light and events follow the new time. When the clock reaches the end of its
 * cycle, HandleNextDay resets it, empties the list of sent events and saves. That list keeps an
 * event from firing again on the same day, and is saved with the clock for that reason.
 */
#include "core/time/GameTimeManager.h"

#include "core/audio/AudioManager.h"
#include "core/ports/IAchievements.h"
#include "core/ports/Tutorial.h"
#include "core/saves/GameSerializationSystem.h"
#include "core/utils/Utils.h"
#include "engine/render/lighting/DirectionalLight.h"
#include "engine/render/lighting/Sky.h"

#include <algorithm>

namespace underbunk {
namespace {

constexpr std::string_view DayTypeKey = "Current_Day_Type";
constexpr std::string_view DayStateKey = "Current_Day_State";
constexpr std::string_view TimeKey = "Curr_Time";
constexpr std::string_view DayNumberKey = "Current_Day_Number";
constexpr std::string_view SentEventsKey = "Time_Events_Sent";

// Times of day are game seconds from midnight: 18010 is 05:00:10, and 39600 below is 11:00.
constexpr float WakeUpTime = 18010;
constexpr float TutorialHoldTime = 39600;
/// How far the blends of the sky keep from midnight and from the two ends of the day.
constexpr float TwilightMargin = 5000;
constexpr std::uint32_t DayNumberOfFourWeeks = 27;
constexpr float DayLightIntensity = 2.5f;
constexpr float NightLightIntensity = 0.5f;

} // namespace

void TimeEventData::Describe(Fields& fields) {
    fields.Required("event", Event);
    fields.Optional("eventName", EventName);
    fields.Required("eventId", EventId);
    fields.Required("targetTime", TargetTime);
}

void GameTimeManager::Describe(Fields& fields) {
    fields.Optional("timeEvents", _timeEvents);
    fields.Required("timeMultiplier", _timeMultiplier);
    fields.Required("dayStartTime", _dayStartTime);
    fields.Required("dayEndTime", _dayEndTime);
    fields.Optional("sceneLight", _sceneLight);
    fields.Required("nightChangeTime", _nightChangeTime);
    fields.Required("dayLightTemperature", _dayLightTemperature);
    fields.Required("nightLightTemperature", _nightLightTemperature);
    // SetCurrentTime clamps between these two, and std::clamp is undefined when the lower bound
    // exceeds the upper.
    if (_dayStartTime > _dayEndTime) fields.Fail("the day ends before it starts");
}

void GameTimeManager::Offer(Operations& operations) {
    operations.Add("HandleTimeBlock", this, &GameTimeManager::HandleTimeBlock);
    operations.Add("SetCurrentTime", this, &GameTimeManager::SetCurrentTime);
    operations.Add("SetWasSleeping", this, &GameTimeManager::SetWasSleeping);
    operations.Add("CheckForAchievement", this, &GameTimeManager::CheckForAchievement);
    operations.Add("PrepareVisualsForEscape", this, &GameTimeManager::PrepareVisualsForEscape);
}

Task<> GameTimeManager::Initialize() {
    LoadAndRegister(*this);
    // The blend is written to this copy, so the material that was set before keeps its own value.
    _skyboxMaterial = Sky::GetMaterial()->Copy();
    Sky::SetMaterial(_skyboxMaterial);
    // Comes last because it makes IsInitialized true, after which Update uses the sky material
    // without a null check.
    co_await InitializableSingleton::Initialize();
}

void GameTimeManager::SaveData(GameSerializationData& data) {
    data.AddData(DayTypeKey, _currentDayType);
    data.AddData(DayStateKey, _currentDayState);
    data.AddData(TimeKey, RoundHalfToEven(_currentTime));
    data.AddData(DayNumberKey, _currentDayNumber);
    data.AddData(SentEventsKey, _timeEventsSentIds);
}

void GameTimeManager::LoadData(const GameSerializationData& data) {
    const int time = data.TryGetData<int>(TimeKey).value_or(NewGameTime);
    // The full cycle is accepted too, since SaveData rounds and can store a time just short of the
    // end as the end itself. The clock then goes on to the next day when it advances.
    _currentTime = static_cast<float>(time >= 0 && time <= DAY_CYCLE_IN_SECONDS ? time : NewGameTime);
    _currentDayType = data.TryGetData<DayType>(DayTypeKey).value_or(_currentDayType);
    _currentDayNumber = data.TryGetData<std::uint32_t>(DayNumberKey).value_or(_currentDayNumber);
    _timeEventsSentIds = data.TryGetData<std::vector<int>>(SentEventsKey).value_or(_timeEventsSentIds);
    // Stays last: it raises an event and chooses the music, and both should find the other values
    // loaded.
    ChangeDayState(data.TryGetData<DayStateType>(DayStateKey).value_or(DayStateType::Day));
}

void GameTimeManager::HandleNextDay(bool setMorningTime) {
    // Has to look at the old time, before the reset below. The call at the end of the cycle adds a
    // day; one made later that night, up to NewGameTime, does not add another.
    if (_currentTime > NewGameTime) ++_currentDayNumber;
    _currentTime = setMorningTime ? WakeUpTime : 0;
    // The remainder leads from the last day type back to the first.
    _currentDayType = static_cast<DayType>((static_cast<int>(_currentDayType) + 1) % EnumCount<DayType>());
    e_OnNextDayArrived.Raise(_currentDayType, static_cast<int>(_currentDayNumber));
    // Cleared before SaveGame, so that the save of the new day does not hold back its events.
    _timeEventsSentIds.clear();
    if (_currentDayNumber >= DayNumberOfFourWeeks) UnlockAchievement(AchievementType::DaysLater28);
    SaveGame();
}

void GameTimeManager::SetCurrentTime(int newTime) {
    _currentTime = std::clamp(static_cast<float>(newTime), _dayStartTime, _dayEndTime);
}

void GameTimeManager::CheckForAchievement() {
    if (!_wasSleeping && _currentDayNumber != 0) UnlockAchievement(AchievementType::Sleepwalker);
}

void GameTimeManager::PrepareVisualsForEscape() {
    // Forces the sky only; the light below still follows the clock. The value lasts while time is
    // blocked, as Update otherwise writes its own in the next frame.
    if (_skyboxMaterial) _skyboxMaterial->SetFloat(Material::BlendValue, 1);
    UpdateSceneLight();
}

const TimeEventData* GameTimeManager::GetUpcomingTimeEvent() const {
    // Takes the first match in list order, so the list must run from early to late for this to be
    // the nearest event. Past the last one the answer wraps round to the first; it is null only
    // for an empty list.
    for (const TimeEventData& event : _timeEvents) {
        if (static_cast<float>(event.TargetTime) >= _currentTime) return &event;
    }
    return _timeEvents.empty() ? nullptr : &_timeEvents.front();
}

int GameTimeManager::GetRealtimeToEventInSeconds(int eventId) const {
    const auto event = std::ranges::find(_timeEvents, eventId, &TimeEventData::EventId);
    // An unknown id gives 0, the same as an event that is due now.
    return event == _timeEvents.end() ? 0 : GetRealtimeFromTo(RoundHalfToEven(_currentTime), event->TargetTime);
}

int GameTimeManager::GetRealtimeFromTo(int fromTime, int toTime) const {
    // With a multiplier of 60, 3600 game seconds take 60 real ones.
    return RoundHalfToEven(static_cast<float>(toTime - fromTime) / _timeMultiplier);
}

void GameTimeManager::Update() {
    if (!IsInitialized()) return;
    // Also runs while time is blocked: the clock then stands still, but a time set by
    // SetCurrentTime can still change the day state.
    AdvanceTime();
    if (_isTimeBlocked) return;
    _skyboxMaterial->SetFloat(Material::BlendValue, GetNightChangeNormalizedStateValue());
    UpdateSceneLight();
    HandleEvents();
}

void GameTimeManager::AdvanceTime() {
    // The clock stops at the first frame at or past 11:00, so it may show slightly more than
    // 39600. The day state is not examined during the hold either.
    if (_currentTime >= TutorialHoldTime && Tutorial::HoldsClockAtEleven()) return;
    if (!_isTimeBlocked) _currentTime += _timeMultiplier * Time::DeltaTime();
    // What exceeds the cycle is dropped, for HandleNextDay starts again at exactly 0.
    if (_currentTime >= DAY_CYCLE_IN_SECONDS) HandleNextDay(false);

    // Between midnight and _dayStartTime neither branch applies, so the night state carries over
    // until morning. Exactly on a boundary the state also stays as it is.
    const bool isDaytime = _currentTime > _dayStartTime && _currentTime < _dayEndTime;
    if (isDaytime && _currentDayState != DayStateType::Day) {
        ChangeDayState(DayStateType::Day);
    } else if (_currentTime > _dayEndTime && _currentDayState != DayStateType::Night) {
        ChangeDayState(DayStateType::Night);
    }
}

void GameTimeManager::ChangeDayState(DayStateType state) {
    // Assigned first, so that listeners and the music see the new state.
    _currentDayState = state;
    e_OnDayStateChanged.Raise(state);
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlayMusicOfDayState();
}

void GameTimeManager::HandleEvents() {
    for (const TimeEventData& event : _timeEvents) {
        // Compares with "not yet reached" instead of an exact time, so events that a frame or a
        // jump of the clock skipped still fire. Ids must be unique: of two events sharing one,
        // only the first in the list fires.
        if (_currentTime < static_cast<float>(event.TargetTime) ||
            std::ranges::count(_timeEventsSentIds, event.EventId) > 0)
            continue;
        // Recorded before the call, so that a save made by the handler already counts the event as
        // sent.
        _timeEventsSentIds.push_back(event.EventId);
        event.Event.Invoke();
    }
}

float GameTimeManager::GetNightChangeNormalizedStateValue() const {
    // With a _dayStartTime of 20000 this is 25000, and the morning blend lies between 5000 and
    // 25000. Later times use the evening blend, between _nightChangeTime and 5000 before
    // _dayEndTime.
    const float fullDayTime = _dayStartTime + TwilightMargin;
    if (_currentTime < fullDayTime) return Utils::NormalizeValue(_currentTime, TwilightMargin, fullDayTime);
    return Utils::NormalizeValue(_currentTime, _dayEndTime - TwilightMargin, _nightChangeTime);
}

void GameTimeManager::UpdateSceneLight() const {
    if (!_sceneLight) return;
    const float night = GetNightChangeNormalizedStateValue();
    // The product starts from 0, so the maximum holds the day temperature until the product passes
    // it: with 5000 by day and 20000 by night, a night value of 0.1 gives 5000 and 0.5 gives
    // 10000.
    _sceneLight->SetColorTemperature(std::max(night * _nightLightTemperature, _dayLightTemperature));
    // Linear from 2.5 at a night value of 0 to 0.5 at 1; halfway it is 1.5.
    _sceneLight->SetIntensity(DayLightIntensity + (NightLightIntensity - DayLightIntensity) * night);
}

} // namespace underbunk
