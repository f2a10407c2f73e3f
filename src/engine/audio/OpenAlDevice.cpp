#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// The mixer ramps a change of gain over one block. Cutting a voice before the ramp is through would click.
constexpr float FadeOutSeconds = 0.08f;
/// How far the device may lag behind the engine's clock at the end of a sound.
constexpr float RunOutSeconds = 2;
/// A streamed sound is queued in this many blocks of this many frames: at 44.1 kHz, 1.5 s ahead, which rides out a
/// slow frame, refilled once a frame.
constexpr int StreamBlocks = 4;
constexpr std::size_t StreamBlockFrames = 16384;

/// An open device with its context, which is current while the object lives.
class Context {
public:
    Context(ALCdevice* device, std::vector<ALCint> attributes) : _device(device, alcCloseDevice) {
        if (!device) throw std::runtime_error("no sound device");
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        _context.reset(alcCreateContext(device, attributes.data()));
        if (!_context || !alcMakeContextCurrent(_context.get())) throw std::runtime_error("no sound context");
        alDistanceModel(AL_NONE);
    }

    ALCdevice* Device() const { return _device.get(); }

private:
    struct DestroyContext {
        void operator()(ALCcontext* context) const {
            if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
    };

    std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> _device;
    std::unique_ptr<ALCcontext, DestroyContext> _context;
};

/// OpenAL behind either of the two device interfaces.
template <class Interface>
class OpenAlDevice : public Interface {
public:
    using VoiceId = AudioDevice::VoiceId;

    OpenAlDevice(ALCdevice* device, std::vector<ALCint> attributes) : _context(device, std::move(attributes)) {}

    ~OpenAlDevice() override {
        for (Voice& voice : _voices) {
            alDeleteSources(1, &voice.Source);
            DeleteStream(voice);
        }
        for (const Buffer& buffer : _buffers) alDeleteBuffers(1, &buffer.Name);
    }

    VoiceId Start(const std::shared_ptr<const SoundData>& sound, const VoiceSettings& settings) override {
        const VoiceId id = FindFreeVoice();
        if (id == AudioDevice::NoVoice) return id;

        Voice& voice = At(id);
        voice = {.Source = voice.Source, .Sound = sound, .Settings = {.Pitch = 0}};
        if (sound->Streams())
            StartStream(voice, settings.Loop);
        else
            alSourcei(voice.Source, AL_BUFFER, static_cast<ALint>(BufferOf(sound)));
        Apply(voice, settings);
        return id;
    }

    void Change(VoiceId id, const VoiceSettings& settings) override {
        if (id != AudioDevice::NoVoice && At(id).Settings != settings) Apply(At(id), settings);
    }

    void Stop(VoiceId id) override {
        if (id == AudioDevice::NoVoice) return;
        alSourcef(At(id).Source, AL_GAIN, 0);
        At(id).SecondsLeft = FadeOutSeconds;
    }

    void LetFinish(VoiceId id) override {
        if (id != AudioDevice::NoVoice) At(id).SecondsLeft = RunOutSeconds;
    }

    void Collect(float seconds) override {
        for (Voice& voice : _voices) {
            if (!voice.Sound) continue;
            if (!voice.Stream.empty()) Refill(voice);
            voice.SecondsLeft -= seconds;
            if (voice.SecondsLeft <= 0 || (std::isfinite(voice.SecondsLeft) && HasEnded(voice))) Free(voice);
        }
        std::erase_if(_buffers, [](const Buffer& buffer) {
            if (buffer.Sound.expired()) alDeleteBuffers(1, &buffer.Name);
            return buffer.Sound.expired();
        });
    }

protected:
    ALCdevice* Device() const { return _context.Device(); }

private:
    struct Voice {
        ALuint Source = 0;
        std::shared_ptr<const SoundData> Sound = {};  ///< none while the voice is free
        VoiceSettings Settings = {};
        float SecondsLeft = INFINITY;     ///< finite once the engine has given up the id
        std::vector<ALuint> Stream = {};  ///< the blocks of a streamed sound, queued or waiting to be refilled
        std::size_t NextFrame = 0;        ///< of a streamed sound, the first that no block holds yet
    };

    struct Buffer {
        std::weak_ptr<const SoundData> Sound;
        ALuint Name = 0;
    };

    Voice& At(VoiceId id) { return _voices[static_cast<size_t>(id)]; }

    VoiceId FindFreeVoice() {
        const auto free = std::find_if(_voices.begin(), _voices.end(), [](const Voice& voice) { return !voice.Sound; });
        const auto id = static_cast<VoiceId>(free - _voices.begin());
        if (free != _voices.end()) return id;

        ALuint source = 0;
        alGenSources(1, &source);
        if (!alIsSource(source)) return AudioDevice::NoVoice;
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        _voices.push_back({.Source = source});
        return id;
    }

    ALuint BufferOf(const std::shared_ptr<const SoundData>& sound) {
        for (const Buffer& buffer : _buffers)
            if (buffer.Sound.lock() == sound) return buffer.Name;

        ALuint name = 0;
        alGenBuffers(1, &name);
        alBufferData(name, sound->Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound->Samples.data(),
                     static_cast<ALsizei>(sound->Samples.size() * sizeof(std::int16_t)), sound->SampleRate);
        _buffers.push_back({sound, name});
        return name;
    }

    void StartStream(Voice& voice, bool loop) {
        voice.Stream.resize(StreamBlocks);
        alGenBuffers(StreamBlocks, voice.Stream.data());
        for (ALuint block : voice.Stream) Queue(voice, block, loop);
    }

    /// Puts the blocks that have been played back in the queue with the sound's next frames. A voice that ran dry in
    /// a frame too slow for the queue starts again where it stopped.
    void Refill(Voice& voice) {
        ALint played = 0;
        alGetSourcei(voice.Source, AL_BUFFERS_PROCESSED, &played);
        for (ALint i = 0; i < played; ++i) {
            ALuint block = 0;
            alSourceUnqueueBuffers(voice.Source, 1, &block);
            Queue(voice, block, voice.Settings.Loop);
        }
        ALint queued = 0;
        alGetSourcei(voice.Source, AL_BUFFERS_QUEUED, &queued);
        if (queued > 0 && voice.Settings.Pitch > 0 && State(voice) == AL_STOPPED) alSourcePlay(voice.Source);
    }

    /// Fills a block with the frames that follow, from the start again for a loop, and queues it unless the sound has
    /// run out.
    void Queue(Voice& voice, ALuint block, bool loop) {
        const SoundData& sound = *voice.Sound;
        const auto channels = static_cast<std::size_t>(sound.Channels);
        std::vector<std::int16_t>& samples = _streamed;
        samples.resize(StreamBlockFrames * channels);
        std::size_t filled = 0;
        while (filled < StreamBlockFrames) {
            if (loop && voice.NextFrame >= sound.Frames()) voice.NextFrame = 0;
            const std::size_t read = sound.ReadFrames(voice.NextFrame, std::span(samples).subspan(filled * channels));
            if (read == 0) break;
            filled += read;
            voice.NextFrame += read;
        }
        if (filled == 0) return;
        alBufferData(block, sound.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(filled * channels * sizeof(std::int16_t)), sound.SampleRate);
        alSourceQueueBuffers(voice.Source, 1, &block);
    }

    static void DeleteStream(Voice& voice) {
        if (!voice.Stream.empty()) alDeleteBuffers(static_cast<ALsizei>(voice.Stream.size()), voice.Stream.data());
        voice.Stream.clear();
    }

    static void Apply(Voice& voice, const VoiceSettings& settings) {
        alSourcef(voice.Source, AL_GAIN, settings.Gain);
        alSource3f(voice.Source, AL_POSITION, settings.Pan, 0, -std::sqrt(1 - settings.Pan * settings.Pan));
        // A streamed sound loops as its blocks are filled.
        alSourcei(voice.Source, AL_LOOPING, settings.Loop && voice.Stream.empty());

        const bool runs = settings.Pitch > 0;
        const bool ran = voice.Settings.Pitch > 0;
        if (runs) alSourcef(voice.Source, AL_PITCH, settings.Pitch);
        if (runs && !ran && !HasEnded(voice)) alSourcePlay(voice.Source);
        if (!runs && ran) alSourcePause(voice.Source);
        voice.Settings = settings;
    }

    static ALint State(const Voice& voice) {
        ALint state = 0;
        alGetSourcei(voice.Source, AL_SOURCE_STATE, &state);
        return state;
    }

    /// A streamed voice has ended only once no block is left in its queue, which `Refill` sees to first.
    static bool HasEnded(const Voice& voice) {
        ALint queued = 0;
        if (!voice.Stream.empty()) alGetSourcei(voice.Source, AL_BUFFERS_QUEUED, &queued);
        return State(voice) == AL_STOPPED && queued == 0;
    }

    static void Free(Voice& voice) {
        alSourceRewind(voice.Source);
        alSourcei(voice.Source, AL_BUFFER, 0);
        DeleteStream(voice);
        voice.Sound.reset();
    }

    Context _context;
    std::vector<Voice> _voices;
    std::vector<Buffer> _buffers;
    std::vector<std::int16_t> _streamed;  ///< one block of a streamed sound on its way to the device
};

class OpenAlLoopbackDevice final : public OpenAlDevice<LoopbackAudioDevice> {
public:
    OpenAlLoopbackDevice()
        : OpenAlDevice(alcLoopbackOpenDeviceSOFT(nullptr),
                       {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY,
                        SampleRate}) {}

    std::vector<float> Render(int frames) override {
        std::vector<float> samples(static_cast<size_t>(frames) * 2);
        alcRenderSamplesSOFT(Device(), samples.data(), frames);
        return samples;
    }
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    try {
        return std::make_unique<OpenAlDevice<AudioDevice>>(alcOpenDevice(nullptr), std::vector<ALCint>());
    } catch (const std::runtime_error& error) {
        Log::Info("Playing silently: {}", error.what());
        return std::make_unique<NullAudioDevice>();
    }
}

std::unique_ptr<LoopbackAudioDevice> OpenLoopbackAudioDevice() {
    return std::make_unique<OpenAlLoopbackDevice>();
}

}  // namespace engine
