/*
 * Asks the sound manager to replace the current music with a clip, at the start or on a wired
 * call. PlayMusic starts a routine that checks once a frame whether the manager is initialized,
 * and only then hands over the clip.
 */
#include "utils/audio/BackgroundMusicController.h"

#include "utils/audio/SoundManagerCustom.h"

namespace Tavrolin::Scripts::HelpfulScripts::Extensions::FeedbackExtensions {

using namespace engine;

void BackgroundMusicController::Describe(Type<BackgroundMusicController>& type) {
    type.Field("_music", &BackgroundMusicController::_music);
    type.Field("_playOptions", &BackgroundMusicController::_playOptions);
    type.Field("_fadeOutDuration", &BackgroundMusicController::_fadeOutDuration, engine::ranges::Durations);
    type.Field("_fadeTweenType", &BackgroundMusicController::_fadeTweenType);
    type.Field("_playOnStart", &BackgroundMusicController::_playOnStart);
    type.Operation("PlayMusic", &BackgroundMusicController::PlayMusic);
}
ENGINE_REGISTER(BackgroundMusicController);

void BackgroundMusicController::Started() {
    if (_playOnStart) PlayMusic(_music);
}

void BackgroundMusicController::PlayMusic(Ref<AudioClip> audioClip) {
    if (audioClip) engine::StartRoutine(this, PlayWhenReady(audioClip));
}

Routine BackgroundMusicController::PlayWhenReady(Ref<AudioClip> audioClip) {
    while (!SoundManagerCustom::CustomInstance()->Initialized()) co_await NextFrame();
    // The options and fade settings are read here, after the wait, so changes made to the fields
    // in the meantime count. Nothing waits for the returned task.
    SoundManagerCustom::CustomInstance()->ReplaceMusic(audioClip, _playOptions, _fadeOutDuration, _fadeTweenType);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Extensions::FeedbackExtensions
