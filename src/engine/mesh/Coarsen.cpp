/*
 * Merges vertices through a grid in two passes. The constructor first puts every fine vertex into
 * a cell and sums up the positions there; Run then walks the triangles and makes coarse vertices
 * as their corners ask for them. The order matters, because a coarse vertex sits at the mean of
 * its cell, which is known only once all vertices are counted. Run moves the result out, so a
 * Coarsener serves for one run.
 */
#include "engine/mesh/Coarsen.h"

#include <unordered_map>

namespace engine {
namespace {

// About 32 degrees between unit normals: a wider angle counts as a sharp edge.
constexpr float AlikeNormals = 0.85f;  // cosine

/// The vertices that fall into one cube.
struct Cell {
    Vector3 Sum;
    int Count = 0;
    int LatestVertex = -1;  ///< of the coarse mesh
};

uint64_t KeyOf(Vector3 inCells) {
    uint64_t key = 0;
    // Packs three cell numbers into 21 bits each, so cell (1, 0, 2) gives 1 << 42 | 2. Rounding
    // down keeps -0.5 in cell -1, apart from 0.5 in cell 0. Numbers wrap every 2^21 cells along an
    // axis.
    for (int axis = 0; axis < 3; ++axis)
        key = key << 21 | (static_cast<uint32_t>(FloorToInt(inCells[axis])) & 0x1fffff);
    return key;
}

class Coarsener {
public:
    Coarsener(const MeshData& fine, float cellSize, Likeness likeness) : _fine(fine), _likeness(likeness) {
        std::unordered_map<uint64_t, uint32_t> cellByKey(fine.Positions.size());
        for (const Vector3 position : fine.Positions) {
            // The size before the cell is added is the index that the new cell will get; for a
            // known key the stored index stays.
            const auto [entry, isNew] = cellByKey.try_emplace(KeyOf(position / cellSize), _cells.size());
            Cell& cell = isNew ? _cells.emplace_back() : _cells[entry->second];
            cell.Sum += position;
            ++cell.Count;
            _cellOf.push_back(entry->second);
        }
    }

    MeshData Run() {
        for (const SubMesh& part : _fine.SubMeshes) {
            const auto first = static_cast<uint32_t>(_coarse.Indices.size());
            for (uint32_t i = part.FirstIndex; i + 2 < part.FirstIndex + part.IndexCount; i += 3)
                AddTriangle(_fine.Indices[i], _fine.Indices[i + 1], _fine.Indices[i + 2]);
            _coarse.SubMeshes.push_back({part.Slot, first, static_cast<uint32_t>(_coarse.Indices.size()) - first});
        }
        return std::move(_coarse);
    }

private:
    /// Where a vertex of the coarse mesh came from, and the one made before it in the same cell.
    struct Origin {
        uint32_t FineVertex = 0;
        int Previous = -1;
    };

    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        // Two corners in one cell would land on the same point and leave a triangle without area.
        if (_cellOf[a] == _cellOf[b] || _cellOf[b] == _cellOf[c] || _cellOf[c] == _cellOf[a]) return;
        for (const uint32_t corner : {a, b, c}) _coarse.Indices.push_back(CoarseVertexFor(corner));
    }

    uint32_t CoarseVertexFor(uint32_t vertex) {
        Cell& cell = _cells[_cellOf[vertex]];
        // Cells hold a chain of the coarse vertices made so far, newest first, and the first one
        // alike enough is shared.
        for (int made = cell.LatestVertex; made >= 0; made = _origins[made].Previous) {
            if (AreAlike(_origins[made].FineVertex, vertex)) return made;
        }
        _origins.push_back({vertex, cell.LatestVertex});
        // Unlike vertices of a cell still get the same position, so no gap opens along a seam
        // between them.
        _coarse.Positions.push_back(cell.Sum / static_cast<float>(cell.Count));
        if (!_fine.Normals.empty()) _coarse.Normals.push_back(_fine.Normals[vertex]);
        if (!_fine.Uvs.empty()) _coarse.Uvs.push_back(_fine.Uvs[vertex]);
        if (!_fine.Colors.empty()) _coarse.Colors.push_back(_fine.Colors[vertex]);
        return cell.LatestVertex = static_cast<int>(_origins.size()) - 1;
    }

    bool AreAlike(uint32_t a, uint32_t b) const {
        const auto same = [&](const auto& list) { return list.empty() || list[a] == list[b]; };
        const bool smooth = _fine.Normals.empty() || Dot(_fine.Normals[a], _fine.Normals[b]) > AlikeNormals;
        return _likeness == Likeness::Outline || (smooth && same(_fine.Colors) && same(_fine.Uvs));
    }

    const MeshData& _fine;
    Likeness _likeness;
    std::vector<Cell> _cells;
    std::vector<uint32_t> _cellOf;  ///< for each vertex of the fine mesh
    std::vector<Origin> _origins;
    MeshData _coarse;
};

}  // namespace

MeshData Coarsen(const MeshData& mesh, float cellSize, Likeness likeness) {
    return Coarsener(mesh, cellSize, likeness).Run();
}

}  // namespace engine
