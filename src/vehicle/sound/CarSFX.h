#pragma once

#include "engine/math/Random.h"
#include "vehicle/core/CarController.h"
#include "vehicle/sound/VehicleSFX.h"

namespace Rudvane {

/// All that `CarSFX` and the game's variant of it share: up to three engine loops that fade into each other with the
/// revolutions, turbo, boost, backfire and the wind.
class EngineSounds : public VehicleSFX {
public:
    engine::Ref<engine::AudioSource> EngineSourceRef;  ///< on an object of its own, which is copied for each loop
    Clip StartEngineClip;
    Clip StopEngineClip;
    Clip LowEngineClip;
    Clip MediumEngineClip;
    Clip HighEngineClip;
    float MinEnginePitch = 0.5f;
    float MaxEnginePitch = 1.5f;

    engine::Ref<engine::AudioSource> TurboSource;
    Clip TurboBlowOffClip;
    float MaxBlowOffVolume = 0.5f;
    float MinTimeBetweenBlowOffSounds = 1;  ///< s of real time
    float MaxTurboVolume = 0.5f;
    float MinTurboPith = 0.5f;
    float MaxTurboPith = 1.5f;

    engine::Ref<engine::AudioSource> BoostSource;
    std::vector<Clip> BackFireClips;

    engine::Ref<engine::AudioSource> SpeedWindSource;  ///< heard only in the player's vehicle
    float WindSoundStartSpeed = 20;                    ///< m/s
    float WindSoundMaxSpeed = 100;
    float WindSoundStartPitch = 0.4f;
    float WindSoundMaxPitch = 1.5f;

    static void Describe(engine::Type<EngineSounds>& type);

protected:
    void Started() override;

private:
    /// Runs `update` every frame if the car has that feature, and otherwise silences its source.
    void Attach(const engine::Ref<engine::AudioSource>& source, bool hasFeature, void (EngineSounds::*update)());
    void SetUpEngineSources();
    void UpdateRunningEngine();
    void UpdateStoppedEngine();
    float BandVolume(std::size_t band, float revolutions) const;
    void UpdateTurbo();
    void UpdateBoost();
    void UpdateWind();
    void OnBackFire();

    engine::Ref<CarController> Car;
    double LastBlowOffTime = 0;
    std::vector<float> EngineSourcesRanges{1};  ///< where each loop's band of revolutions ends, in 0..1
    std::vector<engine::Ref<engine::AudioSource>> EngineSources;
    engine::Random _random;  ///< its own, so that sounds never shift the game's random numbers
};

/// The voice of a car.
class CarSFX : public EngineSounds {};

}  // namespace Rudvane
