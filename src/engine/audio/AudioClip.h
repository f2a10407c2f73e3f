#pragma once

#include <memory>

#include "engine/audio/SoundData.h"
#include "engine/content/Asset.h"

namespace engine {

/// A sound, imported from a ".wav" file.
class AudioClip : public Asset {
public:
    std::shared_ptr<const SoundData> Data;  ///< shared with the voices, which may outlast the clip

    /// Seconds at pitch 1.
    float Length() const { return Data ? static_cast<float>(Data->Seconds()) : 0; }
};

}  // namespace engine
