#pragma once

#include "engine/scene/LoadBudget.h"
#include "engine/ui/Trim.h"
#include "engine/ui/text/TextLayout.h"

#include <optional>
#include <string>

namespace engine {

/// What a text on a canvas and a text in the world have in common. Setting the text costs next to nothing: glyphs are
/// placed only when they are drawn.
class TextBlock : public TextStyle, public Trim {
public:
    Alignment Align = Alignment::Center;

    /// With its tags; see `ParseRichText`.
    const std::string& GetText() const { return _text; }
    /// Once the text is counted, one for which the world's texts have no room is not shown, with a warning.
    void SetText(std::string text);

    const TextLayout& LayOut(Vector2 box) const;

protected:
    ~TextBlock() = default;

    virtual void TextChanged() {}
    /// Counts the text against the world's from now on, as the component that shows it is created; refuses one for
    /// which there is no room.
    void CountText();

    template <class Description>
    static void DescribeText(Description& type) {
        type.Field("Text", &TextBlock::_text).Bare("Text").Field("Align", &TextBlock::Align);
        type.Field("Size", &TextStyle::Size, ranges::LayoutSizes)
            .Field("MinSize", &TextStyle::MinSize, ranges::LayoutSizes);
        type.Field("Wrap", &TextStyle::Wrap);
        type.Field("Weight", &TextStyle::Weight).Field("Italic", &TextStyle::Italic);
        type.Field("EvenDigits", &TextStyle::EvenDigits);
        // In ems; below -1 the letters would run backwards.
        type.Field("LetterSpacing", &TextStyle::LetterSpacing, {-1, 10})
            .Field("LineSpacing", &TextStyle::LineSpacing, {0, 10});
        DescribeTrim(type);
    }

private:
    struct CachedLayout {
        TextStyle Style;
        Vector2 Box;
        Alignment Align;
        TextLayout Layout;
    };

    std::string _text;
    mutable std::optional<CachedLayout> _cache;
    Share _share{LoadBudget::TextInWorld};
    bool _counted = false;
};

}  // namespace engine
