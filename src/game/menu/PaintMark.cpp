#include "game/menu/PaintMark.h"

#include "engine/Core.h"

namespace MainMenu {

using namespace engine;

void PaintMark::Created() {
    _carChanger = FindInScene<Manager::CarChanger>();
    _carChanger->OnCarChanged.Add({this, &PaintMark::UpdateSelectState});
}

void PaintMark::Enabled() {
    PaintListener::Enabled();
    UpdateSelectState(_carChanger->GetCurrentCarData());  // a preview may have been taken back while its tab was shut
}

}  // namespace MainMenu
