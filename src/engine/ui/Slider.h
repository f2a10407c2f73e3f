#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

class Image;

/// A value in a range, set by pressing or dragging along it, or with the arrows. It grows to the right or upward.
class Slider : public Selectable, public DragHandler {
public:
    Ref<Image> Fill;            ///< its fill amount shows the value
    Ref<RectTransform> Handle;  ///< travels across its parent
    bool Vertical = false;
    bool WholeNumbers = false;
    WiredEvent<float> OnValueChanged;

    float Value() const { return _value; }
    /// Clamps it to the range, and raises `OnValueChanged` when that is a change.
    void SetValue(float value);
    void SetValueSilently(float value);
    /// The value in 0..1 of the range.
    float NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool OnMove(Vector2 direction) override;

    static void Describe(Type<Slider>& type);

protected:
    void Enabled() override;

    /// The share of the track that the handle spans.
    void SetHandleSpan(float span);

private:
    int Axis() const { return Vertical ? 1 : 0; }
    /// The normalised value that puts the middle of the handle under a pointer; not clamped.
    float FractionAt(Vector2 screenPosition) const;
    void Show();

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    float _handleSpan = 0;
    float _grip = 0;  ///< from the pointer to the value, so that a handle does not jump when it is taken
};

/// The slider of a scroll view. Its value runs from 0 at the left or bottom to 1, and its handle shows how much of the
/// content is in view.
class Scrollbar : public Slider {
public:
    Scrollbar() { Navigable = false; }

    using Slider::SetHandleSpan;
};

}  // namespace engine
