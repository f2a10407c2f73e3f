/*
 * Probes a list of web addresses and turns the replies into a verdict on the connection. The
 * routine started in `Created` and outside callers both go through `CheckConnection`, which gives
 * each call its own failure count, while only the loop's own results reach the stored state and
 * the change event.
 */
#include "utils/network/InternetChecker.h"

#include "engine/net/Network.h"
#include "engine/storage/SettingKeys.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

void InternetChecker::Describe(Type<InternetChecker>& type) {
    type.Extends<Singleton>();
    type.Field("_checkTimeGap", &InternetChecker::_checkTimeGap, ranges::Durations);
    type.Field("_websitesToPing", &InternetChecker::_websitesToPing);
    type.Field("ProbeTimeout", &InternetChecker::ProbeTimeout, ranges::Durations);
}
ENGINE_REGISTER(InternetChecker);

void InternetChecker::Created() {
    Singleton::Created();
    if (_websitesToPing.empty()) _websitesToPing = Service<Settings>().Read(settings::ProbeSites);
    StartRoutine(InternetCheckingRoutine());
}

Routine InternetChecker::InternetCheckingRoutine() {
    while (true) {
        // Cleared before the check, because without a network or sites the result arrives inside
        // `CheckConnection`. Cleared after it, the flag would lose that result and the loop would
        // wait forever.
        _isCheckingCompleted = false;
        CheckConnection({this, &InternetChecker::OnLoopResult});
        co_await WaitSeconds(_checkTimeGap);
        while (!_isCheckingCompleted) co_await NextFrame();
    }
}

void InternetChecker::OnLoopResult(ConnectionResult result) {
    const bool isWorking = result == ConnectionResult::Working;
    // Both kinds of failure are one state here: going from `NetworkCardDisabled` to
    // `CannotReachWebsite` raises nothing, nor does a failure in the first check.
    if (isWorking != _isInternetAvailable) OnInternetStateChanged.Invoke(result);
    _isInternetAvailable = isWorking;
    _isCheckingCompleted = true;
}

void InternetChecker::CheckConnection(Callback<ConnectionResult> completeMethod) {
    if (!Service<Network>().IsReachable()) return completeMethod(ConnectionResult::NetworkCardDisabled);
    if (_websitesToPing.empty()) return completeMethod(ConnectionResult::CannotReachWebsite);

    const auto check = std::make_shared<Check>(Check{_websitesToPing.size(), std::move(completeMethod)});
    for (const std::string& address : _websitesToPing) TestURL(address, check);
}

void InternetChecker::TestURL(const std::string& address, std::shared_ptr<Check> check) {
    const auto judge = [check](const NetResponse& response) {
        if (response.Succeeded()) {
            check->CompleteMethod(ConnectionResult::Working);
        } else {
            ConnectionFailed(*check);
        }
    };
    Service<Network>().Send(WebRequest{.Url = address, .Timeout = ProbeTimeout}, {this, judge});
}

void InternetChecker::ConnectionFailed(Check& check) {
    // Only failures count down. Of three sites, two failures leave 1, and if the third answers,
    // zero is never reached.
    if (--check._availableServers == 0) check.CompleteMethod(ConnectionResult::CannotReachWebsite);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
