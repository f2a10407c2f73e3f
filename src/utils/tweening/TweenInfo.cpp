/*
 * Makes a tween preset readable in two vocabularies that fill the same fields. Describe lists the
 * fields under their full names with their ranges, and DescribeNotation adds short keys, some of
 * which set several fields at once. A short value may be read before the kind of tween is known,
 * so it is stored in each form it can stand for. TargetVector later picks the end point of a
 * transform tween, from a fixed vector or from another transform.
 */
#include "utils/tweening/TweenInfo.h"

#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

namespace {

/// Numbers of every kind are held to the range of a field that has none of its own.
template <class T>
void Read(T& value, const Node& node, Reader& reader) {
    ReadWithin(value, node, reader);
}

/// Another name for a field.
template <auto Member>
void ReadAlias(TweenInfo& info, const Node& node, Reader& reader) {
    // The member is a template argument, so each alias is a function of its own that Notation can
    // take by address.
    Read(info.*Member, node, reader);
}

/// One target, or a list of them.
template <class T>
void ReadTargets(TweenInfo::Targets<T>& targets, const Node& node, Reader& reader) {
    if (node.IsList()) return Read(targets, node, reader);
    // A single target replaces whatever list was there, including a longer one.
    targets.resize(1);
    Read(targets.front(), node, reader);
}

/// Fills every kind of value that the text can stand for, so that the preset's kind may be written before or after it.
void ReadAnyValue(Vector3& vector, float& alpha, Color& color, const Node& node, Reader& reader) {
    // A plain number such as 5 becomes the opacity and the vector (5, 5, 5), and leaves the colour
    // alone. It may be meant as a scale, so the narrower range of an opacity cannot be applied
    // here.
    if (node.IsScalar() && !node.AsText().starts_with('#')) {
        Read(alpha, node, reader);
        vector = Vector3::One * alpha;
    } else if (node.IsList() && node.AsList().size() == 2) {
        // Two numbers make a point and touch neither opacity nor colour.
        Vector2 point;
        Read(point, node, reader);
        vector = Vector3(point);
    } else {
        // What remains goes through a colour: text that starts with # as well as longer lists. The
        // list [1, 2, 3] is read as r, g and b and copied to x, y and z, so a position in three
        // numbers works too. The opacity keeps its value, so a fade needs a plain number.
        Read(color, node, reader);
        vector = {color.r, color.g, color.b};
    }
}

}  // namespace

Vector3 TweenInfo::TargetVector() const {
    // Falls back on the fixed vector when the preset asks for a transform but none is set.
    if (_transformTargetType == TransformTargets::Vector || !_targetTransformVector) return _targetVector;
    switch (_tweenType) {
        // Read at the time of the call, so the result follows a target that has moved since.
        // Position and angles are the world ones, while the scale is local.
        case AnimationTypes::Move: return _targetTransformVector->Position();
        case AnimationTypes::Rotate: return _targetTransformVector->EulerAngles();
        case AnimationTypes::Scale: return _targetTransformVector->LocalScale();
        // Fades and colour changes have no vector to aim at.
        default: return Vector3::Zero;
    }
}

void TweenInfo::Describe(Type<TweenInfo>& type) {
    type.Field("_tweenName", &TweenInfo::_tweenName);
    type.Field("_tweenType", &TweenInfo::_tweenType);
    type.Field("_ignoreTimescale", &TweenInfo::_ignoreTimescale);
    type.Field("_updateType", &TweenInfo::_updateType);
    type.Field("_easeType", &TweenInfo::_easeType);
    type.Field("_tweenInLocalSpace", &TweenInfo::_tweenInLocalSpace);
    type.Field("_transformObjects", &TweenInfo::_transformObjects);
    type.Field("_useSelfTransform", &TweenInfo::_useSelfTransform);
    type.Field("_isRectTransform", &TweenInfo::_isRectTransform);
    type.Field("_isRigidbody", &TweenInfo::_isRigidbody);
    type.Field("_fadeObjectType", &TweenInfo::_fadeObjectType);
    type.Field("_fadeCanvasGroupObjects", &TweenInfo::_fadeCanvasGroupObjects);
    type.Field("_fadeRendererObjects", &TweenInfo::_fadeRendererObjects);
    type.Field("_colorChangeObjectType", &TweenInfo::_colorChangeObjectType);
    type.Field("_rendererObjects", &TweenInfo::_rendererObjects);
    type.Field("_graphicObjects", &TweenInfo::_graphicObjects);
    type.Field("_findSelectedComponentsInChildren", &TweenInfo::_findSelectedComponentsInChildren);
    type.Field("_tweenFromInitial", &TweenInfo::_tweenFromInitial);
    type.Field("_fromCustom", &TweenInfo::_fromCustom);
    // A position, Euler angles or a scale, whichever the preset changes: the widest of these.
    type.Field("_fromVector", &TweenInfo::_fromVector, ranges::Positions);
    type.Field("_fromValue", &TweenInfo::_fromValue, ranges::Shares);
    type.Field("_fromColor", &TweenInfo::_fromColor, ranges::Shares);
    type.Field("_transformTargetType", &TweenInfo::_transformTargetType);
    type.Field("_targetVector", &TweenInfo::_targetVector, ranges::Positions);
    type.Field("_targetTransformVector", &TweenInfo::_targetTransformVector);
    // An opacity, or a change of one for a relative preset.
    type.Field("_targetValue", &TweenInfo::_targetValue, ValueRange{-1, 1});
    type.Field("_targetColor", &TweenInfo::_targetColor, ranges::Shares);
    type.Field("_time", &TweenInfo::_time, engine::ranges::Durations);
    type.Field("_startDelay", &TweenInfo::_startDelay, engine::ranges::Durations);
    type.Field("_isRelative", &TweenInfo::_isRelative);
    type.Field("_isSpeedBased", &TweenInfo::_isSpeedBased);
    type.Field("_loops", &TweenInfo::_loops, engine::ranges::Repeats);
    type.Field("_loopType", &TweenInfo::_loopType);
    type.Field("_onStart", &TweenInfo::_onStart);
    type.Field("_onComplete", &TweenInfo::_onComplete);
    type.Field("_objectAndTweenTypeBasedId", &TweenInfo::_objectAndTweenTypeBasedId);
    type.Field("_tweenId", &TweenInfo::_tweenId);
    type.Field("_killWithSameId", &TweenInfo::_killWithSameId);
    DescribeNotation(type);
}

// A preset should carry one of the keys that name a kind, from move to tint: each sets _tweenType,
// so with two of them the one read last decides, while the targets of both stay filled.
void TweenInfo::DescribeNotation(Type<TweenInfo>& type) {
    type.Notation("move", [](TweenInfo& info, const Node& node, Reader& reader) {
        info._tweenType = AnimationTypes::Move;
        info._tweenInLocalSpace = true;
        ReadTargets(info._transformObjects, node, reader);
    });
    // Unlike move, it marks the targets as rect transforms and leaves _tweenInLocalSpace as it
    // was.
    type.Notation("slide", [](TweenInfo& info, const Node& node, Reader& reader) {
        info._tweenType = AnimationTypes::Move;
        info._isRectTransform = true;
        ReadTargets(info._transformObjects, node, reader);
    });
    type.Notation("rotate", [](TweenInfo& info, const Node& node, Reader& reader) {
        info._tweenType = AnimationTypes::Rotate;
        info._tweenInLocalSpace = true;
        ReadTargets(info._transformObjects, node, reader);
    });
    type.Notation("scale", [](TweenInfo& info, const Node& node, Reader& reader) {
        info._tweenType = AnimationTypes::Scale;
        ReadTargets(info._transformObjects, node, reader);
    });
    // Fills the canvas groups and leaves _fadeObjectType alone, whereas tint sets its object type
    // itself.
    type.Notation("fade", [](TweenInfo& info, const Node& node, Reader& reader) {
        info._tweenType = AnimationTypes::Fade;
        ReadTargets(info._fadeCanvasGroupObjects, node, reader);
    });
    type.Notation("tint", [](TweenInfo& info, const Node& node, Reader& reader) {
        info._tweenType = AnimationTypes::ColorChange;
        info._colorChangeObjectType = ColorChangeObjects::UIGraphic;
        ReadTargets(info._graphicObjects, node, reader);
    });

    type.Notation("from", [](TweenInfo& info, const Node& node, Reader& reader) {
        info._tweenFromInitial = true;
        // A list, or any scalar but the word initial, counts as a custom start. So "from: 0" sets
        // _fromCustom and an opacity of 0, while "from: initial" leaves the stored start values
        // untouched.
        info._fromCustom = !node.IsScalar() || node.AsText() != "initial";
        if (info._fromCustom) ReadAnyValue(info._fromVector, info._fromValue, info._fromColor, node, reader);
    });
    type.Notation("to", [](TweenInfo& info, const Node& node, Reader& reader) {
        ReadAnyValue(info._targetVector, info._targetValue, info._targetColor, node, reader);
    });
    // Shares its target fields with to. If a preset has both, the values read last win, but the
    // relative flag stays set in either order.
    type.Notation("by", [](TweenInfo& info, const Node& node, Reader& reader) {
        info._isRelative = true;
        ReadAnyValue(info._targetVector, info._targetValue, info._targetColor, node, reader);
    });
    // Sets the loop type and the count in one go: "yoyo: 2" means _loops is 2 with the Yoyo type.
    // The loops key writes the same count without touching the type, so the later of the two
    // decides the number.
    type.Notation("yoyo", [](TweenInfo& info, const Node& node, Reader& reader) {
        info._loopType = engine::LoopType::Yoyo;
        ReadWithin(info._loops, node, reader, engine::ranges::Repeats);
    });

    // Reads with the range that Describe gives this field; ReadAlias would apply the general one.
    type.Notation("time", [](TweenInfo& info, const Node& node, Reader& reader) {
        ReadWithin(info._time, node, reader, ranges::Durations);
    });
    type.Notation("delay", [](TweenInfo& info, const Node& node, Reader& reader) {
        ReadWithin(info._startDelay, node, reader, ranges::Durations);
    });
    type.Notation("ease", &ReadAlias<&TweenInfo::_easeType>);
    type.Notation("loops", [](TweenInfo& info, const Node& node, Reader& reader) {
        ReadWithin(info._loops, node, reader, engine::ranges::Repeats);
    });
    // Has the same sense as the field, so true makes the tween ignore the time scale.
    type.Notation("unscaled", &ReadAlias<&TweenInfo::_ignoreTimescale>);
    type.Notation("id", &ReadAlias<&TweenInfo::_tweenId>);
    type.Notation("then", &ReadAlias<&TweenInfo::_onComplete>);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
