/*
 * Searches a transform hierarchy level by level with one growing list instead of recursion.
 */
#include "utils/helpers/ObjectHelpers.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::HelpersAndExtensions {

engine::Ref<engine::Transform> FindDeepChild(engine::Ref<engine::Transform> parent, std::string_view childName) {
    std::vector<engine::Transform*> queue{&*parent};
    // Goes by index because the insert below may move the list's storage, which would invalidate
    // an iterator.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        if (queue[next]->ObjectName() == childName) return queue[next];
        const auto children = queue[next]->ChildrenView();
        queue.insert(queue.end(), children.begin(), children.end());
    }
    return nullptr;
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::HelpersAndExtensions
