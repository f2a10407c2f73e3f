#pragma once

#include <map>

#include "engine/audio/AudioSource.h"
#include "vehicle/core/VehicleController.h"
#include "vehicle/core/VehicleParts.h"
#include "vehicle/core/ground/GroundConfig.h"

namespace Rudvane {

/// All that `VehicleSFX` and the game's variant of it share: tyres on the ground, knocks of the suspension, impacts,
/// scraping and breaking glass. A source that is missing or inactive leaves out its sound.
class ChassisSounds : public engine::Component {
public:
    using Clip = engine::Ref<engine::AudioClip>;

    /// The loops of one type of ground.
    struct GroundSound {
        Rudvane::GroundType GroundType = Rudvane::GroundType::Default;
        Clip IdleGroundClip;  ///< rolling
        Clip SlipGroundClip;  ///< skidding

        engine::Ref<engine::AudioSource> Source;
        float Slip = 0;       ///< the largest of this frame
        int WheelsCount = 0;  ///< on this ground in this frame

        static void Describe(engine::Type<GroundSound>& type);
    };

    /// The clip for contacts with some layers within a range of speeds.
    struct ColissionEvent {
        Clip AudioClip;
        engine::LayerMask CollisionMask;
        float MinMagnitudeCollision = 0;  ///< m/s
        float MaxMagnitudeCollision = 0;  ///< m/s; may be infinite

        static void Describe(engine::Type<ColissionEvent>& type);
    };

    float LowSuspensionForce = 0.2f;  ///< tenths of a metre of travel in one step
    float MediumSuspensionForce = 0.4f;
    float HighSuspensionForce = 0.6f;
    Clip LowSuspensionClip;
    Clip MediumSuspensionClip;
    Clip HighSuspensionClip;
    float MinTimeBetweenSuspensionSounds = 0.2f;  ///< s, for each clip

    engine::Ref<engine::AudioSource> WheelsEffectSourceRef;  ///< further ground sources are made like it
    std::vector<GroundSound> GroundSounds;                   ///< the first also serves the types that have none

    float MinTimeBetweenCollisions = 0.1f;  ///< s
    float DefaultMagnitudeDivider = 20;     ///< m/s for full volume, where a rule sets none
    Clip DefaultCollisionClip;
    std::vector<ColissionEvent> CollisionEvents;

    engine::Ref<engine::AudioSource> FrictionEffectSourceRef;  ///< further scrape sources are made like it
    float PlayFrictionTime = 0.5f;                             ///< s over which a scrape fades
    Clip DefaultFrictionClip;
    std::vector<ColissionEvent> FrictionEvents;

    Clip EasyShardsClip;
    Clip MediumShardsClip;
    Clip HardShardsClip;

    engine::Ref<engine::AudioSource> OtherEffectsSource;  ///< for all that is played once

    engine::CallbackList<> UpdateAction;  ///< every frame

    void PlayGlassShards(GlassShardsType type, engine::Vector3 position);
    /// Makes the vehicle the place from which the player hears.
    void AddStudioListiner();
    void RemoveStudioListiner();

    static void Describe(engine::Type<ChassisSounds>& type);

protected:
    void Started() override;
    void FrameStep() override;
    void PhysicsStep() override;
    void Destroyed() override;

    static bool IsUsable(const engine::Ref<engine::AudioSource>& source);
    static void SetPlaying(engine::AudioSource& source, bool playing);
    void PlayOnce(Clip clip, float volume = 1);

    engine::Ref<VehicleController> Vehicle;

private:
    struct FrictionSoundData {
        engine::Ref<engine::AudioSource> Source;
        double LastFrictionTime = 0;
    };

    void SetUpWheelSounds();
    GroundSound& SoundOf(GroundType ground);
    void UpdateWheels();
    void UpdateFrictions();
    void OnImpact(VehicleController& vehicle, const engine::Collision& collision);
    void OnContactStay(VehicleController& vehicle, const engine::Collision& collision);
    Clip KnockOf(float force) const;

    std::map<GroundType, GroundSound> WheelSounds;
    std::map<const engine::AudioClip*, FrictionSoundData> FrictionSounds;
    std::map<const engine::AudioClip*, double> LastPlaySoundTime;
    Clip CurrentFrictionClip;
    double _startTime = 0;
    double LastCollisionTime = 0;
    double EasyLastPlayTime = 0;
    double MediumLastPlayTime = 0;
    double HardLastPlayTime = 0;
};

}  // namespace Rudvane
