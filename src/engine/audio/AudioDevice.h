#pragma once

#include <memory>
#include <vector>

#include "engine/audio/SoundData.h"

namespace engine {

/// How one voice sounds right now. Distance, tracks and muting are already folded into the gain.
struct VoiceSettings {
    float Gain = 1;
    float Pitch = 1;  ///< playback rate; 0 holds the voice where it is
    float Pan = 0;    ///< -1 left to 1 right; stereo sounds ignore it
    bool Loop = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// Plays voices. The engine never asks a device what is playing, so the game runs the same on each of them.
class AudioDevice {
public:
    using VoiceId = int;
    static constexpr VoiceId NoVoice = -1;

    virtual ~AudioDevice() = default;

    /// NoVoice when the device has none left; the other operations ignore that id.
    virtual VoiceId Start(const std::shared_ptr<const SoundData>& sound, const VoiceSettings& settings) = 0;
    virtual void Change(VoiceId voice, const VoiceSettings& settings) = 0;
    /// Silences the voice and gives up its id.
    virtual void Stop(VoiceId voice) = 0;
    /// Gives up the id of a voice that is about to end, and lets its last samples play.
    virtual void LetFinish(VoiceId voice) = 0;
    /// Frees what has fallen silent. Called once a frame with the real seconds that have passed.
    virtual void Collect(float seconds) = 0;
};

/// The device of a run without sound.
class NullAudioDevice final : public AudioDevice {
public:
    VoiceId Start(const std::shared_ptr<const SoundData>&, const VoiceSettings&) override { return NoVoice; }
    void Change(VoiceId, const VoiceSettings&) override {}
    void Stop(VoiceId) override {}
    void LetFinish(VoiceId) override {}
    void Collect(float) override {}
};

/// A device that mixes into memory on request, so that a test can listen.
class LoopbackAudioDevice : public AudioDevice {
public:
    static constexpr int SampleRate = 44100;

    /// The next frames of the mix, left and right interleaved, full scale at 1.
    virtual std::vector<float> Render(int frames) = 0;
};

/// The machine's default output, or the null device (and a line in the log) when it has none.
std::unique_ptr<AudioDevice> OpenAudioDevice();

/// Throws when the sound library cannot mix into memory.
std::unique_ptr<LoopbackAudioDevice> OpenLoopbackAudioDevice();

}  // namespace engine
