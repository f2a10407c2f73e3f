/*
 * Pins the numeric behaviour of the engine's math code: scalar helpers, quaternions, matrices,
 * frustum, curves, colours, random numbers, noise and hashing. Each test stands alone and compares
 * results with values worked out by hand, or turns a value into another form and back and compares
 * the two. Where randomness is involved the seed is fixed, so a failure repeats on the next run.
 * Vector results mostly go through one tolerant matcher, while exact comparison is kept for cases
 * that must return a particular constant.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/math/Curve.h"
#include "engine/math/Frustum.h"
#include "engine/math/Gradient.h"
#include "engine/math/Hash.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Noise.h"
#include "engine/math/Random.h"

namespace engine {
namespace {

// Compares by absolute distance, so it checks length as well as direction. It also serves for
// Euler angles, where the tolerance becomes a thousandth of a degree.
MATCHER_P(PointsTo, expected, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return Distance(arg, expected) < 1e-3f;
}

TEST(Scalar, RoundsHalvesToEvenAndSaturates) {
    // 30.5 and 31.5 are both exact halves in binary, so each goes to its even neighbour: down to
    // 30, up to 32.
    EXPECT_EQ(RoundToInt(30.5f), 30);
    EXPECT_EQ(RoundToInt(31.5f), 32);
    EXPECT_EQ(RoundToInt(-2.5f), -2);
    // A plain cast of infinity or NaN to int is undefined in C++, so both need a defined answer:
    // the largest int and 0.
    EXPECT_EQ(FloorToInt(Infinity), std::numeric_limits<int>::max());
    EXPECT_EQ(CeilToInt(std::nanf("")), 0);
}

TEST(Scalar, AnglesTakeTheShortWayRound) {
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    // The short difference from 10 to 350 is -20; half of it is -10, which gives 0 rather than the
    // plain average of 180.
    EXPECT_FLOAT_EQ(LerpAngle(10, 350, 0.5f), 0);
    // The short way from 10 to 300 is -70, cut to a step of 30. The result stays -20 and is not
    // wrapped to 340.
    EXPECT_FLOAT_EQ(MoveTowardsAngle(10, 300, 30), -20);
    EXPECT_FLOAT_EQ(Repeat(-1, 4), 3);
    // Past the length the value runs back: 5 is 1 beyond 4, so 4 - 1 = 3.
    EXPECT_FLOAT_EQ(PingPong(5, 4), 3);
}

TEST(Scalar, SmoothDampArrivesWithinItsSpeedLimitAndNeverOvershoots) {
    float position = 0;
    float velocity = 0;
    // At 3 units a second the 10 units take at least 200 frames of 1/60 s; 600 frames leave time
    // for the slow approach at the end.
    for (int frame = 0; frame < 600; ++frame) {
        const float next = SmoothDamp(position, 10, velocity, 0.2f, 3, 1 / 60.0f);
        ASSERT_LE(next - position, 3 / 60.0f);
        ASSERT_LE(next, 10);
        position = next;
    }
    EXPECT_NEAR(position, 10, 1e-3);
}

TEST(Quaternion, FollowsTheLeftHandedConventions) {
    EXPECT_THAT(Quaternion::FromEuler(0, 90, 0) * Vector3::Forward, PointsTo(Vector3::Right));
    EXPECT_THAT(Quaternion::FromEuler(90, 0, 0) * Vector3::Forward, PointsTo(Vector3::Down));
    EXPECT_THAT(Quaternion::FromEuler(0, 0, 90) * Vector3::Up, PointsTo(Vector3::Left));
    // The z turn takes Right to Up, the x turn takes Up to Forward, and the y turn takes Forward
    // back to Right. Another order would end elsewhere.
    EXPECT_THAT(Quaternion::FromEuler(90, 90, 90) * Vector3::Right, PointsTo(Vector3::Right)) << "z, x, then y";
    // Angles are read back within 0 to 360, so -10 returns as 350.
    EXPECT_THAT(Quaternion::FromEuler(-10, -20, -30).Euler(), PointsTo(Vector3(350, 340, 330)));
    EXPECT_NEAR(SignedAngle(Vector3::Forward, {-1, 1, 0}, Vector3::Up), -90, 1e-3);
    EXPECT_NEAR(SignedAngle(Vector2::Right, Vector2::Up), 90, 1e-3);
}

TEST(Quaternion, EveryFormOfARotationGivesItBack) {
    Random random(7);
    // A pitch of 90 or -90 makes yaw and roll turn about the same axis, so many Euler triples
    // describe one rotation. The loop therefore compares rotations, not angles.
    std::vector rotations{Quaternion::FromEuler(90, 30, 10), Quaternion::FromEuler(-90, 200, 50)};
    while (rotations.size() < 500) rotations.push_back(random.Rotation());

    for (const Quaternion rotation : rotations) {
        const Vector3 forward = rotation * Vector3::Forward;
        float degrees = 0;
        Vector3 axis;
        rotation.ToAngleAxis(degrees, axis);
        ASSERT_LT(Angle(rotation, Quaternion::AngleAxis(degrees, axis)), 0.01f);
        ASSERT_LT(Angle(rotation, Quaternion::FromEuler(rotation.Euler())), 0.01f);
        ASSERT_LT(Angle(rotation, Quaternion::LookRotation(forward, rotation * Vector3::Up)), 0.01f);
        // Only the direction is checked here, because the twist about it is not fixed by two
        // vectors.
        ASSERT_THAT(Quaternion::FromTo(Vector3::Up, forward) * Vector3::Up, PointsTo(forward));
    }
}

TEST(Quaternion, DegenerateDirectionsStayFinite) {
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero), Quaternion::Identity);
    EXPECT_EQ(Quaternion::FromTo(Vector3::Zero, Vector3::Up), Quaternion::Identity);
    // Using a direction as its own up leaves no sideways axis, and opposite vectors have no unique
    // turning axis. Any axis will do as long as the result arrives; a quarter of the 180 degrees
    // is 45 in whichever plane is picked.
    for (const Vector3 direction : {Vector3::Up, Vector3::Down, Vector3::Back, Vector3::Right}) {
        EXPECT_THAT(Quaternion::LookRotation(direction, direction) * Vector3::Forward, PointsTo(direction));
        EXPECT_THAT(Quaternion::FromTo(direction, -direction) * direction, PointsTo(-direction));
        EXPECT_NEAR(Angle(direction, Slerp(direction, -direction, 0.25f)), 45, 1e-3);
    }
}

TEST(Quaternion, BlendsEvenlyTheShortWayRound) {
    const Quaternion from = Quaternion::FromEuler(0, 10, 0);
    const Quaternion to = Quaternion::FromEuler(0, 250, 0);
    // From 10 to 250 is +240 or -120. The short way wins, and a quarter of it is -30, so yaw ends
    // at -20, read as 340.
    EXPECT_NEAR(Slerp(from, to, 0.25f).Euler().y, 340, 1e-3);
    EXPECT_NEAR(RotateTowards(from, to, 15).Euler().y, 355, 1e-3);
    // A step of 121 exceeds the 120 between them, so the target itself must come back, exactly
    // equal.
    EXPECT_EQ(RotateTowards(from, to, 121), to);
    // The length of 2 is kept while turning: 2 sin 30 = 1 and 2 cos 30 = √3.
    EXPECT_THAT(RotateTowards(Vector3::Forward * 2, Vector3::Right, 30), PointsTo(Vector3(1, 0, std::sqrt(3.0f))));
}

TEST(Matrix4, TransformsAndInverts) {
    const Matrix4 matrix = Matrix4::FromTRS({1, 2, 3}, Quaternion::FromEuler(0, 90, 0), {1, 1, 2});
    // Scale, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), then
    // (3, 2, 3).
    EXPECT_THAT(matrix.TransformPoint(Vector3::Forward), PointsTo(Vector3(3, 2, 3)));
    EXPECT_THAT((matrix * matrix).TransformPoint(Vector3::Zero), PointsTo(Vector3(7, 4, 2)));
    EXPECT_THAT(matrix.Inverse().TransformPoint({3, 2, 3}), PointsTo(Vector3::Forward));
    // The quarter turn swaps the scaled extents (1, 1, 2) into (2, 1, 1). The extra parentheses
    // keep the commas in the braces from splitting the macro's arguments.
    EXPECT_THAT((Bounds{{}, Vector3::One}.Transformed(matrix).Extents), PointsTo(Vector3(2, 1, 1)));
    // A zero scale has no inverse; the result must still be finite and send points to zero.
    EXPECT_EQ(Matrix4::FromTRS({}, {}, Vector3::Zero).Inverse().TransformPoint(Vector3::One), Vector3::Zero);
}

TEST(Frustum, SeesWhatLiesAheadOfTheCamera) {
    const Matrix4 projection = Matrix4::Perspective(90, 2, 1, 100);
    EXPECT_THAT(projection.ProjectPoint({2, 1, 1}), PointsTo(Vector3(1, 1, -1)));

    const Frustum frustum = Frustum::FromMatrix(projection);
    // With 90 degrees and aspect 2, the view at depth 10 reaches 20 sideways and 10 up, so this
    // point lies just inside.
    EXPECT_TRUE(frustum.Contains({19, 9, 10}));
    // Each centre lies just beyond one plane: right, bottom, near or far. Half-sizes of 0.1 stay
    // outside, while 2 reaches back in.
    for (const Vector3 outside : {Vector3(21, 0, 10), {0, -11, 10}, {0, 0, 0.5f}, {0, 0, 101}}) {
        EXPECT_FALSE(frustum.Intersects({outside, Vector3::One * 0.1f}));
        EXPECT_TRUE(frustum.Intersects({outside, Vector3::One * 2}));
    }
}

TEST(Curve, ClampsItsInputButNotItsOutput) {
    EXPECT_FLOAT_EQ(Curve::Linear(2, 10, 6, 30).Evaluate(3), 15);
    EXPECT_FLOAT_EQ(Curve::Linear(2, 10, 6, 30).Evaluate(99), 30);
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    // Both keys are 0, but the tangents 4 and -4 lift the middle to (4 + 4) * 2 / 8 = 2, so output
    // may leave the keys' range.
    EXPECT_FLOAT_EQ((Curve{{{0, 0, 0, 4}, {2, 0, -4, 0}}}.Evaluate(1)), 2);

    Curve plateau{{{0, 0}, {1, 1}, {5, 1.1f}}};
    plateau.MakeSmooth();
    // The steep first segment must not carry the smoothed curve above the last key's 1.1 on the
    // nearly flat one.
    for (float time = 0; time < 5; time += 0.1f) ASSERT_LE(plateau.Evaluate(time), 1.1f);
}

TEST(Color, ReadsAndWritesItsOtherForms) {
    // The colours have different strongest channels, which takes the hue through its different
    // cases. HSV holds no alpha, so it is put back before writing.
    for (const char* text : {"#ff8000", "#12345678", "#c0208f", "#20c040"}) {
        const Color color = Color::FromHex(text).value();
        const HSV hsv = color.ToHSV();
        EXPECT_EQ(Color::FromHSV(hsv.Hue, hsv.Saturation, hsv.Value).WithAlpha(color.a).ToHex(), text);
    }
    // The last text has the right length, but holds a minus sign that a lenient number parser
    // would accept.
    for (const char* text : {"", "ff8000", "#ff80", "#ff800g", "#-f8000"}) EXPECT_FALSE(Color::FromHex(text)) << text;
    EXPECT_EQ((Gradient{{{0, Color::Black}, {2, Color::White}}}.Evaluate(1)), Color::Gray);
}

TEST(Random, RepeatsForASeedAndExcludesTheTop) {
    Random random(1);
    Random twin(1);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        const int value = random.Range(-1, 2);
        ASSERT_EQ(value, twin.Range(-1, 2));
        seen.insert(value);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // An empty range gives its lower end.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_NE(Random(1).NextBits(), Random(2).NextBits());
}

TEST(Noise, IsContinuousAndUsesItsRange) {
    // The bounds start at the opposite ends of 0 to 1, so samples pull them apart.
    float low = 1;
    float high = 0;
    // Starting below zero covers negative coordinates, where truncating instead of flooring would
    // make a jump.
    for (float x = -30; x < 30; x += 0.01f) {
        const float value = PerlinNoise(x, 0.4f);
        ASSERT_NEAR(value, PerlinNoise(x + 0.01f, 0.4f), 0.03f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_LT(low, 0.25f);
    EXPECT_GT(high, 0.75f);
}

TEST(Hash, MatchesThePublishedVector) {
    // Pins the exact output: another algorithm fails here even if its hashes agree among
    // themselves.
    EXPECT_EQ(static_cast<std::uint32_t>(HashText("foobar")), 0xbf9cf968u);
}

}  // namespace
}  // namespace engine
