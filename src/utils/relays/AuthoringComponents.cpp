/*
 * Registers components that hold authoring data or give wired events something to call, and
 * describes the fields and the single operation by which content reaches them; InvokeEventDelay
 * declares no fields, so it is registered without a description.
 */
#include "utils/relays/AuthoringComponents.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

void Notes::Describe(engine::Type<Notes>& type) {
    type.Field("text", &Notes::text);
    type.Bare("text");
}
ENGINE_REGISTER(Notes);

ENGINE_REGISTER(InvokeEventDelay);

void DoBehaviourTask::Describe(engine::Type<DoBehaviourTask>& type) {
    type.Operation("DoTask", &DoBehaviourTask::DoTask);
}
ENGINE_REGISTER(DoBehaviourTask);

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils

namespace HelpfulScripts {

void VehicleSpawnerHelper::Describe(engine::Type<VehicleSpawnerHelper>& type) {
    type.Field("_vehicleSpawner", &VehicleSpawnerHelper::_vehicleSpawner);
}
ENGINE_REGISTER(VehicleSpawnerHelper);

}  // namespace HelpfulScripts
