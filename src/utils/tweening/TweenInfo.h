#pragma once

#include "engine/Core.h"
#include "engine/animation/Tween.h"
#include "foundation/Namespaces.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Renderer;
}  // namespace engine

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// One preset of a `Tweener`. docs/animation.md gives its short notation.
class TweenInfo {
public:
    ENGINE_NESTED_ENUM(AnimationTypes, Move, Rotate, Scale, Fade, ColorChange);
    ENGINE_NESTED_ENUM(FadeObjects, CanvasGroup, Renderer);
    ENGINE_NESTED_ENUM(ColorChangeObjects, Renderer, UIGraphic);
    ENGINE_NESTED_ENUM(TransformTargets, Vector, Transform);

    template <class T>
    using Targets = std::vector<engine::Ref<T>>;

    // Captured when the tweener is created. All targets start from this one value.
    engine::Vector3 InitialVector;
    float InitialValue = 0;
    engine::Color InitialColor = engine::Color::Clear;

    AnimationTypes TweenType() const { return _tweenType; }
    bool IgnoreTimescale() const { return _ignoreTimescale; }
    engine::TweenUpdate UpdateType() const { return _updateType; }
    engine::Ease EaseType() const { return _easeType; }
    bool TweenInLocalSpace() const { return _tweenInLocalSpace; }
    bool UseSelfTransform() const { return _useSelfTransform; }
    bool IsRectTransform() const { return _isRectTransform; }
    bool IsRigidbody() const { return _isRigidbody; }
    FadeObjects FadeObjectType() const { return _fadeObjectType; }
    ColorChangeObjects ColorChangeObjectType() const { return _colorChangeObjectType; }
    bool FindSelectedComponentsInChildren() const { return _findSelectedComponentsInChildren; }
    bool TweenFromInitial() const { return _tweenFromInitial; }
    bool FromCustom() const { return _fromCustom; }
    engine::Vector3 FromVector() const { return _fromVector; }
    float FromValue() const { return _fromValue; }
    engine::Color FromColor() const { return _fromColor; }
    float TargetValue() const { return _targetValue; }
    engine::Color TargetColor() const { return _targetColor; }
    float Time() const { return _time; }
    float StartDelay() const { return _startDelay; }
    bool IsRelative() const { return _isRelative; }
    bool IsSpeedBased() const { return _isSpeedBased; }
    int Loops() const { return _loops; }
    engine::LoopType LoopType() const { return _loopType; }
    bool ObjectAndTweenTypeBasedId() const { return _objectAndTweenTypeBasedId; }
    const std::string& TweenId() const { return _tweenId; }
    bool KillWithSameId() const { return _killWithSameId; }

    /// The end of a move, turn or scaling. A target object is read as it stands now; without one, `_targetVector`
    /// holds.
    engine::Vector3 TargetVector() const;

    Targets<engine::Transform>& TransformObjects() { return _transformObjects; }
    Targets<engine::CanvasGroup>& FadeCanvasGroupObjects() { return _fadeCanvasGroupObjects; }
    Targets<engine::Renderer>& FadeRendererObjects() { return _fadeRendererObjects; }
    Targets<engine::Renderer>& ColorChangeRendererObjects() { return _rendererObjects; }
    Targets<engine::Graphic>& ColorChangeGraphicObjects() { return _graphicObjects; }
    engine::WiredEvent<>& OnStart() { return _onStart; }
    engine::WiredEvent<>& OnComplete() { return _onComplete; }

    static void Describe(engine::Type<TweenInfo>& type);

private:
    static void DescribeNotation(engine::Type<TweenInfo>& type);

    std::string _tweenName;  ///< a label for the author
    AnimationTypes _tweenType = AnimationTypes::Move;
    bool _ignoreTimescale = false;
    engine::TweenUpdate _updateType = engine::TweenUpdate::Normal;
    engine::Ease _easeType = engine::Ease::Unset;
    bool _tweenInLocalSpace = false;  ///< for a rectangle or a body, the end point is in the target's own space
    Targets<engine::Transform> _transformObjects;
    bool _useSelfTransform = false;
    bool _isRectTransform = false;  ///< a move drives the anchored position
    bool _isRigidbody = false;      ///< a move or a turn drives the rigid body
    FadeObjects _fadeObjectType = FadeObjects::CanvasGroup;
    Targets<engine::CanvasGroup> _fadeCanvasGroupObjects;
    Targets<engine::Renderer> _fadeRendererObjects;
    ColorChangeObjects _colorChangeObjectType = ColorChangeObjects::Renderer;
    Targets<engine::Renderer> _rendererObjects;
    Targets<engine::Graphic> _graphicObjects;
    bool _findSelectedComponentsInChildren = false;  ///< refills the fade or colour targets at every start
    bool _tweenFromInitial = false;                  ///< every start first puts the targets at the start value
    bool _fromCustom = false;                        ///< that value is one of the next three, not the captured one
    engine::Vector3 _fromVector;
    float _fromValue = 0;
    engine::Color _fromColor = engine::Color::Clear;
    TransformTargets _transformTargetType = TransformTargets::Vector;
    engine::Vector3 _targetVector;  ///< position, Euler degrees or scale
    engine::Ref<engine::Transform> _targetTransformVector;
    float _targetValue = 0;  ///< alpha
    engine::Color _targetColor = engine::Color::Clear;
    float _time = 0;        ///< s
    float _startDelay = 0;  ///< s, repeated by every loop
    bool _isRelative = false;
    bool _isSpeedBased = false;
    int _loops = 0;  ///< plays; 0 counts as 1, and a negative number is for ever
    engine::LoopType _loopType = engine::LoopType::Restart;
    engine::WiredEvent<> _onStart;
    engine::WiredEvent<> _onComplete;
    bool _objectAndTweenTypeBasedId = false;  ///< the identity is made from the first target and the kind
    std::string _tweenId;
    bool _killWithSameId = true;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
