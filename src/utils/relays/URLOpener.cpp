/*
 * Opens the stored address in the browser, on a call from code or from a wired event.
 */
#include "utils/relays/URLOpener.h"

#include "engine/platform/Desktop.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

void URLOpener::Describe(engine::Type<URLOpener>& type) {
    type.Field("_destination", &URLOpener::_destination);
    type.Bare("_destination");
    type.Operation("OpenURL", engine::Overload<>(&URLOpener::OpenURL));
    // Shares its name with the operation above; the parameter list tells them apart.
    type.Operation("OpenURL", engine::Overload<std::string>(&URLOpener::OpenURL));
}
ENGINE_REGISTER(URLOpener);

void URLOpener::OpenURL() {
    engine::OpenInBrowser(_destination);
}

void URLOpener::OpenURL(std::string destination) {
    _destination = std::move(destination);
    // Relies on the address stored just before.
    OpenURL();
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
