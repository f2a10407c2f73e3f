/*
 * Carries components from being enabled to having their step hooks called. Enabling queues an
 * entry; the next run of a moment first drains that queue, calling Started where it is still due
 * and placing each component in the lists of the hooks it overrides, then walks the list of its
 * own moment. Entries are not removed when a component is disabled: they stop being current, are
 * skipped, and are swept out after the walk.
 */
#include "engine/scene/HookLists.h"

#include <algorithm>

#include "engine/content/TypeInfo.h"
#include "engine/core/OutOfMemory.h"

namespace engine {

void HookLists::Enqueue(Component& component) {
    _pending.push_back({&component, component._enableCount, component.GetType().ExecutionOrder()});
}

void HookLists::StartPending() {
    std::vector<Entry> doomed;
    while (!_pending.empty()) {
        // Taking the queue whole lets a Started hook enable more components: they land in the
        // emptied queue and get the next pass, while this batch stays as it is. The stable sort
        // keeps equal orders as they were enabled.
        std::vector<Entry> batch = std::exchange(_pending, {});
        std::ranges::stable_sort(batch, {}, &Entry::Order);
        for (const Entry& entry : batch) {
            if (!entry.IsCurrent()) continue;
            if (entry.Target->IsDoomed()) {
                doomed.push_back(entry);
                continue;
            }
            Component& component = *entry.Target;
            // The flag is set before the call, so Started is not tried again after it throws, and
            // a component enabled a second time goes straight to being listed.
            if (!std::exchange(component._started, true) && !Call(component, &Component::Started))
                component._broken = true;
            // Steps would only meet what the failed hook left undone, on every frame.
            if (!component._broken) List(entry);
        }
    }
    // What is about to be destroyed does not start, but it can still be moved to safety before the frame ends.
    _pending = std::move(doomed);
}

void HookLists::Run(Stream moment) {
    StartPending();
    const auto hook = moment == Stream::Frame         ? &Component::FrameStep
                      : moment == Stream::PhysicsStep ? &Component::PhysicsStep
                                                      : &Component::LateFrameStep;
    std::vector<Entry>& list = _lists.at(static_cast<std::size_t>(moment));
    bool anyLapsed = false;
    for (const Entry& entry : list) {
        if (entry.IsCurrent()) {
            Call(*entry.Target, hook);
        } else {
            anyLapsed = true;
        }
    }
    if (anyLapsed) std::erase_if(list, [](const Entry& entry) { return !entry.IsCurrent(); });
}

void HookLists::List(const Entry& entry) {
    const auto insert = [&](Stream moment) {
        std::vector<Entry>& list = _lists[static_cast<std::size_t>(moment)];
        // Goes in behind entries of equal order: a new 0 in a list of -5, 0, 0, 7 takes the fourth
        // place.
        list.insert(std::ranges::upper_bound(list, entry.Order, {}, &Entry::Order), entry);
    };
    const TypeInfo::Hooks used = entry.Target->GetType().UsedHooks();
    if (used.Frame) insert(Stream::Frame);
    if (used.LateFrame) insert(Stream::LateFrame);
    if (used.Physics) insert(Stream::PhysicsStep);
}

void HookLists::ReportFailure(const Component& component) {
    // Runs inside the handler in Call, while the exception is still the current one for the log to
    // read.
    EndIfOutOfMemory(component.GetType().Name());
    const std::string* declared = component.DeclaredAt();
    Log::CurrentException(fmt::format("{} on '{}'", component.GetType().Name(), component.ObjectName()),
                          declared ? std::string_view(*declared) : std::string_view());
}

}  // namespace engine
