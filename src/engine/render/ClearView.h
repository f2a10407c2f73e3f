#pragma once

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/CutAway.h"
#include "engine/render/LensFraming.h"
#include "engine/scene/Layers.h"

namespace engine {

class DrawnIn;
class SceneObject;

/// What a camera that looks at a target keeps free of drawn scenery: its own place, its lines to the target, and
/// the part of its picture that the interface leaves in view, up to the target's depth. Ground that the target stands
/// on, and kerbs and barriers lower than `LowScenery` above its foot, may show there; posts, pillars, parasols, decks
/// and gates may not. A face turned away from the camera is not drawn, and does not count, unless its material is
/// double-sided.
struct ViewOfTarget {
    const SceneObject* Target = nullptr;  ///< left out, with all below it
    Bounds Box;                           ///< around the target's meshes, in the world
    Vector3 Aim;                          ///< the point that the camera looks at
    float FieldOfView = 60;               ///< degrees, vertical, that the picture takes in
    float Zoom = 1;                       ///< of the lens, which has widened `FieldOfView` from the camera's own
    float Aspect = 16.0f / 9;             ///< of the picture
    Vector2 LensShift;                    ///< as the camera's
    Rect Seen{0, 0, 1, 1};                ///< the part of the viewport that the interface leaves in view
    LayerMask Layers;                     ///< of what may stand in the way
    /// Where set, how the lens frames the target: a place is also tested with the lens that it settles on there.
    std::optional<LensFraming> Framing;
    /// Of `FieldOfView`, that the tests of the picture take in, for some room round it. How large the lens shows the
    /// target goes by `FieldOfView` alone.
    float Margin = 1;

    static constexpr float Room = 0.5f;  ///< m kept free round the lens
    /// m: kerbs and barriers, also seen from a vehicle that lies below them; what the end panel's picture leaves out
    /// where no place is clear goes by the same height
    static constexpr float LowScenery = CutAway::LowScenery;
    static constexpr float TopDepth = 0.1f;  ///< m below the top of the box, where the lines to the target end

    /// All of it moved by `shift`, as where a moving target will be.
    ViewOfTarget Shifted(Vector3 shift) const;
};

/// Whether nothing drawn stands in the view from `eye`, and, where a lens frames the target, whether the lens can show
/// the whole target in the strip from there.
bool IsClear(const ViewOfTarget& view, Vector3 eye);
/// As above, against `around`, gathered on the view's layers without its target, where that holds all that the view's
/// lines pass: one gathered once for a whole search serves every place that it tries. Where it does not, what is drawn
/// there is gathered anew.
bool IsClear(const ViewOfTarget& view, Vector3 eye, const DrawnIn& around);

/// How much of the view from `eye` drawn scenery covers, for where no place is clear: the share of the lines to the
/// target's top that meet something, and the share of the picture's unhidden part, up to the target's depth, that
/// what may not show there crosses, with the lens as it is and as it settles; counted only up to `within`. None where
/// the lens would stand within `Room` of something, or could not show the whole target in the strip. `around` is as
/// for `IsClear`.
std::optional<float> CoverOf(const ViewOfTarget& view, Vector3 eye, const DrawnIn& around, float within = Infinity);

/// Round every place that the searches below try at `distance` round the aim of `view`, with all that the lines of
/// views like `view` from there pass, also once carried on by up to `reach`.
Bounds SearchRegion(const ViewOfTarget& view, float distance, Vector3 reach);

struct ClearPlace {
    Vector3 Position;
    Vector3 Aim;       ///< what the camera looks at from there
    bool Cut = false;  ///< the way there from where the camera is goes through something
    float Cover = 0;   ///< of its view, where it is the least covered of places none of which is clear
};

/// The place nearest `eye`, round the aim of `view` at `distance` or a little further, that `isClear` accepts; never
/// nearer than the lens, where one frames the target, can show the whole target from;
/// preferably one that the camera reaches from `from` without going through anything. None where none tried is.
std::optional<ClearPlace> FindClearPlace(const ViewOfTarget& view, Vector3 eye, float distance, Vector3 from,
                                         const std::function<bool(Vector3)>& isClear);

/// A search that may try more places than a frame has time for, spread over frames: each frame it tests so many, in
/// the order that the search tries them, and the next frame's goes on from there, until one is found or all are tried.
class SpreadSearch {
public:
    /// `budget` places a frame: a test of a place, as `IsClear`, costs some tens of microseconds.
    explicit SpreadSearch(int budget = 200) : _budget(budget) {}

    /// This frame's share, and each frame's after it, in place of the budget that it was made with.
    void SetBudget(int budget) { _budget = std::max(budget, 1); }

    /// Counts the next place that the search tries: whether it falls in this frame's share, to be tested.
    bool Takes() {
        ++_reached;
        return _reached > _done && _reached <= _done + _budget;
    }
    /// Ends this frame's share of a search that found a place or not: whether places are left that it did not test,
    /// where the next frame's goes on. After one that found a place or tried them all, the next starts over.
    bool Unfinished(bool found) {
        const bool left = !found && _reached > _done + _budget;
        _done = left ? _done + _budget : 0;
        _reached = 0;
        return left;
    }
    /// The next search starts over.
    void Restart() {
        _done = 0;
        _reached = 0;
    }

private:
    int _budget;
    int _done = 0;     ///< places that the frames before tested
    int _reached = 0;  ///< places that this frame's share has counted
};

/// As above, for where no place that looks at the aim is clear: places round it, also nearer, that look past it, above
/// or below, so that the target shows in the lower or the upper part of the strip. Low under a deck or a tunnel's roof,
/// a place that looks down at the target keeps the picture's top level, below what is overhead, where one that looks
/// at the target's middle would show the deck above it. `isClear` is asked about a place and the point that it would
/// look at.
std::optional<ClearPlace> FindTiltedPlace(const ViewOfTarget& view, Vector3 eye, float distance, Vector3 from,
                                          const std::function<bool(Vector3, Vector3)>& isClear);

/// For where neither search above finds a clear place: of the places that they try at `distance`, the one whose view
/// is least covered, as `CoverOf` counts against `around`, and less than the view from `eye` looking at `aim`, where
/// the camera stands; nearest `eye` among those as little covered. Whether the camera reaches it from `from` without
/// going through anything is told as a cut. None where no place is less covered. With `spread`, it tests only this
/// frame's share of the places, and the search goes on in the next frame's from there.
std::optional<ClearPlace> FindLeastCoveredPlace(const ViewOfTarget& view, Vector3 eye, Vector3 aim, float distance,
                                                Vector3 from, const DrawnIn& around, SpreadSearch* spread = nullptr);
/// Of the places that a search for the least covered place, spread over frames, tests, the share of a frame of
/// `seconds`: twelve hundred a second of play, so that it goes round as fast at every frame rate, and no more than
/// at 30 frames a second. Each is tested many times over, and costs a few tenths of a millisecond.
int LeastCoveredBudget(float seconds);

}  // namespace engine
