/*
 * Plays clips through audio sources on scene objects of their own and keeps a list of them.
 * Created claims the run's single instance, PlaySound builds a source and adds it to the list, and
 * FrameStep later removes the entries that have ended. The track functions bypass both the
 * instance and the list and change the AudioSystem's settings directly.
 */
#include "engine/audio/SoundManager.h"

#include "engine/animation/Tweens.h"
#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {

struct Running {
    Ref<SoundManager> Manager;
};

}  // namespace

void SoundPlayOptions::Describe(Type<SoundPlayOptions>& type) {
    type.Field("Track", &SoundPlayOptions::Track).Bare("Track");
    type.Field("Id", &SoundPlayOptions::Id);
    type.Field("Volume", &SoundPlayOptions::Volume, ranges::Shares);
    type.Field("Pitch", &SoundPlayOptions::Pitch, ranges::Pitches);
    type.Field("Loop", &SoundPlayOptions::Loop);
    type.Field("Persistent", &SoundPlayOptions::Persistent);
    type.Field("FadeIn", &SoundPlayOptions::FadeIn, ranges::Durations);
    type.Field("FadeCurve", &SoundPlayOptions::FadeCurve);
    type.Field("SpatialBlend", &SoundPlayOptions::SpatialBlend, ranges::Shares);
    type.Field("Position", &SoundPlayOptions::Position, ranges::Positions);
}

void SoundManager::Describe(Type<SoundManager>& type) {
    type.Operation("MuteAllSounds", &SoundManager::MuteAllSounds);
    type.ExecutionOrder(-1000);
}
ENGINE_REGISTER(SoundManager);

Ref<SoundManager> SoundManager::Instance() {
    return Service<Running>().Manager;
}

void SoundManager::SetTrackVolume(SoundTrack track, float volume) {
    // A volume of 1.5 is stored as 1. The mute flag is left alone, so this does not unmute a
    // track.
    Service<AudioSystem>().Track(track).Volume = Clamp01(volume);
}

bool SoundManager::IsMuted(SoundTrack track) {
    return Service<AudioSystem>().Track(track).Muted;
}

void SoundManager::SetMuted(SoundTrack track, bool muted) {
    Service<AudioSystem>().Track(track).Muted = muted;
}

void SoundManager::Created() {
    // A reference into the service, so the assignment below is what Instance() gives from then on.
    // It is set before InitializeSoundManager, so an override can already use Instance().
    Ref<SoundManager>& running = Service<Running>().Manager;
    if (running) return Destroy();
    running = this;
    InitializeSoundManager();
}

void SoundManager::InitializeSoundManager() {
    GetSceneObject().KeepAcrossLoads();
}

void SoundManager::FrameStep() {
    std::erase_if(_sounds, [](const ManagedSound& sound) {
        // The source may be gone already, for example with its scene; then only the entry is
        // dropped. Otherwise the whole object that PlaySound made goes with it, so a caller's
        // reference to the source does not outlast the sound.
        const bool hasEnded = !sound.Source || !sound.Source->IsPlaying();
        if (hasEnded && sound.Source) sound.Source->GetSceneObject().Destroy();
        return hasEnded;
    });
}

Ref<AudioSource> SoundManager::PlaySound(Ref<AudioClip> clip, const SoundPlayOptions& options) {
    if (!clip) return nullptr;
    // A held clip that finds no voice takes one from an effect as it starts.
    if (!AudioSource::IsHeldClip(options.Track, options.Loop) && !AudioSource::HasVoiceFor(*clip)) return nullptr;
    // A sound that is not persistent lives in the scene, and so ends with it.
    const Ref<SceneObject> object =
        SceneObject::Create(clip->AssetName(), options.Persistent ? &GetTransform() : nullptr);
    object->GetTransform().SetPosition(options.Position);
    const Ref<AudioSource> source = object->Add<AudioSource>([&](AudioSource& added) {
        added.SetClip(clip);
        added.SetVolume(options.Volume);
        added.SetPitch(options.Pitch);
        added.Track = options.Track;
        added.Loop = options.Loop;
        added.SpatialBlend = options.SpatialBlend;
    });
    if (options.FadeIn > 0) FadeIn(source, options);
    _sounds.push_back({options.Id, options.Track, source, options.Persistent});
    return source;
}

void SoundManager::FadeIn(Ref<AudioSource> source, const SoundPlayOptions& options) {
    // Captures copies, because the tween runs on after `options` may be gone. The curve scales the
    // wanted volume: 0.5 on the curve with a volume of 0.8 gives 0.4.
    const auto show = [source, curve = options.FadeCurve, volume = options.Volume](float fraction) {
        source->SetVolume(volume * curve.Evaluate(fraction));
    };
    // Sets the starting level at once, so the sound is not left at its full volume until the tween
    // first runs.
    show(0);
    // The ease is linear because the curve already shapes the fade. The target is what lets
    // StopFade find this tween by its source.
    Tweens::To(this, 0, 1, options.FadeIn, show).SetEase(Ease::Linear).SetUnscaled().SetTarget(source);
}

void SoundManager::StopFade(Ref<AudioSource> source) {
    Tweens::KillOf(source);
}

void SoundManager::StopSound(Ref<AudioSource> source) {
    // The entry stays in the list until FrameStep finds that the source no longer plays.
    if (source) source->Stop();
}

std::vector<ManagedSound> SoundManager::GetSoundsPlaying(SoundTrack track) const {
    // Works on a copy, so a caller can start or stop sounds while going through the result.
    std::vector<ManagedSound> sounds = _sounds;
    std::erase_if(sounds, [track](const ManagedSound& sound) { return sound.Track != track || !sound.Source; });
    return sounds;
}

void SoundManager::MuteAllSounds(bool mute) {
    StartRoutine(MuteAllSoundsRoutine(0, mute));
}

Routine SoundManager::MuteAllSoundsRoutine(float delay, bool mute) {
    if (delay > 0) co_await WaitSeconds(delay, TimeBase::Unscaled);
    // The list is read after the wait, so sounds begun during the delay are included. The flag is
    // set on each source and not on its track, so sounds begun later are not affected.
    for (const ManagedSound& sound : _sounds)
        if (sound.Source) sound.Source->SetMuted(mute);
}

}  // namespace engine
