#pragma once

#include "engine/core/Enum.h"

namespace engine {

/// Every sound plays on one track. Master also rules over the other four.
ENGINE_ENUM(SoundTrack, Sfx, Music, UI, Master, Other);
inline constexpr int SoundTrackCount = 5;

/// The level of a track, for the sounds that play and for later ones.
struct TrackSettings {
    float Volume = 1;  ///< kept while the track is muted
    bool Muted = false;
    float MixerDecibels = 0;  ///< set through an AudioMixer; -80 and below is silence
};

}  // namespace engine
