#pragma once

#include "engine/animation/PoseBlender.h"
#include "engine/animation/Timeline.h"

namespace engine {

enum class PlayState { Stopped, Playing, Paused };

/// Plays a timeline on the objects bound to its tracks.
class TimelinePlayer : public Component {
public:
    Ref<engine::Timeline> Timeline;
    bool PlayOnCreate = false;
    bool Loop = false;
    bool Unscaled = false;
    std::map<std::string, Ref<Object>> Bindings;  ///< by track name

    CallbackList<> Played;
    CallbackList<> Paused;
    CallbackList<> Stopped;  ///< also at the end, one frame after the last moment was shown

    /// From the start, or on from a pause.
    void Play();
    void Pause();
    void Stop();

    PlayState State() const { return _state; }
    /// Seconds into the timeline.
    double Time() const { return _time; }

    /// Binds one track, by its index in the timeline, to a scene object or to the object of a component.
    void SetBinding(size_t track, Ref<Object> target);
    Ref<Object> Binding(size_t track) const;

    static void Describe(Type<TimelinePlayer>& type);

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    void Advance();
    void ShowTrack(size_t index, double previousTime);

    PlayState _state = PlayState::Stopped;
    double _time = 0;
    bool _reachedEnd = false;
    std::map<size_t, Ref<Object>> _boundByIndex;
    std::map<size_t, PoseBlender> _blenders;
};

}  // namespace engine
