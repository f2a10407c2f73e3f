#pragma once

#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(FontWeight, Regular, Medium, Bold, Black);

/// What decides where the glyphs of a text go.
struct TextStyle {
    float Size = 28;    ///< units to the em
    float MinSize = 0;  ///< a text that does not fit shrinks down to this size; 0 never shrinks
    FontWeight Weight = FontWeight::Bold;
    bool Italic = false;
    bool Wrap = false;
    bool EvenDigits = false;  ///< all digits are equally wide, so that a running number stands still
    float LetterSpacing = 0;  ///< ems added between letters
    float LineSpacing = 1;    ///< of the font's line height

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
