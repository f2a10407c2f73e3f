/*
 * Moves the render scale down when frames are slow and up when they are fast, within the
 * configured limits. Created remembers the scale it finds and starts a delay; until that delay
 * ends LateFrameStep does nothing, and Destroyed writes the remembered scale back.
 */
#include "utils/settings/DynamicResolutionController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

void DynamicResolutionController::Describe(Type<DynamicResolutionController>& type) {
    type.Field("_renderPipelineAsset", &DynamicResolutionController::_renderPipelineAsset);
    type.Field("_minRenderScale", &DynamicResolutionController::_minRenderScale, RenderSettings::RenderScales);
    type.Field("_maxRenderScale", &DynamicResolutionController::_maxRenderScale, RenderSettings::RenderScales);
    type.Field("_downscaleSpeed", &DynamicResolutionController::_downscaleSpeed, ranges::Factors);
    type.Field("_upscaleSpeed", &DynamicResolutionController::_upscaleSpeed, ranges::Factors);
    // Frames a second.
    type.Field("_minFPS", &DynamicResolutionController::_minFPS, ValueRange{0, 1'000});
    type.Field("_maxFPS", &DynamicResolutionController::_maxFPS, ValueRange{0, 1'000});
    type.Field("_onStartDelay", &DynamicResolutionController::_onStartDelay);
}
ENGINE_REGISTER(DynamicResolutionController);

void DynamicResolutionController::Created() {
    if (!_renderPipelineAsset) _renderPipelineAsset = &RenderSettings::Current();
    _cachedRenderScale = _renderPipelineAsset->RenderScale;
    TimersController::After(_onStartDelay, {this, [this] { _enabled = true; }});
}

void DynamicResolutionController::LateFrameStep() {
    if (!_enabled) return;
    _currentFPS = Time::UnscaledDelta() > 0 ? RoundToInt(1 / Time::UnscaledDelta()) : 0;
    // Between the two limits the scale rests, which keeps it from swinging at every frame: with 30
    // and 60, a frame of 0.02 s is 50 FPS and changes nothing.
    if (_currentFPS > _minFPS && _currentFPS < _maxFPS) return;

    const float speed = _currentFPS <= _minFPS ? -_downscaleSpeed : _upscaleSpeed;
    float& scale = _renderPipelineAsset->RenderScale;
    // At normal time scale, a frame of 0.04 s is 25 FPS and moves the scale by -2 * 0.04, from 1
    // to 0.92. The rate is measured in unscaled time but the step in scaled time, so slow motion
    // also slows the adjustment.
    scale = Clamp(scale + speed * Time::Delta(), _minRenderScale, _maxRenderScale);
}

void DynamicResolutionController::Destroyed() {
    if (_renderPipelineAsset) _renderPipelineAsset->RenderScale = _cachedRenderScale;
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
