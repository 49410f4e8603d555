#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"

namespace platform {

class Transform;

// The colliders of one physics world filed in a uniform grid of cells by their world bounds, so a
// ray cast tests only the colliders in the cells along the ray. A collider sits in every cell its
// bounds overlap; one too large for the grid (or with no finite bounds) is tested by every query.
// Moves are noticed through the transforms' move counts and filed again when the bounds leave the
// cells they were filed under. Once the cells a level uses exist, nothing here allocates.
class ColliderIndex {
  public:
    static constexpr float kDefaultCellSize = 4.0f;
    // Colliders spanning more cells than this are tested by every query instead.
    static constexpr int64_t kMaxCellsPerCollider = 512;

    ColliderIndex();

    float CellSize() const { return _cellSize; }
    // Files every collider again under the new size; throws ArgumentError unless finite and positive.
    void SetCellSize(float size);

    // Files an enabled collider; adding one already filed does nothing.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Files the collider again after its shape changed.
    void Refresh(Collider& collider);
    // Files moved colliders again and drops destroyed ones; cheap when no transform moved.
    void Sync();

    // The nearest hit along the ray (unit direction) within maxDistance on the layers, by the same
    // rules as testing every collider: enabled colliders on active objects only, ties to the earliest
    // filed. `hit` is written only on a hit.
    bool Raycast(Vector3 origin, Vector3 unit, float maxDistance, int layerMask, RaycastHit& hit);

    size_t Count() const { return _count; }

  private:
    struct Cell {
        int x = 0, y = 0, z = 0;
        bool operator==(const Cell&) const = default;
    };
    struct CellHash {
        size_t operator()(const Cell& c) const noexcept {
            return static_cast<size_t>(static_cast<uint32_t>(c.x) * 73856093u ^
                                       static_cast<uint32_t>(c.y) * 19349663u ^
                                       static_cast<uint32_t>(c.z) * 83492791u);
        }
    };
    // The cells a collider is filed under, both ends included.
    struct CellBox {
        Cell min, max;
        bool everywhere = false;
        bool operator==(const CellBox&) const = default;
    };
    struct Entry {
        Ref<Collider> collider;
        // The collider's own transform: it lives as long as the collider, so it is read only after
        // `collider` is found alive.
        const Transform* transform = nullptr;
        CellBox cells;
        uint32_t moveCount = 0;
        uint32_t stamp = 0;
        uint64_t order = 0;
        bool used = false;
    };
    struct Best {
        RaycastHit hit;
        uint64_t order = 0;
        bool found = false;
    };

    CellBox CellsOf(const Collider& collider) const;
    int CellCoordinate(float value) const;
    void File(int slot);
    void Unfile(int slot);
    void Refile(int slot);
    void Free(int slot);
    void Consider(int slot, Vector3 origin, Vector3 unit, float maxDistance, int layerMask, Best& best,
                  RaycastHit& candidate);
    void WalkGrid(Vector3 origin, Vector3 unit, float maxDistance, int layerMask, Best& best,
                  RaycastHit& candidate);
    void GrowRegion(Cell min, Cell max);
    void PruneEmptyCells();

    float _cellSize = kDefaultCellSize;
    std::vector<Entry> _entries;
    std::vector<int> _freeSlots;
    std::vector<int> _everywhere;
    // Cells are kept when they empty, so objects moving about a level reuse them.
    std::unordered_map<Cell, std::vector<int>, CellHash> _cells;
    size_t _emptyCells = 0;
    size_t _count = 0;
    // The cells any grid-filed collider may occupy; grows as colliders are filed, shrinks on pruning.
    Cell _regionMin{}, _regionMax{};
    bool _hasRegion = false;
    uint64_t _nextOrder = 0;
    uint32_t _stamp = 0;
    uint64_t _syncedEpoch = ~uint64_t{0};
};

}  // namespace platform
