#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The player's folder for this application's saves, made if need be. Throws if it cannot be.
std::string UserDataFolder(const std::string& application);

/// A dialog with the text and one button, which returns once the player has read it. Without a display it does nothing.
void ShowErrorBox(const std::string& title, const std::string& text);

/// Whether the address is a web page or a mail address. Nothing else may be opened: a path could start a program.
bool IsOpenableAddress(std::string_view address);
/// Hands the address to the desktop's browser, as one argument and never through a shell.
bool OpenInBrowser(const std::string& address);

}  // namespace engine
