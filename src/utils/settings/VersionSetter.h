#pragma once

#include "engine/ui/Text.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Shows the application's version.
class VersionSetter : public engine::Component {
public:
    engine::Ref<engine::Text> _text;  ///< the one on this object when left empty

    static void Describe(engine::Type<VersionSetter>& type);

protected:
    void Created() override;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
