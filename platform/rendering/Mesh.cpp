/*
 * Rebuilds the vertex normals by adding each triangle's face normal to its three corners and
 * normalising the sums at the end.
 */
#include "platform/rendering/Mesh.h"

namespace platform {

void Mesh::RecalculateNormals() {
    _normals.assign(_vertices.size(), Vector3());
    for (size_t t = 0; t + 2 < _triangles.size(); t += 3) {
        const size_t a = static_cast<size_t>(_triangles[t]);
        const size_t b = static_cast<size_t>(_triangles[t + 1]);
        const size_t c = static_cast<size_t>(_triangles[t + 2]);
        // A negative index becomes a huge size_t, so this one test skips triangles with indices
        // out of range at either end.
        if (a >= _vertices.size() || b >= _vertices.size() || c >= _vertices.size()) continue;
        // Left unnormalised, so larger triangles weigh more in the sum.
        const Vector3 face = Vector3::Cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
        _normals[a] += face;
        _normals[b] += face;
        _normals[c] += face;
    }
    for (Vector3& normal : _normals) normal = normal.Normalized();
}

}  // namespace platform
