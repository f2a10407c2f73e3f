#pragma once

#include "engine/Core.h"
#include "game/economy/MorvaneColors.h"

namespace Morvane::Scripts::UI {

/// Hands one theme colour to every `UIColorize` from here down that no nearer group looks after.
class UiColorizeGroup : public engine::Component {
public:
    engine::Color UiColor = Utilities::MorvaneColors::Blue();

    void ApplyColors();
    void GetChildGroups();

    static void Describe(engine::Type<UiColorizeGroup>& type);

protected:
    void Created() override { GetChildGroups(); }
    void Started() override { ApplyColors(); }

private:
    bool IsInChildGroup(const engine::Transform& transform) const;

    std::vector<engine::Ref<UiColorizeGroup>> _children;
};

}  // namespace Morvane::Scripts::UI
