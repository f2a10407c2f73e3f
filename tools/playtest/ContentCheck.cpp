#include "playtest/ContentCheck.h"

#include "engine/content/ContentStore.h"
#include "engine/core/Service.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"

namespace playtest {

bool CheckContent(const RunOptions& options) {
    using namespace engine;
    Run run(options);

    // These two have forms of their own, and are checked by those who read them.
    Service<Settings>();
    Scenes::BuildList();
    for (const std::string& file : Content::List("")) {
        if (file == "project.yaml" || file == "settings.yaml") continue;
        try {
            Service<ContentStore>().Keep(file);
        } catch (const std::runtime_error&) {
            // The file has logged its faults, each with its line.
        }
    }
    return run.Finish();
}

}  // namespace playtest
