/*
 * Turns a written reference into an object in two stages: the names lead through the transforms to
 * a scene object, then the selector, or the kind that the field asks for, picks that object or one
 * of its components. Names that lead nowhere give null, and `PickTarget` throws an error without
 * file or line, which its caller has to add. An `ObjectPath` holds views into the text it was
 * built from, so that text must outlive it.
 */
#include "engine/content/ObjectPath.h"

#include <charconv>
#include <stdexcept>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

std::string_view TakeStep(std::string_view& names) {
    const std::string_view step = names.substr(0, names.find('/'));
    // The last step has no slash behind it, so the count is capped at what is left.
    names.remove_prefix(std::min(step.size() + 1, names.size()));
    return step;
}

SceneObject* Follow(Ref<Transform> at, std::string_view names) {
    while (at && !names.empty()) {
        const std::string_view step = TakeStep(names);
        if (step != ".") at = step == ".." ? at->Parent() : at->FindDescendant(step);
    }
    return at ? &at->GetSceneObject() : nullptr;
}

}  // namespace

ObjectPath::ObjectPath(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    Names = text.substr(0, colon);
    if (colon != std::string_view::npos) Selector = text.substr(colon + 1);
}

SceneObject* ObjectPath::FindNear(SceneObject& origin) const {
    // ":AudioSource" has no names and stays at the origin; "../Wheel" starts from it too, so
    // neither is tried again further up.
    if (Names.empty() || Names.starts_with('.')) return FindBelow(origin);
    std::string_view rest = Names;
    const std::string_view first = TakeStep(rest);
    for (Ref<Transform> scope = &origin.GetTransform(); scope; scope = scope->Parent()) {
        // A scope may itself bear the first name. Where the remaining steps fail below this start,
        // the search goes on from the parent.
        const Ref<Transform> start = scope->ObjectName() == first ? scope : scope->FindDescendant(first);
        if (SceneObject* found = Follow(start, rest)) return found;
    }
    return nullptr;
}

SceneObject* ObjectPath::FindBelow(SceneObject& origin) const {
    return Follow(&origin.GetTransform(), Names);
}

Component* SelectComponent(const SceneObject& object, std::string_view selector) {
    const std::string_view name = selector.substr(0, selector.find('['));
    int skip = 0;
    if (name.size() < selector.size()) {
        const char* end = selector.data() + selector.size();
        const auto parsed = std::from_chars(selector.data() + name.size() + 1, end, skip);
        // For "AudioSource[1]" the number is read from behind the bracket, and exactly "]" must
        // remain; "[1" or "[x]" selects nothing.
        if (parsed.ec != std::errc() || std::string_view(parsed.ptr, end) != "]" || skip < 0) return nullptr;
    }
    for (const auto& component : object.Components()) {
        // The count drops only on a component of the class, so [1] is the second of that class,
        // whatever stands between.
        if (component->GetType().Is(name) && skip-- == 0) return component.get();
    }
    return nullptr;
}

Object& PickTarget(Object& named, std::string_view selector, const RefKind& kind) {
    const auto* object = dynamic_cast<SceneObject*>(&named);
    Object* target = &named;
    if (object && !selector.empty()) {
        target = SelectComponent(*object, selector);
        if (!target) throw std::runtime_error(fmt::format("'{}' has no {}", object->Name(), selector));
    }
    if (kind.Accepts(target)) return *target;

    const std::string wanted = TypeInfo::NameOf(*kind.Target);
    // Only a scene object named without a selector is searched for a fitting component; a selected
    // component or an asset has to fit as it is.
    if (target != object)
        throw std::runtime_error(fmt::format("expected {}, not {}", wanted, target->GetType().Name()));
    for (const auto& component : object->Components()) {
        if (kind.Accepts(component.get())) return *component;
    }
    throw std::runtime_error(fmt::format("'{}' has no {}", object->Name(), wanted));
}

}  // namespace engine
