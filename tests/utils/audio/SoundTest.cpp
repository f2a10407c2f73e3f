/*
 * Checks music and sound playback through two managers, one called directly and one driven by
 * messages, and the components that set music, volume and quality. The fixture writes three short
 * tones, and its helpers play, replace and list music on the custom manager. Fades take real
 * seconds, so the tests step time with RunSeconds and look at volumes and playing clips at chosen
 * moments. Tasks from an overtaken replacement still finish, but with an empty result.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/content/Content.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "support/EngineTest.h"
#include "support/TestSound.h"
#include "utils/audio/AudioInfo.h"
#include "utils/audio/SoundManagerCustom.h"
#include "utils/settings/SettingsGraphicsSetter.h"

namespace {

using namespace engine;
using namespace helpful;
using Tavrolin::Scripts::HelpfulScripts::Extensions::FeedbackExtensions::SoundManagerCustom;

class SoundTest : public test::EngineTest {
protected:
    // Each tone lasts 0.1 s, much less than a fade, so music has to loop to be still playing when
    // it is checked.
    SoundTest() {
        for (const char* name : {"a", "b", "c"}) WriteContent(fmt::format("test/{}.wav", name), test::ToneWav(0.1f));
    }

    static Ref<AudioClip> Clip(const std::string& name) { return Content::Load<AudioClip>("test/" + name); }
    static SoundManagerCustom& Manager() { return *SoundManagerCustom::CustomInstance(); }
    // Replaces the music with a fade of one second and no curve of its own.
    static auto Replace(const std::string& name) { return Manager().ReplaceMusic(Clip(name), Music, 1, std::nullopt); }

    /// The names of the clips that play as music.
    static std::string Playing() {
        std::string names;
        // Joins the names without a separator, so two clips playing at once would read as "ab" and
        // an unfinished change cannot pass for a finished one.
        for (const ManagedSound& sound : Manager().GetSoundsPlaying(SoundTrack::Music))
            names += sound.Source->Clip()->AssetName();
        return names;
    }

    static inline const SoundPlayOptions Music{.Track = SoundTrack::Music, .Volume = 0.8f, .Loop = true};
};

TEST_F(SoundTest, AllMusicFadesOutTogetherAndTheNewClipFollowsAFrameLater) {
    // Stops game time: the fades below have to run on unscaled time, as in a paused game.
    Time::SetScale(0);
    const auto first = Manager().PlaySound(Clip("a"), Music);
    Manager().PlaySound(Clip("b"), Music);
    // Plays without the music track, so the fade leaves it alone and it does not count as music
    // when the same clip is asked for below.
    Manager().PlaySound(Clip("c"), {.Loop = true});
    // The clip is already among the music, so no new source is made and the result is empty.
    EXPECT_FALSE(Replace("a").Result()) << "it plays already";

    const auto replaced = Replace("c");
    RunSeconds(0.5);
    // Halfway through the one-second fade the volume is half of its starting 0.8, which also shows
    // that a fade without a curve is linear.
    EXPECT_NEAR(first->Volume(), 0.4f, 1e-3f);
    EXPECT_TRUE(RunUntil([] { return Playing().empty(); }, 0.6));
    // The new clip starts a frame after the old music has stopped, so at the moment of silence
    // nothing plays yet.
    RunFrames();
    EXPECT_EQ(Playing(), "c");
    EXPECT_EQ(replaced.Result()->Clip(), Clip("c"));

    Manager().MuteAllSounds(true);
    EXPECT_TRUE(replaced.Result()->IsMuted());
    EXPECT_TRUE(Manager().IsAllSoundMuted());
}

TEST_F(SoundTest, TheLatestReplacementWins) {
    // Even with no music to fade, a replacement waits for a frame. The next call comes before that
    // frame, so c is never heard.
    const auto overtakenInTheWait = Replace("c");
    Replace("a");
    RunFrames(2);
    EXPECT_EQ(Playing(), "a");

    const auto overtakenInTheFade = Replace("b");
    RunSeconds(0.5);
    // Asks for a again while it is fading out in favour of b. It must end up playing at its full
    // 0.8, not at the volume the broken fade had reached.
    const auto backAgain = Replace("a");
    RunSeconds(2);
    EXPECT_EQ(Playing(), "a");
    EXPECT_FLOAT_EQ(backAgain.Result()->Volume(), 0.8f);
    // Both overtaken tasks complete with no source, so code that waits on them does not hang.
    EXPECT_FALSE(overtakenInTheWait.Result());
    EXPECT_FALSE(overtakenInTheFade.Result());
}

TEST_F(SoundTest, AFadeOfNoLengthOrOfAGoneSourceCompletes) {
    const auto source = Manager().PlaySound(Clip("a"), Music);
    // A fade of length 0 stops the source within the call itself, and its task is done without a
    // frame.
    EXPECT_TRUE(Manager().FadeOutAndStop(source, 0, 1, std::nullopt).IsDone());
    EXPECT_FALSE(source->IsPlaying());

    const auto doomed = Manager().PlaySound(Clip("a"), Music);
    const Task<> fade = Manager().FadeOutAndStop(doomed, 9, 1, TweenCurve{Ease::Linear});
    // The source goes away just after a fade of length 9 has begun. Two frames are far too short
    // for that fade, so the task ends because its source is gone.
    doomed->Destroy();
    RunFrames(2);
    EXPECT_TRUE(fade.IsDone());
}

TEST_F(SoundTest, EachSceneHandsOverItsMusic) {
    for (const char* name : {"a", "b"}) {
        LoadScene(fmt::format(R"(
            - components:
                - BackgroundMusicController:
                    {{_music: test/{}, _playOptions: {{Track: Music, Loop: true, Persistent: true}}, _fadeTweenType: OutSine}}
        )",
                              name),
                  name);
        RunSeconds(0.5);
        // Holds in both passes: in the second, a is persistent and half a second into its fade
        // while b still waits. Another second later b has taken over.
        EXPECT_EQ(Playing(), "a");
    }
    RunSeconds(1);
    EXPECT_EQ(Playing(), "b");
}

TEST_F(SoundTest, TheMessageDrivenManagerCrossFadesAndSwitches) {
    constexpr std::string_view Yaml = R"(
        components: [AudioManager: {_musicAudioSource: Music, _sfxAudioSource: Effects}]
        children:
          - {name: Music, components: [AudioSource: {Volume: 0.6, Loop: true}]}
          - {name: Effects, components: [AudioSource]}
    )";
    // The manager is spawned twice and then the scene changes; one working manager has to remain
    // for the messages that follow.
    Spawn(Yaml);
    Spawn(Yaml);
    LoadScene("- name: Empty");
    const auto music = On<AudioSource>("Music");
    Time::SetScale(0);

    // A negative volume leaves the source at its own volume, here the 0.6 of the template.
    EventController::Invoke(DefaultEventMessage::PlayMusic, Clip("a"), -1.0f);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(music->Volume(), 0.6f);

    EventController::Invoke(DefaultEventMessage::PlayMusic, Clip("b"), 0.9f);
    RunSeconds(1);
    // Repeats the clip that is already on its way in and changes the volume in the middle of the
    // fade. Neither may disturb it: b still ends at the 0.9 of the first request.
    EventController::Invoke(DefaultEventMessage::PlayMusic, Clip("b"), 0.1f);
    EventController::Invoke(DefaultEventMessage::SetMusicVolume, 1.0f);
    // 1.9 s into the change the old clip is still set and almost silent; b takes over the same
    // source after that and rises.
    RunSeconds(0.9);
    EXPECT_EQ(music->Clip(), Clip("a"));
    EXPECT_LT(music->Volume(), 0.01f);
    RunSeconds(2.2);
    EXPECT_EQ(music->Clip(), Clip("b"));
    EXPECT_FLOAT_EQ(music->Volume(), 0.9f);

    EventController::Invoke(DefaultEventMessage::SetMusicVolume, 0.3f);
    // Switching music off mutes the source rather than lowering its volume, so the 0.3 set just
    // before is kept. Effects are played by another source and go on.
    EventController::Invoke(DefaultEventMessage::SwitchMusic, false);
    RunSeconds(1);
    EventController::Invoke(DefaultEventMessage::PlaySoundEffect, Clip("c"), 0.5f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.3f);
    EXPECT_TRUE(music->IsMuted());
    EXPECT_TRUE(On<AudioSource>("Effects")->IsPlaying());
}

TEST_F(SoundTest, AnAudioInfoTravelsFromInvokerToListener) {
    const auto relay = Spawn(R"(
        components:
          - EventListenerAudioInfo: OnFall
          - EventInvokerAudioInfo:
              {message: OnFall, _invokeOnStart: true, _onStartParameter: {_audioClip: test/a, _playOptions: Music}}
    )");
    // The listener plays the clip with the options it receives, so finding it among the music
    // proves that the track travelled along with the clip.
    relay->Find<Listeners::EventListenerAudioInfo>()->_listenerEvent.Add(
        {relay, [](AudioInfo info) { Manager().PlaySound(info.AudioClip().Asset(), info.PlayOptions()); }});
    RunFrames();
    EXPECT_EQ(Playing(), "a");
}

TEST_F(SoundTest, SettingsAreAppliedAtOnceAndAgainAfterARelaunch) {
    // Ties the Loudness parameter to the track Other, whose decibels are checked below.
    WriteContent("test/mixer.yaml", "{type: AudioMixer, Parameters: {Loudness: Other}}");
    WriteContent("render_settings.yaml", "{type: RenderSettings, Levels: [{Name: Low}, {Name: High}]}");
    constexpr std::string_view Yaml = R"(
        - name: Settings
          components:
            - AudioSwitcher: {_musicButton: Music, _soundButton: Sound}
            - SettingsAudioSlider:
                {SliderController: Volume, AudioGroup: test/mixer, VolumeParameterName: Loudness, SaveKey: volume}
            - SettingsGraphicsSetter: {SaveKey: quality, LowButtonActive: LowOn, LowButtonInactive: LowOff,
                                       HighButtonActive: HighOn, HighButtonInactive: HighOff}
          children:
            - {name: Music, components: [Button]}
            - {name: Sound, components: [Button]}
            - {name: Volume, components: [Slider]}
            - {name: LowOn}
            - {name: LowOff}
            - {name: HighOn}
            - {name: HighOff}
    )";
    LoadScene(Yaml);
    EXPECT_EQ(On<Slider>("Volume")->Value(), 1);
    EXPECT_TRUE(Named("LowOn")->IsActive() && Named("HighOn")->IsActive()) << "nothing is saved yet";

    // Music is clicked twice and ends unmuted; Sound is clicked once and mutes both Sfx and UI.
    for (const char* button : {"Music", "Sound", "Music"}) On<Button>(button)->Click();
    On<Slider>("Volume")->SetValue(0.25f);
    // There are only two levels, so 5 is brought down to the last one, index 1.
    On<SettingsGraphicsSetter>("Settings")->SetQuality(5);
    // Run before and after the relaunch, so that saved settings must give the same state as the
    // controls did. The slider value 0.25 gives -60 dB, so it is not taken as an amplitude, which
    // would be about -12 dB.
    const auto expectApplied = [] {
        EXPECT_FALSE(SoundManager::IsMuted(SoundTrack::Music));
        EXPECT_TRUE(SoundManager::IsMuted(SoundTrack::Sfx));
        EXPECT_TRUE(SoundManager::IsMuted(SoundTrack::UI));
        EXPECT_EQ(Service<AudioSystem>().Track(SoundTrack::Other).MixerDecibels, -60);
        EXPECT_EQ(RenderSettings::Current().Level(), 1);
    };
    expectApplied();

    Relaunch();
    // The scene is loaded from the same text with its default state, so what differs from the
    // first load comes from the saved settings.
    LoadScene(Yaml);
    expectApplied();
    EXPECT_TRUE(Named("HighOn")->IsActive() && Named("LowOff")->IsActive());
    EXPECT_FALSE(Named("LowOn")->IsActive() || Named("HighOff")->IsActive());
}

}  // namespace
