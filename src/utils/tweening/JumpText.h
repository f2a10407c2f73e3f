#pragma once

#include "engine/Core.h"
#include "foundation/Namespaces.h"

namespace engine {
class WorldText;
}

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Shows short texts that rise from a point and fade out. A jump is dropped while every label of its pool is busy.
class JumpText : public engine::Component {
public:
    engine::Ref<engine::SceneObject> _textTemplate;  ///< carries a WorldText
    int _poolSize = 0;
    engine::Ref<engine::Transform> _startPoint;
    float _animationTime = 0;                                  ///< s
    float _jumpHeight = 0;                                     ///< m, give or take a third
    engine::Color _negativeValueColor = engine::Color::Clear;  ///< also of 0
    engine::Color _positiveValueColor = engine::Color::Clear;

    void StartJumpText(const std::string& text, engine::Color color);
    void StartJumpPoints() { StartJumpText("10", _positiveValueColor); }
    /// Shows the size of the value, rounded up; only the colour tells its sign.
    void StartJumpPoints(float value);

    std::string Validate() const override;
    static void Describe(engine::Type<JumpText>& type);

protected:
    void Created() override;
    void Destroyed() override;

private:
    void FreePool();
    engine::Ref<engine::WorldText> FirstFreeLabel() const;

    std::vector<engine::Ref<engine::WorldText>> _textsPool;  ///< a label is free while it is inactive
    engine::Subscription _firstFrame;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
