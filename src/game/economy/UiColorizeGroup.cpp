/*
 * Pushes one colour down the hierarchy to the colourable parts, leaving those under a nested group
 * to that group.
 */
#include "game/economy/UiColorizeGroup.h"

#include <algorithm>

#include "game/economy/UIColorize.h"

namespace Morvane::Scripts::UI {

void UiColorizeGroup::ApplyColors() {
    // Looked up afresh, since groups may have been added or moved since creation.
    GetChildGroups();
    for (const engine::Ref<UIColorize>& part : FindAllInChildren<UIColorize>(engine::Inactive::Include)) {
        if (part->IgnoreGroup || IsInChildGroup(part->GetTransform())) continue;
        part->UiColor = UiColor;
        part->ApplyColor();
    }
}

void UiColorizeGroup::GetChildGroups() {
    _children = FindAllInChildren<UiColorizeGroup>(engine::Inactive::Include);
    // Left in the list, this group would claim the parts below itself, and ApplyColors would skip
    // them.
    std::erase(_children, this);
}

bool UiColorizeGroup::IsInChildGroup(const engine::Transform& transform) const {
    return std::any_of(_children.begin(), _children.end(),
                       [&](const auto& group) { return transform.IsWithin(group->GetTransform()); });
}

void UiColorizeGroup::Describe(engine::Type<UiColorizeGroup>& type) {
    type.Field("UiColor", &UiColorizeGroup::UiColor, engine::ranges::Shares)
        .Operation("ApplyColors", &UiColorizeGroup::ApplyColors);
}
ENGINE_REGISTER(UiColorizeGroup);

}  // namespace Morvane::Scripts::UI
