/*
 * Keeps a text with one cached layout, and charges its length to a shared budget once CountText
 * has run. Setting a text drops the cache, and the next LayOut builds it again.
 */
#include "engine/ui/TextBlock.h"

#include "engine/Core.h"

namespace engine {

void TextBlock::SetText(std::string text) {
    if (text == _text) return;
    // The size is in bytes and includes the tags. Before CountText nothing is charged; it then
    // counts whatever text is held.
    if (_counted && !_share.TrySet(text.size())) {
        const auto& shower = dynamic_cast<const Component&>(*this);
        Log::Warning("a text of {} characters is not shown on '{}'{}: the texts in the world hold {} at most",
                     text.size(), shower.ObjectName(),
                     shower.DeclaredAt() ? fmt::format(" ({})", *shower.DeclaredAt()) : "",
                     LoadBudget::MostTextInWorld);
        text.clear();
        _share.Shrink(0);
    }
    _text = std::move(text);
    _cache.reset();
    TextChanged();
}

void TextBlock::CountText() {
    _counted = true;
    try {
        _share.Set(_text.size(), "a text");
    } catch (const std::length_error&) {
        // A refused text is dropped before the error passes on.
        _text.clear();
        throw;
    }
}

const TextLayout& TextBlock::LayOut(Vector2 box) const {
    const TextStyle& style = *this;
    // The text is no part of this key, which is why SetText has to reset the cache itself.
    if (!_cache || _cache->Style != style || _cache->Box != box || _cache->Align != Align) {
        _cache = {style, box, Align, LayOutText(_text, style, box, Align)};
    }
    return _cache->Layout;
}

}  // namespace engine
