#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/mesh/PackedColor.h"

namespace engine {

class Texture;

/// A corner of an unlit triangle.
struct FlatVertex {
    Vector3 Position;
    Vector2 Uv;  ///< (0, 0) is the top left of a picture
    PackedColor Color;
};

/// Unlit, two-sided, blended triangles, drawn in order: the interface, text in the world, particles and strips.
struct TriangleList {
    /// A run of indices that share a picture.
    struct Batch {
        Ref<Texture> Image;        ///< none is plain white
        std::optional<Rect> Clip;  ///< screen pixels; for overlays only
        uint32_t FirstIndex = 0;
        uint32_t IndexCount = 0;
    };

    std::vector<FlatVertex> Vertices;
    std::vector<uint32_t> Indices;
    std::vector<Batch> Batches;

    /// Chooses the picture and clip of the triangles that follow; a new batch starts only if either differs.
    void Use(Ref<Texture> image, std::optional<Rect> clip = {}) {
        if (Batches.empty() || Batches.back().Image != image || Batches.back().Clip != clip)
            Batches.push_back({image, clip, static_cast<uint32_t>(Indices.size())});
    }

    uint32_t AddVertex(Vector3 position, Vector2 uv, PackedColor color) {
        Vertices.push_back({position, uv, color});
        return static_cast<uint32_t>(Vertices.size() - 1);
    }

    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        if (Batches.empty()) Use({});
        for (const uint32_t index : {a, b, c}) Indices.push_back(index);
        Batches.back().IndexCount += 3;
    }

    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }

    void Clear() {
        Vertices.clear();
        Indices.clear();
        Batches.clear();
    }
};

}  // namespace engine
