/*
 * Describes a sound's clip and play options as content, and registers the invoker and listener for
 * messages that carry one.
 */
#include "utils/audio/AudioInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts {

void Utils::AudioInfo::Describe(engine::Type<AudioInfo>& type) {
    type.Field("_audioClip", &AudioInfo::_audioClip).Bare("_audioClip");
    type.Field("_playOptions", &AudioInfo::_playOptions);
}

namespace EventSystem::Invokers {
ENGINE_REGISTER(EventInvokerAudioInfo);
}

namespace EventSystem::Listeners {
ENGINE_REGISTER(EventListenerAudioInfo);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts
