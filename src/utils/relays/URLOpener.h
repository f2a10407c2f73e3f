#pragma once

#include "engine/Core.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Opens a web or mail address with the device's own handler.
class URLOpener : public engine::Component {
public:
    std::string _destination;

    void OpenURL();
    /// The address is kept for later calls.
    void OpenURL(std::string destination);

    static void Describe(engine::Type<URLOpener>& type);
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
