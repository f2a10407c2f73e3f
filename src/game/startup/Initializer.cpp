#include "game/startup/Initializer.h"

#include "engine/audio/SoundManager.h"
#include "engine/platform/Screen.h"
#include "foundation/names/Names.h"
#include "foundation/saving/SaveController.h"
#include "utils/network/InternetTime.h"

namespace Tavrolin::Scripts::Utils {

using namespace engine;

void Initializer::Describe(Type<Initializer>& type) {
    type.Field("_onInitializationEnd", &Initializer::_onInitializationEnd);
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

Routine Initializer::StartUp() {
    co_await EndOfFrame();
    helpful::InternetTime::InitializeTime();
    co_await WaitSeconds(_maxInitializationTime, TimeBase::Unscaled);
    helpful::SaveController::Save(helpful::GameValues::ControlType, EnumName(helpful::ControlTypeNames::Keyboard));
    _onInitializationEnd.Invoke();
}

}  // namespace Tavrolin::Scripts::Utils
