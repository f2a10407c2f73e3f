/*
 * Runs a timed removal in three stages: collect the targets, wait out the delay, then play the
 * chosen effect and destroy. `StartDestroying` collects and sets the timer, and `Act` picks the
 * effect when it fires. Each effect ends in the function that `Destruction` builds, which works on
 * copies of the lists. The lists of renderers and transforms serve only the effects; what is
 * destroyed comes from the lists of components and objects and from `_destroySelf`.
 */
#include "utils/pooling/Destroyer.h"

#include <algorithm>

#include "engine/animation/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/lifetime/Release.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

namespace {

// Seconds. Without this floor, repeated shortening would bring the gap between blinks to zero or
// below.
constexpr float ShortestBlinkGap = 0.1f;

template <class T, class Found>
void Append(std::vector<Ref<T>>& list, const std::vector<Ref<Found>>& found) {
    list.insert(list.end(), found.begin(), found.end());
}

// Works on a copy, so the component's own lists keep their empty entries and each effect has to
// filter again.
template <class T>
std::vector<Ref<T>> Living(std::vector<Ref<T>> list) {
    std::erase(list, nullptr);
    return list;
}

}  // namespace

void Destroyer::Describe(Type<Destroyer>& type) {
    type.Field("_doDestroyOnAwake", &Destroyer::_doDestroyOnAwake);
    type.Field("_doDestroyOnDestroy", &Destroyer::_doDestroyOnDestroy);
    type.Field("_delayTimer", &Destroyer::_delayTimer);
    type.Field("_destroySelf", &Destroyer::_destroySelf);
    type.Field("_componentsToDestroy", &Destroyer::_componentsToDestroy);
    type.Field("_sceneObjectsToDestroy", &Destroyer::_sceneObjectsToDestroy);
    type.Field("_actionBeforeDestroy", &Destroyer::_actionBeforeDestroy);
    type.Field("_fadeOutTime", &Destroyer::_fadeOutTime, engine::ranges::Durations);
    type.Field("_fadeOutUpdateType", &Destroyer::_fadeOutUpdateType);
    type.Field("_fadeOutEase", &Destroyer::_fadeOutEase);
    type.Field("_blinkType", &Destroyer::_blinkType);
    type.Field("_blinkDuration", &Destroyer::_blinkDuration);
    type.Field("_timeBetweenBlink", &Destroyer::_timeBetweenBlink);
    type.Field("_eachTimeDecreaseBlinkTimeBy", &Destroyer::_eachTimeDecreaseBlinkTimeBy, engine::ranges::Durations);
    type.Field("_targetScale", &Destroyer::_targetScale, engine::ranges::Scales);
    type.Field("_scaleTime", &Destroyer::_scaleTime, engine::ranges::Durations);
    type.Field("_findChildrenRenderersOnDestroy", &Destroyer::_findChildrenRenderersOnDestroy);
    type.Field("_findChildrenMeshRenderersOnDestroy", &Destroyer::_findChildrenMeshRenderersOnDestroy);
    type.Field("_findChildrenSkinnedMeshRenderersOnDestroy", &Destroyer::_findChildrenSkinnedMeshRenderersOnDestroy);
    type.Field("_renderers", &Destroyer::_renderers);
    type.Field("_findChildren", &Destroyer::_findChildren);
    type.Field("_transforms", &Destroyer::_transforms);
    type.Operation("StartDestroying", &Destroyer::StartDestroying);
}
ENGINE_REGISTER(Destroyer);

void Destroyer::Created() {
    if (_doDestroyOnAwake) StartDestroying();
}

void Destroyer::Destroyed() {
    if (_doDestroyOnDestroy && WhyDestroyed() != DestroyReason::Quit) StartDestroying();
}

// Children are collected now, not when the delay ends, so those added in between are not found.
// Found entries are appended without a check for duplicates, and a second call appends them again.
void Destroyer::StartDestroying() {
    GetAllNeededObjects();
    TimersController::After(_delayTimer, {this, &Destroyer::Act});
}

void Destroyer::GetAllNeededObjects() {
    if (_findChildrenRenderersOnDestroy) Append(_renderers, FindAllInChildren<Renderer>());
    if (_findChildrenMeshRenderersOnDestroy) Append(_renderers, FindAllInChildren<MeshRenderer>());
    if (_findChildrenSkinnedMeshRenderersOnDestroy) Append(_renderers, FindAllInChildren<SkinnedMeshRenderer>());
    if (_findChildren) Append(_transforms, FindAllInChildren<Transform>());
}

void Destroyer::Act() {
    switch (_actionBeforeDestroy) {
        case ActionBeforeDestroyTypes::None: return Destruction()();
        case ActionBeforeDestroyTypes::Fade: return FadeOut();
        case ActionBeforeDestroyTypes::Blink: return StartBlinking();
        case ActionBeforeDestroyTypes::Scale: return ScaleToTarget();
    }
}

// The lists are copied when this is called, not when the result runs, so changes made to them
// during an effect do not count. The result must not capture `this`, because fading and scaling
// may run it after the component is gone. Components go before objects, and the component's own
// object is the first of the objects.
std::function<void()> Destroyer::Destruction() const {
    std::vector<Ref<SceneObject>> objects = _sceneObjectsToDestroy;
    if (_destroySelf) objects.insert(objects.begin(), &GetSceneObject());
    return [components = _componentsToDestroy, objects] {
        std::ranges::for_each(components, DestroyComponent);
        std::ranges::for_each(objects, DestroySceneObject);
    };
}

void Destroyer::FadeOut() {
    const std::vector<Ref<Renderer>> renderers = Living(_renderers);
    // With nothing left to fade there is nothing to wait for, so the destruction skips the fade
    // time.
    if (renderers.empty()) return Destruction()();

    for (const Ref<Renderer>& renderer : renderers) {
        const Ref<Material> material = renderer->OwnMaterial();
        if (!material) continue;
        // An opaque material would not show its falling alpha, so it has to blend before the tween
        // starts.
        if (material->Blend == BlendMode::Opaque) material->Blend = BlendMode::Transparent;
        const auto setAlpha = [material](float alpha) { material->MainColor.a = alpha; };
        Tweens::To(material, material->MainColor.a, 0, _fadeOutTime, setAlpha)
            .SetUpdate(_fadeOutUpdateType)
            .SetEase(_fadeOutEase);
    }
    // Owned by the application rather than by this component, so that the destruction still comes
    // if the component goes during the fade. It takes the same update type as the tweens, so that
    // both run on one clock.
    Tweens::DelayedCall(Owner::Application(), _fadeOutTime, Destruction()).SetUpdate(_fadeOutUpdateType);
}

void Destroyer::ScaleToTarget() {
    const std::vector<Ref<Transform>> transforms = Living(_transforms);
    if (transforms.empty()) return Destruction()();

    for (const Ref<Transform>& transform : transforms)
        Tweens::Scale(transform, transform, _targetScale, _scaleTime).SetEase(Ease::Linear);
    Tweens::DelayedCall(Owner::Application(), _scaleTime, Destruction());
}

void Destroyer::StartBlinking() {
    // Shared by the end timer and the chain of blinks. A blink is still pending when the time is
    // up; without the flag it could hide the targets again and keep the chain going. Each sequence
    // has its own flag, so one that ends does not stop another.
    const auto isOver = std::make_shared<bool>(false);
    const auto finish = [this, isOver, destroy = Destruction()] {
        *isOver = true;
        // The time may run out in a hidden phase, and targets that are not on the destruction
        // lists must be left visible.
        SetTargetsVisible(true);
        destroy();
    };
    TimersController::After(_blinkDuration, {this, finish});
    Blink(isOver, true);
}

void Destroyer::Blink(std::shared_ptr<const bool> isOver, bool toZero) {
    if (*isOver) return;
    SetTargetsVisible(!toZero);
    // The gap shrinks once per full blink, on showing. With a gap of 0.5 and a decrease of 0.25,
    // the targets are hidden for 0.5, shown for 0.25, hidden for 0.25, then shown for 0.1, as 0 is
    // raised to the floor.
    if (!toZero) {
        const float shortened = static_cast<float>(_timeBetweenBlink.Time.Value()) - _eachTimeDecreaseBlinkTimeBy;
        _timeBetweenBlink.Time.SetValue(std::max(shortened, ShortestBlinkGap));
    }
    TimersController::After(_timeBetweenBlink, {this, [this, isOver, toZero] { Blink(isOver, !toZero); }});
}

void Destroyer::SetTargetsVisible(bool visible) {
    if (_blinkType == BlinkTypes::ByRendererActivate) {
        for (const Ref<Renderer>& renderer : Living(_renderers)) renderer->SetEnabled(visible);
    } else {
        for (const Ref<Transform>& transform : Living(_transforms)) transform->GetSceneObject().SetActive(visible);
    }
}

void Destroyer::DestroyComponent(Ref<SceneMember> component) {
    engine::Destroy(component);
}

void Destroyer::DestroySceneObject(Ref<SceneObject> object) {
    HelpersAndExtensions::Release(object);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
