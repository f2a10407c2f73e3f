#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/PointerTrigger.h"

namespace Morvane::Scripts::UI {

/// Makes a button give way under a pointer and spring back.
class ButtonClickFeedbacks : public engine::Component {
public:
    void Shrink();
    void GrowBack();
    void AddEventTrigger();

    static void Describe(engine::Type<ButtonClickFeedbacks>& type);

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::PointerTrigger> _eventTrigger;
    engine::Ref<engine::Transform> _transform;
    engine::Vector3 _originalScale = engine::Vector3::One;
};

}  // namespace Morvane::Scripts::UI
