#pragma once

#include <vector>

#include "engine/Core.h"
#include "engine/content/Content.h"
#include "engine/math/Random.h"
#include "foundation/lifetime/Release.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::HelpersAndExtensions {

/// The first transform of that name, breadth first, beginning with `parent` itself.
engine::Ref<engine::Transform> FindDeepChild(engine::Ref<engine::Transform> parent, std::string_view childName);

/// The elements in a random order, drawn from the run's random source.
template <class T>
std::vector<T> Randomize(std::vector<T> source) {
    for (std::size_t count = source.size(); count > 1; --count) {
        std::iter_swap(source.begin() + (count - 1), source.begin() + engine::Service<engine::Random>().Index(count));
    }
    return source;
}

/// A copy of a data asset under the same name, which lives as long as `owner`. A missing one gives a default asset.
template <class T>
engine::Ref<T> Clone(engine::Ref<T> asset, engine::Owner owner) {
    if (asset) return engine::Content::Duplicate(owner, *asset);
    engine::Log::Error("The {} data asset is missing; returning a default one.", engine::TypeOf<T>().Name());
    return engine::Content::Create<T>(owner);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::HelpersAndExtensions
