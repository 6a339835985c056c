#pragma once
// Shapes added to the built-in MeshKinds by the code that knows them: each has a name, a builder that makes
// its mesh at a size (and a variant the shape gives its own meaning), and where it stands on its object.
// A MeshRenderer of kind Registered draws one by its id; the renderer builds each (shape, variant, size)
// once.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshId.h"

namespace lw {

// Where a shape's mesh lies around its object's origin: centred like the built-in kinds, or standing on
// y = 0 with its height above it.
enum class MeshOrigin { Centered, Standing };

class MeshLibrary {
  public:
    using Builder = std::function<MeshData(Vec3 size, int variant)>;

    // The library of this process.
    static MeshLibrary& Shared();

    // Adds a shape, or gives a name already known a new builder (meshes made before stay as they were).
    // The id of a name never changes.
    MeshId Register(const std::string& name, Builder build, MeshOrigin origin = MeshOrigin::Centered);
    // The id of a name, or an invalid id for a name never registered.
    MeshId Find(std::string_view name) const;
    // "" for an unknown id.
    const std::string& Name(MeshId id) const;
    MeshOrigin Origin(MeshId id) const;
    // The shape's mesh at a size, with its bounds; an empty mesh for an unknown id.
    MeshData Build(MeshId id, Vec3 size, int variant) const;

  private:
    struct Shape {
        std::string name;
        Builder build;
        MeshOrigin origin = MeshOrigin::Centered;
    };
    const Shape* At(MeshId id) const;
    std::vector<Shape> shapes_;
};

}  // namespace lw
