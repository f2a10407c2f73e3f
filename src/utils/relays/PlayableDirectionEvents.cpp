/*
 * Follows a timeline player and relays its plays, pauses and stops, as well as chosen moments of
 * its timeline. Each handled play starts a routine that compares the player's time with the listed
 * events frame by frame. The IsInvoked marks are shared by these routines and cleared on a stop.
 */
#include "utils/relays/PlayableDirectionEvents.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

void TimelineEvent::Describe(Type<TimelineEvent>& type) {
    type.Field("EventName", &TimelineEvent::EventName);
    type.Field("Time", &TimelineEvent::Time, ranges::Durations);
    type.Field("Event", &TimelineEvent::Event);
}

void PlayableDirectionEvents::Describe(Type<PlayableDirectionEvents>& type) {
    type.Field("_playableDirector", &PlayableDirectionEvents::_playableDirector).Needed();
    type.Field("_timelineEvents", &PlayableDirectionEvents::_timelineEvents);
    type.Field("OnPlayablePlayed", &PlayableDirectionEvents::OnPlayablePlayed);
    type.Field("OnPlayablePaused", &PlayableDirectionEvents::OnPlayablePaused);
    type.Field("OnPlayableStopped", &PlayableDirectionEvents::OnPlayableStopped);
}
ENGINE_REGISTER(PlayableDirectionEvents);

void PlayableDirectionEvents::Enabled() {
    _playableDirector->Played.Add({_listening, [this] { OnPlayed(); }});
    _playableDirector->Paused.Add({_listening, [this] { OnPlayablePaused.Invoke(); }});
    _playableDirector->Stopped.Add({_listening, [this] { OnStopped(); }});
    // With PlayOnCreate set, the play is handled here without waiting for Played.
    if (_playableDirector->PlayOnCreate) OnPlayed();
}

void PlayableDirectionEvents::OnPlayed() {
    // A routine left over from an earlier play does no harm, since both test the same marks.
    StartRoutine(RaiseReachedEvents());
    OnPlayablePlayed.Invoke();
}

void PlayableDirectionEvents::OnStopped() {
    // A pause leaves the marks alone, so playing on raises just the events not yet reached.
    for (TimelineEvent& event : _timelineEvents) event.IsInvoked = false;
    OnPlayableStopped.Invoke();
}

Routine PlayableDirectionEvents::RaiseReachedEvents() {
    while (_playableDirector && _playableDirector->State() == PlayState::Playing) {
        // If the time moves from 0.9 to 1.6 between frames, events at 1.0 and 1.5 are both raised
        // in this pass, in list order.
        for (TimelineEvent& event : _timelineEvents) {
            // Marked first, so that an event which stops the timeline is raised again by the next play.
            if (_playableDirector->Time() >= event.Time && !std::exchange(event.IsInvoked, true)) event.Event.Invoke();
        }
        co_await NextFrame();
    }
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
