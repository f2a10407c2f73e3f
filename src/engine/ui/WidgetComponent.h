#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

/// The base of the components that make up a widget. An override of `Enabled` or `Disabled` calls the base's.
class WidgetComponent : public Component {
public:
    /// The widget's rectangle, added if it has none yet.
    RectTransform& GetRect() const;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    mutable Ref<RectTransform> _rect;
};

}  // namespace engine
