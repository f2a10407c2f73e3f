#include "engine/scene/SceneSwitch.h"

#include "engine/content/Content.h"
#include "engine/core/Service.h"
#include "engine/scene/World.h"

namespace engine {

void SceneSwitch::Apply() {
    if (!Pending) return;
    const Request request = *std::exchange(Pending, std::nullopt);

    const Ref<SceneObject> scene = Content::Load<SceneObject>("scenes/" + request.Name);
    // Before the old scene goes, so that a scene that loads but cannot do its job leaves the player where they were.
    const std::string fault = scene && Check ? Check(request.Name, *scene) : "";
    if (!fault.empty()) Log::Error("{}", fault);
    if (!scene || !fault.empty()) {
        Refused.Invoke(request.Name);
        return request.Outcome.Complete(false);
    }

    World& world = Service<World>();
    world.DestroyAll(DestroyReason::SceneUnload);
    ActiveName = request.Name;
    Remap remap;
    world.PlaceChildren(world.Copy(*scene, nullptr, remap));
    Loaded.Invoke();
    request.Outcome.Complete(true);
}

}  // namespace engine
