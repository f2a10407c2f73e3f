#pragma once

#include <map>

#include "engine/audio/SoundTrack.h"
#include "engine/content/Asset.h"

namespace engine {

/// A data asset that exposes the levels of tracks as named parameters, in decibels.
class AudioMixer : public Asset {
public:
    std::map<std::string, SoundTrack> Parameters;

    /// An unknown name is logged.
    void SetParameter(const std::string& name, float decibels) const;
    /// None for an unknown name.
    std::optional<float> Parameter(const std::string& name) const;

    static void Describe(Type<AudioMixer>& type);
};

}  // namespace engine
