/*
 * Finds the nearest ray hit by testing the colliders filed in the grid cells along the ray, plus
 * those kept outside the grid. Each entry remembers the cell box it was filed under, and unfiling
 * reads that box again, so entry and grid must change together. Raycast does not look for moved
 * transforms itself: Sync has to run between a move and the query, or the query sees the old
 * cells. Slots index one entry table and are reused after removal.
 */
#include "platform/physics/ColliderIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Errors.h"
#include "platform/math/Bounds.h"
#include "platform/math/LayerMask.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace platform {

namespace {

// Cell coordinates stay well inside int, so a step past the last cell cannot overflow.
constexpr double kCellLimit = 1 << 30;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

float LargestAbs(Vector3 v) { return std::max(std::fabs(v.x), std::max(std::fabs(v.y), std::fabs(v.z))); }

// Fills the gap with the last slot, so the list's order is not kept; Consider settles ties by
// filing order instead.
void EraseOne(std::vector<int>& slots, int slot) {
    auto it = std::find(slots.begin(), slots.end(), slot);
    if (it == slots.end()) return;
    *it = slots.back();
    slots.pop_back();
}

}  // namespace

ColliderIndex::ColliderIndex() { _cells.reserve(256); }

void ColliderIndex::SetCellSize(float size) {
    // The negated comparison also refuses NaN, and a throw here leaves the index unchanged.
    if (!(size > 0.0f) || !std::isfinite(size))
        throw ArgumentError("Cell size must be a finite value above 0");
    _cellSize = size;
    _cells.clear();
    _everywhere.clear();
    _emptyCells = 0;
    // The region is counted in cells of the old size, so the filing below has to build it afresh.
    _hasRegion = false;
    for (size_t slot = 0; slot < _entries.size(); ++slot) {
        Entry& entry = _entries[slot];
        if (!entry.used) continue;
        // An entry whose collider is gone keeps its old box, so File here and Unfile later still
        // agree on its cells.
        if (Collider* collider = entry.collider.Get()) entry.cells = CellsOf(*collider);
        File(static_cast<int>(slot));
    }
}

void ColliderIndex::Add(Collider& collider) {
    if (collider._indexSlot >= 0) return;
    int slot;
    if (_freeSlots.empty()) {
        slot = static_cast<int>(_entries.size());
        _entries.emplace_back();
    } else {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    }
    // Taken after the table has grown, since emplace_back may move the entries.
    Entry& entry = _entries[static_cast<size_t>(slot)];
    entry.collider = &collider;
    entry.transform = collider.GetTransform();
    entry.cells = CellsOf(collider);
    entry.moveCount = entry.transform->MoveCount();
    // A reused slot gets a new number too, so a collider added again ranks behind those already
    // filed.
    entry.order = _nextOrder++;
    entry.used = true;
    collider._indexSlot = slot;
    ++_count;
    File(slot);
}

void ColliderIndex::Remove(Collider& collider) {
    const int slot = collider._indexSlot;
    if (slot < 0) return;
    collider._indexSlot = -1;
    // If the handle no longer yields this collider, the entry stays; Sync frees entries whose
    // handle is empty.
    if (_entries[static_cast<size_t>(slot)].collider.Get() != &collider) return;
    Unfile(slot);
    Free(slot);
}

void ColliderIndex::Refresh(Collider& collider) {
    const int slot = collider._indexSlot;
    if (slot >= 0 && _entries[static_cast<size_t>(slot)].collider.Get() == &collider) Refile(slot);
}

void ColliderIndex::Sync() {
    const uint64_t epoch = Transform::MoveEpoch();
    // Entries of destroyed colliders also wait here until some transform moves; Consider skips
    // them meanwhile.
    if (epoch == _syncedEpoch) return;
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = _entries[i];
        if (!entry.used) continue;
        const int slot = static_cast<int>(i);
        if (!entry.collider) {
            Unfile(slot);
            Free(slot);
        } else if (entry.transform->MoveCount() != entry.moveCount) {
            Refile(slot);
        }
    }
    // Reading the moved transforms above counts as no move, so the epoch still holds.
    _syncedEpoch = epoch;
    // Both limits must be passed: 1025 empty cells among 2049 are pruned, among 2050 they are
    // kept.
    if (_emptyCells > 1024 && _emptyCells * 2 > _cells.size()) PruneEmptyCells();
}

bool ColliderIndex::Raycast(Vector3 origin, Vector3 unit, float maxDistance, int layerMask, RaycastHit& hit) {
    // Fresh entries carry stamp 0, so no query may use it. When the counter wraps, old stamps are
    // cleared, or they could match a new query and hide their colliders.
    if (++_stamp == 0) {
        for (Entry& entry : _entries) entry.stamp = 0;
        _stamp = 1;
    }
    Best best;
    RaycastHit candidate;
    // Tested before the grid, so a near hit here can end the walk early.
    for (int slot : _everywhere) Consider(slot, origin, unit, maxDistance, layerMask, best, candidate);
    if (_hasRegion) WalkGrid(origin, unit, maxDistance, layerMask, best, candidate);
    if (!best.found) return false;
    hit = best.hit;
    return true;
}

ColliderIndex::CellBox ColliderIndex::CellsOf(const Collider& collider) const {
    CellBox box;
    const Bounds bounds = collider.WorldBounds();
    if (!IsFinite(bounds.center) || !IsFinite(bounds.extents)) {
        box.everywhere = true;
        return box;
    }
    // A margin, so a hit on a face that lies on a cell boundary is filed on both sides of it.
    const float pad = 1e-4f * (1.0f + LargestAbs(bounds.center) + LargestAbs(bounds.extents));
    // With cell size 4, a box centred at x = 9 with extent 1 has its lower face at 8. If those are
    // the largest values, the pad is 0.0011, and 7.9989 falls in cell 1 as well as the box
    // reaching cell 2.
    const Vector3 min = bounds.Min() - Vector3{pad, pad, pad};
    const Vector3 max = bounds.Max() + Vector3{pad, pad, pad};
    box.min = {CellCoordinate(min.x), CellCoordinate(min.y), CellCoordinate(min.z)};
    box.max = {CellCoordinate(max.x), CellCoordinate(max.y), CellCoordinate(max.z)};
    const int64_t cells = (int64_t{box.max.x} - box.min.x + 1) * (int64_t{box.max.y} - box.min.y + 1) *
                          (int64_t{box.max.z} - box.min.z + 1);
    if (cells > kMaxCellsPerCollider) {
        // The reset clears the coordinates, so two boxes marked everywhere compare equal and
        // Refile leaves the collider in place. A span of 8 by 8 by 8 cells is 512 and stays in the
        // grid; 9 by 8 by 8 is 576 and does not.
        box = CellBox{};
        box.everywhere = true;
    }
    return box;
}

// Rounds down rather than towards zero: with size 4, -0.5 gives cell -1 and 3.9 gives cell 0. The
// clamp comes before the cast, because converting a double outside int's range is undefined.
int ColliderIndex::CellCoordinate(float value) const {
    const double cell = std::floor(static_cast<double>(value) / _cellSize);
    return static_cast<int>(std::clamp(cell, -kCellLimit, kCellLimit));
}

void ColliderIndex::File(int slot) {
    const CellBox& box = _entries[static_cast<size_t>(slot)].cells;
    if (box.everywhere) {
        _everywhere.push_back(slot);
        return;
    }
    for (int x = box.min.x; x <= box.max.x; ++x)
        for (int y = box.min.y; y <= box.max.y; ++y)
            for (int z = box.min.z; z <= box.max.z; ++z) {
                auto [it, added] = _cells.try_emplace(Cell{x, y, z});
                // Only a cell that already existed was counted as empty; a newly made one never
                // was.
                if (!added && it->second.empty()) --_emptyCells;
                it->second.push_back(slot);
            }
    GrowRegion(box.min, box.max);
}

void ColliderIndex::GrowRegion(Cell min, Cell max) {
    if (!_hasRegion) {
        _regionMin = min;
        _regionMax = max;
        _hasRegion = true;
        return;
    }
    _regionMin = {std::min(_regionMin.x, min.x), std::min(_regionMin.y, min.y),
                  std::min(_regionMin.z, min.z)};
    _regionMax = {std::max(_regionMax.x, max.x), std::max(_regionMax.y, max.y),
                  std::max(_regionMax.z, max.z)};
}

// Needs the box the slot was filed under, so it must run before the entry's cells are replaced.
// The region is left as it is, perhaps larger than needed.
void ColliderIndex::Unfile(int slot) {
    const CellBox& box = _entries[static_cast<size_t>(slot)].cells;
    if (box.everywhere) {
        EraseOne(_everywhere, slot);
        return;
    }
    for (int x = box.min.x; x <= box.max.x; ++x)
        for (int y = box.min.y; y <= box.max.y; ++y)
            for (int z = box.min.z; z <= box.max.z; ++z) {
                auto it = _cells.find(Cell{x, y, z});
                if (it == _cells.end()) continue;
                EraseOne(it->second, slot);
                if (it->second.empty()) ++_emptyCells;
            }
}

void ColliderIndex::Refile(int slot) {
    Entry& entry = _entries[static_cast<size_t>(slot)];
    const Collider& collider = *entry.collider;
    const CellBox cells = CellsOf(collider);
    // Recorded even when the cells turn out the same, or each later Sync that sees a move would
    // compute these bounds again.
    entry.moveCount = entry.transform->MoveCount();
    if (cells == entry.cells) return;
    Unfile(slot);
    entry.cells = cells;
    File(slot);
}

// The slot must be unfiled first: a number left in a cell would point at whichever collider takes
// the slot next.
void ColliderIndex::Free(int slot) {
    Entry& entry = _entries[static_cast<size_t>(slot)];
    entry.collider = nullptr;
    entry.transform = nullptr;
    entry.used = false;
    _freeSlots.push_back(slot);
    --_count;
}

void ColliderIndex::Consider(int slot, Vector3 origin, Vector3 unit, float maxDistance, int layerMask,
                             Best& best, RaycastHit& candidate) {
    Entry& entry = _entries[static_cast<size_t>(slot)];
    if (entry.stamp == _stamp) return;  // met in an earlier cell of this query
    // Set before the filters, so a collider they reject is not examined again in the next cell.
    entry.stamp = _stamp;
    const Collider* collider = entry.collider.Get();
    if (!collider || !collider->IsActiveAndEnabled()) return;
    if (!LayerMask(layerMask).Contains(collider->GetSceneObject()->Layer())) return;
    if (!collider->Raycast(origin, unit, maxDistance, candidate)) return;
    // At equal distance the lower order wins whichever cell is visited first: of orders 3 and 7,
    // the hit of 3 is kept.
    if (best.found && (candidate.distance > best.hit.distance ||
                       (candidate.distance == best.hit.distance && entry.order > best.order)))
        return;
    best.hit = candidate;
    best.order = entry.order;
    best.found = true;
}

// Clips the ray to the region, then steps from cell to cell across whichever boundary comes next,
// until a hit is settled or the ray runs out. Distances count from the origin, along a unit
// direction.
void ColliderIndex::WalkGrid(Vector3 origin, Vector3 unit, float maxDistance, int layerMask, Best& best,
                             RaycastHit& candidate) {
    const double size = _cellSize;
    const double o[3] = {origin.x, origin.y, origin.z};
    const double d[3] = {unit.x, unit.y, unit.z};
    const int regionMin[3] = {_regionMin.x, _regionMin.y, _regionMin.z};
    const int regionMax[3] = {_regionMax.x, _regionMax.y, _regionMax.z};
    // Clip the ray to the occupied region: nothing lies outside it, and an endless ray ends there.
    double enter = 0.0;
    double exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const double lo = regionMin[axis] * size;
        const double hi = (regionMax[axis] + 1.0) * size;
        // A ray parallel to these faces never crosses them, and dividing by zero could give NaN,
        // so it is only checked for lying between them.
        if (d[axis] == 0.0) {
            if (o[axis] < lo || o[axis] > hi) return;
            continue;
        }
        double t0 = (lo - o[axis]) / d[axis];
        double t1 = (hi - o[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
    }
    if (enter > exit) return;

    int cell[3];
    int step[3];
    double next[3];
    for (int axis = 0; axis < 3; ++axis) {
        // The clamp keeps the start inside the region: with size 4 and a last cell of 4, a ray
        // entering backwards at x = 20 computes cell 5 and starts in 4.
        const double at = std::floor((o[axis] + d[axis] * enter) / size);
        cell[axis] = static_cast<int>(
            std::clamp(at, static_cast<double>(regionMin[axis]), static_cast<double>(regionMax[axis])));
        step[axis] = d[axis] > 0.0 ? 1 : (d[axis] < 0.0 ? -1 : 0);
    }
    // Distance along the ray to the face it leaves the current cell by. From x = 1 in cell 0 of
    // size 4, direction 1 gives 3 and direction -1 gives 1. Working from the cell number each time
    // keeps rounding errors from adding up.
    auto boundary = [&](int axis) {
        if (step[axis] == 0) return kInfinity;
        return ((cell[axis] + (step[axis] > 0 ? 1.0 : 0.0)) * size - o[axis]) / d[axis];
    };
    for (int axis = 0; axis < 3; ++axis) next[axis] = boundary(axis);

    while (true) {
        if (auto it = _cells.find(Cell{cell[0], cell[1], cell[2]}); it != _cells.end())
            for (int slot : it->second) Consider(slot, origin, unit, maxDistance, layerMask, best, candidate);
        // One axis is stepped at a time; when x and y tie, y goes first and the cell between is
        // visited too.
        const int axis = next[0] < next[1] ? (next[0] < next[2] ? 0 : 2) : (next[1] < next[2] ? 1 : 2);
        // Whatever lies in later cells is at least this far along the ray.
        const double leave = next[axis];
        // A hit beyond this cell, from a collider reaching into later ones, does not stop the
        // walk, since something nearer may come. An equal distance goes on too, so ties are still
        // compared.
        if (best.found && best.hit.distance < leave) return;
        if (leave > exit) return;
        cell[axis] += step[axis];
        if (cell[axis] < regionMin[axis] || cell[axis] > regionMax[axis]) return;
        next[axis] = boundary(axis);
    }
}

void ColliderIndex::PruneEmptyCells() {
    std::erase_if(_cells, [](const auto& cell) { return cell.second.empty(); });
    _emptyCells = 0;
    // Region bounds only grow while filing, so they are rebuilt from the cells that remain. If
    // none do, the flag stays false and Raycast skips the grid.
    _hasRegion = false;
    for (const auto& [cell, slots] : _cells) GrowRegion(cell, cell);
}

}  // namespace platform
