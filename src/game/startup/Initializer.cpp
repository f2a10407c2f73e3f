#include "game/startup/Initializer.h"

#include "engine/audio/SoundManager.h"
#include "engine/platform/Screen.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/names/Names.h"
#include "foundation/saving/SaveController.h"
#include "utils/network/InternetTime.h"

namespace Tavrolin::Scripts::Utils {

using namespace engine;

void Initializer::Describe(Type<Initializer>& type) {
    type.Field("_saveHeldNotice", &Initializer::_saveHeldNotice);
    type.Field("_onSaveReady", &Initializer::_onSaveReady);
    type.Field("_onInitializationEnd", &Initializer::_onInitializationEnd);
    type.Operation("PlayWithoutSaving", &Initializer::PlayWithoutSaving);
}
ENGINE_REGISTER(Initializer);

void Initializer::Created() {
    Service<Screen>().TargetFrameRate = 60;
    for (const SoundTrack track : EnumValues<SoundTrack>()) {
        SoundManager::SetTrackVolume(track, 1);
        if (track != SoundTrack::Other) SoundManager::SetMuted(track, false);
    }
    StartRoutine(StartUp());
}

void Initializer::PlayWithoutSaving() {
    Service<KeyValueStore>().Detach();
}

Routine Initializer::StartUp() {
    const double begun = Time::UnscaledNow();
    co_await EndOfFrame();
    // It keeps nothing in the save, and has the longest to go.
    helpful::InternetTime::InitializeTime();
    co_await AwaitSave();
    _onSaveReady.Invoke();
    const auto shown = static_cast<float>(Time::UnscaledNow() - begun);
    co_await WaitSeconds(std::max(_maxInitializationTime - shown, 0.f), TimeBase::Unscaled);
    helpful::SaveController::Save(helpful::GameValues::ControlType, EnumName(helpful::ControlTypeNames::Keyboard));
    _onInitializationEnd.Invoke();
}

/// Another program, such as a backup, may hold the save for a while. A run that began without it could only be kept
/// off it later, so the title screen waits, and tries again every frame.
Routine Initializer::AwaitSave() {
    KeyValueStore& store = Service<KeyValueStore>();
    if (!store.IsHeld()) co_return;
    if (_saveHeldNotice) _saveHeldNotice->SetActive(true);
    WaitUntil read([&store] { return !store.IsHeld() || store.TryRead(_saveWaitMilliseconds) || !store.IsHeld(); });
    co_await read;
    if (_saveHeldNotice) _saveHeldNotice->SetActive(false);
}

}  // namespace Tavrolin::Scripts::Utils
