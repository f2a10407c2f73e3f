/*
 * Drives a scripted car through the vehicle fixture and judges what a player would hear and see.
 * The sound tests step the game and pull the finished mix out of a loopback device, then reduce it
 * to a peak or a strongest tone. The effects tests count trail points and active smoke objects in
 * the scene. Recording also advances the game, so the order of the calls in a test is its
 * timeline.
 */
#include <numbers>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/scene/LoadBudget.h"
#include "vehicle/VehicleFixture.h"
#include "vehicle/damage/DamageableObject.h"
#include "vehicle/effects/CarVFX.h"
#include "vehicle/sound/CarSFX.h"

namespace {

using namespace engine;
using namespace Rudvane;

/// Drives while it records the real mix.
class VehicleSoundTest : public test::VehicleTest {
protected:
    VehicleSoundTest() {
        // The pointer is taken before the move, which leaves `device` empty.
        auto device = OpenLoopbackAudioDevice();
        _device = device.get();
        Service<AudioSystem>().SetDevice(std::move(device));
    }

    /// The left channel of the next frames.
    std::vector<float> Record(int frames) {
        std::vector<float> samples;
        for (int frame = 0; frame < frames; ++frame) {
            // The game steps first, so that each sixtieth of a second of sound reflects the state
            // just reached.
            RunFrames();
            const std::vector<float> mix = _device->Render(LoopbackAudioDevice::SampleRate / 60);
            for (std::size_t i = 0; i < mix.size(); i += 2) samples.push_back(mix[i]);
        }
        return samples;
    }

    // Compares by magnitude, so {0.2, -0.7} gives 0.7. The samples must not be empty, because the
    // found element is dereferenced.
    static float Peak(const std::vector<float>& samples) {
        return std::abs(*std::ranges::max_element(samples, {}, [](float sample) { return std::abs(sample); }));
    }

    /// The strongest tone among those at which a four-cylinder engine fires under load.
    static int FiringHertz(const std::vector<float>& samples) {
        std::pair<double, int> strongest;
        // Correlates the samples with a sine and a cosine at each candidate, which finds a tone
        // whatever its phase. Eight frames last 0.133 s and so tell tones apart to about 7.5 Hz,
        // half the margin of 15 that the pitch test asks for.
        for (int hertz = 90; hertz < 230; hertz += 2) {
            double sine = 0;
            double cosine = 0;
            for (std::size_t i = 0; i < samples.size(); ++i) {
                const double phase =
                    2 * std::numbers::pi * hertz * static_cast<double>(i) / LoopbackAudioDevice::SampleRate;
                sine += samples[i] * std::sin(phase);
                cosine += samples[i] * std::cos(phase);
            }
            // Pairs compare by strength first, and a tie goes to the higher tone: pure silence
            // comes out as 228.
            strongest = std::max(strongest, {std::hypot(sine, cosine), hertz});
        }
        return strongest.second;
    }

    std::vector<Ref<AudioSource>> SourcesOn(std::string_view child) const {
        return Car->GetTransform().FindDescendant(child)->FindAllInChildren<AudioSource>();
    }

private:
    // Not owned: the audio system holds the device.
    LoopbackAudioDevice* _device;
};

TEST_F(VehicleSoundTest, ThePitchRisesWithTheRevolutionsAndDropsAtAShiftWithoutClipping) {
    SpawnCar();
    Hold({Key::Up});
    float peak = 0;
    // Records for at most 1200 frames, 20 seconds of sound, until the condition holds, and then
    // measures the tone over 8 more. A condition that is never met still yields a tone, so the
    // expectations below have to catch that.
    const auto listenAfter = [&](auto reached) {
        for (int frame = 0; frame < 1200 && !reached(); ++frame) peak = std::max(peak, Peak(Record(1)));
        return FiringHertz(Record(8));
    };
    listenAfter([&] { return Car->CurrentGear() == 2 && !Car->InChangeGear(); });
    const int low = listenAfter([&] { return Car->CurrentGear() == 2 && Car->EngineRPM() < 5200; });
    const int high = listenAfter([&] { return Car->EngineRPM() > 6100; });
    listenAfter([&] { return Car->CurrentGear() == 3 && !Car->InChangeGear(); });
    // The 8 frames that `listenAfter` measured are passed over, which puts the gear change further
    // behind.
    const int shifted = FiringHertz(Record(8));

    // At two firings a revolution, 5200 RPM sounds at 173 Hz and 6100 RPM at 203 Hz, a gap of
    // twice this margin.
    EXPECT_GT(high, low + 15);
    EXPECT_LT(shifted, high - 15);
    EXPECT_GT(peak, 0.1f);
    EXPECT_LT(peak, 0.98f);
}

TEST_F(VehicleSoundTest, MutingTheEffectsTrackSilencesASkidAlongAWallToo) {
    SpawnCar();
    Spawn(
        "{layer: Scenery, position: [3, 0, 60], rotation: [0, -4, 0], components: [BoxCollider: {Size: [1, 4, 200], "
        "Friction: 0}]}");
    AccelerateTo(15);
    const auto isPlaying = [](const Ref<AudioSource>& source) { return source->IsPlaying(); };
    // Without a scrape the silence expected below would prove nothing, so the test stops here.
    ASSERT_TRUE(RunUntil([&] { return std::ranges::any_of(SourcesOn("Scrape"), isPlaying); }));
    EXPECT_GT(Peak(Record(6)), 0.1f);

    SoundManager::SetMuted(SoundTrack::Sfx, true);
    Hold({Key::Space});
    // These ten frames are thrown away, to let the mute and the skid take hold before the
    // measurement.
    Record(10);
    // The peak is that of the whole mix, so the engine has to fall silent as well.
    EXPECT_LT(Peak(Record(10)), 1e-3f);
}

TEST_F(VehicleSoundTest, AnUnlistedGroundGetsALoopOfItsOwnAndOneEngineClipFollowsTheRevolutions) {
    SpawnCar(R"(
        template: test/driven_car
        overrides:
          Sounds:
            components:
              - CarSFX:
                  MediumEngineClip: ~
                  HighEngineClip: ~
                  GroundSounds: [{GroundType: Sand, IdleGroundClip: sounds/ground/roll_sand}]
    )");
    AccelerateTo(15);
    const Ref<AudioSource> tyres = SourcesOn("Tyres").back();
    EXPECT_TRUE(tyres->IsPlaying() && tyres->Loop);
    EXPECT_NEAR(tyres->Volume(), 0.5f, 0.05f);
    const Ref<AudioSource> loop = SourcesOn("Engine source (0)").front();
    // With the other two clips set to null there is nothing to blend with: the volume is exactly
    // full and the pitch alone tells the revolutions.
    EXPECT_EQ(loop->Volume(), 1);
    EXPECT_GT(loop->Pitch(), 1);
}

using VehicleEffectsTest = test::VehicleTest;

TEST_F(VehicleEffectsTest, TyreMarksStayWhereTheyWereDrawnAndAreReused) {
    SpawnCar();
    const auto drawn = [] {
        return std::ranges::count_if(FindAllInScene<TrailRenderer>(), [](auto mark) { return mark->PointCount() > 2; });
    };
    const auto skid = [&] {
        AccelerateTo(15);
        Hold({Key::Space});
        RunSeconds(1);
        EXPECT_GE(drawn(), 2);
        Hold({Key::Down, Key::Space});
        RunUntil([&] { return Car->CurrentSpeed() < 0.5f; });
        Hold({});
        RunSeconds(10);
        EXPECT_EQ(drawn(), 0);
        return Named("Effects for " + Car->ObjectName())->GetTransform().ChildCount();
    };
    const int pooled = skid();
    // A second skid may add two children at most. If faded marks were not taken up again, the
    // count would grow by a whole skid's worth.
    EXPECT_LE(skid(), pooled + 2);
}

// Marks that fade over a day, from a skid every second: the oldest give way past the most that a vehicle leaves.
TEST_F(VehicleEffectsTest, TyreMarksOfALongFadeGiveWayPastTheirMost) {
    SpawnCar();
    // Set before the first skid, so that no mark fades during the test and only the limit can
    // remove one.
    for (const Ref<VehicleVFX> effects : FindAllInScene<VehicleVFX>()) effects->TrailRef->FadeTime = 86'400;
    AccelerateTo(15);
    for (int skid = 0; skid < LoadBudget::MostTyreMarks; ++skid) {
        Hold({Key::Up, Key::Space});
        RunSeconds(0.4);
        Hold({Key::Up});
        RunSeconds(0.6);
    }
    // Inactive marks count too, or a pool that grows without end would go unnoticed.
    const auto marks = FindAllInScene<TrailRenderer>(Inactive::Include);
    EXPECT_LE(std::ssize(marks), LoadBudget::MostTyreMarks + std::ssize(Car->Wheels) + 1);
    // Guards against meeting the limit merely by having drawn nothing.
    EXPECT_GT(std::ranges::count_if(marks, [](auto mark) { return mark->PointCount() > 2; }), 8);
}

TEST_F(VehicleEffectsTest, SmokeThickensWithDamageAndGoesWithARepair) {
    SpawnCar();
    DamageableObject& block = *Car->EngineDamageableObject;
    block.MaxDamage = Infinity;
    const auto smokeAt = [&](float health) {
        // Turns a wanted share of health into the damage that leads there: from 60 to 40 of 100
        // takes 20. The shares must therefore fall from call to call until the repair. No frame
        // runs before the check, so the smoke has to switch at once.
        block.SetDamage(block.Health - health * block.InitHealth());
        std::string shown;
        for (const char* name : {"Steam", "GreySmoke", "BlackSmoke"}) {
            if (Car->GetTransform().FindDescendant(name)->GetSceneObject().IsActive()) shown += name[0];
        }
        return shown;
    };
    EXPECT_EQ(smokeAt(0.6f), "S");
    EXPECT_EQ(smokeAt(0.4f), "G");
    EXPECT_EQ(smokeAt(0.2f), "GB");
    block.RestoreObject();
    EXPECT_EQ(smokeAt(1), "");
}

}  // namespace
