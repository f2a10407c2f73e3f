#pragma once

#include "engine/core/Service.h"
#include "engine/ui/EventSystem.h"

namespace HelpfulScripts {

/// For controls in the world that should leave drags over the interface alone.
class UIHelper {
public:
    static bool IsMouseOverUI() { return engine::Service<engine::EventSystem>().IsPointerOverInterface(); }
};

}  // namespace HelpfulScripts
