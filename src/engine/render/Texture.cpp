/*
 * Keeps a texture's pixels in memory only as long as they are needed. Those that came from a file
 * can be dropped and are read again when Bytes() is next called; any edit clears _isFromFile,
 * after which they are kept. Changes to the picture raise _revision, while dropping and rereading
 * do not, since the picture is meant to be the same.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Core.h"
#include "engine/content/Content.h"
#include "engine/core/OutOfMemory.h"
#include "engine/render/Picture.h"

namespace engine {

void ReadPng(Texture& texture, std::string_view bytes) {
    texture.SetPicture(Picture::FromPng({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}));
    texture.Mipmapped = true;
    // Must follow SetPicture(), which clears the flag, and come before LetGoOfPixels(), which does
    // nothing without it.
    texture._isFromFile = true;
    // Many pictures, such as the garage's icons, are loaded with their data and never drawn in a run.
    texture.LetGoOfPixels();
}

namespace {

constexpr std::string_view PngExtension = ".png";

const Importer PngImporter(PngExtension, Importer::Into<Texture, &ReadPng>);

}  // namespace

Ref<Texture> Texture::Create(Owner owner, int width, int height, TextureFormat format) {
    const Ref<Texture> texture = Content::Create<Texture>(owner);
    texture->_format = format;
    texture->Resize(width, height);
    return texture;
}

std::span<const uint8_t> Texture::Bytes() const {
    // No bytes with a size above zero means that the pixels were let go; a texture of no size has
    // nothing to read.
    if (_bytes.empty() && _width > 0 && _height > 0) ReadFileAgain();
    return _bytes;
}

void Texture::LetGoOfPixels() const {
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    if (_isFromFile) std::vector<uint8_t>().swap(_bytes);
}

/// A file that has since changed or gone gives a transparent picture of the old size, which still fits the device's
/// copy.
void Texture::ReadFileAgain() const {
    // Filled first, so that any failure below leaves a buffer of the full size.
    _bytes.assign(PixelSize() * _width * _height, 0);
    try {
        const std::string file = AssetPath() + std::string(PngExtension);
        const std::optional<std::string> png = Content::ReadFile(file);
        if (!png) throw std::runtime_error("the file cannot be read");
        Picture picture = Picture::FromPng({reinterpret_cast<const uint8_t*>(png->data()), png->size()});
        // The buffer must match the stored size, by which Write() and Resize() work out their
        // offsets.
        if (picture.Width != _width || picture.Height != _height)
            throw std::runtime_error("the picture's size changed");
        _bytes = std::move(picture.Bytes);
    } catch (const std::exception& error) {
        EndIfOutOfMemory(AssetPath());
        Log::Error("{}{}: {}", AssetPath(), PngExtension, error.what());
    }
}

void Texture::SetPicture(Picture picture) {
    _isFromFile = false;
    _width = picture.Width;
    _height = picture.Height;
    _format = TextureFormat::Rgba;
    _bytes = std::move(picture.Bytes);
    ++_revision;
}

void Texture::Write(int x, int y, int width, int height, std::span<const uint8_t> bytes) {
    Bytes();  // an edit makes these pixels the only copy
    _isFromFile = false;
    const size_t rowSize = width * PixelSize();
    // Everything is tested before the first copy, so a call that throws has changed no pixel.
    if (std::min({x, y, width, height}) < 0 || x + width > _width || y + height > _height ||
        bytes.size() < rowSize * height) {
        throw std::out_of_range("The pixels do not fit the texture");
    }
    // Source rows are packed, while target rows are a whole texture width apart: at x 1, y 2 in a
    // texture 4 wide, the first row starts at pixel 9.
    for (int row = 0; row < height; ++row)
        std::copy_n(bytes.data() + row * rowSize, rowSize, _bytes.data() + ((y + row) * _width + x) * PixelSize());
    ++_revision;
}

void Texture::Resize(int width, int height) {
    if (width < 0 || height < 0) throw std::out_of_range("A texture cannot have a negative size");
    // Brings back pixels that were let go, as the copy below reads them.
    Bytes();
    _isFromFile = false;
    std::vector<uint8_t> bytes(PixelSize() * width * height);
    // Keeps the corner that both sizes share, and the rest is zero: from 4 x 4 to 2 x 8, the first
    // two pixels of each old row stay and rows 4 to 7 are blank.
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
