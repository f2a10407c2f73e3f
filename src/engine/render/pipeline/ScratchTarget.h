#pragma once

#include "engine/render/device/GraphicsDevice.h"

namespace engine {

/// An off-screen picture that is made anew whenever it is wanted with other settings.
class ScratchTarget {
public:
    GpuTarget With(GraphicsDevice& device, const TargetSettings& settings) {
        if (_target && _settings != settings) {
            device.Destroy(*_target);
            _target.reset();
        }
        if (!_target) _target = device.CreateTarget(settings);
        _settings = settings;
        return *_target;
    }

private:
    std::optional<GpuTarget> _target;
    TargetSettings _settings;
};

}  // namespace engine
