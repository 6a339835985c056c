#pragma once
// Names a shape of the MeshLibrary. Ids come from MeshLibrary::Register; the default one names nothing.

namespace lw {

struct MeshId {
    int value = -1;
    bool valid() const { return value >= 0; }
    friend bool operator==(MeshId, MeshId) = default;
};

}  // namespace lw
