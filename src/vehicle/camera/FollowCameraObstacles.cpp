#include <array>
#include <span>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/ClearView.h"
#include "vehicle/camera/FollowCamera.h"
#include "vehicle/core/CarController.h"

namespace Rudvane {

using namespace engine;

namespace {

constexpr float RayStartOffset = 0.2f;  // m from the pivot
constexpr int LiftSteps = 6;            // from the mount's own line to straight above the pivot
constexpr float LiftEasing = 0.5f;      // of the way down to the mount's own line, per second
constexpr int LiftHalvings = 6;         // that find how little of the step between two tries will do
constexpr float PullOutSpeed = 4;       // m/s back out to where the preset puts the camera
constexpr float LeastRoom = 1.5f;       // m beyond the room kept from the car, wherever a lift gives that much
constexpr int BallShrinks = 4;          // halvings of the ball, where it starts against something
constexpr float PullInSpeed = 20;       // m/s in towards the car, where something stands across the picture
constexpr float HoldEasing = 2;         // m/s out again, of the place held clear of a sign ahead
constexpr float MostTurn = 30;          // degrees round the pivot, away from a sign beside the road
constexpr int TurnSteps = 3;            // up to the most
constexpr float TurnPace = 90;          // degrees per second, away from a sign
// And more per m/s of the car's speed: the end of a wall that a motorcycle passed close by at 30 m/s came between the
// two before the camera, at 90 degrees per second, had swung clear of it.
constexpr float TurnPacePerSpeed = 8;
constexpr float TurnEasing = 15;      // degrees per second, back again once clear
constexpr int PullInSteps = 4;        // from where the camera would stand to the nearest that it comes
constexpr float NearestShare = 0.8f;  // of the way out to where it would stand
constexpr float Foresight = 0.3f;     // s ahead, from where the picture is kept clear
constexpr int ForesightSteps = 3;     // moments up to it at which it is looked at
// Where a car falls off an edge: a fall of a few metres is over in well under a second, in which the camera goes
// round to the open side, beside the car and away from the bank.
constexpr float FallForesight = 0.6f;  // s ahead
constexpr float MostFallTurn = 120;    // degrees round the pivot
// Of the lines across the picture, up to the car: eight by five judged what stood beside the road as a car raced past
// it as covering a twentieth of the picture where it covered an eighth.
constexpr int PictureColumns = 12;
constexpr int PictureRows = 7;
constexpr float LeastCover = 0.05f;  // of the picture, that something nearer than the car may cover

/// Scenery, that is: the camera passes through whatever moves, the car's own parts among them.
bool IsSolid(const Collider& collider) {
    return !collider.Body();
}

QueryFilter Solids(LayerMask layers) {
    return {layers, QueryTriggers::Ignore};
}

/// The nearest hit on a solid farther than `beyond`; hits on things that move are passed over.
template <std::size_t Size>
const RaycastHit* NearestSolid(const std::array<RaycastHit, Size>& hits, int count, float beyond = -1) {
    for (const RaycastHit& hit : std::span(hits).first(static_cast<std::size_t>(count))) {
        if (hit.Collider && IsSolid(*hit.Collider) && hit.Distance > beyond) return &hit;
    }
    return nullptr;
}

/// Asked every frame, so it makes no list of what it meets.
bool OverlapsSolid(Vector3 centre, float radius, LayerMask layers) {
    return Physics::Overlaps(QueryShape::Sphere(centre, radius), Solids(layers), IsSolid);
}

/// Of a line that starts at `from`: where it leaves the box, 0 when it never runs through it.
float DistanceOut(const Bounds& box, Vector3 from, Vector3 direction) {
    float in = -Infinity;
    float out = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.Center[axis] - box.Extents[axis];
        const float high = box.Center[axis] + box.Extents[axis];
        if (std::abs(direction[axis]) < 1e-6f) {
            if (from[axis] < low || from[axis] > high) return 0;
            continue;
        }
        const float first = (low - from[axis]) / direction[axis];
        const float second = (high - from[axis]) / direction[axis];
        in = std::max(in, std::min(first, second));
        out = std::min(out, std::max(first, second));
    }
    return in <= out ? std::max(out, 0.0f) : 0;
}

}  // namespace

void FollowCamera::PlaceMount(bool needCheckObstacles) {
    Vector3 position = needCheckObstacles ? LocalCameraPos + CurrentShakeCameraPos : LocalCameraPos;
    if (const CameraPreset& preset = *_activePreset; preset.EnableGForceOffset) {
        position.z -=
            CarSpeedDelta * (CarSpeedDelta > 0 ? preset.AccelerationGForceMultiplier : preset.BrakeGForceMultiplier);
    }
    // The pose is tested where the camera is to stand, so that no offset added after the test can carry it into a
    // wall.
    CameraParentTransform->SetLocalPose(position, LocalCameraRotation);
    if (needCheckObstacles) AvoidObstacles();
}

/// The camera stays on the car's side of every solid, and outside the car, by a ball's width where it can. Where its
/// own line leaves it too little room, it swings up about the pivot, still looking at the car, as little as will do,
/// and eases back down as the room comes back.
void FollowCamera::AvoidObstacles() {
    if (!_activePreset->CheckObstacles || !Car()) return;
    const Vector3 pivot = GetTransform().Position();
    // Turned round the pivot, away from a sign beside the road, before anything else is tested: so turned, it still
    // keeps clear of every solid.
    if (_turn != 0) {
        const Quaternion round = Quaternion::AngleAxis(_turn, GetTransform().Up());
        CameraParentTransform->SetPose(pivot + round * (CameraParentTransform->Position() - pivot),
                                       round * CameraParentTransform->Rotation());
    }
    const Vector3 wanted = CameraParentTransform->Position();
    const float distance = Distance(pivot, wanted);
    if (distance <= RayStartOffset) return;
    const Vector3 line = (wanted - pivot) / distance;

    const auto lifted = [&](float lift) { return Slerp(line, GetTransform().Up(), lift).Normalized(); };
    struct Try {
        float Lift = 0;
        float Clear = 0;     ///< m along the line that the camera may go
        float OutOfCar = 0;  ///< m along the line to where the camera is clear of the car
        bool Fits = false;   ///< leaves room enough between the two
        float Room() const { return Clear - OutOfCar; }
    };
    const auto attempt = [&](float lift) {
        const Vector3 direction = lifted(lift);
        Try each{lift, 0, DistanceOutOfTarget(pivot, direction)};
        each.Clear = ClearReach(pivot, direction, distance, each.OutOfCar);
        each.Fits = each.Room() >= std::min(LeastRoom, distance - each.OutOfCar);
        return each;
    };

    Try chosen = attempt(std::max(_lift - LiftEasing * Time::Delta(), 0.0f));
    if (!chosen.Fits) {
        // Up at once: anything lower would show the car from too near, from inside or from beyond a wall.
        Try best = chosen;
        float below = -1;
        for (int step = 0; step <= LiftSteps && !best.Fits; ++step) {
            const Try next = attempt(float(step) / LiftSteps);
            if (next.Fits || next.Room() > best.Room()) best = next;
            if (!next.Fits) below = next.Lift;
        }
        for (int halving = 0; best.Fits && below >= 0 && halving < LiftHalvings; ++halving) {
            const Try middle = attempt((below + best.Lift) / 2);
            if (middle.Fits)
                best = middle;
            else
                below = middle.Lift;
        }
        chosen = best;
    }

    // In at once, and out again gently: the room along a line that grazes an edge comes and goes from frame to
    // frame.
    const float shortfall = std::max(_shortfall - PullOutSpeed * Time::Delta(), 0.0f);
    float reach =
        chosen.Clear < chosen.OutOfCar ? chosen.Clear : Clamp(distance - shortfall, chosen.OutOfCar, chosen.Clear);
    // A sign, a post or a gate's pillar beside the road is passed over by the line to the car, yet stands across the
    // picture as the camera comes up to it: the camera turns round the car to the road's side of it, or else comes
    // in towards the car, until it looks past, at a pace that shows no jump. What it takes is held for a while and let
    // go gently: from where the camera will be, the sign leaves the picture before it has passed the camera.
    bool clearAsItIs = true;
    if (reach > chosen.OutOfCar) {
        const Quaternion turned = Quaternion::FromTo(line, lifted(chosen.Lift)) * CameraParentTransform->Rotation();
        const ClearPicture clear =
            PictureFrom(pivot, lifted(chosen.Lift), turned, reach, distance, chosen.OutOfCar, _turn);
        clearAsItIs = clear.Clear;
        _pictureShortfall = std::max(_pictureShortfall - HoldEasing * Time::Delta(), distance - clear.Reach);
        reach = std::min(reach,
                         std::max(distance - _pictureShortfall, distance - _shortfall - PullInSpeed * Time::Delta()));
        if (clear.Turn != 0) _heldTurn = _turn + clear.Turn;
    } else {
        _pictureShortfall = 0;
    }
    if (clearAsItIs) _heldTurn = MoveTowards(_heldTurn, 0.0f, TurnEasing * Time::Delta());
    const float pace = std::max(TurnPace, TurnPacePerSpeed * Car()->CurrentSpeed());
    _turn = MoveTowards(_turn, _heldTurn, pace * Time::Delta());
    _lift = chosen.Lift;
    _shortfall = distance - reach;
    if (_lift == 0 && reach >= distance) return;

    const Vector3 direction = lifted(_lift);
    CameraParentTransform->SetPose(pivot + direction * reach,
                                   Quaternion::FromTo(line, direction) * CameraParentTransform->Rotation());
}

/// How far along the line the camera may stand: short of the first solid that the line crosses, and of any that a
/// ball as wide as the distance to keep meets on its way out from the car. A ball that sets out against a solid, as
/// beside a wall that the car scrapes, shrinks until it is free: the solid lies along the line, not across it.
float FollowCamera::ClearReach(Vector3 pivot, Vector3 direction, float distance, float outOfTarget) const {
    // A ray sees a face from either side, so not even a one-sided wall lets the camera through.
    float reach = distance;
    std::array<RaycastHit, 8> hits;
    int count = Physics::Raycast(pivot, direction, distance + DistanceToObstacle, hits, Solids(ObstacleMask));
    if (const RaycastHit* hit = NearestSolid(hits, count)) reach = std::max(hit->Distance - DistanceToObstacle, 0.0f);

    const float setOut = std::max(outOfTarget, RayStartOffset);
    if (reach <= setOut) return reach;
    const Vector3 start = pivot + direction * setOut;
    float radius = DistanceToObstacle;
    bool blocked = OverlapsSolid(start, radius, ObstacleMask);
    for (int shrink = 0; shrink < BallShrinks && blocked; ++shrink) {
        radius /= 2;
        blocked = OverlapsSolid(start, radius, ObstacleMask);
    }
    if (blocked) return reach;
    count = Physics::Sweep(QueryShape::Sphere(start, radius), direction, reach - setOut, hits, Solids(ObstacleMask));
    if (const RaycastHit* hit = NearestSolid(hits, count, 0)) reach = std::min(reach, setOut + hit->Distance);
    return reach;
}

/// Where the camera may stand, near its line, with nothing drawn nearer than the car across more than a small share of
/// its picture: the ground, kerbs and barriers are looked past. It first turns round the pivot, to the side that
/// clears the picture with the least turn, then comes in along the line, no nearer than a share of `wantedReach`,
/// where its preset puts it. Asked every frame, it gathers what is drawn there once, and tries other places only
/// where the picture from `reach` is covered.
FollowCamera::ClearPicture FollowCamera::PictureFrom(Vector3 pivot, Vector3 direction, Quaternion rotation, float reach,
                                                     float wantedReach, float outOfTarget, float turned) {
    if (ClearOf == LayerMask{0} || !MainCamera) return {reach, 0, true};
    const Bounds box = Car()->Bounds().Transformed(Car()->GetTransform().LocalToWorld());
    // A sign that the car passes comes up to the camera in a few frames, too few to move by then at a pace that shows
    // no jump: the picture is also kept clear from where the camera will be over the next moments, not only at the
    // last of them, from where the camera has passed the end of a wall that the car grazes. A car in the air that has
    // run off a raised road or a bank falls below its edge faster still, and the camera, held up by the bank behind
    // it, does not fall with it: the picture is also judged with the car where its fall takes it and the camera kept
    // at its height, so that the camera is out beside the car before the edge comes between them.
    struct Moment {
        Vector3 Car;  ///< m that the car has moved by then
        Vector3 Eye;  ///< and the camera
    };
    const Vector3 velocity = Car()->RB() ? Car()->RB()->Velocity() : Vector3::Zero;
    const bool falling = Falling();
    Vector3 fall = velocity * FallForesight + Physics::Gravity() * (FallForesight * FallForesight / 2);
    // No farther than the ground that it lands on: a hop on the road is no fall.
    if (const float length = fall.Length(); falling && length > 0) {
        std::array<RaycastHit, 8> hits;
        const int count = Physics::Raycast(box.Center, fall / length, length, hits, Solids(ObstacleMask));
        if (const RaycastHit* hit = NearestSolid(hits, count))
            fall *= std::max(hit->Distance - box.Extents.y, 0.0f) / length;
    }
    std::array<Moment, ForesightSteps + 2> moments{};
    for (int step = 1; step <= ForesightSteps; ++step)
        moments[step].Car = moments[step].Eye = velocity * (Foresight * float(step) / ForesightSteps);
    moments.back() = {fall, fall.WithY(0)};
    const std::span<const Moment> ahead = std::span(moments).first(ForesightSteps + (falling ? 2 : 1));
    const Vector3 axis = GetTransform().Up();
    const float halfUp = std::tan(MainCamera->AngleShownFor(MainCamera->FieldOfView) * Deg2Rad / 2);
    const float halfAcross = halfUp * MainCamera->Aspect();
    struct Place {
        Vector3 Eye;
        Quaternion Looking;
        Vector3 Line(int column, int row, float across, float up) const {
            return Looking * Vector3(across * ((0.5f + column) / PictureColumns * 2 - 1),
                                     up * ((0.5f + row) / PictureRows * 2 - 1), 1);
        }
    };
    const auto place = [&](float turn, float along) {
        const Quaternion round = Quaternion::AngleAxis(turn, axis);
        return Place{pivot + round * direction * along, round * rotation};
    };
    // The place at that moment, turned to keep the car where it stands in the picture.
    const auto later = [&](const Place& from, const Moment& moment) {
        const Vector3 eye = from.Eye + moment.Eye;
        const Quaternion follow = Quaternion::FromTo(box.Center - from.Eye, box.Center + moment.Car - eye);
        return Place{eye, follow * from.Looking};
    };

    // Never so near that the car itself fills the picture.
    const float nearest = std::max({outOfTarget, RayStartOffset, wantedReach * NearestShare});
    // What the picture shows from a place, now and at the moments ahead.
    const auto takeIn = [&](Bounds& region, const Place& from) {
        for (const Moment& moment : ahead) {
            const Place at = later(from, moment);
            const Vector3 target = box.Center + moment.Car;
            const float depth = std::max(Dot(target - at.Eye, at.Looking * Vector3::Forward), 0.0f);
            region.Encapsulate(Bounds{at.Eye, Vector3::One * DistanceToObstacle});
            region.Encapsulate(target);
            for (const auto& [column, row] : {std::pair{0, 0},
                                              {PictureColumns - 1, 0},
                                              {0, PictureRows - 1},
                                              {PictureColumns - 1, PictureRows - 1}})
                region.Encapsulate(at.Eye + at.Line(column, row, halfAcross, halfUp) * depth);
        }
    };
    Bounds region = box;
    takeIn(region, place(0, reach));
    _scenery.Gather(region, ClearOf, &Car()->GetSceneObject());

    // The share of the picture covered from there, now or at a moment ahead, whichever is more.
    const auto covered = [&](float turn, float along) {
        const Place from = place(turn, along);
        int most = 0;
        for (const Moment& moment : ahead) {
            const Place at = later(from, moment);
            const Vector3 target = box.Center + moment.Car;
            const float depth = Dot(target - at.Eye, at.Looking * Vector3::Forward);
            const float foot = box.Min().y + moment.Car.y;
            const float top = box.Max().y + moment.Car.y;
            const SightFilter ground = [foot, top](const DrawnHit& hit) {
                return hit.Behind || hit.Point.y - foot < ViewOfTarget::LowScenery ||
                       (hit.Normal.y > 0.7f && hit.Point.y < top);
            };
            int count = 0;
            for (int column = 0; depth > 0 && column < PictureColumns; ++column) {
                for (int row = 0; row < PictureRows; ++row) {
                    const Vector3 line = at.Line(column, row, halfAcross, halfUp);
                    const float length = line.Length();
                    if (_scenery.FirstAlong({at.Eye, line / length}, depth * length, ground)) ++count;
                }
            }
            most = std::max(most, count);
        }
        return float(most) / (PictureColumns * PictureRows);
    };

    ClearPicture best{reach, 0, true};
    float least = covered(0, reach);
    if (least <= LeastCover) return best;
    best.Clear = false;
    // Only now is what the other places show gathered: on the open road the one look above is all.
    const float mostTurn = falling ? MostFallTurn : MostTurn;
    takeIn(region, place(0, nearest));
    for (float turn = -mostTurn; turn <= mostTurn; turn += MostTurn) takeIn(region, place(turn - turned, reach));
    _scenery.Gather(region, ClearOf, &Car()->GetSceneObject());
    // Each turn is tried from the line as it stands, already turned by `turned`; of those that clear the picture alike,
    // the one nearest the turn that the camera has.
    float change = Infinity;
    const int turnSteps = int(std::round(mostTurn / MostTurn * TurnSteps));
    for (int step = 1; step <= turnSteps; ++step) {
        for (const float side : {-1.0f, 1.0f}) {
            const float turn = side * MostTurn * float(step) / TurnSteps - turned;
            const float share = std::max(covered(turn, reach), LeastCover);
            if (share < least || (share == least && std::abs(turn) < change)) {
                least = share;
                change = std::abs(turn);
                best = {reach, turn, false};
            }
        }
    }
    for (int step = 1; step <= PullInSteps && least > LeastCover; ++step) {
        const float along = Lerp(reach, nearest, float(step) / PullInSteps);
        if (const float share = std::max(covered(0, along), LeastCover); share < least) {
            least = share;
            best = {along, 0, false};
        }
    }
    return best;
}

/// In the air and on its way down: off a raised road or a bank, or over the top of a jump.
bool FollowCamera::Falling() const {
    return !Car()->VehicleIsGrounded() && Car()->RB() && Car()->RB()->Velocity().y < 0;
}

/// From the pivot to where the camera is clear of the car's box by the distance to keep.
float FollowCamera::DistanceOutOfTarget(Vector3 pivot, Vector3 direction) const {
    const Transform& car = Car()->GetTransform();
    const Bounds box{Car()->Bounds().Center, Car()->Bounds().Extents + Vector3::One * DistanceToObstacle};
    return DistanceOut(box, car.InverseTransformPoint(pivot), car.InverseTransformVector(direction));
}

}  // namespace Rudvane
