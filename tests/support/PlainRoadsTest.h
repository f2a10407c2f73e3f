#pragma once

#include "engine/content/Content.h"
#include "support/EngineTest.h"

namespace test {

/// For tests of the engine that use the game's themes. The templates that carry a road's colliders hold components
/// of higher layers, so bare objects with only the collider take their place, and a bare trigger that of the depths.
class PlainRoadsTest : public EngineTest {
protected:
    PlainRoadsTest() {
        for (const std::string& path : engine::Content::List("roads")) {
            WriteContent(path, path.find("depths") != std::string::npos
                                   ? "{name: Depths, components: [BoxCollider: {IsTrigger: true}]}"
                                   : "{name: Collider, components: [MeshCollider]}");
        }
    }
};

}  // namespace test
