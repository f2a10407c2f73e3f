#pragma once

#include "engine/Core.h"
#include "engine/render/LineRenderer.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Runs the line of its object through a list of transforms. The point of one that is gone stays where it was.
class LineRendererTransormsFollower : public engine::Component {
public:
    static void Describe(engine::Type<LineRendererTransormsFollower>& type);

protected:
    void Started() override;
    void LateFrameStep() override;

private:
    std::vector<engine::Ref<engine::Transform>> _transforms;
    int _skipFramesCount = 1;

    engine::Ref<engine::LineRenderer> _lineRenderer;
    int _framesSkipped = 0;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
