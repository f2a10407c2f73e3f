#pragma once

#include <memory>
#include <vector>

#include "engine/physics/simulation/CollisionRules.h"
#include "engine/physics/simulation/ContactEvent.h"
#include "engine/physics/simulation/Link.h"
#include "engine/physics/simulation/ShapeIndex.h"
#include "engine/physics/simulation/WheelSolver.h"

namespace engine::simulation {

class ContactSolver;
class PairList;

/// The physical world, which knows nothing of scenes. It borrows its bodies, shapes and links.
///
/// Bullet supplies the trees, the distance tests and the constraint solver. The step around them is our own, because
/// layers, ignored pairs and contact reports go by collider, not by body, and because what rests must cost nothing.
class Simulation {
public:
    /// Keeps at most `mostPairs` pairs of shapes that are near each other.
    explicit Simulation(std::size_t mostPairs);
    ~Simulation();

    /// What has reached beyond the world's edge since it was last taken. A shape out there is in no tree, and a body
    /// that would move out stops where it was.
    struct Strays {
        std::vector<Shape*> Shapes;
        std::vector<Body*> Bodies;
    };

    /// The moving shapes of one step that were left out of some of their new pairs: the pairs were full, or the
    /// step's searches had visited all they may. A pair that already exists goes on, so that bodies heaped on one spot
    /// cost memory and time in bounds, and the same in every run.
    struct Crowding {
        std::size_t Shapes = 0;
        const Shape* First = nullptr;  ///< in the order of the search
    };

    Vector3 Gravity{0, -9.81f, 0};
    CollisionRules Rules;

    const ShapeIndex& Shapes() const { return _shapes; }

    void Add(Body& body);
    /// Its shapes and links leave with it.
    void Remove(Body& body);
    void Teleport(Body& body, const Frame& pose);

    /// Enters a shape, or takes in a change of its form, settings or carrier. Contacts that go on are not begun again.
    void Enter(Shape& shape, Body* carrier);
    /// Takes in a change of its offset.
    void Shift(Shape& shape);
    /// Its contacts end without a report.
    void Remove(Shape& shape);

    void Add(Link& link, Body& own, Body* connected, bool keepApart);
    void Remove(Link& link);

    void Step(float step);
    /// What the last step has to report, in an order that is the same in every run.
    const std::vector<ContactEvent>& Events() const { return _events; }
    std::size_t PairCount() const;
    /// Of the last step.
    const Crowding& Crowded() const { return _crowded; }
    /// Each stray once, as it leaves the world, one at a time: whoever hears of it may change the world. Null when
    /// there is none.
    Shape* TakeStrayShape() { return TakeLast(_strays.Shapes); }
    Body* TakeStrayBody() { return TakeLast(_strays.Bodies); }

private:
    void Detach(Shape& shape);
    void Place(Shape& shape);
    /// Takes a shape out of the trees and its pairs while its bounds lie beyond the world's edge.
    void Exclude(Shape& shape);
    void Forget(Shape& shape);
    void HoldInWorld(Body& body);
    void LeaveOut(const Shape& shape);
    void BeginStep(Body& body, float step);
    void Accelerate(Body& body, float step);
    void FindPairs();
    void SearchNewPairs();
    void WakeNeighbours();
    void Solve(float step);
    void Advance(Body& body, float step);
    void PutToSleep();
    /// Visits the bodies of each contact and link; one of the two may be none.
    template <class Function>
    void ForEachCoupling(Function visit);
    template <class T>
    static T* TakeLast(std::vector<T*>& list) {
        if (list.empty()) return nullptr;
        T* last = list.back();
        list.pop_back();
        return last;
    }

    ShapeIndex _shapes;
    WheelSolver _wheels{_shapes, Rules, Gravity};
    std::unique_ptr<PairList> _pairs;
    std::unique_ptr<ContactSolver> _solver;
    std::vector<Body*> _bodies;
    std::vector<Body*> _wheeled;  ///< those of `_bodies` that had wheels at the start of the last step
    std::vector<Link*> _links;
    std::vector<Shape*> _moved;
    std::vector<ContactEvent> _events;
    Strays _strays;
    Crowding _crowded;
    std::size_t _mostSearchVisits;
    std::size_t _searchFrom = 0;  ///< where in `_moved` the search of the coming step begins
    // Kept between steps only to spare their memory.
    std::vector<std::size_t> _islands;  ///< for each body, one that it wakes with, leading to the island's first
    std::vector<bool> _wakingIslands;
};

}  // namespace engine::simulation
