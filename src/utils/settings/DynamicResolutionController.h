#pragma once

#include "engine/render/RenderSettings.h"
#include "foundation/timers/TimersController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Trades resolution for frame rate, and puts the render scale back when it goes.
class DynamicResolutionController : public engine::Component {
public:
    engine::Ref<engine::RenderSettings> _renderPipelineAsset;  ///< the settings in use when left empty
    float _minRenderScale = 0.5f;
    float _maxRenderScale = 1;
    float _downscaleSpeed = 2;   ///< scale per scaled second, at `_minFPS` or less
    float _upscaleSpeed = 0.5f;  ///< scale per scaled second, at `_maxFPS` or more
    float _minFPS = 30;
    float _maxFPS = 60;
    TimerInfo _onStartDelay{10, TimersController::Scheduler::Frame};

    static void Describe(engine::Type<DynamicResolutionController>& type);

protected:
    void Created() override;
    void LateFrameStep() override;
    void Destroyed() override;

private:
    float _cachedRenderScale = 1;
    int _currentFPS = 0;
    bool _enabled = false;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
