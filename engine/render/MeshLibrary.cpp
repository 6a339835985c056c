/*
 * Keeps shapes in a list where a shape's index is its id. Nothing is removed and a known name
 * keeps its slot, so ids stay valid while builders are replaced. Lookups by id go through At,
 * whose null result becomes a default answer.
 */
#include "engine/render/MeshLibrary.h"

namespace lw {

MeshLibrary& MeshLibrary::Shared() {
    static MeshLibrary library;
    return library;
}

MeshId MeshLibrary::Register(const std::string& name, Builder build, MeshOrigin origin) {
    MeshId id = Find(name);
    if (!id.valid()) {
        id.value = static_cast<int>(shapes_.size());
        shapes_.push_back({name, nullptr, origin});
    }
    // Looked up after the push_back, which may move the list's storage.
    Shape& shape = shapes_[static_cast<size_t>(id.value)];
    shape.build = std::move(build);
    shape.origin = origin;
    return id;
}

MeshId MeshLibrary::Find(std::string_view name) const {
    for (size_t i = 0; i < shapes_.size(); ++i)
        if (shapes_[i].name == name) return MeshId{static_cast<int>(i)};
    return {};
}

const MeshLibrary::Shape* MeshLibrary::At(MeshId id) const {
    if (!id.valid() || static_cast<size_t>(id.value) >= shapes_.size()) return nullptr;
    return &shapes_[static_cast<size_t>(id.value)];
}

const std::string& MeshLibrary::Name(MeshId id) const {
    // Static, so the returned reference outlives the call.
    static const std::string none;
    const Shape* shape = At(id);
    return shape ? shape->name : none;
}

MeshOrigin MeshLibrary::Origin(MeshId id) const {
    const Shape* shape = At(id);
    return shape ? shape->origin : MeshOrigin::Centered;
}

MeshData MeshLibrary::Build(MeshId id, Vec3 size, int variant) const {
    const Shape* shape = At(id);
    MeshData m;
    // Calling an empty std::function would throw, so a shape without a builder gives an empty
    // mesh.
    if (shape && shape->build) m = shape->build(size, variant);
    m.ComputeBounds();
    return m;
}

}  // namespace lw
