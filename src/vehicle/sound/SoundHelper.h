#pragma once

#include "engine/Core.h"
#include "engine/audio/AudioListener.h"

namespace Rudvane {

/// What vehicles ask of the sound system.
class SoundHelper {
public:
    static constexpr bool SoundSupportSplitScreen = false;

    static void TryAddAudioListiner(engine::SceneObject& object) { object.FindOrAdd<engine::AudioListener>(); }
    /// Sounds keep their pitch in slow motion.
    static void ChangeSoundTimeScale(float timeScale) {}
};

}  // namespace Rudvane
