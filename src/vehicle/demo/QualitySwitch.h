#pragma once

#include "engine/Core.h"

namespace engine {
class Text;
}

namespace Rudvane {

/// Makes the button on its object step through the graphics quality levels, and remembers the choice.
class QualitySwitch : public engine::Component {
public:
    engine::Ref<engine::Text> CurrentFpsText;  ///< shows the level's name

    static void Describe(engine::Type<QualitySwitch>& type);

protected:
    void Started() override;

private:
    void OnClick();
    void Apply(int level);
};

}  // namespace Rudvane
