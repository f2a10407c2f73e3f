#pragma once

#include "engine/physics/BodyConstraints.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// The constraints that content gives a pushed or fired body.
using CustomRigidbodyConstraints = engine::BodyConstraints;

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
