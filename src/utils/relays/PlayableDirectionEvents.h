#pragma once

#include "engine/Core.h"
#include "engine/animation/TimelinePlayer.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// A wired event at one moment of a timeline.
struct TimelineEvent {
    std::string EventName;  ///< a label for the author
    double Time = 0;        ///< s
    engine::WiredEvent<> Event;
    bool IsInvoked = false;  ///< until the timeline stops

    static void Describe(engine::Type<TimelineEvent>& type);
};

/// Relays what a timeline player does, and the moments it passes, to wired events.
class PlayableDirectionEvents : public engine::Component {
public:
    engine::Ref<engine::TimelinePlayer> _playableDirector;
    std::vector<TimelineEvent> _timelineEvents;
    engine::WiredEvent<> OnPlayablePlayed;
    engine::WiredEvent<> OnPlayablePaused;
    engine::WiredEvent<> OnPlayableStopped;

    static void Describe(engine::Type<PlayableDirectionEvents>& type);

protected:
    void Enabled() override;
    void Disabled() override { _listening.Renew(); }

private:
    void OnPlayed();
    void OnStopped();
    engine::Routine RaiseReachedEvents();

    engine::Lifeline _listening;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
