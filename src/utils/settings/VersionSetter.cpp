/*
 * Writes the version that the engine reports into a text once, on creation, and does nothing if no
 * text is found.
 */
#include "utils/settings/VersionSetter.h"

#include "engine/runtime/Engine.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

void VersionSetter::Describe(engine::Type<VersionSetter>& type) {
    type.Field("_text", &VersionSetter::_text);
}
ENGINE_REGISTER(VersionSetter);

void VersionSetter::Created() {
    if (!_text) _text = Find<engine::Text>();
    if (_text) _text->SetText(engine::Engine::Version());
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
