#pragma once

#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// What this layer needs of the debug manager, which lies in a higher one. Without one in the scene, debug mode is off.
class IDebugModeSource {
public:
    virtual ~IDebugModeSource() = default;

    virtual bool DebugMode() const = 0;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
