/*
 * Turns requests to play into voices and, once a frame, tells the device how each of them sounds.
 * Start takes a share of the world's voice budget and only lists the voice; Advance, which
 * AudioSystem calls, hands it to the device, follows its position and drops it at its end. That
 * position, not the device, decides when a sound is over. Whoever removes voices from the list
 * must call GiveBackVoices afterwards, or their shares stay taken.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {

/// The share of MaxDistance over which a sound fades out, so that it never cuts off.
constexpr float FarFade = 0.25f;

/// Whether the warning that the voices are all taken has been given since they were last half free.
bool toldFull = false;

void LeaveOut(const AudioClip& clip) {
    if (std::exchange(toldFull, true)) return;
    Log::Warning("the sound '{}' is left out, and so are others while the world plays {} voices, the most it can",
                 clip.AssetPath().empty() ? clip.AssetName() : clip.AssetPath(), LoadBudget::MostVoices);
}

// A sound held at pitch 0 still counts as playing, so the object outlives a pause.
Routine DestroyWhenSilent(Ref<AudioSource> source) {
    while (source->IsPlaying()) co_await NextFrame();
    source->GetSceneObject().Destroy();
}

}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("Clip", &AudioSource::_clip).Bare("Clip");
    type.Field("Volume", &AudioSource::_volume, engine::ranges::Shares);
    type.Field("Pitch", &AudioSource::_pitch, engine::ranges::Pitches);
    type.Field("Muted", &AudioSource::_muted);
    type.Field("PlayOnStart", &AudioSource::PlayOnStart);
    type.Field("Loop", &AudioSource::Loop);
    type.Field("Track", &AudioSource::Track);
    type.Field("SpatialBlend", &AudioSource::SpatialBlend, engine::ranges::Shares);
    type.Field("MinDistance", &AudioSource::MinDistance, engine::ranges::Sizes);
    type.Field("MaxDistance", &AudioSource::MaxDistance, engine::ranges::Sizes);
    type.Property("Clip", &AudioSource::Clip, &AudioSource::SetClip);
    type.Property("Volume", &AudioSource::Volume, &AudioSource::SetVolume);
    type.Property("Pitch", &AudioSource::Pitch, &AudioSource::SetPitch);
    type.Property("Muted", &AudioSource::IsMuted, &AudioSource::SetMuted);
    type.Operation("Play", &AudioSource::Play);
    // One name with two forms, since a member pointer carries no default argument: PlayOnce takes
    // the clip alone, PlayOneShot the volume too.
    type.Operation("PlayOneShot", &AudioSource::PlayOnce);
    type.Operation("PlayOneShot", &AudioSource::PlayOneShot);
    type.Operation("Stop", &AudioSource::Stop);
    type.ExecutionOrder(-1000);
}
ENGINE_REGISTER(AudioSource);

// Only asks and reserves nothing: the share is taken in Start.
bool AudioSource::HasVoiceFor(const AudioClip& clip) {
    if (LoadBudget::Voices.Held() < LoadBudget::MostVoices) return true;
    LeaveOut(clip);
    return false;
}

Ref<AudioSource> AudioSource::PlayClipAt(Ref<AudioClip> clip, Vector3 position, float volume, float spatialBlend) {
    if (!clip || !HasVoiceFor(*clip)) return nullptr;
    const Ref<SceneObject> object = SceneObject::Create("One-shot sound");
    object->GetTransform().SetPosition(position);
    // PlayOnStart is true on the new source, but its own clip stays empty, so only the one-shot
    // below is heard.
    const Ref<AudioSource> source = object->Add<AudioSource>();
    source->SpatialBlend = spatialBlend;
    source->PlayOneShot(clip, volume);
    source->StartRoutine(DestroyWhenSilent(source));
    return source;
}

void AudioSource::Enabled() {
    Service<AudioSystem>()._sources.emplace_back(this);
    if (PlayOnStart) Play();
}

void AudioSource::Disabled() {
    // Once out of the list the source is no longer advanced, so voices left in it would never end
    // or give back their shares.
    Stop();
    std::erase(Service<AudioSystem>()._sources, this);
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    // The exchange yields the old clip, so setting the same clip again leaves it playing.
    // One-shots play on in either case.
    if (std::exchange(_clip, clip) != clip) StopVoices(false);
}

void AudioSource::Play() {
    StopVoices(false);
    Start(_clip, false, 1);
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volume) {
    // A NaN fails the comparison and becomes 0, so it never reaches the gain.
    Start(clip, true, volume > 0 ? Clamp01(volume) : 0);
}

void AudioSource::Stop() {
    StopVoices(true);
}

// The new voice has no id until the next Advance, so settings changed later in the frame still
// shape its first sound. With the budget full, a held clip has an effect ended, which frees a
// share, and then tries once more.
void AudioSource::Start(Ref<AudioClip> clip, bool isOneShot, float volume) {
    if (!IsActiveAndEnabled() || !clip || !clip->Data) return;
    // Effects pass and are played again, but a held clip is asked for once: it takes the place of the effect that has
    // played longest, and only a world of held clips leaves it out.
    if (!_voiceShare.TryAdd(1) &&
        (!HoldsClip(isOneShot) || !Service<AudioSystem>().EndLongestEffect() || !_voiceShare.TryAdd(1)))
        return LeaveOut(*clip);
    _voices.push_back({clip->Data, isOneShot, volume});
}

void AudioSource::StopVoices(bool oneShotsToo) {
    std::erase_if(_voices, [oneShotsToo](const Voice& voice) {
        const bool stops = oneShotsToo || !voice.IsOneShot;
        // A voice stopped before its first Advance has no id yet, and the device knows nothing of
        // it.
        if (stops && voice.Id) Service<AudioSystem>().Device().Stop(*voice.Id);
        return stops;
    });
    GiveBackVoices();
}

void AudioSource::GiveBackVoices() {
    _voiceShare.Shrink(_voices.size());
    // Waiting for half, rather than for one free voice, keeps a count that hovers at the limit
    // from repeating the warning.
    if (LoadBudget::Voices.Held() <= LoadBudget::MostVoices / 2) toldFull = false;
}

void AudioSource::Advance(const AudioSystem& system, float seconds) {
    if (_voices.empty()) return;
    AudioDevice& device = system.Device();
    const VoiceSettings shared = HeardThrough(system);

    for (auto voice = _voices.begin(); voice != _voices.end();) {
        VoiceSettings settings = shared;
        settings.Gain *= voice->Volume;
        settings.Loop = Loop && !voice->IsOneShot;
        // Position stands still too, as it grows by the seconds times this pitch.
        if (settings.Loop && Track == SoundTrack::Sfx && Time::Scale() == 0) settings.Pitch = 0;

        if (voice->Id) {
            device.Change(*voice->Id, settings);
            voice->Position += seconds * settings.Pitch;
        } else {
            // The position stays at 0 here, as the seconds that have passed lie before the start.
            // The id may be NoVoice, yet it is set, so the position moves on from the next frame
            // and the sound ends on time even without a device.
            voice->Id = device.Start(voice->Sound, settings);
        }

        // A 2 s loop at 1.99 s that gains 0.03 s goes on at 0.02 s, so it never counts as ended.
        // When Loop is switched off, the current pass plays to its end.
        if (settings.Loop) voice->Position = std::fmod(voice->Position, voice->Sound->Seconds());
        const bool hasEnded = voice->Position >= voice->Sound->Seconds();
        if (hasEnded) device.LetFinish(*voice->Id);
        voice = hasEnded ? _voices.erase(voice) : voice + 1;
    }
    GiveBackVoices();
}

VoiceSettings AudioSource::HeardThrough(const AudioSystem& system) const {
    VoiceSettings settings{.Gain = _muted ? 0 : Clamp01(_volume) * system.GainOf(Track),
                           .Pitch = system.ListenerPaused || Time::IsHeld() ? 0 : std::max(_pitch, 0.0f)};
    const Ref<AudioListener> listener = system.Listener();
    if (SpatialBlend <= 0 || !listener) return settings;

    const Transform& ears = listener->GetTransform();
    // In the listener's own axes, so that x tells how far to its side the source lies, whichever
    // way it faces.
    const Vector3 offset = ears.InverseTransformDirection(GetTransform().Position() - ears.Position());
    // Counting from MinDistance also keeps a sound beside the listener from leaping between the ears.
    const float nearest = std::max(MinDistance, 0.01f);
    const float distance = std::max(offset.Length(), nearest);
    // With distances of 6 and 150 the fade runs from 112.5 m to 150 m. At 12 m only the first
    // factor counts, 6 / 12 = 0.5; at 131.25 m it is about 0.046, and the fade halves it to 0.023.
    const float falloff = nearest / distance * InverseLerp(MaxDistance, MaxDistance * (1 - FarFade), distance);
    settings.Gain *= Lerp(1, falloff, SpatialBlend);
    // A source 3 m to the side with a MinDistance of 6 pans by 3 / 6 = 0.5 at full blend.
    settings.Pan = Clamp(Lerp(0, offset.x / distance, SpatialBlend), -1, 1);
    return settings;
}

}  // namespace engine
