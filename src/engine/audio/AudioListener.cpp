/*
 * Adds a listener to the back of the system's list when it is enabled, and erases it from wherever
 * it stands when it is disabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/Core.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

ENGINE_REGISTER(AudioListener);

void AudioListener::Enabled() {
    Service<AudioSystem>()._listeners.emplace_back(this);
}

void AudioListener::Disabled() {
    std::erase(Service<AudioSystem>()._listeners, this);
}

}  // namespace engine
