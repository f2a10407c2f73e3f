/*
 * Keeps the navigator's count of enabled scopes, which stays right only while both hooks run in
 * pairs. Each enabling forgets the control chosen before.
 */
#include "engine/ui/FocusScope.h"

#include "engine/ui/Navigator.h"
#include "engine/ui/Selectable.h"

namespace engine {

void FocusScope::Enabled() {
    WidgetComponent::Enabled();
    _chosen = nullptr;
    ++Service<Navigator>()._enabledScopes;
}

void FocusScope::Disabled() {
    WidgetComponent::Disabled();
    --Service<Navigator>()._enabledScopes;
}

void FocusScope::Describe(Type<FocusScope>& type) {
    type.Field("Default", &FocusScope::Default).Field("OnCancel", &FocusScope::OnCancel);
}
ENGINE_REGISTER(FocusScope);

}  // namespace engine
