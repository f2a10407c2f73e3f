#include "engine/physics/simulation/Simulation.h"

#include <algorithm>

#include "engine/physics/simulation/CollisionMemory.h"
#include "engine/physics/simulation/ContactSolver.h"
#include "engine/physics/simulation/PairList.h"
#include "engine/physics/simulation/TunnellingGuard.h"

namespace engine::simulation {
namespace {

bool IsDynamic(const Body* body) {
    return body && body->IsDynamic();
}

bool IsAwake(const Body* body) {
    return body && !body->IsAsleep;
}

bool IsActive(const Body* first, const Body* second) {
    return (IsDynamic(first) && IsAwake(first)) || (IsDynamic(second) && IsAwake(second));
}

void WakeIfDynamic(Body* body) {
    if (IsDynamic(body)) body->Wake();
}

void WakeBoth(const Pair& pair) {
    if (!pair.Presses()) return;
    WakeIfDynamic(pair.First.Carrier);
    WakeIfDynamic(pair.Second.Carrier);
}

/// The searches for new pairs of one step visit this many shapes for each pair that the list may hold, and then stop:
/// each of a heap of bodies would otherwise visit all the others in every step.
constexpr std::size_t SearchVisitsPerPair = 4;

bool AreNear(const Pair& pair) {
    return pair.First.Bounds.Grown(Pair::Margin).Overlaps(pair.Second.Bounds);
}

}  // namespace

Simulation::Simulation(std::size_t mostPairs)
    : _pairs(std::make_unique<PairList>(mostPairs)),
      _solver(std::make_unique<ContactSolver>()),
      _mostSearchVisits(SearchVisitsPerPair * mostPairs) {
    // Out of memory, the library wrote through a null pointer as it built a mesh's tree: a segmentation fault.
    TakeCollisionMemoryThroughTheGame();
}

Simulation::~Simulation() = default;

void Simulation::Add(Body& body) {
    _bodies.push_back(&body);
    body.UpdateMass();
    body.Wake();
}

void Simulation::Remove(Body& body) {
    while (!body.Shapes.empty()) Remove(*body.Shapes.back());
    std::erase(_strays.Bodies, &body);
    body.IsOutside = false;
    for (Link* link : std::vector(_links)) {
        if (link->Own == &body || link->Connected == &body) Remove(*link);
    }
    for (Wheel* wheel : body.Wheels) wheel->Ground = nullptr;
    body.Wheels.clear();
    std::erase(_bodies, &body);
    std::erase(_wheeled, &body);
}

void Simulation::Teleport(Body& body, const Frame& pose) {
    body.Pose = body.StartPose = pose;
    body.Goal.reset();
    body.Wake();
    for (Shape* shape : body.Shapes) Place(*shape);
}

void Simulation::Enter(Shape& shape, Body* carrier) {
    if (shape.Leaf) {
        _pairs->ForEachOf(shape, [&](Pair& pair) {
            WakeBoth(pair);
            pair.Manifold.clearManifold();
        });
    }
    if (shape.Carrier != carrier) {
        Detach(shape);
        shape.Carrier = carrier;
        if (carrier) carrier->Shapes.push_back(&shape);
    }
    Shift(shape);
}

void Simulation::Shift(Shape& shape) {
    if (shape.Carrier) {
        shape.Carrier->UpdateMass();
        shape.Carrier->Wake();
    }
    Place(shape);
}

void Simulation::Remove(Shape& shape) {
    if (!shape.Leaf && !shape.IsOutside) return;
    Forget(shape);
    shape.IsOutside = false;
    std::erase(_strays.Shapes, &shape);
    Detach(shape);
}

void Simulation::Exclude(Shape& shape) {
    if (std::exchange(shape.IsOutside, true)) return;
    Forget(shape);
    _strays.Shapes.push_back(&shape);
}

void Simulation::Forget(Shape& shape) {
    _pairs->RemoveOf(shape, [&](const Pair& pair) { WakeBoth(pair); });
    for (const Body* body : _wheeled) {
        for (Wheel* wheel : body->Wheels) {
            if (wheel->Ground == &shape) wheel->Ground = nullptr;
        }
    }
    if (std::exchange(shape.HasMoved, false)) std::erase(_moved, &shape);
    if (_crowded.First == &shape) _crowded.First = nullptr;
    _shapes.Remove(shape);
}

void Simulation::Add(Link& link, Body& own, Body* connected, bool keepApart) {
    link.Own = &own;
    link.Connected = connected;
    link.KeepsApart = keepApart;
    _links.push_back(&link);
    if (keepApart) Rules.Join(link.Own, link.Connected);
    WakeIfDynamic(link.Own);
    WakeIfDynamic(link.Connected);
}

void Simulation::Remove(Link& link) {
    if (!link.Own) return;
    std::erase(_links, &link);
    if (link.KeepsApart) Rules.Part(link.Own, link.Connected);
    WakeIfDynamic(std::exchange(link.Own, nullptr));
    WakeIfDynamic(std::exchange(link.Connected, nullptr));
    link.Force = link.Torque = 0;
}

void Simulation::Detach(Shape& shape) {
    if (Body* carrier = std::exchange(shape.Carrier, nullptr)) {
        std::erase(carrier->Shapes, &shape);
        carrier->UpdateMass();
    }
}

void Simulation::Place(Shape& shape) {
    shape.Pose = shape.Carrier ? shape.Carrier->Pose * shape.Offset : shape.Offset;
    shape.Bounds = shape.Form->Bounds().Placed(shape.Pose);
    if (!shape.Bounds.IsInWorld()) return Exclude(shape);
    shape.IsOutside = false;
    _shapes.Update(shape);
    if (!std::exchange(shape.HasMoved, true)) _moved.push_back(&shape);
}

template <class Function>
void Simulation::ForEachCoupling(Function visit) {
    _pairs->ForEach([&](const Pair& pair) {
        if (pair.Presses()) visit(pair.First.Carrier, pair.Second.Carrier);
    });
    for (const Link* link : _links) visit(link->Own, link->Connected);
}

std::size_t Simulation::PairCount() const {
    return _pairs->Size();
}

void Simulation::Step(float step) {
    _crowded = {};
    _shapes.Balance();
    // Only a step sets the ground of a wheel.
    _wheeled.clear();
    for (Body* body : _bodies) {
        BeginStep(*body, step);
        if (!body->Wheels.empty()) _wheeled.push_back(body);
    }
    FindPairs();
    WakeNeighbours();
    for (Body* body : _bodies) Accelerate(*body, step);
    Solve(step);
    for (Body* body : _bodies) Advance(*body, step);

    _events.clear();
    _pairs->RemoveIf([&](Pair& pair) {
        const bool sleeps = pair.Presses() && !IsActive(pair.First.Carrier, pair.Second.Carrier);
        const auto event = pair.Report();
        if (event && !(sleeps && event->When == ContactEvent::Stage::Stayed)) _events.push_back(*event);
        return !pair.IsTouching() && !(AreNear(pair) && Rules.Meet(pair.First, pair.Second));
    });
    PutToSleep();
}

void Simulation::BeginStep(Body& body, float step) {
    if (body.IsKinematic) {
        body.AimAtGoal(step);
        if (body.Goal && *body.Goal != body.Pose) body.IsAsleep = false;
    }
    body.StartPose = body.Pose;
    body.StartVelocity = body.Velocity;
    // One that has turned kinematic must block the sweeps of the others from this step on.
    if (!body.IsAsleep) {
        for (Shape* shape : body.Shapes) _shapes.Refile(*shape);
    }
}

void Simulation::FindPairs() {
    const float gravity = Gravity.Length();
    const Vector3 up = gravity > 0 ? Gravity / -gravity : Vector3::Zero;
    SearchNewPairs();
    _pairs->ForEach([&](Pair& pair) {
        // What is moved by hand disturbs the sleepers that lean on it, also by leaving them.
        const auto isPlaced = [](const Shape& shape) { return shape.HasMoved && !IsDynamic(shape.Carrier); };
        const bool disturbs = isPlaced(pair.First) || isPlaced(pair.Second);
        const bool meet = Rules.Meet(pair.First, pair.Second);
        if (!meet || !AreNear(pair)) {
            WakeBoth(pair);
            pair.Separate();
        } else if (pair.First.HasMoved || pair.Second.HasMoved) {
            if (disturbs) WakeBoth(pair);
            pair.Update(_shapes, up);
            if (disturbs) WakeBoth(pair);
        }
    });
    for (Shape* shape : _moved) shape->HasMoved = false;
    _moved.clear();
}

/// Where the searches of the last step ran out, this one begins, so that each moving shape has its turn.
void Simulation::SearchNewPairs() {
    const std::size_t count = _moved.size();
    const std::size_t start = _searchFrom < count ? _searchFrom : 0;
    _searchFrom = 0;
    std::size_t visits = 0;
    bool hasRunOut = false;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t index = (start + i) % count;
        Shape& shape = *_moved[index];
        if (!hasRunOut && visits >= _mostSearchVisits) {
            hasRunOut = true;
            _searchFrom = index;
        }
        if (hasRunOut || _pairs->IsFull()) {
            LeaveOut(shape);
            continue;
        }
        bool isLeftOut = !_pairs->HasRoomBetweenBodies();
        const auto visit = [&](Shape& other) {
            ++visits;
            if (&other != &shape && Rules.Meet(shape, other)) isLeftOut |= !_pairs->FindOrAdd(shape, other);
        };
        const Box region = shape.Bounds.Grown(Pair::Margin);
        // Once the bodies have taken their share, only what stands still has room, and the search need not visit
        // the others around.
        if (_pairs->HasRoomBetweenBodies()) {
            _shapes.ForEachIn(region, visit);
        } else {
            _shapes.ForEachStaticIn(region, visit);
        }
        if (isLeftOut) LeaveOut(shape);
    }
}

/// Dynamic bodies that press on each other or are linked make an island, which wakes whole when one of it is awake or
/// is pushed by a kinematic body that moves: one pass over the couplings finds the islands, however long a chain of
/// sleepers is. Two awake bodies need not be joined, as each wakes what it is joined to.
void Simulation::WakeNeighbours() {
    std::vector<std::size_t>& islands = _islands;
    islands.resize(_bodies.size());
    for (std::size_t index = 0; index < _bodies.size(); ++index) _bodies[index]->Island = islands[index] = index;
    const auto island = [&](const Body& body) {
        std::size_t index = body.Island;
        while (islands[index] != index) index = islands[index] = islands[islands[index]];
        return index;
    };
    // A link may name a body that is not simulated, which wakes with nothing.
    const auto isDynamicHere = [&](const Body* body) {
        return IsDynamic(body) && body->Island < _bodies.size() && _bodies[body->Island] == body;
    };
    const auto push = [&](const Body* from, Body* to) {
        if (!IsAwake(from) || IsDynamic(from) || !isDynamicHere(to)) return;
        to->RestTime = 0;
        to->IsAsleep = false;
    };
    bool joinsSleepers = false;
    ForEachCoupling([&](Body* first, Body* second) {
        push(first, second);
        push(second, first);
        if (!isDynamicHere(first) || !isDynamicHere(second) || (IsAwake(first) && IsAwake(second))) return;
        islands[island(*first)] = island(*second);
        joinsSleepers = true;
    });
    if (!joinsSleepers) return;

    _wakingIslands.assign(_bodies.size(), false);
    for (const Body* body : _bodies) {
        if (IsDynamic(body) && IsAwake(body)) _wakingIslands[island(*body)] = true;
    }
    for (Body* body : _bodies) {
        if (IsDynamic(body) && _wakingIslands[island(*body)]) body->IsAsleep = false;
    }
}

void Simulation::Accelerate(Body& body, float step) {
    const Vector3 force = std::exchange(body.Force, {}) + (body.UsesGravity ? Gravity * body.Mass : Vector3::Zero);
    const Vector3 torque = std::exchange(body.Torque, {});
    if (!body.Wheels.empty()) {
        _wheels.Solve(body, body.LinearResponse(force), body.AngularResponse(torque), step);
    } else if (body.IsDynamic() && !body.IsAsleep) {
        body.Velocity += body.LinearResponse(force) * step;
        body.AngularVelocity += body.AngularResponse(torque) * step;
    }
    if (body.IsDynamic() && !body.IsAsleep) body.RestrainVelocity(step);
}

void Simulation::Solve(float step) {
    _pairs->ForEach([&](Pair& pair) {
        if (pair.Presses() && IsActive(pair.First.Carrier, pair.Second.Carrier)) _solver->Add(pair);
    });
    for (Link* link : _links) {
        if (IsActive(link->Own, link->Connected)) _solver->Add(*link);
    }
    _solver->Solve(step);
}

void Simulation::Advance(Body& body, float step) {
    if (body.IsAsleep) return body.Goal.reset();

    body.Advance(step);
    HoldInWorld(body);
    if (body.IsDynamic()) {
        GuardAgainstTunnelling(body, _shapes, Rules, [&](const GuardImpact& impact) {
            if (Pair* pair = _pairs->FindOrAdd(*body.Core, *impact.Where.Target)) {
                pair->RecordImpact(*body.Core, impact.Where, impact.Impulse);
            } else {
                LeaveOut(*body.Core);
            }
        });
        body.CountRest(step);
    }
    for (Shape* shape : body.Shapes) Place(*shape);
}

void Simulation::HoldInWorld(Body& body) {
    if (IsInWorld(body.Pose.Position) && body.Pose.Rotation.IsFinite()) {
        body.IsOutside = false;
        return;
    }
    // One placed beyond the edge stays there, at rest, until it is moved back. One stopped at the edge sleeps there
    // too: gravity would take it out again within a few steps, and each time it would be reported once more.
    if (IsInWorld(body.StartPose.Position) && body.StartPose.Rotation.IsFinite()) body.Pose = body.StartPose;
    body.Velocity = body.AngularVelocity = {};
    body.IsAsleep = true;
    if (!std::exchange(body.IsOutside, true)) _strays.Bodies.push_back(&body);
}

void Simulation::LeaveOut(const Shape& shape) {
    ++_crowded.Shapes;
    if (!_crowded.First) _crowded.First = &shape;
}

void Simulation::PutToSleep() {
    // Sharing the shorter time makes all that leans on each other fall asleep together.
    ForEachCoupling([](Body* first, Body* second) {
        if (IsDynamic(first) && IsDynamic(second)) {
            first->RestTime = second->RestTime = std::min(first->RestTime, second->RestTime);
        }
    });
    for (Body* body : _bodies) {
        if (body->IsKinematic) {
            body->IsAsleep = true;
        } else if (body->Wheels.empty() && body->IsResting()) {
            body->IsAsleep = true;
            body->Velocity = body->AngularVelocity = {};
        }
    }
}

}  // namespace engine::simulation
