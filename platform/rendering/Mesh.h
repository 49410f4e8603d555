#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"

namespace platform {

// A mesh built at run time: vertices, the triangles of sub-mesh 0, per-vertex normals and texture
// coordinates.
class Mesh final : public Cloneable<Mesh, DataAsset> {
  public:
    void Clear() {
        _vertices.clear();
        _triangles.clear();
        _normals.clear();
        _uv.clear();
    }
    void SetVertices(const std::vector<Vector3>& vertices) { _vertices = vertices; }
    // Indices in threes; only sub-mesh 0 exists.
    void SetTriangles(const std::vector<int>& triangles, int subMesh) {
        (void)subMesh;
        _triangles = triangles;
    }
    void SetNormals(const std::vector<Vector3>& normals) { _normals = normals; }
    void SetUVs(const std::vector<Vector2>& uv) { _uv = uv; }
    // Each vertex gets the normalised sum of the face normals around it.
    void RecalculateNormals();

    const std::vector<Vector3>& vertices() const { return _vertices; }
    const std::vector<int>& GetTriangles(int subMesh) const {
        (void)subMesh;
        return _triangles;
    }
    const std::vector<Vector3>& normals() const { return _normals; }
    const std::vector<Vector2>& uv() const { return _uv; }
    int vertexCount() const { return static_cast<int>(_vertices.size()); }

  private:
    std::vector<Vector3> _vertices;
    std::vector<int> _triangles;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
};

// Hands a mesh to the renderer of its object.
class MeshFilter final : public Cloneable<MeshFilter, Component> {
  public:
    Ref<Mesh> mesh;
};

}  // namespace platform
