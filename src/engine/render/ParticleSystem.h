#pragma once

#include "engine/core/Enum.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LoadBudget.h"
#include "engine/scene/OriginWatcher.h"

namespace engine {

ENGINE_ENUM(ParticleShape, Soft, Square, Shard);
/// `Velocity` stretches a particle along its flight; `Flat` lays it in the xz plane of the system's space.
ENGINE_ENUM(ParticleFacing, Camera, Velocity, Flat);

/// One particle as it starts, in the space the system simulates in.
struct ParticleStart {
    Vector3 Position;
    Vector3 Velocity;
    float Size = 1;      ///< m across
    float Lifetime = 1;  ///< s
    Color Tint;
};

/// Smoke, dust, sparks and glows, thrown along the object's z axis. A particle's path is a formula of its age, so it
/// costs nothing on a frame that is not drawn. The material, if any, gives a texture or additive blending.
class ParticleSystem : public Renderer, public OriginWatcher {
public:
    bool PlayOnEnable = true;
    bool Looping = true;
    bool Prewarm = false;  ///< starts as if it had been running for a lifetime
    float Duration = 1;    ///< s of emission, or of one loop
    float Rate = 0;        ///< particles a second
    int Burst = 0;         ///< particles at the start of each loop
    int MaxParticles = 200;
    bool WorldSpace = true;  ///< otherwise the particles move with the object

    float StartLifetime = 1;  ///< s
    float StartSpeed = 1;     ///< m/s
    float StartSize = 1;      ///< m across
    Color StartColor;
    float Variation = 0.3f;  ///< the share by which lifetime, speed and size may fall short
    float Spread = 20;       ///< degrees off the axis; 180 is every way
    Vector3 Box;             ///< m, the size of the volume in which they start

    float Gravity = 0;   ///< share of the Earth's; negative rises
    float Drag = 0;      ///< 1/s
    float Spin = 0;      ///< degrees a second at most, either way
    Curve SizeOverLife;  ///< factor over 0..1; empty is 1
    Gradient ColorOverLife{{{0, Color::White}, {1, Color::White.WithAlpha(0)}}};

    ParticleShape Shape = ParticleShape::Soft;
    ParticleFacing Facing = ParticleFacing::Camera;
    float Length = 1;       ///< in widths, when facing `Velocity` or `Flat`
    float Stretch = 0.03f;  ///< s of flight added to the length when facing `Velocity`

    /// These three also reach the systems below this object. Playing again starts over and keeps the particles.
    void Play();
    void Stop();
    void Clear();

    /// Both work whether or not it is playing.
    void Emit(int count);
    void Emit(const ParticleStart& start);

    bool IsPlaying() const { return _playing; }
    int ParticleCount() const;

    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;
    void Submit(RenderQueue& queue) override;
    void SceneShifted(Vector3 offset) override;

    static void Describe(Type<ParticleSystem>& type);

protected:
    void Created() override;
    void Enabled() override;
    void LateFrameStep() override;
    void Disabled() override;

private:
    struct Particle {
        ParticleStart Start;
        double Birth = 0;  ///< on `_clock`
        float Angle = 0;   ///< radians
        float Spin = 0;    ///< radians a second
    };
    /// A particle at the present moment, in the world.
    struct Moment {
        Vector3 Position;
        Vector3 Velocity;
        float Age = 0;
        float Size = 0;
    };

    void StartEmitting();
    ParticleStart DrawStart();
    /// False when the world's particles leave no room for it, so that the rest of the frame's need not be drawn.
    bool Add(const ParticleStart& start, float age);
    void RemoveExpired();
    /// Gives back to the world's particles what this system no longer holds.
    void Release();
    bool IsAlive(const Particle& particle) const { return _clock - particle.Birth < particle.Start.Lifetime; }
    Moment MomentOf(const Particle& particle) const;

    std::vector<Particle> _particles;  ///< oldest first; some may have expired
    Share _share{LoadBudget::Particles};
    Random _random;  ///< its own, so that effects never shift the game's random numbers
    double _clock = 0;
    double _nextSweep = 0;
    float _loopTime = 0;
    float _owed = 0;  ///< the fraction of a particle that the rate has built up
    bool _playing = false;
};

}  // namespace engine
