#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

/// What a reference must name beyond the class of its field: a template that is a vehicle to drive, a level, a text to
/// pool. A field declares it, `type.Field("GameTemplate", &CarData::GameTemplate).Kind(DrivenVehicle)`, and content
/// that names something of another kind is refused as the reference is read, at the line that names it.
struct ReferenceKind {
    std::string_view Noun;  ///< "a vehicle to drive"
    /// What the named object lacks to be of this kind, "it has no CarController", or empty.
    std::string (*Lacks)(const Object& named) = nullptr;

    /// Why `named`, as content wrote it, is not of this kind: "'ui/button' is not a level: it has no Road"; or empty.
    std::string FaultOf(const Object& named, std::string_view written) const;
};

namespace detail {

/// The scene object that a reference names: the object itself, or a component's.
const SceneObject* ObjectNamedBy(const Object& named);
/// "it has no A and B", or empty for none.
std::string HasNo(const std::vector<std::string_view>& missing);

template <Inactive Below, class... Components>
std::string LacksComponents(const Object& named) {
    const SceneObject* object = ObjectNamedBy(named);
    std::vector<std::string_view> missing;
    const auto look = [&]<class Wanted>() {
        const bool has = object && (Below == Inactive::Include ? bool(object->FindInChildren<Wanted>(Below))
                                                               : bool(object->Find<Wanted>()));
        if (!has) missing.push_back(TypeOf<Wanted>().Name());
    };
    (look.template operator()<Components>(), ...);
    return HasNo(missing);
}

/// "it holds a Road, as a whole level does" for a template that holds a class that `Type::MarksLevel`, on an active
/// object or not; or empty.
std::string HoldsLevel(const Object& named);

template <Inactive Below, class... Components>
std::string LacksCopiedComponents(const Object& named) {
    if (std::string lacks = LacksComponents<Below, Components...>(named); !lacks.empty()) return lacks;
    return HoldsLevel(named);
}

}  // namespace detail

/// Templates whose top object has each of `Components`, as what finds them there needs.
template <class... Components>
constexpr ReferenceKind TemplateWith(std::string_view noun) {
    return {noun, &detail::LacksComponents<Inactive::Skip, Components...>};
}

/// Templates that hold each of `Components` somewhere, on an active object or not.
template <class... Components>
constexpr ReferenceKind TemplateHolding(std::string_view noun) {
    return {noun, &detail::LacksComponents<Inactive::Include, Components...>};
}

/// Templates that a component copies during play, as often as it is asked: what a spawner places, what a pool keeps
/// ready. A whole level is refused, its road, course or managers: each copy would lay the level again, draw all of it
/// and bring the frame to a crawl.
inline constexpr ReferenceKind CopiedPiece{"a piece to copy during play", &detail::HoldsLevel};

/// The same for templates whose top object has each of `Components`, as a projectile to fire.
template <class... Components>
constexpr ReferenceKind CopiedWith(std::string_view noun) {
    return {noun, &detail::LacksCopiedComponents<Inactive::Skip, Components...>};
}

/// The same for templates that hold each of `Components` somewhere, on an active object or not.
template <class... Components>
constexpr ReferenceKind CopiedHolding(std::string_view noun) {
    return {noun, &detail::LacksCopiedComponents<Inactive::Include, Components...>};
}

}  // namespace engine
