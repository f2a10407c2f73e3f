#pragma once

#include "engine/animation/Tween.h"
#include "engine/render/Renderer.h"
#include "foundation/timers/TimersController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Destroys chosen objects and components after a delay, and can first fade, blink or scale them.
class Destroyer : public engine::Component {
public:
    ENGINE_NESTED_ENUM(ActionBeforeDestroyTypes, None, Fade, Blink, Scale);
    ENGINE_NESTED_ENUM(BlinkTypes, ByRendererActivate, BySceneObjectActivate);

    bool _doDestroyOnAwake = false;
    bool _doDestroyOnDestroy = false;  ///< has an effect only with a delay of 0
    TimerInfo _delayTimer;
    bool _destroySelf = false;
    std::vector<engine::Ref<engine::SceneMember>> _componentsToDestroy;
    std::vector<engine::Ref<engine::SceneObject>> _sceneObjectsToDestroy;
    ActionBeforeDestroyTypes _actionBeforeDestroy = ActionBeforeDestroyTypes::None;

    float _fadeOutTime = 0;  ///< s
    engine::TweenUpdate _fadeOutUpdateType = engine::TweenUpdate::Normal;
    engine::Ease _fadeOutEase = engine::Ease::Unset;

    BlinkTypes _blinkType = BlinkTypes::ByRendererActivate;
    TimerInfo _blinkDuration;
    TimerInfo _timeBetweenBlink;             ///< shortened for good as it blinks
    float _eachTimeDecreaseBlinkTimeBy = 0;  ///< s; the gap never goes below 0.1

    engine::Vector3 _targetScale;
    float _scaleTime = 0;  ///< s

    // Each of the switches adds what it finds on this object and below it to the list after it.
    bool _findChildrenRenderersOnDestroy = false;
    bool _findChildrenMeshRenderersOnDestroy = false;
    bool _findChildrenSkinnedMeshRenderersOnDestroy = false;
    std::vector<engine::Ref<engine::Renderer>> _renderers;  ///< what fades or blinks
    bool _findChildren = false;
    std::vector<engine::Ref<engine::Transform>> _transforms;  ///< what scales, or blinks as a whole object

    bool DoDestroyOnAwake() const { return _doDestroyOnAwake; }
    const TimerInfo& DelayTimer() const { return _delayTimer; }
    bool DestroySelf() const { return _destroySelf; }
    const auto& ComponentsToDestroy() const { return _componentsToDestroy; }
    const auto& SceneObjectsToDestroy() const { return _sceneObjectsToDestroy; }

    /// Each call starts a sequence of its own.
    void StartDestroying();

    static void Describe(engine::Type<Destroyer>& type);

protected:
    void Created() override;
    void Destroyed() override;

private:
    void GetAllNeededObjects();
    void Act();
    /// The destruction step, with its own copy of the lists, so that it can run after this component is gone.
    std::function<void()> Destruction() const;
    void FadeOut();
    void ScaleToTarget();
    void StartBlinking();
    void Blink(std::shared_ptr<const bool> isOver, bool toZero);
    void SetTargetsVisible(bool visible);

    static void DestroyComponent(engine::Ref<engine::SceneMember> component);
    static void DestroySceneObject(engine::Ref<engine::SceneObject> object);
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
