#pragma once

#include "foundation/singletons/Singleton.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Tells whether the internet can be reached, on request and in a loop of its own.
class InternetChecker : public Singleton<InternetChecker> {
public:
    ENGINE_NESTED_ENUM(ConnectionResult, Working, NetworkCardDisabled, CannotReachWebsite);

    float _checkTimeGap = 5;                   ///< scaled seconds from one of the loop's checks to the next, at least
    std::vector<std::string> _websitesToPing;  ///< full addresses; left empty, the setting "network.probe_sites"
    float ProbeTimeout = 10;                   ///< real seconds

    /// Raised by the loop when availability flips.
    engine::CallbackList<ConnectionResult> OnInternetStateChanged;

    /// Whether the loop last heard `Working`.
    bool IsInternetAvailable() const { return _isInternetAvailable; }

    /// Calls back `Working` once for every site that answers, or `CannotReachWebsite` once when none does. Without a
    /// network, or without sites, it calls back inside this call.
    void CheckConnection(engine::Callback<ConnectionResult> completeMethod);

    static void Describe(engine::Type<InternetChecker>& type);

protected:
    void Created() override;

private:
    /// One call of `CheckConnection`. Checks may overlap, so each counts its own failures.
    struct Check {
        std::size_t _availableServers = 0;
        engine::Callback<ConnectionResult> CompleteMethod;
    };

    engine::Routine InternetCheckingRoutine();
    void OnLoopResult(ConnectionResult result);
    void TestURL(const std::string& address, std::shared_ptr<Check> check);
    static void ConnectionFailed(Check& check);

    bool _isInternetAvailable = false;
    bool _isCheckingCompleted = false;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
