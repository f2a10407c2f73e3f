#include "engine/audio/AudioClip.h"

#include "engine/content/Content.h"

namespace engine {
namespace {

void ReadWav(AudioClip& clip, std::string_view bytes) {
    clip.Data = std::make_shared<const SoundData>(DecodeWav(bytes));
}

const Importer WavImporter(".wav", Importer::Into<AudioClip, &ReadWav>);

}  // namespace

ENGINE_REGISTER(AudioClip);

}  // namespace engine
