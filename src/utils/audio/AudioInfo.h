#pragma once

#include "engine/audio/SoundManager.h"
#include "foundation/events/EventInvokerBase.h"
#include "foundation/events/EventListenerBase.h"
#include "utils/asset_references/FastAssetReference.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// A sound as a message can carry it: a clip that is loaded on demand, and how to play it.
class AudioInfo {
public:
    using ClipReference = AssetReferenceHelpers::FastAssetReference<engine::AudioClip>;

    ClipReference& AudioClip() { return _audioClip; }
    const engine::SoundPlayOptions& PlayOptions() const { return _playOptions; }

    static void Describe(engine::Type<AudioInfo>& type);

private:
    ClipReference _audioClip;
    engine::SoundPlayOptions _playOptions;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils

namespace Tavrolin::Scripts::HelpfulScripts::EventSystem::Invokers {

/// Raises a message that carries a sound.
class EventInvokerAudioInfo : public EventInvokerWithParameterBase<Utils::AudioInfo> {};

}  // namespace Tavrolin::Scripts::HelpfulScripts::EventSystem::Invokers

namespace Tavrolin::Scripts::HelpfulScripts::EventSystem::Listeners {

/// Forwards a message that carries a sound.
class EventListenerAudioInfo : public EventListenerWithParameterBase<Utils::AudioInfo> {};

}  // namespace Tavrolin::Scripts::HelpfulScripts::EventSystem::Listeners
