#!/usr/bin/env python3
"""Writes the 60 parking levels to content/levels/levelNN.lvl.

Each level is built from a few layouts (bay rows, kerbside slots, angled bays, garages, a yard behind a
gate, a cone slalom) with a seeded random generator, so running the script again gives the same files.
The files are meant to be read and touched up by hand afterwards; the level tests plan a path through
every one of them for the smallest and the largest car.

Usage: scripts/gen_levels.py [output-dir]
"""

import math
import os
import random
import sys

COLOURS = ["silver", "white", "black", "red", "blue", "green", "yellow", "orange", "grey", "teal"]

GROUPS = {
    # area length, area width, gap beside a target bay, aisle width
    "beginner": dict(area=(6.5, 3.2), pitch_gap=0.8, aisle=9.0),
    "timed": dict(area=(6.2, 3.0), pitch_gap=0.7, aisle=8.5),
    "expert": dict(area=(5.8, 2.6), pitch_gap=0.6, aisle=8.0),
}


def fmt(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def fwd(yaw):
    r = math.radians(yaw)
    return math.sin(r), math.cos(r)


class Level:
    def __init__(self, number, title, gx, gz):
        self.number = number
        self.title = title
        self.gx, self.gz = gx, gz
        self.time = None
        self.detour = 0.0  # metres of route the straight-line estimate of a timed level misses
        self.spawn = None
        self.areas = []
        self.lines = []  # (kind, text) in output order

    def add(self, kind, *values):
        self.lines.append((kind, " ".join([kind] + [v if isinstance(v, str) else fmt(v) for v in values])))

    def wall(self, x, z, yaw, length, width=0.4, height=None):
        if height is None:
            self.add("wall", x, z, yaw, length, width)
        else:
            self.add("wall", x, z, yaw, length, width, height)

    def car(self, x, z, yaw, colour):
        self.add("car", x, z, yaw % 360, colour)

    def area(self, x, z, yaw, length, width):
        self.areas.append((x, z, yaw, length, width))

    def boundary(self):
        hx, hz, t = self.gx / 2, self.gz / 2, 0.5
        self.wall(0, hz - t / 2, 90, self.gx, t, 1.5)
        self.wall(0, -hz + t / 2, 90, self.gx, t, 1.5)
        self.wall(hx - t / 2, 0, 0, self.gz - 2 * t, t, 1.5)
        self.wall(-hx + t / 2, 0, 0, self.gz - 2 * t, t, 1.5)

    def text(self):
        out = [f"# Level {self.number}: {self.title}", f"ground {fmt(self.gx)} {fmt(self.gz)}"]
        if self.time is not None:
            out.append(f"time {self.time}")
        x, z, yaw = self.spawn
        out.append(f"spawn {fmt(x)} {fmt(z)} {fmt(yaw)}")
        out.append("")
        out.append("# parking areas, in the order they are offered")
        for a in self.areas:
            out.append("area " + " ".join(fmt(v) for v in a))
        names = {"wall": "walls", "gate": "gates", "car": "parked cars", "cone": "cones", "kerb": "kerbs",
                 "line": "painted lines", "prop": "props"}
        for kind in names:
            group = [line for k, line in self.lines if k == kind]
            if group:
                out.append("")
                out.append("# " + names[kind])
                out += group
        return "\n".join(out) + "\n"


def bay_row(lv, rng, g, x_center, z_edge, facing, count, targets, fill, back="wall"):
    """A row of perpendicular bays. z_edge is the aisle-side edge of the bays; facing is +1 when the
    bays run toward +z from that edge, -1 toward -z. Returns the bay centres."""
    length, width = g["area"]
    pitch = width + g["pitch_gap"]
    yaw = 0 if facing > 0 else 180
    zc = z_edge + facing * length / 2
    x0 = x_center - (count - 1) * pitch / 2
    centres = []
    for i in range(count):
        x = x0 + i * pitch
        centres.append((x, zc))
        if i in targets:
            continue
        if rng.random() < fill:
            lv.car(x + rng.uniform(-0.12, 0.12), zc + rng.uniform(-0.3, 0.3), yaw + rng.choice([0, 180]) +
                   rng.uniform(-2, 2), rng.choice(COLOURS))
    for i in range(count + 1):
        lv.add("line", x0 + (i - 0.5) * pitch, zc, 0, length - 0.4)
    if back == "wall":
        lv.wall(x_center, z_edge + facing * (length + 0.6), 90, count * pitch + 1.0, 0.4)
    elif back == "kerb":
        lv.add("kerb", x_center, z_edge + facing * (length + 0.5), 90, count * pitch + 1.0, 0.6)
    return [(centres[t][0], centres[t][1], yaw, length, width) for t in targets]


def kerbside(lv, rng, g, x_center, z_kerb, side, count, targets, slack, facing_yaw=90):
    """Cars parked end to end along a kerb at z_kerb with gaps for parallel parking; side is +1 when the
    kerb is on the +z side of the lane. Item i is a gap (an area length plus `slack`) when i is a target,
    else a parked car with a little room around it."""
    length, width = g["area"]
    sizes = [length + slack if i in targets else 4.4 + 1.2 for i in range(count)]
    total = sum(sizes)
    x = x_center - total / 2
    out = []
    for i, size in enumerate(sizes):
        cx = x + size / 2
        if i in targets:
            out.append((cx, z_kerb - side * (width / 2 + 0.15), facing_yaw, length, width))
        else:
            lv.car(cx + rng.uniform(-0.2, 0.2), z_kerb - side * (0.9 + 0.3 + rng.uniform(0, 0.1)),
                   facing_yaw + rng.choice([0, 180]) + rng.uniform(-1.5, 1.5), rng.choice(COLOURS))
        x += size
    lv.add("kerb", x_center, z_kerb + side * 0.3, 90, total + 2, 0.6)
    return out, total


def garages(lv, g, x_center, z_edge, facing, count, targets, side_room):
    """Three-walled garages opening toward the aisle at z_edge."""
    length, width = g["area"]
    inner = width + 2 * side_room
    depth = length + 0.7
    yaw = 0 if facing > 0 else 180
    pitch = inner + 0.3
    x0 = x_center - (count - 1) * pitch / 2
    zc = z_edge + facing * depth / 2
    for i in range(count + 1):
        lv.wall(x0 + (i - 0.5) * pitch, zc, 0, depth, 0.3, 1.0)
    lv.wall(x_center, z_edge + facing * (depth + 0.15), 90, count * pitch + 0.3, 0.3, 1.0)
    return [(x0 + t * pitch, z_edge + facing * (length / 2 + 0.2), yaw, length, width) for t in targets]


def angled_row(lv, rng, g, x_center, z_edge, count, angle, targets, fill):
    """Bays at `angle` degrees to an aisle running along x, on the +z side of z_edge."""
    length, width = g["area"]
    pitch = (width + g["pitch_gap"]) / math.sin(math.radians(angle))
    yaw = 90 - angle
    fx, fz = fwd(yaw)
    x0 = x_center - (count - 1) * pitch / 2
    depth = length * math.sin(math.radians(angle)) + width * math.cos(math.radians(angle))
    out = []
    for i in range(count):
        bx = x0 + i * pitch
        cz = z_edge + depth / 2
        cx = bx + (cz - z_edge) * fx / fz
        if i in targets:
            out.append((cx, cz, yaw, length, width))
        elif rng.random() < fill:
            lv.car(cx, cz, yaw + rng.uniform(-2, 2), rng.choice(COLOURS))
    lv.wall(x_center, z_edge + depth + 0.8, 90, count * pitch + 4, 0.4)
    return out


def cone_zigzag(lv, x_start, z, count, spacing, offset):
    for i in range(count):
        lv.add("cone", x_start + i * spacing, z + (offset if i % 2 == 0 else -offset))


def props_along(lv, rng, z, x_from, x_to, every):
    x = x_from
    while x <= x_to:
        lv.add("prop", rng.choice(["bench", "bin", "planter", "bollard"]), x, z, rng.choice([0, 90]))
        x += every


# ---------------------------------------------------------------------------------------------------------
# Level layouts. Each takes (level, rng, group settings, difficulty 0..1, number of areas).


def layout_bays(lv, rng, g, d, n_areas):
    lv.title = "bays on both sides of an aisle"
    aisle = g["aisle"]
    count = 6 + int(d * 3)
    pitch = g["area"][1] + g["pitch_gap"]
    lv.gx = max(44, count * pitch + 16)
    lv.gz = 2 * g["area"][0] + aisle + 12
    north_t = sorted(rng.sample(range(1, count - 1), (n_areas + 1) // 2))
    south_t = sorted(rng.sample(range(1, count - 1), n_areas // 2))
    fill = 0.3 + 0.6 * d
    north = bay_row(lv, rng, g, 0, aisle / 2, 1, count, north_t, fill, "wall")
    south = bay_row(lv, rng, g, 0, -aisle / 2, -1, count, south_t, fill, "kerb" if d < 0.5 else "wall")
    order = []
    for i in range(n_areas):
        order.append(north[i // 2] if i % 2 == 0 else south[i // 2])
    for a in order:
        lv.area(*a)
    lv.spawn = (-lv.gx / 2 + 4, 0, 90)
    props_along(lv, rng, lv.gz / 2 - 1.5, -lv.gx / 2 + 3, lv.gx / 2 - 3, 7)


def layout_parallel(lv, rng, g, d, n_areas):
    lv.title = "parallel parking along the kerbs"
    count = 6 + int(d * 2)
    slack = 2.4 - 1.2 * d
    lane = 6.5 - 1.5 * d
    width = g["area"][1]
    street = 2 * (width + 0.15) + lane
    nt = sorted(rng.sample(range(1, count - 1), (n_areas + 1) // 2))
    st = sorted(rng.sample(range(1, count - 1), n_areas // 2))
    north, total = kerbside(lv, rng, g, 0, street / 2, 1, count, nt, slack, 90)
    south, total2 = kerbside(lv, rng, g, 0, -street / 2, -1, count, st, slack, 90)
    lv.gx = max(48, max(total, total2) + 20)
    pavement = 2.6 - 1.8 * d
    lv.gz = street + 2 * pavement + 14
    for i in range(n_areas):
        lv.area(*(north[i // 2] if i % 2 == 0 else south[i // 2]))
    # pavements behind the kerbs end at a wall or a row of bollards
    for side in (1, -1):
        zb = side * (street / 2 + 0.6 + pavement)
        if d > 0.5:
            lv.wall(0, zb, 90, max(total, total2) + 2, 0.3, 1.0)
        else:
            x = -max(total, total2) / 2
            while x <= max(total, total2) / 2:
                lv.add("prop", "bollard", x, zb, 0)
                x += 2.5
    lv.spawn = (-lv.gx / 2 + 4, 0, 90)


def layout_angled(lv, rng, g, d, n_areas):
    lv.title = "angled bays"
    angle = rng.choice([45, 60])
    count = 7 + int(d * 2)
    aisle = g["aisle"] - 1.0
    pitch = (g["area"][1] + g["pitch_gap"]) / math.sin(math.radians(angle))
    lv.gx = max(46, count * pitch + 20)
    lv.gz = 2 * g["area"][0] + aisle + 14
    t1 = sorted(rng.sample(range(1, count - 1), (n_areas + 1) // 2))
    row1 = angled_row(lv, rng, g, 0, aisle / 2, count, angle, t1, 0.4 + 0.5 * d)
    row2 = []
    if n_areas > 1:
        # the second row: perpendicular bays on the other side of the aisle
        t2 = sorted(rng.sample(range(1, count - 2), n_areas // 2))
        row2 = bay_row(lv, rng, g, 0, -aisle / 2, -1, count - 1, t2, 0.4 + 0.5 * d, "wall")
    for i in range(n_areas):
        lv.area(*(row1[i // 2] if i % 2 == 0 else row2[i // 2]))
    lv.spawn = (-lv.gx / 2 + 4, 0, 90)


def layout_garages(lv, rng, g, d, n_areas):
    lv.title = "garages to reverse into"
    count = 5 + int(d * 2)
    side_room = 0.9 - 0.35 * d
    inner = g["area"][1] + 2 * side_room
    lv.gx = max(44, count * (inner + 0.3) + 18)
    aisle = g["aisle"] + 1.0
    lv.gz = 2 * (g["area"][0] + 1) + aisle + 12
    nt = sorted(rng.sample(range(count), (n_areas + 1) // 2))
    st = sorted(rng.sample(range(count), n_areas // 2))
    north = garages(lv, g, 0, aisle / 2, 1, count, nt, side_room)
    south = garages(lv, g, 0, -aisle / 2, -1, count, st, side_room)
    for i in range(n_areas):
        lv.area(*(north[i // 2] if i % 2 == 0 else south[i // 2]))
    # a few cones in the aisle for the harder ones
    if d > 0.3:
        for i in range(int(2 + 4 * d)):
            lv.add("cone", rng.uniform(-lv.gx / 2 + 10, lv.gx / 2 - 6), rng.choice([-1, 1]) * rng.uniform(0, 0.6))
    lv.spawn = (-lv.gx / 2 + 4, 0, 90)


def layout_gate(lv, rng, g, d, n_areas):
    lv.title = "a yard behind a gate"
    lv.gx, lv.gz = 46, 54
    gate_x = rng.uniform(0, 10)
    gate_w = 6.0 - 1.0 * d
    # dividing wall across the ground at z = -6 with an opening for the gate
    zwall = -13
    left_len = (gate_x - gate_w / 2 - 0.3) - (-lv.gx / 2 + 0.5)
    right_len = (lv.gx / 2 - 0.5) - (gate_x + gate_w / 2 + 0.3)
    lv.wall(-lv.gx / 2 + 0.5 + left_len / 2, zwall, 90, left_len, 0.4, 1.2)
    lv.wall(lv.gx / 2 - 0.5 - right_len / 2, zwall, 90, right_len, 0.4, 1.2)
    lv.add("gate", gate_x, zwall, 0, gate_w)
    count = 7
    aisle = g["aisle"]
    zc = 6
    nt = sorted(rng.sample(range(1, count - 1), (n_areas + 1) // 2))
    st = sorted(rng.sample(range(1, count - 1), n_areas // 2))
    north = bay_row(lv, rng, g, 0, zc + aisle / 2, 1, count, nt, 0.4 + 0.5 * d, "wall")
    south = bay_row(lv, rng, g, 0, zc - aisle / 2, -1, count, st, 0.4 + 0.5 * d, "none")
    for i in range(n_areas):
        lv.area(*(north[i // 2] if i % 2 == 0 else south[i // 2]))
    # the drive to the gate runs along the strip south of the wall, past cones on the harder levels
    if d > 0.4:
        count = int((gate_x - 6 + 14) // 6.5) + 1
        cone_zigzag(lv, -14, -20, count, 6.5, 1.6)
    lv.spawn = (-lv.gx / 2 + 4, -20, 90)


def layout_slalom(lv, rng, g, d, n_areas):
    lv.title = "a cone slalom, then the bays"
    lv.gx, lv.gz = 60, 44
    # the corridor runs along x in the south half; rows of cones reach in from alternate sides
    zc = -12
    width = 9.0 - 1.0 * d
    for side in (1, -1):
        lv.wall(-5.75, zc + side * width / 2, 90, 47.5, 0.4)
    reach = width / 2 - 0.8 + 1.2 * d  # how far past the wall a row of cones reaches
    spacing = 10.0 - 1.0 * d
    x = -18.0
    side = 1
    while x < 12:
        z = zc + side * (width / 2 - 0.2 - 0.3)
        steps = int(reach // 0.65)
        for k in range(steps + 1):
            lv.add("cone", x, z - side * k * 0.65)
        x += spacing
        side = -side
    # bays in the north half, entered from the corridor's east end
    count = 7
    aisle = g["aisle"]
    z_aisle = 8
    nt = sorted(rng.sample(range(1, count - 1), (n_areas + 1) // 2))
    st = sorted(rng.sample(range(1, count - 1), n_areas // 2))
    north = bay_row(lv, rng, g, -4, z_aisle + aisle / 2, 1, count, nt, 0.4 + 0.5 * d, "wall")
    south = bay_row(lv, rng, g, -4, z_aisle - aisle / 2, -1, count, st, 0.4 + 0.5 * d, "kerb")
    for i in range(n_areas):
        lv.area(*(north[i // 2] if i % 2 == 0 else south[i // 2]))
    lv.spawn = (-lv.gx / 2 + 4, zc, 90)
    lv.detour = 60.0


LAYOUTS = [layout_bays, layout_parallel, layout_garages, layout_angled, layout_gate, layout_slalom]


def build(number):
    rng = random.Random(1000 + number)
    if number <= 20:
        group, d = "beginner", (number - 1) / 19 * 0.5
        n_areas = 1 if number <= 8 else 2
    elif number <= 40:
        group, d = "timed", 0.3 + (number - 21) / 19 * 0.4
        n_areas = 2 if number <= 30 else 3
    else:
        group, d = "expert", 0.6 + (number - 41) / 19 * 0.4
        n_areas = 3 if number <= 50 else 4
    g = GROUPS[group]
    lv = Level(number, "", 44, 44)
    layout = LAYOUTS[(number - 1) % len(LAYOUTS)]
    layout(lv, rng, g, d, n_areas)
    lv.gx, lv.gz = math.ceil(lv.gx), math.ceil(lv.gz)
    lv.title = f"{group}, {lv.title}"
    if group == "timed":
        # a base that grows with the level, plus time for the route: straight-line legs with a margin
        # for the detours, at a careful 2.5 m/s
        x, z = lv.spawn[0], lv.spawn[1]
        route = lv.detour
        for a in lv.areas:
            route += 1.5 * math.hypot(a[0] - x, a[1] - z)
            x, z = a[0], a[1]
        lv.time = int(5 * math.ceil((40 + 2 * (number - 21) + route / 2.5) / 5))
    lv.boundary()
    return lv


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content", "levels")
    os.makedirs(out_dir, exist_ok=True)
    for n in range(1, 61):
        with open(os.path.join(out_dir, f"level{n:02d}.lvl"), "w") as f:
            f.write(build(n).text())


if __name__ == "__main__":
    main()
