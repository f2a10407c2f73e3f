#include "engine/ui/TextBlock.h"

namespace engine {

void TextBlock::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _cache.reset();
    TextChanged();
}

const TextLayout& TextBlock::LayOut(Vector2 box) const {
    const TextStyle& style = *this;
    if (!_cache || _cache->Style != style || _cache->Box != box || _cache->Align != Align) {
        _cache = {style, box, Align, LayOutText(_text, style, box, Align)};
    }
    return _cache->Layout;
}

}  // namespace engine
