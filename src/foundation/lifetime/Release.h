#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneMember.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::HelpersAndExtensions {

/// The standard way to dispose of a scene object, named by itself or by any of its components. It goes at the end of
/// the frame; if an asset reference made it, its hold on the template goes with it. None is ignored.
void Release(engine::Ref<engine::SceneMember> target);

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::HelpersAndExtensions
