#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// How the fill amount uncovers an image: from the left, from the bottom, or round its centre.
ENGINE_ENUM(FillMethod, Horizontal, Vertical, Radial);

/// Shows a sprite, or without one a rounded panel that needs no texture.
class Image : public Graphic, public Trim {
public:
    engine::Color Gradient;       ///< multiplies the colour at the bottom edge
    bool PreserveAspect = false;  ///< of a picture
    float Radius = 0;             ///< of a panel's corners; a large one gives a pill or a disc
    float Thickness = 0;          ///< makes a panel a hollow frame or ring
    float ShadowBlur = 0;         ///< of a panel's shadow

    FillMethod Fill = FillMethod::Horizontal;
    bool FillReversed = false;  ///< from the right, from the top, or counter-clockwise
    float FillStart = 0;        ///< of a radial fill: degrees clockwise from the top

    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }

    /// The share that is shown, 0..1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    /// Whether it hides what lies behind it.
    bool IsOpaque() const;

    void Paint(Painter& painter, const Rect& area) override;

    static void Describe(Type<Image>& type);

private:
    /// The part of `area` that a horizontal or vertical fill shows.
    Rect FilledPart(const Rect& area) const;

    Ref<Sprite> _sprite;
    float _fillAmount = 1;
};

}  // namespace engine
