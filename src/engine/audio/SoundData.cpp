/*
 * Turns the bytes of a WAV file into interleaved 16-bit samples, either all at once or piece by
 * piece while the sound plays. Both ways start in ReadLayout, which finds the chunks and refuses
 * what the conversion cannot handle, so the later loops rely on its width and channel count.
 * DecodeWav then converts the whole data chunk, while StreamWav notes only where it lies and
 * ReadFrames fetches and converts the part asked for. A malformed file ends in a
 * std::runtime_error.
 */
#include "engine/audio/SoundData.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/scene/LoadBudget.h"

namespace engine {
namespace {

constexpr std::uint32_t IntegerEncoding = 1;
constexpr std::uint32_t FloatEncoding = 3;
constexpr std::uint32_t ExtensibleEncoding = 0xFFFE;  ///< the real encoding follows further down the chunk

void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

std::uint32_t ReadLittleEndian(std::string_view bytes, size_t offset, size_t size) {
    Require(offset + size <= bytes.size(), "the WAV file is cut short");
    std::uint32_t value = 0;
    // Goes from the last byte to the first, so 44 AC 00 00 gives 0xAC44, or 44100. Without the
    // unsigned cast a byte from 0x80 up could be sign-extended and spoil the higher bits.
    for (size_t i = size; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

std::string_view FindChunk(std::string_view file, std::string_view name) {
    for (size_t offset = 12; offset + 8 <= file.size();) {
        const size_t size = ReadLittleEndian(file, offset + 4, 4);
        // The loop condition keeps this subtraction from wrapping.
        Require(size <= file.size() - offset - 8, "the WAV file is cut short");
        if (file.substr(offset, 4) == name) return file.substr(offset + 8, size);
        // Chunks start at even offsets, so one of 5 bytes is followed by a padding byte and the
        // step is 14.
        offset += 8 + size + size % 2;
    }
    throw std::runtime_error("the WAV file has no '" + std::string(name) + "' chunk");
}

std::int16_t ToSample(std::uint32_t raw, size_t width, bool isFloat) {
    if (isFloat) {
        const float value = std::bit_cast<float>(raw);
        // NaN passes through the clamp and has no defined rounding, so it becomes silence first.
        // Full scale is symmetric: -1 gives -32767.
        return std::isnan(value) ? 0 : static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767));
    }
    // Silence is 128 here: 0 gives -32768, 128 gives 0 and 255 gives 32512.
    if (width == 1) return static_cast<std::int16_t>((static_cast<int>(raw) - 128) * 256);  // only bytes are unsigned
    // Keeps the top two bytes. The 24-bit 0xFF8000 becomes 0xFF80, which the cast reads as -128.
    return static_cast<std::int16_t>(raw >> (8 * (width - 2)));
}

/// What the header of a WAV file says, checked.
struct WavLayout {
    SoundData Sound;  ///< without samples
    std::string_view Data;
    size_t Width = 2;
    bool IsFloat = false;
};

WavLayout ReadLayout(std::string_view file) {
    Require(file.size() >= 12 && file.starts_with("RIFF") && file.substr(8, 4) == "WAVE", "not a WAV file");

    const std::string_view format = FindChunk(file, "fmt ");
    std::uint32_t encoding = ReadLittleEndian(format, 0, 2);
    if (encoding == ExtensibleEncoding) encoding = ReadLittleEndian(format, 24, 2);
    const std::uint32_t channels = ReadLittleEndian(format, 2, 2);
    const std::uint32_t sampleRate = ReadLittleEndian(format, 4, 4);
    const std::uint32_t bits = ReadLittleEndian(format, 14, 2);

    const bool isFloat = encoding == FloatEncoding && bits == 32;
    const bool isInteger = encoding == IntegerEncoding && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    Require(isFloat || isInteger, "the WAV file's samples are neither plain integers nor 32-bit floats");
    Require(channels == 1 || channels == 2, "the WAV file is neither mono nor stereo");
    Require(sampleRate > 0 && sampleRate <= LoadBudget::HighestSampleRate,
            "the WAV file's sample rate is out of range");

    const std::string_view data = FindChunk(file, "data");
    // At least one whole frame must be there, 4 bytes for 16-bit stereo.
    Require(data.size() >= bits / 8 * channels, "the WAV file holds no sound");
    // The data is a view into `file`, so the layout must not outlive those bytes.
    return {{static_cast<int>(channels), static_cast<int>(sampleRate), {}, {}}, data, bits / 8, isFloat};
}

}  // namespace

std::size_t SoundData::ReadFrames(std::size_t first, std::span<std::int16_t> out) const {
    const auto channels = static_cast<std::size_t>(Channels);
    // The inner minimum makes the count 0, not a wrapped huge number, when `first` is past the
    // end.
    const std::size_t count = std::min(out.size() / channels, Frames() - std::min(first, Frames()));
    if (!Streams()) {
        std::copy_n(Samples.begin() + static_cast<std::ptrdiff_t>(first * channels), count * channels, out.begin());
        return count;
    }
    const size_t width = static_cast<size_t>(File.Width);
    const std::string bytes = File.Read(File.Offset + first * channels * width, count * channels * width);
    // The reader may give less than was asked, and a partial frame is dropped: 10 bytes of 16-bit
    // stereo make 2 frames.
    const std::size_t read = std::min(count, bytes.size() / (channels * width));
    for (size_t i = 0; i < read * channels; ++i)
        out[i] = ToSample(ReadLittleEndian(bytes, i * width, width), width, File.IsFloat);
    return read;
}

SoundData DecodeWav(std::string_view file) {
    WavLayout layout = ReadLayout(file);
    SoundData& sound = layout.Sound;
    sound.Samples.resize(layout.Data.size() / (layout.Width * sound.Channels) * sound.Channels);
    for (size_t i = 0; i < sound.Samples.size(); ++i)
        sound.Samples[i] =
            ToSample(ReadLittleEndian(layout.Data, i * layout.Width, layout.Width), layout.Width, layout.IsFloat);
    return std::move(sound);
}

SoundData StreamWav(std::string_view file, SoundData::FileReader reader) {
    WavLayout layout = ReadLayout(file);
    // The offset counts from the start of `file`, so the reader must count from there too. Samples
    // stays empty, which together with a set reader makes Streams() true.
    layout.Sound.File = {.Read = std::move(reader),
                         .Offset = static_cast<std::uintmax_t>(layout.Data.data() - file.data()),
                         .Frames = layout.Data.size() / (layout.Width * layout.Sound.Channels),
                         .Width = static_cast<int>(layout.Width),
                         .IsFloat = layout.IsFloat};
    return std::move(layout.Sound);
}

}  // namespace engine
