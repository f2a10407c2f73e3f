/*
 * Paints a sprite or, without one, a rounded panel, and shows only part of it when the fill amount
 * is below one. A radial fill masks either kind with a sector. A straight fill masks a sprite,
 * which keeps its picture unsqueezed, but shortens a panel.
 */
#include "engine/ui/Image.h"

#include "engine/ui/paint/Painter.h"
#include "engine/ui/paint/RoundedPanel.h"

namespace engine {

namespace {

Rect LargestWithAspect(const Rect& area, float aspect) {
    // An area of 200 x 50 with an aspect of 2 gives min(200, 100) = 100 wide and 50 high.
    const float width = std::fmin(area.width, area.height * aspect);
    const Vector2 half{width / 2, width / aspect / 2};
    return Rect::FromMinMax(area.Center() - half, area.Center() + half);
}

// Each entry is a point on one side and the direction that leads inward from it.
FillMask MaskOf(const Rect& rect) {
    return {{{{rect.Min(), Vector2::Right},
              {rect.Min(), Vector2::Up},
              {rect.Max(), Vector2::Left},
              {rect.Max(), Vector2::Down}}}};
}

}  // namespace

bool Image::IsOpaque() const {
    return !_sprite && Thickness == 0 && _fillAmount >= 1 && Color().a >= 1 && Gradient.a >= 1;
}

void Image::Paint(Painter& painter, const Rect& widgetArea) {
    if (_fillAmount <= 0) return;
    const Rect area = _sprite && PreserveAspect ? LargestWithAspect(widgetArea, _sprite->Aspect()) : widgetArea;
    if (_fillAmount < 1 && Fill == FillMethod::Radial) {
        // A reversed amount of 0.25 sweeps -90 degrees from `FillStart`.
        painter.Mask = FillMask::Sector(area.Center(), FillStart, (FillReversed ? -360 : 360) * _fillAmount);
    } else if (_fillAmount < 1 && _sprite) {
        painter.Mask = MaskOf(FilledPart(area));
    }

    if (_sprite) {
        _sprite->Paint(painter, area, Color(), Color() * Gradient, *this);
    } else {
        // A panel is made shorter instead of being cut, so that a bar keeps its round end.
        Trim trim = *this;
        // Fades the shadow along with the panel: 0.5 under a color alpha of 0.5 becomes 0.25. The
        // copy leaves the image's own trim unchanged.
        trim.ShadowColor.a *= Color().a;
        RoundedPanel{FilledPart(area), Radius, Thickness, Color(), Color() * Gradient, trim, ShadowBlur}.Paint(painter);
    }
    // The painter goes on to other graphics, which would be cut by a mask left behind.
    painter.Mask = {};
}

Rect Image::FilledPart(const Rect& area) const {
    if (Fill == FillMethod::Radial) return area;
    const int axis = Fill == FillMethod::Horizontal ? 0 : 1;
    Vector2 hidden;
    // At 0.75 a width of 200 hides 50, taken from the right or the top, and from the left or the
    // bottom when reversed.
    hidden[axis] = area.Size()[axis] * (1 - _fillAmount);
    return FillReversed ? Rect::FromMinMax(area.Min() + hidden, area.Max())
                        : Rect::FromMinMax(area.Min(), area.Max() - hidden);
}

void Image::Describe(Type<Image>& type) {
    type.Extends<Graphic>();
    type.Field("Sprite", &Image::_sprite).Bare("Sprite").Field("PreserveAspect", &Image::PreserveAspect);
    type.Field("Gradient", &Image::Gradient, engine::ranges::Shares)
        .Field("Radius", &Image::Radius, engine::ranges::LayoutSizes)
        .Field("Thickness", &Image::Thickness, engine::ranges::LayoutSizes);
    DescribeTrim(type);
    type.Field("ShadowBlur", &Image::ShadowBlur, engine::ranges::LayoutSizes);
    type.Field("Fill", &Image::Fill).Field("FillAmount", &Image::_fillAmount, engine::ranges::Shares);
    type.Field("FillReversed", &Image::FillReversed).Field("FillStart", &Image::FillStart, engine::ranges::Angles);
    type.Operation("SetSprite", &Image::SetSprite).Operation("SetFillAmount", &Image::SetFillAmount);
}
ENGINE_REGISTER(Image);

}  // namespace engine
