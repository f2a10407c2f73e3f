#pragma once

#include "engine/Core.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Keeps its scene object across scene loads, or removes it when one of the same name is kept already.
class DontDestroyOnLoadObject : public engine::Component {
protected:
    void Created() override;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
