#include "game/rewards/DailyRewardSystem.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "engine/core/OutOfMemory.h"
#include "engine/math/Random.h"
#include "engine/net/Network.h"
#include "engine/scene/LoadBudget.h"
#include "engine/services/AnalyticsService.h"
#include "engine/storage/SettingKeys.h"
#include "foundation/saving/SaveController.h"
#include "utils/network/CarriedTime.h"

namespace RewardSytem::DailyRewardSystem {

using namespace engine;
using helpful::CarriedTime;
using helpful::SaveController;

namespace {

constexpr const char* LibraryKey = "CurrentlySelectedLibraryIndex";
constexpr const char* DayKey = "LastPayedOutDayIndex";
constexpr const char* CycleStartKey = "DateOfBeginningOfRewardCycle";
constexpr const char* CollectedKey = "WillPayOutDayUpdated";
constexpr const char* PayDateKey = "LastPayedOutDate";

/// An entry that is missing, unreadable or not `valid` takes its default, which is then saved.
template <class T>
void LoadData(const char* key, T& value, T defaultValue,
              const std::function<bool(std::type_identity_t<T>)>& valid = {}) {
    try {
        value = SaveController::Load(key, defaultValue);
        if (SaveController::KeyExists(key) && (!valid || valid(value))) return;
    } catch (const std::exception& error) {
        EndIfOutOfMemory(key);
        Log::Warning("the saved {} is damaged: {}", key, error.what());
    }
    value = defaultValue;
    SaveController::Save(key, value);
}

/// "60000 26-12-18 09:55:37 00 0 0 ...": the date, the time in UTC, and in sixth place 0 from a healthy server.
std::optional<DateTime> ParseDaytime(std::string_view reply) {
    std::vector<std::string> fields(1);
    for (const char letter : reply) {
        if (letter == ' ') {
            fields.emplace_back();
        } else {
            fields.back() += letter;
        }
    }
    if (fields.size() < 6 || fields[5] != "0") return std::nullopt;
    return DateTime::Parse("20" + fields[1] + "T" + fields[2]);
}

/// What the daytime servers said when asked, so that later visits to the menu do not wait again.
struct ServerClock {
    std::optional<CarriedTime> Reading;  ///< none before they are asked; the device's clock when none answered
    bool Answered = false;
};

/// The first healthy answer of the servers of the settings, within the `daily_rewards.deadline` setting.
std::optional<DateTime> AskServers() {
    using Clock = std::chrono::steady_clock;
    constexpr int DaytimePort = 13;
    constexpr std::size_t LongestReply = 256;

    const Settings& settings = Service<Settings>();
    // Nine of the list, drawn at random, are asked: the frame is held up for each one's wait.
    std::vector<std::string> servers = settings.Read(settings::DailyServers);
    std::ranges::shuffle(servers, std::minstd_rand(std::random_device()()));
    servers.resize(std::min(servers.size(), LoadBudget::MostTimeServers));

    const float deadline = settings.Read(settings::DailyDeadline);
    const Clock::time_point start = Clock::now();
    for (const std::string& server : servers) {
        const float left = deadline - std::chrono::duration<float>(Clock::now() - start).count();
        if (left <= 0) break;
        const NetResponse reply = Service<Network>().SendBlocking(
            {server, DaytimePort, std::min(settings::TimeServerConnectSeconds, left), left, LongestReply});
        if (const std::optional<DateTime> utc = ParseDaytime(reply.Body)) return utc;
    }
    return std::nullopt;
}

}  // namespace

DateTime DailyRewardSystem::GetServerTime() {
    ServerClock& clock = Service<ServerClock>();
    // Once a run, and again once the machine slept or the game waited in the background. Without an answer then, the
    // time is carried over the gap on the clock that goes on while the machine sleeps, not on the device's.
    if (!clock.Reading || clock.Reading->IsOutOfDate()) {
        if (const std::optional<DateTime> utc = AskServers()) {
            clock.Reading = CarriedTime(*utc);
            clock.Answered = true;
        } else {
            clock.Reading = clock.Reading ? clock.Reading->AcrossGap() : CarriedTime(DateTime::UtcNow());
        }
    }
    return clock.Answered ? clock.Reading->UtcNow().ToLocal() : DateTime::Now();
}

void DailyRewardSystem::Describe(Type<DailyRewardSystem>& type) {
    type.Field("Libraries", &DailyRewardSystem::Libraries);
    type.Field("Notification", &DailyRewardSystem::Notification).Needed();
}
ENGINE_REGISTER(DailyRewardSystem);

void DailyRewardSystem::Created() {
    _currentDate = GetServerTime();
    LoadProgress();
    TryUpdatePayOutIndex();
    TryUpdateDateOfBeginningOfRewardCycle();
    Notification->SetActive(!_willPayOutDayUpdated);
}

void DailyRewardSystem::LoadProgress() {
    const auto below = [](int limit) { return [limit](int index) { return index >= 0 && index < limit; }; };
    const int tables = static_cast<int>(Libraries.size());
    LoadData(LibraryKey, _currentlySelectedLibraryIndex, Service<Random>().Range(0, tables), below(tables));
    LoadData(DayKey, _lastPayedOutDayIndex, 0, below(NumberOfDaysForReset));
    // A date ahead of today came from a clock that was wrong; kept, it would lock the rewards until that day.
    const auto notAhead = [latest = _currentDate.AddDays(1)](const DateTime& date) { return date <= latest; };
    LoadData(CycleStartKey, _dateOfBeginningOfRewardCycle, _currentDate, notAhead);
    LoadData(CollectedKey, _willPayOutDayUpdated, false);
    LoadData(PayDateKey, _lastPayedOutDate, DateTime(), notAhead);
}

void DailyRewardSystem::TryUpdatePayOutIndex() {
    if (!_willPayOutDayUpdated || _currentDate.Date() <= _lastPayedOutDate.Date()) return;
    _willPayOutDayUpdated = false;
    ++_lastPayedOutDayIndex;
    SaveController::Save(CollectedKey, _willPayOutDayUpdated);
    SaveController::Save(DayKey, _lastPayedOutDayIndex);
}

void DailyRewardSystem::TryUpdateDateOfBeginningOfRewardCycle() {
    if (_lastPayedOutDayIndex < NumberOfDaysForReset || _lastPayedOutDate == _currentDate) return;
    _lastPayedOutDayIndex = 0;
    _dateOfBeginningOfRewardCycle = _currentDate;
    SaveController::Save(DayKey, _lastPayedOutDayIndex);
    SaveController::Save(CycleStartKey, _dateOfBeginningOfRewardCycle);
}

void DailyRewardSystem::OnCurrentDayPayedOut() {
    _willPayOutDayUpdated = true;
    _lastPayedOutDate = _currentDate;
    SaveController::Save(CollectedKey, _willPayOutDayUpdated);
    SaveController::Save(PayDateKey, _lastPayedOutDate);
    OnCurrentDayPayedOutAction.Invoke();
    Notification->SetActive(false);
    Service<AnalyticsService>().SendDesignEvent("DailyReward:PayOut");
}

void DailyRewardSystem::GetInfo(Ref<RewardLibrary>& library, int& dueDayIndex) const {
    library = Libraries.at(_currentlySelectedLibraryIndex);
    dueDayIndex = _lastPayedOutDayIndex;
}

bool DailyRewardSystem::IsCollected(int index) const {
    return index < _lastPayedOutDayIndex || (index == _lastPayedOutDayIndex && _willPayOutDayUpdated);
}

DateTime DailyRewardSystem::GetNextRewardTime() const {
    return _willPayOutDayUpdated ? _currentDate.Date().AddDays(1) : DateTime();
}

}  // namespace RewardSytem::DailyRewardSystem
