#include "utils/motion/LineRendererTransormsFollower.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

void LineRendererTransormsFollower::Describe(Type<LineRendererTransormsFollower>& type) {
    type.Field("_transforms", &LineRendererTransormsFollower::_transforms);
    type.Field("_skipFramesCount", &LineRendererTransormsFollower::_skipFramesCount, engine::ranges::Frames);
}
ENGINE_REGISTER(LineRendererTransormsFollower);

void LineRendererTransormsFollower::Started() {
    _lineRenderer = Find<LineRenderer>();
    _lineRenderer->Points.resize(_transforms.size());
}

void LineRendererTransormsFollower::LateFrameStep() {
    if (!_lineRenderer || _framesSkipped++ < _skipFramesCount) return;
    _framesSkipped = 0;
    for (std::size_t index = 0; index < _transforms.size(); ++index)
        if (_transforms[index]) _lineRenderer->Points.at(index) = _transforms[index]->Position();
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
