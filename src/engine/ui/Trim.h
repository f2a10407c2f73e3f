#pragma once

#include "engine/content/Range.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

/// The outline and the drop shadow of a text, an icon or a panel.
struct Trim {
    float OutlineWidth = 0;  ///< units; around glyphs, inside panels
    Color OutlineColor = Color::Black;
    Color ShadowColor = Color::Clear;
    Vector2 ShadowOffset{0, -3};  ///< units, y up

    /// Declares these fields for a class that derives from `Trim`.
    template <class Description>
    static void DescribeTrim(Description& type) {
        type.Field("OutlineWidth", &Trim::OutlineWidth, ranges::LayoutSizes)
            .Field("OutlineColor", &Trim::OutlineColor, ranges::Shares);
        type.Field("ShadowColor", &Trim::ShadowColor, ranges::Shares)
            .Field("ShadowOffset", &Trim::ShadowOffset, ranges::Layout);
    }
};

}  // namespace engine
