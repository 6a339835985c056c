#pragma once
// The car's parts and the traffic cone as MeshLibrary shapes. Each is registered the first time its id is
// asked for, so any scene (or test) that places one gets the same id.
#include "engine/render/MeshData.h"
#include "engine/render/MeshId.h"

namespace lw {

// Lower body: size = length-wise box (x width, y height, z length), standing on y = 0; the variant is a
// CarShapeCode (content/CarShape.h).
MeshId CarBodyMesh();
// Glasshouse sitting on a body: tapered, size as the cabin's box, standing on y = 0; variant as the body's.
MeshId CarCabinMesh();
// Tyre and rim, centred, axle along x: size.y = size.z = diameter, size.x = tyre width.
MeshId WheelMesh();
// Striped cone on a square foot, standing on y = 0.
MeshId TrafficConeMesh();

// The builders behind them, with fixed paint where a part never takes the material colour (tyres, glass,
// lamps, stripes).
MeshData BuildCarBody(Vec3 size, int code);
MeshData BuildCarCabin(Vec3 size, int code);
MeshData BuildWheel(Vec3 size);
MeshData BuildTrafficCone(Vec3 size);

}  // namespace lw
