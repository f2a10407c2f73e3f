/*
 * Hands out copies of templates and takes them back for reuse. One list holds the copies in use
 * and the resting ones, matched to a template by the original's instance id. Despawn moves a
 * returned copy to the end of the list, so the first resting entry met from the front has rested
 * longest, both for SpawnMember and for DropLongestResting. Forget clears out entries whose
 * instance is gone or doomed before either of them chooses.
 */
#include "engine/scene/ObjectPool.h"

#include <algorithm>

#include "engine/platform/Memory.h"

namespace engine {

void ObjectPool::Forget() {
    std::erase_if(_entries, [](const Entry& entry) { return !entry.Instance || entry.Instance->IsDoomed(); });
}

SceneMember& ObjectPool::SpawnMember(SceneMember& original, Ref<Transform> parent) {
    Forget();
    // What was dropped is gone by now, at the end of an earlier frame.
    if (std::exchange(_hasDropped, false)) ReturnFreedMemory();
    const auto resting = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& entry) {
        return entry.IsResting && entry.OriginalId == original.InstanceId();
    });
    if (resting == _entries.end()) {
        const Ref<SceneMember> instance = Instantiate<SceneMember>(&original, parent);
        _entries.push_back({original.InstanceId(), instance});
        return *instance;
    }

    resting->IsResting = false;
    SceneMember& instance = *resting->Instance;
    const Transform& pose = original.GetTransform();
    instance.GetTransform().SetParent(parent, Keep::LocalPose);
    instance.GetTransform().SetLocalPose(pose.LocalPosition(), pose.LocalRotation());
    instance.GetTransform().SetLocalScale(pose.LocalScale());
    // Activation comes last, so whatever reacts to it finds the new parent and pose in place.
    instance.GetSceneObject().SetActive(true);
    return instance;
}

void ObjectPool::Despawn(Ref<SceneMember> instance) {
    if (!instance) return;
    SceneObject& object = instance->GetSceneObject();
    const auto entry = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& candidate) {
        return candidate.Instance && &candidate.Instance->GetSceneObject() == &object;
    });
    if (entry == _entries.end()) return object.Destroy();
    if (std::exchange(entry->IsResting, true)) return;

    // Returning A from A, B, C gives B, C, A. The iterator then points at another entry, so the
    // steps below use the object instead.
    std::rotate(entry, entry + 1, _entries.end());
    object.SetActive(false);
    object.GetTransform().SetParent(nullptr);
    DropLongestResting();
}

void ObjectPool::DropLongestResting() {
    Forget();
    if (std::ranges::count_if(_entries, &Entry::IsResting) <= RestingLimit) return;
    const auto longest = std::ranges::find_if(_entries, &Entry::IsResting);
    // The reference is copied out first because erasing ends the entry that holds it.
    const Ref<SceneMember> instance = longest->Instance;
    _entries.erase(longest);
    instance->GetSceneObject().Destroy();
    _hasDropped = true;
}

}  // namespace engine
