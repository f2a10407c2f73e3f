#pragma once

#include <string>

#include "engine/content/Type.h"
#include "engine/scene/Layers.h"

namespace Rudvane {

/// One layer; in content, its name or number.
struct Layer {
    int value = 0;

    operator int() const { return value; }

    static void Describe(engine::Type<Layer>& type) {
        type.Field("value", &Layer::value, engine::ValueRange{0, engine::Layers::Count - 1});
        type.Notation("Name", [](Layer& layer, const engine::Node& node, engine::Reader&) {
            layer.value = engine::Layers::Read(node);
        });
        type.Bare("Name");
    }
};

/// A scene; in content, its name.
struct SceneField {
    std::string SceneAsset;  ///< the scene's file, for tools
    std::string SceneName;

    operator const std::string&() const { return SceneName; }

    static void Describe(engine::Type<SceneField>& type) {
        type.Field("SceneAsset", &SceneField::SceneAsset);
        type.Field("SceneName", &SceneField::SceneName);
        type.Bare("SceneName");
    }
};

}  // namespace Rudvane
