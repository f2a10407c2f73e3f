#pragma once

#include "engine/ui/WidgetComponent.h"

namespace engine {

class Selectable;

/// Opens the controls below it to keys and pads. Only the scope that is drawn on top has the focus, so a dialog keeps
/// it to itself; and controls outside every scope, such as those shown while driving, never get it.
class FocusScope : public WidgetComponent {
public:
    Ref<Selectable> Default;  ///< has the focus at first; otherwise the first control in view
    WiredEvent<> OnCancel;    ///< Escape, or a pad's B

    static void Describe(Type<FocusScope>& type);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    friend class Navigator;

    Ref<Selectable> _chosen;  ///< kept while another scope lies on top
};

}  // namespace engine
