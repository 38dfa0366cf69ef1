#pragma once

#include "core/saves/ISerializable.h"
#include "core/startup/InitializableSingleton.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace underbunk {

class DirectionalLight;
class Material;

enum class DayType : std::uint8_t { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };
enum class DayStateType : std::uint8_t { Day, Night };

/// Something that happens once a day.
struct TimeEventData {
    void Describe(Fields& fields);

    Callbacks Event;
    std::string EventName;
    int EventId = 0;
    int TargetTime = 0;
};

/// The prison's clock and calendar, and the sky and sunlight that follow them. A time of day is in
/// seconds since midnight.
class GameTimeManager final : public InitializableSingleton<GameTimeManager>, public ISerializable {
public:
    static constexpr int DAY_CYCLE_IN_SECONDS = 86400;

    /// Also raised once as the clock loads.
    static inline const StaticEvent<DayStateType> e_OnDayStateChanged;
    /// With the new weekday and the day's number.
    static inline const StaticEvent<DayType, int> e_OnNextDayArrived;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;
    Task<> Initialize() override;
    void SaveData(GameSerializationData& data) override;
    void LoadData(const GameSerializationData& data) override;

    DayType CurrentDayType() const { return _currentDayType; }
    DayStateType CurrentDayState() const { return _currentDayState; }
    float CurrentTime() const { return _currentTime; }
    std::uint32_t CurrentDayNumber() const { return _currentDayNumber; }

    /// Begins a day, in the morning or else at midnight, and saves. The weekday always advances;
    /// the day's number only when the old day had reached its morning.
    void HandleNextDay(bool setMorningTime);
    /// While blocked, the clock, the sky and the schedule stand still.
    void HandleTimeBlock(bool isTimeBlocked) { _isTimeBlocked = isTimeBlocked; }
    /// Kept within the daytime.
    void SetCurrentTime(int newTime);
    void SetWasSleeping(bool wasSleeping) { _wasSleeping = wasSleeping; }
    void CheckForAchievement();
    /// Turns the sky to night, which lasts while the time is blocked.
    void PrepareVisualsForEscape();

    /// The first event not yet past, else the first of all. Null for an empty schedule.
    const TimeEventData* GetUpcomingTimeEvent() const;
    /// 0 for an unknown event.
    int GetRealtimeToEventInSeconds(int eventId) const;
    int GetRealtimeFromTo(int fromTime, int toTime) const;

private:
    static constexpr int NewGameTime = 18015;

    void Update() override;

    void AdvanceTime();
    void ChangeDayState(DayStateType state);
    void HandleEvents();
    /// 0 by day and 1 by night.
    float GetNightChangeNormalizedStateValue() const;
    void UpdateSceneLight() const;

    DayType _currentDayType = DayType::Monday;
    DayStateType _currentDayState = DayStateType::Day;
    float _currentTime = NewGameTime;
    std::uint32_t _currentDayNumber = 0;
    bool _wasSleeping = false;
    std::vector<TimeEventData> _timeEvents;
    float _timeMultiplier = 1; ///< Seconds of the clock to a real one.
    float _dayStartTime = 0;
    float _dayEndTime = 0;
    std::vector<int> _timeEventsSentIds;
    bool _isTimeBlocked = false;
    Ref<DirectionalLight> _sceneLight;
    float _nightChangeTime = 0;
    float _dayLightTemperature = 0;
    float _nightLightTemperature = 0;
    std::shared_ptr<Material> _skyboxMaterial;
};

inline bool IsNight() { return GameTimeManager::Instance()->CurrentDayState() == DayStateType::Night; }

} // namespace underbunk
