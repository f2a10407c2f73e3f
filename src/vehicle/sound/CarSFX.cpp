/*
 * Turns the state of a car into engine, turbo, boost, backfire and wind sounds, on top of the
 * chassis sounds. `Started` looks up the car and subscribes updates for the sources it can use,
 * which the base class then runs through `UpdateAction` in every frame. Starting, stopping and
 * backfiring come from the car's own events instead. The engine loops share one pitch and differ
 * in volume; `EngineSources` and `EngineSourcesRanges` belong together by index, so
 * `SetUpEngineSources` fills them before the engine update is subscribed.
 */
#include "vehicle/sound/CarSFX.h"
#include "engine/content/ReferenceKind.h"

namespace Rudvane {

using namespace engine;

ENGINE_REGISTER(CarSFX);

void EngineSounds::Describe(Type<EngineSounds>& type) {
    type.Extends<VehicleSFX>();
    type.Field("EngineSourceRef", &EngineSounds::EngineSourceRef).Kind(CopiedPiece);
    type.Field("StartEngineClip", &EngineSounds::StartEngineClip);
    type.Field("StopEngineClip", &EngineSounds::StopEngineClip);
    type.Field("LowEngineClip", &EngineSounds::LowEngineClip);
    type.Field("MediumEngineClip", &EngineSounds::MediumEngineClip);
    type.Field("HighEngineClip", &EngineSounds::HighEngineClip);
    type.Field("MinEnginePitch", &EngineSounds::MinEnginePitch, ranges::Pitches);
    type.Field("MaxEnginePitch", &EngineSounds::MaxEnginePitch, ranges::Pitches);
    type.Field("TurboSource", &EngineSounds::TurboSource);
    type.Field("TurboBlowOffClip", &EngineSounds::TurboBlowOffClip);
    type.Field("MaxBlowOffVolume", &EngineSounds::MaxBlowOffVolume, ranges::Shares);
    type.Field("MinTimeBetweenBlowOffSounds", &EngineSounds::MinTimeBetweenBlowOffSounds, ranges::Durations);
    type.Field("MaxTurboVolume", &EngineSounds::MaxTurboVolume, ranges::Shares);
    type.Field("MinTurboPith", &EngineSounds::MinTurboPith, ranges::Pitches);
    type.Field("MaxTurboPith", &EngineSounds::MaxTurboPith, ranges::Pitches);
    type.Field("BoostSource", &EngineSounds::BoostSource);
    type.Field("BackFireClips", &EngineSounds::BackFireClips);
    type.Field("SpeedWindSource", &EngineSounds::SpeedWindSource);
    type.Field("WindSoundStartSpeed", &EngineSounds::WindSoundStartSpeed, ValueRange{0, ranges::Speeds.High});
    type.Field("WindSoundMaxSpeed", &EngineSounds::WindSoundMaxSpeed, ValueRange{0, ranges::Speeds.High});
    type.Field("WindSoundStartPitch", &EngineSounds::WindSoundStartPitch, ranges::Pitches);
    type.Field("WindSoundMaxPitch", &EngineSounds::WindSoundMaxPitch, ranges::Pitches);
}

void EngineSounds::Started() {
    // The base class has to go first, because it finds the `Vehicle` from which `Car` is taken.
    VehicleSFX::Started();
    Car = Vehicle.As<CarController>();
    if (!Car) {
        Log::Error("[{}] CarSFX without CarController in parent", ObjectName());
        return SetEnabled(false);
    }
    // The features are read only here, so switching one on or off later does not change which
    // updates run.
    Attach(BoostSource, Car->Engine.EnableBoost, &EngineSounds::UpdateBoost);
    Attach(TurboSource, Car->Engine.EnableTurbo, &EngineSounds::UpdateTurbo);
    Car->BackFireAction.Add({this, &EngineSounds::OnBackFire});
    Car->OnStartEngineAction.Add({this, [this](float) { PlayOnce(StartEngineClip); }});
    Car->OnStopEngineAction.Add({this, [this] { PlayOnce(StopEngineClip); }});
    if (IsUsable(EngineSourceRef)) {
        SetUpEngineSources();
        UpdateAction.Add({this, [this] { Car->EngineIsOn() ? UpdateRunningEngine() : UpdateStoppedEngine(); }});
    }
    if (IsUsable(SpeedWindSource)) UpdateAction.Add({this, &EngineSounds::UpdateWind});
}

void EngineSounds::Attach(const Ref<AudioSource>& source, bool hasFeature, void (EngineSounds::*update)()) {
    if (hasFeature && IsUsable(source)) {
        UpdateAction.Add({this, update});
    } else if (source) {
        source->Stop();
    }
}

void EngineSounds::SetUpEngineSources() {
    std::vector<Clip> clips{LowEngineClip, MediumEngineClip, HighEngineClip};
    // Empty clips drop out, and the number left decides the bands: three end at 0.3, 0.6 and 1,
    // two at 0.3 and 1, and a single one keeps the initial band that ends at 1.
    std::erase_if(clips, [](const Clip& clip) { return !clip; });
    if (clips.size() == 3) EngineSourcesRanges = {0.3f, 0.6f, 1};
    if (clips.size() == 2) EngineSourcesRanges = {0.3f, 1};

    const Ref<Transform> parent = EngineSourceRef->GetTransform().Parent();
    bool usesOriginal = false;
    for (const Clip& clip : clips) {
        Ref<AudioSource> source = EngineSourceRef;
        // The first clip that the original already holds keeps the original, and a second equal
        // clip gets a copy. `std::exchange` is reached only on a match, so `usesOriginal` stays
        // false if no clip matches.
        if (clip == source->Clip() && !std::exchange(usesOriginal, true)) {
            if (parent) source->GetTransform().SetSiblingIndex(parent->ChildCount() - 1);
        } else {
            source = Instantiate(EngineSourceRef, parent);
            source->SetClip(clip);
            source->Play();
        }
        source->GetSceneObject().SetName(fmt::format("Engine source ({})", EngineSources.size()));
        EngineSources.push_back(source);
    }
    // This waits until after the loop, since the copies are made from the original. Without any
    // clips the original stays and serves as the only engine loop.
    if (!clips.empty() && !usesOriginal) engine::Destroy(EngineSourceRef);

    if (EngineSources.size() == 1) EngineSources.front()->SetVolume(1);
    if (Car->EngineIsOn()) return;
    if (clips.empty()) EngineSourceRef->SetPitch(0);
    for (const Ref<AudioSource>& source : EngineSources) source->SetPitch(0);
}

void EngineSounds::UpdateRunningEngine() {
    const float revolutions = InverseLerp(Car->MinRPM(), Car->MaxRPM(), Car->EngineRPM());
    const float pitch = Lerp(MinEnginePitch, MaxEnginePitch, revolutions);
    if (EngineSources.empty() && IsUsable(EngineSourceRef)) EngineSourceRef->SetPitch(pitch);
    for (std::size_t band = 0; band < EngineSources.size(); ++band) {
        AudioSource& source = *EngineSources[band];
        source.SetPitch(pitch);
        source.SetVolume(BandVolume(band, revolutions));
        SetPlaying(source, source.Volume() > 0);
    }
}

float EngineSounds::BandVolume(std::size_t band, float revolutions) const {
    constexpr float FadeIn = 0.2f;
    constexpr float FadeOut = 0.3f;
    if (band > 0 && revolutions < EngineSourcesRanges[band - 1]) {
        return Clamp01((revolutions - EngineSourcesRanges[band - 1] + FadeIn) / FadeIn);
    }
    return Clamp01((EngineSourcesRanges[band] + FadeOut - revolutions) / FadeOut);
}

void EngineSounds::UpdateStoppedEngine() {
    const float cranking = MinEnginePitch * InverseLerp(0, Car->MinRPM(), Car->EngineRPM());
    const Ref<AudioSource> lowest = EngineSources.empty() ? EngineSourceRef : EngineSources.front();
    // The lowest loop changes its pitch by at most 1 per second, so from 0.5 it takes half a
    // second to die away. The higher loops are stopped at once.
    if (lowest) lowest->SetPitch(MoveTowards(lowest->Pitch(), cranking, Time::Delta()));
    for (std::size_t band = 1; band < EngineSources.size(); ++band) {
        EngineSources[band]->SetPitch(cranking);
        SetPlaying(*EngineSources[band], false);
    }
}

void EngineSounds::UpdateTurbo() {
    constexpr float MinPressure = 0.2f;
    constexpr float LiftedThrottle = 0.2f;
    const float turbo = Car->CurrentTurbo();
    TurboSource->SetVolume(Clamp01(turbo) * MaxTurboVolume);
    TurboSource->SetPitch(Lerp(MinTurboPith, MaxTurboPith, turbo));

    const bool vents = turbo > MinPressure && (Car->CurrentAcceleration() < LiftedThrottle || Car->InChangeGear());
    // The venting condition can hold for many frames, so the interval keeps the sound from
    // starting again in each of them. It counts real time and is therefore not stretched by slow
    // motion.
    if (!vents || Time::RealNow() - LastBlowOffTime <= MinTimeBetweenBlowOffSounds) return;
    LastBlowOffTime = Time::RealNow();
    PlayOnce(TurboBlowOffClip, MaxBlowOffVolume * turbo);
}

void EngineSounds::UpdateBoost() {
    SetPlaying(*BoostSource, Car->InBoost());
}

void EngineSounds::UpdateWind() {
    if (!Car->IsPlayerVehicle()) return SetPlaying(*SpeedWindSource, false);
    const float strength = InverseLerp(WindSoundStartSpeed, WindSoundMaxSpeed, Car->CurrentSpeed());
    // The loop is started here but not stopped at strength 0, where it just runs on at no volume.
    // With the default speeds, 60 m/s gives (60 - 20) / 80 = 0.5 and a pitch of 0.95.
    if (strength > 0) SetPlaying(*SpeedWindSource, true);
    SpeedWindSource->SetVolume(strength);
    SpeedWindSource->SetPitch(Lerp(WindSoundStartPitch, WindSoundMaxPitch, strength));
}

void EngineSounds::OnBackFire() {
    if (!BackFireClips.empty()) PlayOnce(BackFireClips[_random.Index(BackFireClips.size())]);
}

}  // namespace Rudvane
