#pragma once

#include <string>

namespace Rudvane {

/// Tells an editor to group a field under a heading that folds.
struct FoldoutAttribute {
    std::string Name;
    bool Foldout = false;
};

/// Tells an editor to hide a field while a bool property has the given value.
struct HideInInspectorIf {
    std::string PropertyToCheck;
    bool HideInInspector = true;
};

/// Tells an editor to show a field only while a bool property holds.
struct ShowInInspectorIf : HideInInspectorIf {
    explicit ShowInInspectorIf(std::string propertyToCheck) : HideInInspectorIf{std::move(propertyToCheck), false} {}
};

}  // namespace Rudvane
