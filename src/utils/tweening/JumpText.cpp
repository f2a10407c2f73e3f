/*
 * Lends labels from a fixed pool to texts that jump. The copies are made on creation, and FreePool
 * deactivates them soon after the first frame, which makes them available. A jump takes the first
 * inactive label, activates it and runs a rise and a fade of equal length; the end of the rise
 * deactivates it again. The active flag is the sole record of use, so other code that switches a
 * label changes the pool.
 */
#include "utils/tweening/JumpText.h"

#include "engine/animation/Tweens.h"
#include "engine/content/ReferenceKind.h"
#include "engine/math/Random.h"
#include "engine/ui/WorldText.h"
#include "utils/tweening/NumberFormat.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

namespace {

/// Each copy shows its number with the text on its top object.
constexpr ReferenceKind TextsToJump = CopiedWith<WorldText>("a text to show a number with");

}  // namespace

void JumpText::Describe(Type<JumpText>& type) {
    type.Field("_textTemplate", &JumpText::_textTemplate).Kind(TextsToJump);
    type.Field("_poolSize", &JumpText::_poolSize, ranges::Counts);
    type.Field("_startPoint", &JumpText::_startPoint);
    type.Field("_animationTime", &JumpText::_animationTime, ranges::Durations);
    // A negative one drops the text.
    type.Field("_jumpHeight", &JumpText::_jumpHeight, ranges::Offsets);
    type.Field("_negativeValueColor", &JumpText::_negativeValueColor, ranges::Shares);
    type.Field("_positiveValueColor", &JumpText::_positiveValueColor, ranges::Shares);
    type.Operation("StartJumpText", &JumpText::StartJumpText);
    type.Operation("StartJumpPoints", Overload<>(&JumpText::StartJumpPoints));
    type.Operation("StartJumpPoints", Overload<float>(&JumpText::StartJumpPoints));
}
ENGINE_REGISTER(JumpText);

// An unset template or a pool size of 0 or less reports no fault here; other sizes are measured
// against the load budget.
std::string JumpText::Validate() const {
    if (!_textTemplate || _poolSize <= 0) return {};
    return LoadBudget::FaultOf(*_textTemplate, std::size_t(_poolSize), "_poolSize");
}

void JumpText::Created() {
    for (const Ref<SceneObject>& text :
         InstantiateCopies(_textTemplate, _poolSize, &GetTransform(), *this, "_poolSize"))
        _textsPool.push_back(text->Find<WorldText>());
    // Cancels itself on its first call so that the pool is freed once: FreePool deactivates busy
    // labels too, and a later run would cut off jumps.
    _firstFrame = Subscribe(Stream::Frame, [this] {
        _firstFrame.Cancel();
        CallAfter(NextFrame(), {this, &JumpText::FreePool});
    });
}

void JumpText::Destroyed() {
    for (const Ref<WorldText>& label : _textsPool)
        if (label) label->GetSceneObject().Destroy();
}

void JumpText::FreePool() {
    for (const Ref<WorldText>& label : _textsPool)
        if (label) label->GetSceneObject().SetActive(false);
}

Ref<WorldText> JumpText::FirstFreeLabel() const {
    for (const Ref<WorldText>& label : _textsPool)
        if (label && !label->GetSceneObject().IsActive()) return label;
    return nullptr;
}

void JumpText::StartJumpText(const std::string& text, Color color) {
    const Ref<WorldText> label = FirstFreeLabel();
    if (!label) return;
    label->GetTransform().SetPosition(_startPoint->Position());
    label->SetText(text);
    // An earlier jump faded this label to 0, so its colour has to be set on each use.
    label->SetColor(color);
    label->GetSceneObject().SetActive(true);

    // A height of 3 gives a rise between 2 and 4.
    const float height = Service<Random>().Range(_jumpHeight - _jumpHeight / 3, _jumpHeight + _jumpHeight / 3);
    // Relative to the start point, so the label must be in position before this tween is made.
    const Tween rise = Tweens::MoveY(this, &label->GetTransform(), height, _animationTime).SetRelative();
    rise.OnComplete([label] { label->GetSceneObject().SetActive(false); });
    const Tween fade = Tweens::To(this, color.a, 0, _animationTime, [label](float alpha) { label->SetAlpha(alpha); });
    // The cubic ease keeps the text readable for long: at half the time an opacity of 1 is still
    // 0.875.
    fade.SetEase(Ease::InCubic).SetTarget(label);
}

// A value of -2.3 shows as 3 in the negative colour.
void JumpText::StartJumpPoints(float value) {
    StartJumpText(FormatNumber(std::ceil(std::abs(value)), "g"),
                  value <= 0 ? _negativeValueColor : _positiveValueColor);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
