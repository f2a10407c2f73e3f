/*
 * Checks sound decoding, the lifetime of playing sounds, the limit on voices and the final mix.
 * The Wav tests work on bytes alone and hold the streamed path against the fully decoded one.
 * AudioTest adds an engine with a short tone in its content and judges by engine state: which
 * sources play, which Refs have gone empty, how many voices are held. MixTest swaps in a loopback
 * device and judges the samples: a test changes a source or a track, runs an engine frame to pass
 * the change on, then renders and measures.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/content/Content.h"
#include "support/EngineTest.h"
#include "support/TestSound.h"

namespace engine {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;

// Half of full scale, up and then down, in each format. Eight-bit samples are unsigned around 128,
// so 0xC0 gives (192 - 128) * 256 = 16384; the wider integers are little-endian and keep their top
// 16 bits; format 3 is floating point, where 0x3F000000 is 0.5. The s suffix keeps the zero bytes
// inside the literals, which a plain C string would end at.
TEST(Wav, EverySampleFormatDecodesToTheSameLevels) {
    for (const std::string& file : {test::WavFile("\xC0\x40"s, 8), test::WavFile("\x00\x40\x00\xC0"s, 16, 2),
                                    test::WavFile("\0\0\x40\0\0\xC0"s, 24), test::WavFile("\0\0\0\x40\0\0\0\xC0"s, 32),
                                    test::WavFile("\0\0\0\x3F\0\0\0\xBF"s, 32, 1, 3)})
        EXPECT_THAT(DecodeWav(file).Samples, ElementsAre(16384, -16384));
}

TEST(Wav, DamagedAndUnsupportedFilesAreRefused) {
    const std::string whole = test::WavFile("abcd");
    // Cuts the file at each length short of the whole, so the end falls once inside each header
    // field and once inside the samples.
    for (size_t size = 0; size < whole.size(); ++size)
        EXPECT_THROW(DecodeWav(whole.substr(0, size)), std::runtime_error);
    // These files are complete but describe something unusable: no samples, zero bits, zero
    // channels, three channels, or format 2. The three-channel file holds six bytes, exactly one
    // 16-bit frame, so it is the channel count that has to be refused and not a partial frame.
    for (const std::string& file : {test::WavFile(""), test::WavFile("abcd", 0), test::WavFile("abcd", 16, 0),
                                    test::WavFile("abcdef", 16, 3), test::WavFile("abcd", 16, 1, 2)})
        EXPECT_THROW(DecodeWav(file), std::runtime_error);
}

TEST(Wav, AStreamedSoundReadsTheSamplesOfItsFileFromAnyFrame) {
    for (const std::string& file :
         {test::WavFile("\xC0\x40\x40\xC0"s, 8), test::WavFile("\x00\x40\x00\xC0\x00\x20\x00\xE0"s, 16, 2),
          test::WavFile("\0\0\0\x3F\0\0\0\xBF\0\0\0\x3F"s, 32, 1, 3)}) {
        const SoundData whole = DecodeWav(file);
        // The callback stands in for file access: it is asked for a byte offset and a size, and
        // the samples are fetched through it when ReadFrames needs them, not when the sound is
        // opened.
        const SoundData streamed =
            StreamWav(file, [&](std::uintmax_t offset, std::size_t size) { return file.substr(offset, size); });
        EXPECT_TRUE(streamed.Streams());
        EXPECT_TRUE(streamed.Samples.empty());
        EXPECT_EQ(streamed.Frames(), whole.Frames());

        // The buffer has room for more than is left after frame 1, and its filler of 7 would show
        // up in the comparison if ReadFrames counted frames that it had not written.
        std::vector<std::int16_t> read(4, 7);
        const std::size_t frames = streamed.ReadFrames(1, read);
        EXPECT_EQ(frames, whole.Frames() - 1);
        // ReadFrames counts frames while the buffer counts samples. The stereo file has two
        // frames, so reading from frame 1 returns 1 and leaves 2 samples to compare.
        read.resize(frames * static_cast<std::size_t>(whole.Channels));
        EXPECT_THAT(read, ::testing::ElementsAreArray(whole.Samples.begin() + whole.Channels, whole.Samples.end()));
    }
    const std::string file = test::WavFile("abcd");
    std::vector<std::int16_t> read(2);
    // A source that yields no bytes, as when the file can no longer be read, ends in zero frames
    // and not in an exception.
    EXPECT_EQ(StreamWav(file, [](std::uintmax_t, std::size_t) { return std::string(); }).ReadFrames(0, read), 0u);
    // Thirty bytes end inside the header. With no reader given, the refusal has to come from
    // parsing what was passed in.
    EXPECT_THROW(StreamWav(file.substr(0, 30), {}), std::runtime_error);
}

/// On the null device.
class AudioTest : public test::EngineTest {
protected:
    AudioTest() { WriteContent("test/tone.wav", test::ToneWav(1)); }

    static Ref<AudioClip> Tone() { return Content::Load<AudioClip>("test/tone"); }
    // Fields are pasted into a YAML flow map after the clip. With none given a trailing comma
    // remains, which YAML allows. The source starts playing by itself unless the fields say
    // PlayOnStart: false.
    Ref<AudioSource> MakeSource(const std::string& fields = "") {
        return Spawn("components: [AudioSource: {Clip: test/tone, " + fields + "}]")->Find<AudioSource>();
    }
};

TEST_F(AudioTest, ADamagedSoundIsReportedByName) {
    WriteContent("test/broken.wav", "RIFF");
    EXPECT_FALSE(Content::Load<AudioClip>("test/broken"));
    EXPECT_TRUE(TookError("test/broken.wav"));
}

// The tone lasts one second, so at pitch 2 it ends after 0.5 and is checked at 0.46 and 0.56; the
// clip at normal pitch is gone by 1.56. At a time scale of 0.1 only about 0.16 scaled seconds pass
// in all, so neither would have ended on scaled time. Pitch 0 makes no progress and therefore does
// not end.
TEST_F(AudioTest, SoundsEndOnUnscaledTimeAtTheirPitch) {
    const auto fast = MakeSource("Pitch: 2");
    const auto held = MakeSource("Pitch: 0");
    const auto looping = MakeSource("Loop: true");
    const auto passing = AudioSource::PlayClipAt(Tone(), {});
    Time::SetScale(0.1f);

    RunSeconds(0.46);
    EXPECT_TRUE(fast->IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(fast->IsPlaying());
    EXPECT_TRUE(passing);
    RunSeconds(1);
    EXPECT_FALSE(passing);
    EXPECT_TRUE(held->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());

    // Play on a source whose object is inactive has no effect.
    looping->GetSceneObject().SetActive(false);
    looping->Play();
    EXPECT_FALSE(looping->IsPlaying());
}

TEST_F(AudioTest, TheManagerFadesInAndKeepsOnlyPersistentSoundsAcrossLoads) {
    const auto manager = Make<SoundManager>();
    const auto music = manager->PlaySound(
        Tone(), {.Track = SoundTrack::Music, .Volume = 0.8f, .Loop = true, .Persistent = true, .FadeIn = 1});
    const auto ambience = manager->PlaySound(Tone(), {.Loop = true});
    const auto click = manager->PlaySound(Tone(), {.Persistent = true});
    RunSeconds(0.5);
    // Halfway through a one-second fade towards 0.8.
    EXPECT_NEAR(music->Volume(), 0.4f, 1e-3f);

    LoadScene("- components: [SoundManager]");
    RunSeconds(1);
    // The scene brings a manager of its own, yet one remains, and the next check reads the music
    // through the old Ref: the manager from before the load is the survivor.
    EXPECT_EQ(FindAllInScene<SoundManager>().size(), 1u);
    EXPECT_EQ(manager->GetSoundsPlaying(SoundTrack::Music).at(0).Source, music);
    EXPECT_FLOAT_EQ(music->Volume(), 0.8f);
    EXPECT_FALSE(ambience);
    // Persistence carries a sound across a load but does not lengthen it: about 1.5 seconds have
    // passed and the click lasts one.
    EXPECT_FALSE(click);
}

// A long sound played each frame, and a flood of one-shots on one source, would add voices and objects for as long as
// the clip lasts: the world plays at most its voices, leaves out the rest with one warning, and has them again once
// the sounds end.
TEST_F(AudioTest, AFloodOfPlaysKeepsTheVoicesAndTheirObjectsWithinTheWorldsMost) {
    WriteContent("test/long.wav", test::ToneWav(12));
    const auto clip = Content::Load<AudioClip>("test/long");
    const auto manager = Make<SoundManager>();
    const auto source = MakeSource("PlayOnStart: false");
    // Counted after the manager and the source exist, so that the later comparisons see just the
    // objects that the plays add.
    const std::size_t objects = LoadBudget::ObjectsInWorld();
    constexpr int Plays = LoadBudget::MostVoices;
    for (int frame = 0; frame < Plays; ++frame) {
        // Three plays a frame mean that 3 * frame voices are taken when a frame begins, as long as
        // no clip ends during the loop. Were the most 32, frame 10 would start with 30 held and
        // still get its sound, and frame 11 would find none left.
        EXPECT_EQ(bool(manager->PlaySound(clip)), 3 * frame < Plays) << frame;
        AudioSource::PlayClipAt(clip, {});
        source->PlayOneShot(clip);
        RunFrames();
    }
    EXPECT_EQ(LoadBudget::Voices.Held(), LoadBudget::MostVoices);
    EXPECT_LE(LoadBudget::ObjectsInWorld(), objects + LoadBudget::MostVoices);
    const auto entries = Log::Entries();
    // Of the 3 * Plays requests, two thirds are left out, and together they may log this line
    // once.
    EXPECT_EQ(std::ranges::count_if(entries,
                                    [](const LogEntry& entry) {
                                        return entry.Text.find("the sound 'test/long' is left out") !=
                                               std::string::npos;
                                    }),
              1);

    // Stop ends the one-shots of this source at once; the sounds of the manager and of PlayClipAt
    // need the full length of the clip to run out.
    source->Stop();
    RunSeconds(12);
    EXPECT_EQ(LoadBudget::Voices.Held(), 0u);
    EXPECT_EQ(LoadBudget::ObjectsInWorld(), objects);
    EXPECT_TRUE(manager->PlaySound(clip));
}

// A held clip, music or a loop, is asked for once, so a flood of effects must not keep it from ever starting: it takes
// the voice of the effect that has played longest. Only when every voice is held is one more left out.
TEST_F(AudioTest, AHeldClipTakesTheVoiceOfTheLongestEffectWhenAllAreTaken) {
    WriteContent("test/long.wav", test::ToneWav(12));
    const auto clip = Content::Load<AudioClip>("test/long");
    const auto manager = Make<SoundManager>();
    const auto effects = MakeSource("PlayOnStart: false");
    // One shot a frame gives the effects different ages, so that there is a longest-playing one to
    // take from.
    for (std::size_t shot = 0; shot < LoadBudget::MostVoices; ++shot) {
        effects->PlayOneShot(clip);
        RunFrames();
    }
    // A sound played with the defaults is an ordinary effect: it does not displace another and
    // comes back empty.
    EXPECT_FALSE(manager->PlaySound(clip));
    const auto music = manager->PlaySound(clip, {.Track = SoundTrack::Music});
    const auto engine = MakeSource("Loop: true");
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(engine->IsPlaying());
    // One more effect on a full set of voices must not win a voice back from the music or the
    // loop.
    effects->PlayOneShot(clip);
    RunFrames();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(engine->IsPlaying());
    EXPECT_EQ(LoadBudget::Voices.Held(), LoadBudget::MostVoices);

    effects->Stop();
    // The loop below ends only because a source takes its voice while it is being spawned; no
    // frame runs in between.
    std::vector<Ref<AudioSource>> held;
    while (LoadBudget::Voices.Held() < LoadBudget::MostVoices) held.push_back(MakeSource("Loop: true"));
    EXPECT_FALSE(MakeSource("Loop: true")->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
}

/// Listens to the real mix.
class MixTest : public AudioTest {
protected:
    struct Heard {
        float Left = 0;  ///< peak, like Right
        float Right = 0;
        float Hertz = 0;
    };

    MixTest() {
        auto device = OpenLoopbackAudioDevice();
        // The pointer is taken before the move, which empties the local owner. The audio system
        // owns the device from then on, so _device is good only for as long as the system keeps
        // it.
        _device = device.get();
        Service<AudioSystem>().SetDevice(std::move(device));
    }

    /// A fifth of a second, after the last change has settled.
    Heard Listen() {
        constexpr int Frames = LoopbackAudioDevice::SampleRate / 5;
        // The order matters: the engine frame hands changed settings to the device, the first
        // render is thrown away while they settle, and only the second is measured.
        RunFrames();
        _device->Render(4096);
        const std::vector<float> mix = _device->Render(Frames);
        Heard heard;
        // The mix is interleaved, left then right. Starting at the second frame gives each left
        // sample a predecessor at i - 2.
        for (size_t i = 2; i < mix.size(); i += 2) {
            heard.Left = std::max(heard.Left, std::abs(mix[i]));
            heard.Right = std::max(heard.Right, std::abs(mix[i + 1]));
            // Counts upward zero crossings. Over a fifth of a second each stands for 5 Hz, so 441
            // Hz gives 88 or 89 crossings and reads as 440 or 445; hence the tolerance of 6 in the
            // tests.
            if (mix[i - 2] < 0 && mix[i] >= 0) heard.Hertz += 5;
        }
        return heard;
    }

    /// The next frames of the mix, left channel only, one engine frame for each block of them.
    std::vector<float> Record(int blocks, int blockFrames) {
        // Unlike Listen, nothing is thrown away here, so the blocks join into one unbroken signal
        // and a jump between two of them is a real one.
        std::vector<float> left;
        for (int block = 0; block < blocks; ++block) {
            RunFrames();
            const std::vector<float> mix = _device->Render(blockFrames);
            for (size_t i = 0; i < mix.size(); i += 2) left.push_back(mix[i]);
        }
        return left;
    }

    static constexpr float Silence = 1e-4f;

private:
    LoopbackAudioDevice* _device;
};

TEST_F(MixTest, PitchAndVolumeAreLive) {
    const auto source = MakeSource("Loop: true");
    const Heard plain = Listen();
    EXPECT_NEAR(plain.Hertz, 441, 6);
    EXPECT_GT(plain.Left, 0.2f);

    source->SetPitch(1.5f);
    source->SetVolume(0.5f);
    const Heard changed = Listen();
    EXPECT_NEAR(changed.Hertz, 661, 6);
    EXPECT_NEAR(changed.Left, plain.Left / 2, 0.01f);

    source->SetPitch(0);
    EXPECT_LT(Listen().Left, Silence);
    source->SetPitch(1);
    // The source resumes without another Play. Its volume is still 0.5, so the bound is half of
    // the 0.2 asked for at the start.
    EXPECT_GT(Listen().Left, 0.1f);
    source->Destroy();
    RunFrames();
    EXPECT_LT(Listen().Left, Silence);
}

TEST_F(MixTest, TrackLevelsHoldForLaterSoundsAndOnlyForTheirTrack) {
    WriteContent("test/mixer.yaml", "{type: AudioMixer, Parameters: {MusicVolume: Music}}");
    // Muted before any source exists: the level belongs to the track, and a sound that starts
    // later has to pick it up.
    SoundManager::SetMuted(SoundTrack::Music, true);
    MakeSource("Loop: true, Track: Music");
    EXPECT_LT(Listen().Left, Silence);

    SoundManager::SetMuted(SoundTrack::Music, false);
    SoundManager::SetMuted(SoundTrack::Sfx, true);
    const float full = Listen().Left;
    EXPECT_GT(full, 0.2f);

    Content::Load<AudioMixer>("test/mixer")->SetParameter("MusicVolume", -20);
    SoundManager::SetTrackVolume(SoundTrack::Master, 0.5f);
    // A level of -20 dB is a factor of 0.1, and the master track halves it again: 0.1 * 0.5 =
    // 1/20.
    EXPECT_NEAR(Listen().Left, full / 20, 0.001f);

    Service<AudioSystem>().ListenerPaused = true;
    EXPECT_LT(Listen().Left, Silence);
}

TEST_F(MixTest, FrozenTimeHoldsEffectLoopsButNotMusic) {
    MakeSource("Loop: true");
    Time::SetScale(0);
    EXPECT_LT(Listen().Left, Silence);
    MakeSource("Loop: true, Track: Music");
    // The frozen effect loop is still there, so this level has to come from the music.
    EXPECT_GT(Listen().Left, 0.2f);
}

TEST_F(MixTest, APlacedSoundIsHeardFromTheLatestListener) {
    MakeSource("Loop: true, SpatialBlend: 1")->GetTransform().SetPosition({12, 0, 0});
    Make<AudioListener>();
    const Heard fromTheRight = Listen();
    EXPECT_GT(fromTheRight.Right, 3 * fromTheRight.Left);

    const auto turned = Make<AudioListener>();
    turned->GetTransform().SetPose({-12, 0, 0}, Quaternion::FromEuler(0, 180, 0));
    // From x = -12 the sound is 24 units away instead of 12, and the half turn moves it to the
    // left ear. Twice the distance gives half the level. The first listener is still enabled, but
    // the later one counts.
    EXPECT_NEAR(Listen().Left, fromTheRight.Right / 2, 0.01f);

    turned->SetEnabled(false);
    EXPECT_NEAR(Listen().Right, fromTheRight.Right, 0.01f);
}

TEST_F(MixTest, LongMusicStreamsFromItsFileAndLoopsWithoutAGapOrAClick) {
    constexpr float Seconds = 11;  // a whole number of the tone's waves, so that the file itself loops cleanly
    WriteContent("test/music.wav", test::ToneWav(Seconds));
    EXPECT_TRUE(Content::Load<AudioClip>("test/music")->Data->Streams());
    EXPECT_FALSE(Tone()->Data->Streams());

    Spawn("components: [AudioSource: {Clip: test/music, Loop: true, Track: Music}]");
    constexpr int BlockFrames = 8192;
    // Records 1.25 times the length, so the loop point at 11 seconds lies well inside. The block
    // count is rounded down, which is why the check below asks for just 1.2.
    const std::vector<float> left =
        Record(static_cast<int>(Seconds * 1.25f * LoopbackAudioDevice::SampleRate / BlockFrames), BlockFrames);
    ASSERT_GT(left.size(), Seconds * 1.2f * LoopbackAudioDevice::SampleRate);

    // Skips the start of playback, and also makes left[j - 1] valid for the first sample examined.
    constexpr size_t Settled = 4096;
    constexpr size_t Wave = LoopbackAudioDevice::SampleRate / 441;
    float steepest = 0;
    float quietestWave = 1;
    // Each window is one wave long and so contains a full peak whatever its phase. A window
    // swallowed by a gap would pull quietestWave towards 0, while a click shows as a large step
    // between neighbouring samples.
    for (size_t i = Settled; i + Wave < left.size(); i += Wave) {
        float peak = 0;
        for (size_t j = i; j < i + Wave; ++j) {
            peak = std::max(peak, std::abs(left[j]));
            steepest = std::max(steepest, std::abs(left[j] - left[j - 1]));
        }
        quietestWave = std::min(quietestWave, peak);
    }
    EXPECT_GT(quietestWave, 0.2f);
    EXPECT_LT(steepest, 0.05f);  // a sine of this level and pitch changes by 0.022 at most from one sample to the next
}

TEST_F(MixTest, OneShotsOverlapWithoutClippingAndGiveTheirVoicesBack) {
    const auto source = MakeSource("PlayOnStart: false");
    for (int round = 0; round < 8; ++round) {  // more sounds in all than the device has voices
        for (int i = 0; i < 40; ++i) source->PlayOneShot(Tone());
        // Forty tones at once must come out loud yet not beyond full scale.
        EXPECT_THAT(Listen().Left, ::testing::AllOf(::testing::Gt(0.7f), ::testing::Le(1.0f))) << round;
        // Four seconds outlast the one-second tone, so this round's voices should be free before
        // the next. If they leaked, later rounds would fall below 0.7.
        RunSeconds(4, 0.1);
    }
}

}  // namespace
}  // namespace engine
