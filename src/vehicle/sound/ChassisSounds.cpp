/*
 * Plays the sounds of a vehicle's contact with the world. `Started` finds the vehicle and
 * subscribes a handler only where the source it needs is usable, which is why the handlers use
 * their sources without checking again. Contacts arrive as vehicle events: impacts play once,
 * while scrapes start a loop that `UpdateFrictions` fades out frame by frame. Ground loops are
 * mixed in each frame from the state of the wheels, and suspension knocks are looked for in each
 * physics step. Loops are kept in maps by ground type or by clip, and further sources are added
 * the first time one is needed.
 */
#include "vehicle/sound/ChassisSounds.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "vehicle/core/Contacts.h"
#include "vehicle/core/Wheel.h"
#include "vehicle/sound/SoundHelper.h"

namespace Rudvane {

using namespace engine;

namespace {

// `UpdateWheels` moves a volume only part of the way to 0 in a frame, so a limit above 0 is needed
// for the loop to stop. At 60 frames per second, a volume of 1 falls below it after 38 frames.
constexpr float Inaudible = 1e-3f;

// The first rule that fits wins, so their order in the list matters. The lower limit is included
// and the upper one is not: with rules for 0 to 5 and 5 to 20, a magnitude of 5 takes the second.
// A rule left at its default limits of 0 and 0 matches nothing. The result points into `rules`,
// and `collision.Other` must not be null.
const ChassisSounds::ColissionEvent* FindRule(const std::vector<ChassisSounds::ColissionEvent>& rules,
                                              const Collision& collision, float magnitude) {
    const auto found = std::ranges::find_if(rules, [&](const auto& rule) {
        return rule.CollisionMask.Contains(collision.Other->GetSceneObject().Layer()) &&
               rule.MinMagnitudeCollision <= magnitude && magnitude < rule.MaxMagnitudeCollision;
    });
    return found == rules.end() ? nullptr : &*found;
}

/// On the same object and the same track, silent and stopped.
Ref<AudioSource> AddSourceLike(const AudioSource& original) {
    const Ref<AudioSource> source = original.GetSceneObject().AddCopy(original);
    // Starting from silence lets a new ground fade in, and keeps a new scrape quiet until
    // `UpdateFrictions` has set its volume.
    source->Stop();
    source->SetVolume(0);
    return source;
}

}  // namespace

// Only the settings are described. `Source`, `Slip` and `WheelsCount` are working state that is
// filled in while the sounds run.
void ChassisSounds::GroundSound::Describe(Type<GroundSound>& type) {
    type.Field("GroundType", &GroundSound::GroundType);
    type.Field("IdleGroundClip", &GroundSound::IdleGroundClip);
    type.Field("SlipGroundClip", &GroundSound::SlipGroundClip);
}

void ChassisSounds::ColissionEvent::Describe(Type<ColissionEvent>& type) {
    type.Field("AudioClip", &ColissionEvent::AudioClip);
    type.Field("CollisionMask", &ColissionEvent::CollisionMask);
    type.Field("MinMagnitudeCollision", &ColissionEvent::MinMagnitudeCollision, ranges::Thresholds);
    type.Field("MaxMagnitudeCollision", &ColissionEvent::MaxMagnitudeCollision, ranges::Thresholds);
}

void ChassisSounds::Describe(Type<ChassisSounds>& type) {
    type.Field("LowSuspensionForce", &ChassisSounds::LowSuspensionForce, ranges::Thresholds);
    type.Field("MediumSuspensionForce", &ChassisSounds::MediumSuspensionForce, ranges::Thresholds);
    type.Field("HighSuspensionForce", &ChassisSounds::HighSuspensionForce, ranges::Thresholds);
    type.Field("LowSuspensionClip", &ChassisSounds::LowSuspensionClip);
    type.Field("MediumSuspensionClip", &ChassisSounds::MediumSuspensionClip);
    type.Field("HighSuspensionClip", &ChassisSounds::HighSuspensionClip);
    type.Field("MinTimeBetweenSuspensionSounds", &ChassisSounds::MinTimeBetweenSuspensionSounds, ranges::Durations);
    type.Field("WheelsEffectSourceRef", &ChassisSounds::WheelsEffectSourceRef);
    type.Field("GroundSounds", &ChassisSounds::GroundSounds);
    type.Field("MinTimeBetweenCollisions", &ChassisSounds::MinTimeBetweenCollisions, ranges::Durations);
    type.Field("DefaultMagnitudeDivider", &ChassisSounds::DefaultMagnitudeDivider, ValueRange{0, ranges::Speeds.High});
    type.Field("DefaultCollisionClip", &ChassisSounds::DefaultCollisionClip);
    type.Field("CollisionEvents", &ChassisSounds::CollisionEvents);
    type.Field("FrictionEffectSourceRef", &ChassisSounds::FrictionEffectSourceRef);
    type.Field("PlayFrictionTime", &ChassisSounds::PlayFrictionTime, ranges::Durations);
    type.Field("DefaultFrictionClip", &ChassisSounds::DefaultFrictionClip);
    type.Field("FrictionEvents", &ChassisSounds::FrictionEvents);
    type.Field("EasyShardsClip", &ChassisSounds::EasyShardsClip);
    type.Field("MediumShardsClip", &ChassisSounds::MediumShardsClip);
    type.Field("HardShardsClip", &ChassisSounds::HardShardsClip);
    type.Field("OtherEffectsSource", &ChassisSounds::OtherEffectsSource);
}

void ChassisSounds::Started() {
    _startTime = Time::Now();
    Vehicle = FindInParents<VehicleController>();
    if (!Vehicle) {
        Log::Error("[{}] VehicleSFX without VehicleController in parent", ObjectName());
        return SetEnabled(false);
    }
    if (IsUsable(OtherEffectsSource)) Vehicle->CollisionAction.Add({this, &ChassisSounds::OnImpact});
    if (IsUsable(WheelsEffectSourceRef)) SetUpWheelSounds();
    if (IsUsable(FrictionEffectSourceRef)) {
        // Entering the original under its own clip lets a scrape with that clip use it instead of
        // a copy. If it has no clip, the entry stays silent, because `OnContactStay` ignores empty
        // clips.
        FrictionSounds[FrictionEffectSourceRef->Clip().Get()] = {FrictionEffectSourceRef, Time::Now()};
        FrictionEffectSourceRef->Stop();
        UpdateAction.Add({this, &ChassisSounds::UpdateFrictions});
        Vehicle->CollisionStayAction.Add({this, &ChassisSounds::OnContactStay});
    }
}

void ChassisSounds::FrameStep() {
    UpdateAction.Invoke();
}

// The added sources sit on the objects of the originals, so their loops would run on if only this
// component went away.
void ChassisSounds::Destroyed() {
    for (const auto& [ground, sound] : WheelSounds) {
        if (sound.Source) sound.Source->Stop();
    }
    for (const auto& [clip, scrape] : FrictionSounds) {
        if (scrape.Source) scrape.Source->Stop();
    }
}

bool ChassisSounds::IsUsable(const Ref<AudioSource>& source) {
    return source && source->GetSceneObject().IsActive();
}

// Acting only on a change allows a call in every frame without starting a running loop again.
void ChassisSounds::SetPlaying(AudioSource& source, bool playing) {
    if (source.IsPlaying() != playing) playing ? source.Play() : source.Stop();
}

void ChassisSounds::PlayOnce(Clip clip, float volume) {
    if (OtherEffectsSource) OtherEffectsSource->PlayOneShot(clip, volume);
}

void ChassisSounds::SetUpWheelSounds() {
    WheelsEffectSourceRef->SetVolume(0);
    const Clip clip = WheelsEffectSourceRef->Clip();
    if (!clip) {
        // If the original already holds the rolling clip of a listed ground, that ground takes it
        // over as its source. Otherwise it remains at volume 0 as the pattern for copies.
        WheelsEffectSourceRef->Stop();
    } else if (const auto own = std::ranges::find(GroundSounds, clip, &GroundSound::IdleGroundClip);
               own != GroundSounds.end()) {
        (WheelSounds[own->GroundType] = *own).Source = WheelsEffectSourceRef;
    }
    // `SoundOf` falls back on the first entry of the list, so `UpdateWheels` must not run with an
    // empty one.
    if (!GroundSounds.empty()) UpdateAction.Add({this, &ChassisSounds::UpdateWheels});
}

// Makes the entry when a wheel first meets this ground. An unlisted type gets a copy of the first
// entry's clips but a source of its own, so the key in the map can differ from the `GroundType`
// stored in the entry.
ChassisSounds::GroundSound& ChassisSounds::SoundOf(GroundType ground) {
    const auto [entry, isNew] = WheelSounds.try_emplace(ground);
    if (isNew) {
        const auto listed = std::ranges::find(GroundSounds, ground, &GroundSound::GroundType);
        entry->second = listed == GroundSounds.end() ? GroundSounds.front() : *listed;
        entry->second.Source = AddSourceLike(*WheelsEffectSourceRef);
    }
    return entry->second;
}

void ChassisSounds::UpdateWheels() {
    constexpr float SkiddingSlip = 0.9f;
    constexpr float SilentSlip = 0.5f;
    constexpr float FadeRate = 10;

    // The wheels are first gathered by ground, so that several on the same ground share one loop,
    // led by the one that slips most.
    for (const Ref<Wheel>& wheel : Vehicle->Wheels) {
        if (!wheel || wheel->IsDead() || !wheel->CurrentGroundConfig()) continue;
        GroundSound& sound = SoundOf(wheel->CurrentGroundConfig()->GroundType);
        ++sound.WheelsCount;
        sound.Slip = std::max(sound.Slip, wheel->SlipNormalized());
    }

    const float rolling = EffectStrengthAt(Vehicle->CurrentSpeed());
    // Grounds that no wheel touches are visited too, as their loops still have to fade out. Each
    // exchange also clears the value for the next frame.
    for (auto& [ground, sound] : WheelSounds) {
        const float slip = std::exchange(sound.Slip, 0);
        const bool touched = std::exchange(sound.WheelsCount, 0) > 0;
        const bool skids = slip >= SkiddingSlip;
        const Clip clip = skids ? sound.SlipGroundClip : sound.IdleGroundClip;
        // Skidding starts at a slip of 0.9 with a loudness of 0.4, and a slip of 1.5 or more gives
        // 1. Below 0.9 the loudness depends on the vehicle's speed alone.
        const float loudness = skids ? Clamp01(slip - SilentSlip) : rolling;

        AudioSource& source = *sound.Source;
        // Without a clip for this state, the source keeps its last one and fades out with it.
        if (clip && clip != source.Clip()) source.SetClip(clip);
        source.SetVolume(
            Lerp(source.Volume(), rolling > 0 && touched && clip ? loudness : 0, Time::Delta() * FadeRate));
        source.SetPitch(Lerp(0.7f, 1.2f, source.Volume()));
        SetPlaying(source, source.Volume() > Inaudible);
    }
}

void ChassisSounds::PhysicsStep() {
    constexpr double SettlingSeconds = 0.5;
    constexpr float ForcePerMetre = 10;
    constexpr float MinVolume = 0.4f;
    // Knocks are left out for the first half second, while the vehicle settles on its suspension.
    if (!Vehicle || Time::Now() - _startTime < SettlingSeconds) return;

    const Wheel* hardest = nullptr;
    for (const Ref<Wheel>& wheel : Vehicle->Wheels) {
        if (!wheel || wheel->IsDead()) continue;
        if (!hardest || wheel->SuspensionPosDiff() > hardest->SuspensionPosDiff()) hardest = wheel.Get();
    }
    if (!hardest) return;

    // A difference of 0.25 over a suspension distance of 0.2 gives 0.25 * 0.2 * 10 = 0.5. With the
    // default limits that is a medium knock, played at 0.5 + 0.4 = 0.9.
    const float force = hardest->SuspensionPosDiff() * hardest->WheelCollider()->SuspensionDistance * ForcePerMetre;
    const Clip knock = KnockOf(force);
    if (!knock) return;
    // Times are kept by clip, so levels that share a clip also share the interval. A clip's first
    // knock skips the check, as there is no earlier time to compare with.
    const auto [last, isFirst] = LastPlaySoundTime.try_emplace(knock.Get());
    if (!isFirst && Time::Now() - last->second <= MinTimeBetweenSuspensionSounds) return;
    last->second = Time::Now();
    PlayOnce(knock, Clamp01(force + MinVolume));
}

// A missing clip passes the knock down to the next lower level: 0.7 without a high clip plays the
// medium one. The result is null below the low limit or if the low clip is missing too.
ChassisSounds::Clip ChassisSounds::KnockOf(float force) const {
    if (force >= HighSuspensionForce && HighSuspensionClip) return HighSuspensionClip;
    if (force >= MediumSuspensionForce && MediumSuspensionClip) return MediumSuspensionClip;
    return force >= LowSuspensionForce ? LowSuspensionClip : nullptr;
}

void ChassisSounds::OnImpact(VehicleController& vehicle, const Collision& collision) {
    constexpr float MaxDivider = 40;
    if (!collision.Other || !vehicle.VehicleIsVisible() || Time::Now() - LastCollisionTime < MinTimeBetweenCollisions)
        return;
    LastCollisionTime = Time::Now();

    const Vector3 closing =
        collision.OtherBody ? vehicle.RB()->Velocity() - collision.OtherBody->Velocity() : collision.RelativeVelocity;
    const float magnitude = closing.Length();
    const ColissionEvent* rule = FindRule(CollisionEvents, collision, magnitude);
    // Volume is relative to the upper limit of the rule, or to the default if there is no rule or
    // its limit is infinite, and the divider is capped at 40. An impact of 10 under a limit of 20
    // plays at 0.5, and one of 30 under a limit of 100 at 30 / 40 = 0.75. A divider of 0 means
    // full volume and avoids the division.
    const float divider =
        rule && std::isfinite(rule->MaxMagnitudeCollision) ? rule->MaxMagnitudeCollision : DefaultMagnitudeDivider;
    PlayOnce(rule ? rule->AudioClip : DefaultCollisionClip,
             divider > 0 ? Clamp01(magnitude / std::min(divider, MaxDivider)) : 1);
}

void ChassisSounds::OnContactStay(VehicleController& vehicle, const Collision& collision) {
    if (!collision.Other || !IsScrape(vehicle, collision)) return;
    const ColissionEvent* rule = FindRule(FrictionEvents, collision, collision.RelativeVelocity.Length());
    const Clip clip = rule ? rule->AudioClip : DefaultFrictionClip;
    if (!clip) return;

    CurrentFrictionClip = clip;
    FrictionSoundData& scrape = FrictionSounds[clip.Get()];
    // A clip scraped for the first time gets its own source, so different scrapes can sound and
    // fade side by side.
    if (!scrape.Source) {
        scrape.Source = AddSourceLike(*FrictionEffectSourceRef);
        scrape.Source->SetClip(clip);
    }
    SetPlaying(*scrape.Source, true);
    // Each further contact renews this time, which holds off the fade in `UpdateFrictions`.
    scrape.LastFrictionTime = Time::Now();
}

void ChassisSounds::UpdateFrictions() {
    const float strength = EffectStrengthAt(Vehicle->CurrentSpeed());
    for (const auto& [clip, scrape] : FrictionSounds) {
        AudioSource& source = *scrape.Source;
        if (!source.IsPlaying()) continue;
        const auto elapsed = static_cast<float>(Time::Now() - scrape.LastFrictionTime);
        const bool isOver = elapsed > PlayFrictionTime;
        source.SetPitch(isOver ? 0 : Lerp(0.4f, 1.2f, strength));
        // With the default of 0.5 s, a scrape last felt 0.1 s ago plays at 0.8 of the strength.
        // Once the time is over the loop stops at volume 0, so a later contact starts it again
        // from silence.
        source.SetVolume(isOver ? 0 : strength * (1 - InverseLerp(0, PlayFrictionTime, elapsed)));
        if (isOver) source.Stop();
    }
}

// Each type has its own last time, so a light break does not hold back a hard one. The clip is
// played at the given position and does not need `OtherEffectsSource`.
void ChassisSounds::PlayGlassShards(GlassShardsType type, Vector3 position) {
    constexpr double MinSecondsBetween = 0.5;
    const auto play = [&](Clip clip, double& lastPlayTime) {
        if (Time::RealNow() - lastPlayTime <= MinSecondsBetween) return;
        lastPlayTime = Time::RealNow();
        AudioSource::PlayClipAt(clip, position);
    };
    switch (type) {
        case GlassShardsType::None: return;
        case GlassShardsType::Easy: return play(EasyShardsClip, EasyLastPlayTime);
        case GlassShardsType::Medium: return play(MediumShardsClip, MediumLastPlayTime);
        case GlassShardsType::Hard: return play(HardShardsClip, HardLastPlayTime);
    }
}

void ChassisSounds::AddStudioListiner() {
    // The vehicle is looked up here as well, so that this also works before `Started` has run.
    if (!Vehicle) Vehicle = FindInParents<VehicleController>();
    if (!Vehicle) return;
    SoundHelper::TryAddAudioListiner(Vehicle->GetSceneObject());
    // The listener may have been there already and be disabled, so it is enabled in either case.
    Vehicle->Find<AudioListener>()->SetEnabled(true);
}

void ChassisSounds::RemoveStudioListiner() {
    if (Vehicle) engine::Destroy(Vehicle->Find<AudioListener>());
}

}  // namespace Rudvane
