#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Core.h"
#include "engine/content/Content.h"
#include "engine/render/Picture.h"

namespace engine {
namespace {

void ReadPng(Texture& texture, std::string_view bytes) {
    texture.SetPicture(Picture::FromPng({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}));
    texture.Mipmapped = true;
}

const Importer PngImporter(".png", Importer::Into<Texture, &ReadPng>);

}  // namespace

Ref<Texture> Texture::Create(Owner owner, int width, int height, TextureFormat format) {
    const Ref<Texture> texture = Content::Create<Texture>(owner);
    texture->_format = format;
    texture->Resize(width, height);
    return texture;
}

void Texture::SetPicture(Picture picture) {
    _width = picture.Width;
    _height = picture.Height;
    _format = TextureFormat::Rgba;
    _bytes = std::move(picture.Bytes);
    ++_revision;
}

void Texture::Write(int x, int y, int width, int height, std::span<const uint8_t> bytes) {
    const size_t rowSize = width * PixelSize();
    if (std::min({x, y, width, height}) < 0 || x + width > _width || y + height > _height ||
        bytes.size() < rowSize * height) {
        throw std::out_of_range("The pixels do not fit the texture");
    }
    for (int row = 0; row < height; ++row)
        std::copy_n(bytes.data() + row * rowSize, rowSize, _bytes.data() + ((y + row) * _width + x) * PixelSize());
    ++_revision;
}

void Texture::Resize(int width, int height) {
    if (width < 0 || height < 0) throw std::out_of_range("A texture cannot have a negative size");
    std::vector<uint8_t> bytes(PixelSize() * width * height);
    for (int row = 0; row < std::min(height, _height); ++row) {
        std::copy_n(_bytes.data() + PixelSize() * row * _width, PixelSize() * std::min(width, _width),
                    bytes.data() + PixelSize() * row * width);
    }
    _bytes = std::move(bytes);
    _width = width;
    _height = height;
    ++_revision;
}

}  // namespace engine
