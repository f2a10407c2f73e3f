#pragma once

// clang-format off
namespace Tavrolin::Scripts::DataAssets::Constants {}
namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::NameConstants {}
namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::Variables {}
namespace Tavrolin::Scripts::HelpfulScripts::EventSystem {}
namespace Tavrolin::Scripts::HelpfulScripts::Tags::Base {}
namespace Tavrolin::Scripts::HelpfulScripts::Utils::AssetReferenceHelpers {}
// clang-format on

/// One short way into the reusable library's deep namespaces: `helpful::FloatValue`, `helpful::EventController`.
/// It declares nothing of its own.
namespace helpful {
using namespace Tavrolin::Scripts::DataAssets::Constants;
using namespace Tavrolin::Scripts::HelpfulScripts::DataAssets;
using namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants;
using namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::NameConstants;
using namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::Variables;
using namespace Tavrolin::Scripts::HelpfulScripts::EventSystem;
using namespace Tavrolin::Scripts::HelpfulScripts::Tags::Base;
using namespace Tavrolin::Scripts::HelpfulScripts::Utils;
using namespace Tavrolin::Scripts::HelpfulScripts::Utils::AssetReferenceHelpers;
}  // namespace helpful
