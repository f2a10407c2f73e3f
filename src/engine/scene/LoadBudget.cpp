/*
 * Refuses copies that would take the world past its object limit, and works out which line of
 * content to blame. The counted charges compare a whole request with what the world holds and
 * throw a length_error before anything is made; their caller passes the place to name. The
 * uncounted charge, for a single copy, takes the place from a per-thread chain of askers, searched
 * from the innermost outward. Routines carry that chain's answer along, since their later steps
 * run when the original askers are gone.
 */
#include "engine/scene/LoadBudget.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/content/Asset.h"
#include "engine/content/AssetReference.h"
#include "engine/content/ContentStore.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Service.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Whether `copies` of `each` objects fit beside what is held, counted so that no product can overflow.
bool Fits(std::size_t copies, std::size_t each, std::size_t held) {
    // Without this test the subtraction below would wrap around once the world is at or over the
    // limit.
    if (held >= LoadBudget::MostObjects) return copies == 0;
    // With 19,000 held and 3 copies asked for, 1,000 / 3 gives 333, so a template of 333 objects
    // fits and one of 334 does not.
    return copies == 0 || each <= (LoadBudget::MostObjects - held) / copies;
}

}  // namespace

// Counts the object itself and then recurses, so a root with two children, one of which has a
// child, gives 4.
std::size_t LoadBudget::ObjectsIn(const SceneObject& object) {
    std::size_t count = 1;
    const Transform& transform = object.GetTransform();
    for (int child = 0; child < transform.ChildCount(); ++child)
        count += ObjectsIn(transform.Child(child).GetSceneObject());
    return count;
}

std::size_t LoadBudget::ObjectsInWorld() {
    return Service<World>().ObjectsInScene();
}

void LoadBudget::Charge(const SceneObject& original, std::size_t copies, const Component& maker, std::string_view count,
                        std::size_t made) {
    const std::string* declared = maker.DeclaredAt();
    Charge(original, copies, declared ? *declared : "(made by code)",
           fmt::format("{}.{}", maker.GetType().Name(), count), made);
}

void LoadBudget::Charge(const SceneObject& original, std::size_t copies, std::string_view where, std::string_view count,
                        std::size_t made) {
    // The count asked for includes the copies already made, so those are taken off first. With 500
    // objects held and 10 copies of 4 made, 460 count as held by others. The min keeps the
    // unsigned result from wrapping below zero.
    const std::size_t held = ObjectsInWorld() - std::min(ObjectsInWorld(), made * ObjectsIn(original));
    const std::string fault = FaultOf(original, copies, count, held);
    if (!fault.empty()) throw std::length_error(fmt::format("{}: {}", where, fault));
}

std::string LoadBudget::FaultOf(const SceneObject& original, std::size_t copies, std::string_view count,
                                std::size_t held) {
    const std::size_t each = ObjectsIn(original);
    if (Fits(copies, each, held)) return {};
    return fmt::format(
        "{}: {} copies of '{}', of {} objects each, would take the world past the {} objects it can "
        "hold; it holds {}",
        count, copies, original.Name(), each, MostObjects, held);
}

const SceneObject* LoadBudget::TemplateNamedBy(const AssetReference& reference) {
    if (!reference.IsSet()) return nullptr;
    // The cast gives null for an asset that is not a scene object, so the caller sees one answer
    // for everything that is no template.
    return dynamic_cast<const SceneObject*>(Service<ContentStore>().FindWhole(reference.Path()));
}

void LoadBudget::Charge(std::size_t objects, const Component& maker, std::string_view count, std::size_t made) {
    // Here `made` is a number of objects, not of copies, so it is taken off without multiplying.
    const std::size_t held = ObjectsInWorld() - std::min(ObjectsInWorld(), made);
    if (Fits(objects, 1, held)) return;
    const std::string* declared = maker.DeclaredAt();
    throw std::length_error(fmt::format(
        "{}: {}.{}: {} objects would take the world past the {} objects it can hold; it "
        "holds {}",
        declared ? *declared : "(made by code)", maker.GetType().Name(), count, objects, MostObjects, held));
}

void LoadBudget::Charge(const SceneObject& original) {
    const std::size_t each = ObjectsIn(original);
    const std::size_t held = ObjectsInWorld();
    if (Fits(1, each, held)) return;
    const std::string asker = Asker::Current();
    throw std::length_error(
        fmt::format("{}{}a copy of '{}' would bring the {} objects in the world to {}; it can hold "
                    "at most {}",
                    asker, asker.empty() ? "" : ": ", original.Name(), held, held + each, MostObjects));
}

// Head of this thread's chain. Each asker links to the former head when constructed and restores
// it when destroyed, so askers must end in the reverse order of their making.
thread_local const LoadBudget::Asker* LoadBudget::Asker::Innermost = nullptr;

LoadBudget::Asker::Asker(const Asset& definition, std::string_view field) {
    // When the definition has no place the text stays empty, and Current passes on to the next
    // asker out.
    if (const std::string where = definition.DeclaredAt(field); !where.empty())
        _said = fmt::format("{}: {}.{}", where, definition.GetType().Name(), field);
}

std::string LoadBudget::Asker::Current() {
    for (const Asker* asker = Innermost; asker; asker = asker->_outer) {
        if (std::string said = asker->Said(); !said.empty()) return said;
    }
    return {};
}

namespace {

// The text and the routine are taken by value because the coroutine outlives the call that made
// it. The maker is a bare pointer and must live as long as steps are run.
Routine Asking(Routine routine, std::string said, const Component* maker) {
    for (;;) {
        std::optional<Wait> wait;
        {
            // Both end before the routine waits: what asks is told by the steps that run, one at a time.
            const LoadBudget::Asker started(said);
            // Built after `started`, so the maker is the innermost and is asked first; the carried
            // text answers only when the maker has no place.
            std::optional<LoadBudget::Asker> own;
            if (maker) own.emplace(*maker);
            wait = routine.Step();
        }
        // A step that gives no wait means the routine has finished.
        if (!wait) co_return;
        co_await *wait;
    }
}

}  // namespace

Routine LoadBudget::Asker::Carried(Routine routine, const Component* maker) {
    // Current is read here, at the call, while the askers that wanted the routine are still on the
    // chain.
    return Asking(std::move(routine), Current(), maker);
}

std::string LoadBudget::Asker::Said() const {
    if (!_maker) return _said;
    // A component that code added has no line, but what added it may have.
    const std::string* declared = _maker->DeclaredAt();
    if (!declared) return {};
    const std::string_view type = _maker->GetType().Name();
    // Gives, for example, "file:12: Type" for a running hook and "file:12: Type.Field" when a
    // field was named.
    return _field.empty() ? fmt::format("{}: {}", *declared, type) : fmt::format("{}: {}.{}", *declared, type, _field);
}

}  // namespace engine
