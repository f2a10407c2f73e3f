#pragma once

#include "engine/animation/TweenCurve.h"
#include "engine/audio/AudioSource.h"

namespace engine {

/// How the sound manager plays a clip.
struct SoundPlayOptions {
    SoundTrack Track = SoundTrack::Sfx;
    int Id = 0;
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
    bool Persistent = false;  ///< plays on through scene loads
    float FadeIn = 0;         ///< unscaled seconds up from silence
    TweenCurve FadeCurve;
    float SpatialBlend = 0;  ///< 0 is heard alike everywhere, 1 comes from Position
    Vector3 Position;

    static void Describe(Type<SoundPlayOptions>& type);
};

/// A sound that the manager plays. Its source is destroyed when the sound ends.
struct ManagedSound {
    int Id = 0;
    SoundTrack Track = SoundTrack::Sfx;
    Ref<AudioSource> Source;
    bool Persistent = false;
};

/// Plays clips that belong to no scene object, such as music and interface sounds. The first one created is the run's
/// instance and is kept across loads; a later one removes itself.
class SoundManager : public Component {
public:
    /// None until one has been created.
    static Ref<SoundManager> Instance();

    // Tracks belong to the whole mix, so these work without an instance, and reach every audio source.
    static void SetTrackVolume(SoundTrack track, float volume);
    static bool IsMuted(SoundTrack track);
    static void SetMuted(SoundTrack track, bool muted);

    /// None without a clip, and none when the world's voices are all taken.
    Ref<AudioSource> PlaySound(Ref<AudioClip> clip, const SoundPlayOptions& options = {});
    void StopSound(Ref<AudioSource> source);
    /// Ends the sound's fade-in at the volume it has reached.
    void StopFade(Ref<AudioSource> source);

    /// The sounds of one track, in the order they began. One that has just ended is still among them.
    virtual std::vector<ManagedSound> GetSoundsPlaying(SoundTrack track) const;
    virtual void MuteAllSounds(bool mute);

    static void Describe(Type<SoundManager>& type);

protected:
    void Created() override;
    void FrameStep() override;

    /// Runs once, on the manager that becomes the instance.
    virtual void InitializeSoundManager();
    /// Sets the mute flag of every sound after `delay` unscaled seconds.
    virtual Routine MuteAllSoundsRoutine(float delay, bool mute);

    const std::vector<ManagedSound>& Sounds() const { return _sounds; }

private:
    void FadeIn(Ref<AudioSource> source, const SoundPlayOptions& options);

    std::vector<ManagedSound> _sounds;
};

}  // namespace engine
