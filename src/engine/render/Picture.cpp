#include "engine/render/Picture.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <memory>
#include <new>
#include <stdexcept>

#include "engine/scene/LoadBudget.h"

namespace engine {
namespace {

constexpr int Channels = 4;
constexpr uint8_t PngSignature[] = {0x89, 'P', 'N', 'G'};

}  // namespace

Picture Picture::FromPng(std::span<const uint8_t> file) {
    Picture picture;
    const int size = static_cast<int>(std::min<size_t>(file.size(), INT_MAX));
    const bool isPng = file.size() > sizeof PngSignature && std::ranges::equal(file.first(4), PngSignature);
    if (!isPng || !stbi_info_from_memory(file.data(), size, &picture.Width, &picture.Height, nullptr))
        throw std::runtime_error("not a PNG picture");
    if (std::max(picture.Width, picture.Height) > LoadBudget::LargestPictureSide)
        throw std::runtime_error(
            fmt::format("the picture is more than {} pixels across", LoadBudget::LargestPictureSide));

    const std::unique_ptr<uint8_t, void (*)(void*)> pixels(
        stbi_load_from_memory(file.data(), size, &picture.Width, &picture.Height, nullptr, Channels), stbi_image_free);
    if (!pixels) {
        // The decoder answers memory that ran out as it answers damage, and the formats it tries after PNG hide its
        // reason. Whether the most that it asks for can be had tells them apart: only damage leaves the picture out,
        // while memory that has run out goes on as std::bad_alloc and ends the game.
        const std::size_t area = std::size_t(picture.Width) * std::size_t(picture.Height);
        const std::size_t most = area * (8 + Channels) + std::size_t(picture.Height);
        ::operator delete(::operator new(most));
        throw std::runtime_error("the picture is damaged");
    }
    picture.Bytes.assign(pixels.get(), pixels.get() + picture.Width * picture.Height * Channels);
    return picture;
}

void Picture::SavePng(const std::string& path) const {
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* data, int size) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
    };
    const bool encoded = stbi_write_png_to_func(write, &file, Width, Height, Channels, Bytes.data(), Width * Channels);
    if (!encoded || !file.flush()) throw std::runtime_error("cannot write " + path);
}

Color Picture::At(int x, int y) const {
    const auto channel = [&](int index) { return Bytes.at((y * Width + x) * Channels + index) / 255.0f; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace engine
