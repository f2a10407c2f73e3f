#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Ref.h"

namespace engine {

struct Picture;

enum class TextureFormat {
    Rgba,   ///< four bytes a pixel, straight alpha
    Alpha,  ///< one byte a pixel, drawn as white with that alpha
};

/// A picture for materials and the interface, from a PNG file or written at run time. Its first row is the top.
/// It repeats on meshes and is clamped at its edges everywhere else. One from a file holds its pixels only while they
/// are uploaded or edited, and reads the file again whenever it needs them.
class Texture : public Asset {
public:
    bool Mipmapped = false;  ///< for a picture that is drawn smaller than it is; those from files are

    /// A transparent texture that is unloaded when its owner is gone.
    static Ref<Texture> Create(Owner owner, int width, int height, TextureFormat format = TextureFormat::Rgba);

    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFormat Format() const { return _format; }
    /// The pixels, rows top first. Those of a picture from a file are read from it again if they were let go.
    std::span<const uint8_t> Bytes() const;
    /// Frees the pixels of a picture from a file, unless they have been edited.
    void LetGoOfPixels() const;
    /// Changes with every edit.
    uint32_t Revision() const { return _revision; }

    void SetPicture(Picture picture);
    /// Replaces a rectangle with tightly packed rows. Throws if it does not fit.
    void Write(int x, int y, int width, int height, std::span<const uint8_t> bytes);
    /// Keeps the pixels at the top left; new ones are transparent.
    void Resize(int width, int height);

private:
    friend void ReadPng(Texture& texture, std::string_view bytes);

    size_t PixelSize() const { return _format == TextureFormat::Rgba ? 4 : 1; }
    void ReadFileAgain() const;

    int _width = 0;
    int _height = 0;
    TextureFormat _format = TextureFormat::Rgba;
    mutable std::vector<uint8_t> _bytes;  ///< empty while let go
    uint32_t _revision = 0;
    bool _isFromFile = false;  ///< until an edit: only then can the pixels be read again
};

}  // namespace engine
