/*
 * Replaces music by fading out what plays and starting the new clip afterwards. ReplaceMusic
 * collects one task for each playing source, from a fade under way or a new one, and
 * PlayAfterFades awaits them before it plays. RunFade lowers the volume frame by frame, stops the
 * source and completes its task. Fades in progress are shared through _fades, while
 * _latestReplacement holds the newest request's result so that the next request can cancel it.
 */
#include "utils/audio/SoundManagerCustom.h"

namespace Tavrolin::Scripts::HelpfulScripts::Extensions::FeedbackExtensions {

using namespace engine;

ENGINE_REGISTER(SoundManagerCustom);

Ref<SoundManagerCustom> SoundManagerCustom::CustomInstance() {
    if (!Instance()) SceneObject::Create("SoundManager")->Add<SoundManagerCustom>();
    return Instance().As<SoundManagerCustom>();
}

void SoundManagerCustom::InitializeSoundManager() {
    SoundManager::InitializeSoundManager();
    // Set after the base has done its work, because others poll Initialized() before they use the
    // manager.
    _initialized = true;
}

std::vector<ManagedSound> SoundManagerCustom::GetSoundsPlaying(SoundTrack track) const {
    std::vector<ManagedSound> sounds = SoundManager::GetSoundsPlaying(track);
    std::erase_if(sounds, [](const ManagedSound& sound) { return !sound.Source->IsPlaying(); });
    return sounds;
}

void SoundManagerCustom::MuteAllSounds(bool mute) {
    SoundManager::MuteAllSounds(mute);
    _isAllSoundMuted = mute;
}

Task<Ref<AudioSource>> SoundManagerCustom::ReplaceMusic(Ref<AudioClip> audioClip, const SoundPlayOptions& options,
                                                        float fadeOutDuration,
                                                        const std::optional<TweenCurve>& tweenType) {
    // Completing the earlier call with none is what tells its routine to play nothing.
    const MusicTask result;
    std::exchange(_latestReplacement, result).Complete(nullptr);

    const std::vector<ManagedSound> music = GetSoundsPlaying(SoundTrack::Music);
    // A source that is fading out does not count as playing the clip. If its clip is asked for
    // again during the fade, it starts afresh once the fade is over.
    for (const ManagedSound& sound : music)
        if (sound.Source->Clip() == audioClip && !FindFade(sound.Source)) result.Complete(nullptr);
    if (result.IsDone()) return result;

    std::vector<Task<>> fades;
    for (const ManagedSound& sound : music) {
        // A fade under way keeps its own duration and curve; the new ones apply only to sources
        // that are not fading yet.
        const Fade* running = FindFade(sound.Source);
        fades.push_back(running ? running->Done
                                : FadeOutAndStop(sound.Source, fadeOutDuration, sound.Source->Volume(), tweenType));
    }
    engine::StartRoutine(this, PlayAfterFades(std::move(fades), audioClip, options, result));
    return result;
}

Routine SoundManagerCustom::PlayAfterFades(std::vector<Task<>> fades, Ref<AudioClip> audioClip,
                                           SoundPlayOptions options, MusicTask result) {
    // The fades run side by side, so awaiting them in turn takes as long as the longest, not their
    // sum.
    for (const Task<>& fade : fades) co_await fade;
    co_await NextFrame();
    // Checked after the waits, since a later call may have completed the result with none in the
    // meantime.
    if (!result.IsDone()) result.Complete(PlaySound(audioClip, options));
}

Task<> SoundManagerCustom::FadeOutAndStop(Ref<AudioSource> source, float duration, float initialVolume,
                                          const std::optional<TweenCurve>& tweenType) {
    const Fade fade{source, {}};
    StopFade(source);
    // The entry must be listed before the routine starts: with a duration of 0 the routine reaches
    // its end, where it removes the entry, without waiting a frame.
    _fades.push_back(fade);
    engine::StartRoutine(this,
                         RunFade(fade, duration, initialVolume, tweenType.value_or(TweenCurve{Ease::InOutQuart})));
    return fade.Done;
}

Routine SoundManagerCustom::RunFade(Fade fade, float duration, float initialVolume, TweenCurve curve) {
    const double start = Time::UnscaledNow();
    // The loop also ends when the source is gone, and the task still completes, so waiters are not
    // stuck. With the default curve, 1 s into a fade of 2 s the curve is at 0.5, and a volume of
    // 0.8 has come down to 0.4.
    while (fade.Source && duration > 0 && Time::UnscaledNow() - start <= duration) {
        const auto fraction = static_cast<float>((Time::UnscaledNow() - start) / duration);
        fade.Source->SetVolume(initialVolume * (1 - curve.Evaluate(fraction)));
        co_await NextFrame();
    }
    if (fade.Source) fade.Source->SetVolume(0);
    StopSound(fade.Source);
    std::erase_if(_fades, [&](const Fade& other) { return other.Source == fade.Source; });
    fade.Done.Complete();
}

// The pointer leads into _fades and holds only until that list changes.
const SoundManagerCustom::Fade* SoundManagerCustom::FindFade(Ref<AudioSource> source) const {
    for (const Fade& fade : _fades)
        if (fade.Source == source) return &fade;
    return nullptr;
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Extensions::FeedbackExtensions
