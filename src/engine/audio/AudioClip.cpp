#include "engine/audio/AudioClip.h"

#include "engine/content/Content.h"
#include "engine/content/ContentFolders.h"

namespace engine {
namespace {

/// A sound longer than this, such as a music loop, is read from its file as it plays rather than kept decoded.
constexpr double LongestDecodedSeconds = 10;

void ReadWav(AudioClip& clip, std::string_view bytes) {
    SoundData sound = StreamWav(bytes, [file = clip.AssetPath() + ".wav"](std::uintmax_t offset, std::size_t size) {
        return ContentFolders::Read(file, offset, size).value_or(std::string());
    });
    clip.Data = std::make_shared<const SoundData>(sound.Seconds() > LongestDecodedSeconds ? std::move(sound)
                                                                                          : DecodeWav(bytes));
}

const Importer WavImporter(".wav", Importer::Into<AudioClip, &ReadWav>);

}  // namespace

ENGINE_REGISTER(AudioClip);

}  // namespace engine
