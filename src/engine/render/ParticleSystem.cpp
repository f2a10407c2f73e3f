/*
 * Emits particles, keeps only how and when each one started, and computes where it is when bounds
 * or triangles are asked for. `LateFrameStep` advances the clock, sweeps out the expired and emits
 * what the rate owes; `Submit` turns the living into triangles through `MomentOf`. New particles
 * enter through `Add`, which takes one place each from the budget that all systems share. Code
 * that removes particles must call `Release` afterwards, or those places stay taken. Expired
 * particles linger until a sweep, so readers test `IsAlive` first.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/Core.h"
#include "engine/render/Material.h"
#include "engine/render/RenderQueue.h"

namespace engine {
namespace {

constexpr float EarthGravity = 9.81f;
constexpr double SweepInterval = 0.25;
constexpr int AfterGameCode = 1000;

/// Whether the world's particles have been told full since they were last down to half, so that a thousand systems
/// that find no room give one warning, not a thousand.
bool toldFull = false;

/// A particle that fills the view blinds the player and costs a whole screen of blending, so it fades out first.
float NearFade(float size, float depth) {
    // Depth is measured in particle sizes, so big particles fade from farther off: one of 2 m is
    // full at 4.4 m and gone at 1.8 m.
    return InverseLerp(0.9f, 2.2f, depth / size);
}

// `right` and `up` are half extents. A shard is a single lopsided triangle; a full quad adds a
// second one that shares the first and third corners, which relies on vertices being numbered in
// the order they are added.
void AddQuad(TriangleList& list, Vector3 center, Vector3 right, Vector3 up, PackedColor color, bool shard) {
    const uint32_t first = list.AddVertex(center - right - up, {0, 1}, color);
    list.AddVertex(center - right * (shard ? 0.3f : 1) + up, {0, 0}, color);
    list.AddVertex(center + right + up * (shard ? -0.2f : 1), {1, 0}, color);
    list.AddTriangle(first, first + 1, first + 2);
    if (!shard) list.AddTriangle(first, first + 2, list.AddVertex(center + right - up, {1, 1}, color));
}

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Extends<Renderer>();
    type.ExecutionOrder(AfterGameCode);
    type.Field("PlayOnEnable", &ParticleSystem::PlayOnEnable);
    type.Field("Looping", &ParticleSystem::Looping);
    type.Field("Prewarm", &ParticleSystem::Prewarm);
    type.Field("Duration", &ParticleSystem::Duration, engine::ranges::Durations);
    // Particles a second; no more than the system holds are ever owed.
    type.Field("Rate", &ParticleSystem::Rate, engine::ranges::Counts);
    type.Field("Burst", &ParticleSystem::Burst, ranges::Counts);
    type.Field("MaxParticles", &ParticleSystem::MaxParticles, ValueRange{0, LoadBudget::MostParticlesOfOneSystem});
    type.Field("WorldSpace", &ParticleSystem::WorldSpace);
    type.Field("StartLifetime", &ParticleSystem::StartLifetime, engine::ranges::Durations);
    type.Field("StartSpeed", &ParticleSystem::StartSpeed, engine::ranges::Speeds);
    type.Field("StartSize", &ParticleSystem::StartSize, engine::ranges::Sizes);
    type.Field("StartColor", &ParticleSystem::StartColor, engine::ranges::Shares);
    type.Field("Variation", &ParticleSystem::Variation, engine::ranges::Shares);
    type.Field("Spread", &ParticleSystem::Spread, {0, 180});
    type.Field("Box", &ParticleSystem::Box, engine::ranges::Sizes);
    // Times the Earth's.
    type.Field("Gravity", &ParticleSystem::Gravity, {-100, 100});
    type.Field("Drag", &ParticleSystem::Drag, engine::ranges::Factors);
    type.Field("Spin", &ParticleSystem::Spin, engine::ranges::Speeds);
    type.Field("SizeOverLife", &ParticleSystem::SizeOverLife, engine::ranges::Factors);
    type.Field("ColorOverLife", &ParticleSystem::ColorOverLife, engine::ranges::Shares);
    type.Field("Shape", &ParticleSystem::Shape);
    type.Field("Facing", &ParticleSystem::Facing);
    type.Field("Length", &ParticleSystem::Length, engine::ranges::Factors);
    type.Field("Stretch", &ParticleSystem::Stretch, engine::ranges::Durations);
    type.Operation("Play", &ParticleSystem::Play);
    type.Operation("Stop", &ParticleSystem::Stop);
    type.Operation("Clear", &ParticleSystem::Clear);
    type.Operation("Emit", Overload<int>(&ParticleSystem::Emit));
}
ENGINE_REGISTER(ParticleSystem);

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : FindAllInChildren<ParticleSystem>()) system->StartEmitting();
}

void ParticleSystem::Stop() {
    // Only emission ends. Particles in flight live out their time, because the clock runs on
    // without `_playing`.
    for (const Ref<ParticleSystem>& system : FindAllInChildren<ParticleSystem>()) system->_playing = false;
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : FindAllInChildren<ParticleSystem>()) {
        system->_particles.clear();
        system->Release();
    }
}

void ParticleSystem::Emit(int count) {
    // The cap spares useless draws: asking for 1000 with room for 200 tries 200 at most.
    for (int i = 0; i < std::min(count, MaxParticles); ++i)
        if (!Add(DrawStart(), 0)) return;
}

void ParticleSystem::Emit(const ParticleStart& start) {
    Add(start, 0);
}

int ParticleSystem::ParticleCount() const {
    // The list may still hold expired particles, so its size would count too many.
    return static_cast<int>(std::ranges::count_if(_particles, [&](const Particle& one) { return IsAlive(one); }));
}

void ParticleSystem::Created() {
    _random.Seed(static_cast<uint64_t>(InstanceId()));
}

void ParticleSystem::Enabled() {
    Renderer::Enabled();
    if (PlayOnEnable) StartEmitting();
}

void ParticleSystem::Disabled() {
    Renderer::Disabled();
    _playing = false;
    _particles.clear();
    Release();
}

void ParticleSystem::LateFrameStep() {
    const float seconds = Time::Delta();
    // This comes before the test of `_playing`, so that a stopped system's particles still age and
    // are swept.
    _clock += seconds;
    if (_clock >= _nextSweep) RemoveExpired();
    if (!_playing) return;

    // After a long frame the debt stays bounded: 1000 a second over one second with `MaxParticles`
    // at 200 owes 200.
    _owed = std::min(_owed + Rate * seconds, static_cast<float>(MaxParticles));
    // What is still owed after taking one tells how long ago that one was due, which spreads
    // particles along the path instead of clumping them per frame. At a rate of 10 with 2.5 owed,
    // the ages are 0.15 s and 0.05 s, and 0.5 is carried over. The floor of 1 avoids dividing by a
    // zero rate. If the world is full the debt is dropped rather than saved up.
    while (_owed >= 1)
        if (!Add(DrawStart(), --_owed / std::max(Rate, 1.0f))) _owed = 0;

    _loopTime += seconds;
    if (_loopTime < Duration) return;
    _loopTime = 0;
    _playing = Looping;
    if (Looping) Emit(Burst);
}

void ParticleSystem::StartEmitting() {
    // One that plays on enabling has just burst if it was activated and then told to play.
    const bool justStarted = _playing && _loopTime == 0 && PlayOnEnable;
    if (justStarted) return;
    if (Prewarm && !_playing) {
        // At a rate of 10 and a lifetime of 2 s this tries 20 particles, aged 1.9 s down to 0,
        // oldest first. A lower `MaxParticles` keeps the youngest. `Add` passes over those whose
        // varied lifetime is already over. A zero rate gives no rounds, so the division is never
        // reached.
        for (int i = std::min(FloorToInt(Rate * StartLifetime), MaxParticles); i-- > 0;)
            if (!Add(DrawStart(), i / Rate)) break;
    }
    _playing = true;
    _loopTime = 0;
    Emit(Burst);
}

ParticleStart ParticleSystem::DrawStart() {
    // Variation only takes away: at 0.3, a speed of 10 comes out between 7 and 10.
    const auto varied = [&](float value) { return value * (1 - Variation * _random.Value()); };
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's cap; an
    // even angle would crowd them around the axis. At 180 degrees the range is -1 to 1, the whole
    // sphere.
    const float forward = _random.Range(std::cos(Spread * Deg2Rad), 1.0f);
    const float around = _random.Range(0.0f, 2 * Pi);
    // Rounding could push the difference just below zero, and the root would then be NaN.
    const float sideways = std::sqrt(std::max(1 - forward * forward, 0.0f));
    const Vector3 direction(std::cos(around) * sideways, std::sin(around) * sideways, forward);
    const Vector3 place{_random.Value() - 0.5f, _random.Value() - 0.5f, _random.Value() - 0.5f};

    ParticleStart start{Scale(place, Box), direction * varied(StartSpeed), varied(StartSize), varied(StartLifetime),
                        StartColor};
    // In world space the start is fixed here, so later movement of the object leaves the particle
    // alone. Otherwise it stays local and `MomentOf` applies the transform of the moment.
    if (WorldSpace) {
        start.Position = GetTransform().TransformPoint(start.Position);
        start.Velocity = GetTransform().TransformDirection(start.Velocity);
    }
    return start;
}

void ParticleSystem::Release() {
    // Must follow the change to `_particles`, since the share shrinks to the size found now.
    _share.Shrink(_particles.size());
    if (LoadBudget::Particles.Held() <= LoadBudget::MostParticles / 2) toldFull = false;
}

bool ParticleSystem::Add(const ParticleStart& start, float age) {
    // True here means only that this particle is skipped, and callers carry on; false is kept for
    // a full world, which ends their loops. The negated comparison also turns away a NaN lifetime,
    // and ensures that lifetimes in the list are above zero, so age can be divided by them.
    if (!IsActiveAndEnabled() || !(start.Lifetime > age) || std::ssize(_particles) >= MaxParticles) return true;
    if (!_share.TryAdd(1)) {
        // The rest of the effect comes as the world's other particles end.
        if (!std::exchange(toldFull, true)) {
            Log::Warning("the particles of '{}'{} are left out while the world holds {}, the most it can", ObjectName(),
                         DeclaredAt() ? fmt::format(" ({})", *DeclaredAt()) : "", LoadBudget::MostParticles);
        }
        return false;
    }
    // Birth is set back by the age, so a particle added late or by prewarming appears already on
    // its way.
    _particles.push_back({start, _clock - age, _random.Range(0.0f, 2 * Pi), _random.Range(-Spin, Spin) * Deg2Rad});
    return true;
}

void ParticleSystem::RemoveExpired() {
    std::erase_if(_particles, [&](const Particle& particle) { return !IsAlive(particle); });
    Release();
    // If more than half the places are still taken after a sweep, the next frame sweeps again, so
    // that expired particles don't keep new ones out. Otherwise the next sweep waits a quarter of
    // a second.
    const bool crowded = std::ssize(_particles) > MaxParticles / 2;
    _nextSweep = crowded ? _clock : _clock + SweepInterval;
}

ParticleSystem::Moment ParticleSystem::MomentOf(const Particle& particle) const {
    const ParticleStart& start = particle.Start;
    const auto age = static_cast<float>(_clock - particle.Birth);

    // The solution of v' = g - Drag v: `coasted` is the integral of `kept`, and `fallen` that of `coasted`.
    const bool dragged = Drag > 0.01f;
    // With a drag of 2 after 1 s, `kept` is 0.135, `coasted` 0.432 and `fallen` 0.284, against 1,
    // 1 and 0.5 without drag. Tiny drags take the plain formulas, as the others would divide a
    // vanishing difference by a vanishing number.
    const float kept = dragged ? std::exp(-Drag * age) : 1;
    const float coasted = dragged ? (1 - kept) / Drag : age;
    const float fallen = dragged ? (age - coasted) / Drag : age * age / 2;
    Moment moment{start.Position + start.Velocity * coasted, start.Velocity * kept, age, start.Size};
    if (!WorldSpace) {
        moment.Position = GetTransform().TransformPoint(moment.Position);
        moment.Velocity = GetTransform().TransformVector(moment.Velocity);
    }
    // Gravity is added after the change to world space, so it pulls along the world's y however
    // the object is turned.
    moment.Position.y -= Gravity * EarthGravity * fallen;
    moment.Velocity.y -= Gravity * EarthGravity * coasted;
    if (!SizeOverLife.Keys.empty()) moment.Size *= SizeOverLife.Evaluate(age / start.Lifetime);
    return moment;
}

Bounds ParticleSystem::LocalBounds() const {
    return WorldBounds().Transformed(GetTransform().LocalToWorld().Inverse());
}

Bounds ParticleSystem::WorldBounds() const {
    std::optional<Bounds> all;
    for (const Particle& particle : _particles) {
        if (!IsAlive(particle)) continue;
        const Moment moment = MomentOf(particle);
        // A `Length` below 1 does not shrink the box, because the width still needs the room.
        const Bounds one{moment.Position, Vector3::One * (moment.Size * std::max(Length, 1.0f))};
        (all ? *all : all.emplace(one)).Encapsulate(one);
    }
    return all.value_or(Bounds{GetTransform().Position(), Vector3::Zero});
}

void ParticleSystem::SceneShifted(Vector3 offset) {
    // Local particles follow the object's transform, so shifting them too would move them twice.
    if (!WorldSpace) return;
    for (Particle& particle : _particles) particle.Start.Position += offset;
}

void ParticleSystem::Submit(RenderQueue& queue) {
    const Quaternion eye = queue.EyeRotation();
    const Vector3 viewAxis = eye * Vector3::Forward;
    const Quaternion space = WorldSpace ? Quaternion::Identity : GetTransform().Rotation();

    TriangleList list;
    for (const Particle& particle : _particles) {
        if (!IsAlive(particle)) continue;
        const Moment moment = MomentOf(particle);
        const float radius = moment.Size / 2;
        Color color = particle.Start.Tint * ColorOverLife.Evaluate(moment.Age / particle.Start.Lifetime);
        Vector3 center = moment.Position;
        // These axes serve `Flat`; the other two facings replace them below.
        Vector3 right = space * Vector3::Right * radius;
        Vector3 up = space * Vector3::Forward * radius * Length;

        if (Facing == ParticleFacing::Camera) {
            const float angle = particle.Angle + particle.Spin * moment.Age;
            const float depth = Dot(center - queue.EyePosition(), viewAxis);
            // Drawn nearer and smaller it looks the same, but the ground no longer slices through it.
            const float nearer = 1 - radius / std::max(depth, 2 * radius + 0.001f);
            // Size and distance from the eye shrink by the same factor, which keeps the apparent
            // size. With a radius of 1 at depth 10 the factor is 0.9, so the centre comes one
            // radius nearer. The floor under the depth keeps the factor above one half, so the
            // quad never passes the eye.
            const Vector2 turn = Vector2(std::cos(angle), std::sin(angle)) * (radius * nearer);
            center = LerpUnclamped(queue.EyePosition(), center, nearer);
            right = eye * Vector3(turn.x, turn.y, 0);
            up = eye * Vector3(-turn.y, turn.x, 0);
            color.a *= NearFade(moment.Size, depth);
        } else if (Facing == ParticleFacing::Velocity) {
            // Seen end on, a streak keeps its width in both directions rather than vanish.
            const Vector3 sight = (moment.Position - queue.EyePosition()).Normalized();
            // Half the extra length, since `up` is a half extent. Seen from the side, a particle
            // 0.2 m wide with `Length` 3, at 10 m/s and a `Stretch` of 0.03 s, gets 0.1 + 0.2 +
            // 0.15 = 0.45 m, thus 0.9 m in all: three widths plus 0.3 m of flight.
            const Vector3 streak =
                moment.Velocity.Normalized() * (radius * (Length - 1)) + moment.Velocity * Stretch / 2;
            const Vector3 side = Cross(moment.Velocity, sight).Normalized();
            // A particle at rest or flying straight along the line of sight has no sideways
            // direction, so the camera's right stands in.
            right = (side == Vector3::Zero ? eye * Vector3::Right : side) * radius;
            up = Cross(sight, right) + streak;
        }
        // Particles too faint to notice add no triangles.
        if (color.a > 0.004f) AddQuad(list, center, right, up, color, Shape == ParticleShape::Shard);
    }
    // The corners are already in world space, even for a local system, hence the identity matrix.
    queue.Add(list, Matrix4::Identity,
              {SharedMaterial(), true, Shape == ParticleShape::Soft, Facing == ParticleFacing::Flat});
}

}  // namespace engine
