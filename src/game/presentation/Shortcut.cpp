/*
 * Passes a mapped action of player 0 on as an event, unless a navigation scope was open at the
 * last late step. The subscription is made once at start, so OnAction itself has to turn presses
 * away while the component is disabled.
 */
#include "game/presentation/Shortcut.h"

#include "engine/input/MappedInput.h"
#include "engine/ui/Navigator.h"

namespace UI {

using namespace engine;

void Shortcut::Describe(Type<Shortcut>& type) {
    type.Field("Input", &Shortcut::Input);
    type.Field("OnPressed", &Shortcut::OnPressed);
}
ENGINE_REGISTER(Shortcut);

void Shortcut::Started() {
    Input.SubscribeToInputEvent(Service<MappedInput>().FindPlayer(0), {this, &Shortcut::OnAction});
}

void Shortcut::LateFrameStep() {
    _dialogHadTheKeys = Service<Navigator>().HasScope();
}

void Shortcut::OnAction(const ActionEvent&) {
    if (IsActiveAndEnabled() && !_dialogHadTheKeys) OnPressed.Invoke();
}

}  // namespace UI
