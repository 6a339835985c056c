#!/usr/bin/env python3
"""Writes the 42 fun-mode puzzles to content/levels/fun/funNN.lvl.

Every fun level is a slab of quay in the harbour of the "waterfront" scene: the yard behind it is fenced
off by a wall along its south edge (-z), and every edge without a wall drops into the water. The levels
get harder in six steps of seven: a bay straight ahead, a bay to the side, a bay between parked cars by
the water, a bay to reverse into, a parallel slot on the quay edge and, last, a narrow pier with a bay at
its head. Within a step the bays shrink and move closer to the edge. A seeded generator picks colours
and small offsets, so running the script again gives the same files; the files may be touched up by hand
afterwards. The level tests plan every one for the smallest and the largest car.

Usage: scripts/gen_fun_levels.py [output-dir]
"""

import os
import random
import sys

COLOURS = ["silver", "white", "black", "red", "blue", "green", "yellow", "orange", "grey", "teal"]
CAR_LENGTH, CAR_WIDTH = 4.4, 1.8  # the parked cars of the level format


def fmt(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def lerp(a, b, t):
    return a + (b - a) * t


class Level:
    def __init__(self, number, title, gx, gz):
        self.number, self.title, self.gx, self.gz = number, title, gx, gz
        self.spawn = None
        self.area = None
        self.lines = []

    def add(self, kind, *values):
        self.lines.append((kind, " ".join([kind] + [v if isinstance(v, str) else fmt(v) for v in values])))

    def wall(self, x, z, yaw, length, width=0.4, height=1.2):
        self.add("wall", x, z, yaw, length, width, height)

    def car(self, x, z, yaw, colour):
        self.add("car", x, z, yaw % 360, colour)

    def fence(self, west=True, east=True):
        """The yard fence along the south edge, and the side walls asked for; the north edge is water."""
        hx, hz, t = self.gx / 2, self.gz / 2, 0.5
        self.wall(0, -hz + t / 2, 90, self.gx, t, 1.5)
        if west:
            self.wall(-hx + t / 2, t / 2, 0, self.gz - t, t, 1.5)
        if east:
            self.wall(hx - t / 2, t / 2, 0, self.gz - t, t, 1.5)

    def bollards(self, z, x_from, x_to, step, keep_clear=()):
        """Mooring bollards along the quay edge (they stand in the way, but touching one is no crash)."""
        x = x_from
        while x <= x_to + 1e-6:
            if all(abs(x - a) > b for a, b in keep_clear):
                self.add("prop", "bollard", x, z, 0)
            x += step

    def bay_lines(self, x, z, yaw, length, width):
        """The two painted side lines of a bay."""
        if yaw % 180 == 0:
            for s in (-1, 1):
                self.add("line", x + s * (width / 2 + 0.1), z, 0, length - 0.3)
        else:
            for s in (-1, 1):
                self.add("line", x, z + s * (width / 2 + 0.1), 90, length - 0.3)

    def text(self):
        out = [f"# Fun level {self.number}: {self.title}", f"ground {fmt(self.gx)} {fmt(self.gz)}"]
        x, z, yaw = self.spawn
        out.append(f"spawn {fmt(x)} {fmt(z)} {fmt(yaw)}")
        out.append("")
        out.append("# the parking area")
        out.append("area " + " ".join(fmt(v) for v in self.area))
        names = {"wall": "walls", "car": "parked cars", "cone": "cones", "kerb": "kerbs", "line": "painted lines",
                 "prop": "props"}
        for kind in names:
            group = [line for k, line in self.lines if k == kind]
            if group:
                out.append("")
                out.append("# " + names[kind])
                out += group
        return "\n".join(out) + "\n"


def straight_ahead(n, t, rng):
    """Steps 1-7: the bay lies ahead of the car; it slides sideways and toward the edge."""
    length, width = lerp(7.2, 6.2, t), lerp(3.8, 3.0, t)
    lv = Level(n, "a bay straight ahead", 26, 28)
    lv.fence()
    hz = lv.gz / 2
    edge_gap = lerp(6.0, 2.5, t)  # from the bay's far end to the water
    az = hz - edge_gap - length / 2
    ax = lerp(0, 5.5, t) * (1 if n % 2 else -1)
    lv.spawn = (0, -hz + 4.5, 0)
    lv.area = (ax, az, 0, length, width)
    lv.bay_lines(ax, az, 0, length, width)
    if t > 0.3:
        for s in (-1, 1):
            lv.car(ax + s * (width / 2 + CAR_WIDTH / 2 + 0.6), az + rng.uniform(-0.3, 0.3),
                   rng.choice([0, 180]), rng.choice(COLOURS))
    lv.bollards(hz - 0.4, -11, 11, 4.4, keep_clear=[(ax, width)])
    lv.add("prop", "bench", -10, -hz + 1.4, 90)
    lv.add("prop", "bin", 10, -hz + 1.4, 0)
    return lv


def side_bay(n, t, rng):
    """Steps 8-14: the bay opens to the side of the lane, so the car turns into it; neighbours close in."""
    length, width = lerp(6.6, 5.9, t), lerp(3.4, 2.8, t)
    lv = Level(n, "a bay to the side", 30, 26)
    side = 1 if n % 2 else -1
    lv.fence()
    hz = lv.gz / 2
    lane_z = -hz + 6.0
    # Bays face north, off the lane; the target is one of a row with cars beside it.
    az = lane_z + 4.2 + length / 2
    ax = side * lerp(6.0, 9.0, t)
    lv.spawn = (-side * 10.0, lane_z, 90 * side)
    lv.area = (ax, az, 0, length, width)
    lv.bay_lines(ax, az, 0, length, width)
    gap = lerp(1.0, 0.45, t)
    for s in (-1, 1):
        if t > 0.15 or s == 1:
            lv.car(ax + s * (width / 2 + gap + CAR_WIDTH / 2), az + rng.uniform(-0.2, 0.2),
                   rng.choice([0, 180]) + rng.uniform(-2, 2), rng.choice(COLOURS))
    # A low kerb marks the lane's other side.
    lv.add("kerb", 0, -hz + 1.5, 90, lv.gx - 2, 0.5)
    lv.bollards(hz - 0.4, -13, 13, 4.2, keep_clear=[(ax, 3.0)])
    return lv


def by_the_water(n, t, rng):
    """Steps 15-21: a row of bays whose far end is the quay edge; the free one is between parked cars."""
    length, width = lerp(6.2, 5.7, t), lerp(3.1, 2.65, t)
    lv = Level(n, "a bay by the water", 30, 24)
    lv.fence()
    hz = lv.gz / 2
    edge_gap = lerp(1.6, 0.7, t)
    az = hz - edge_gap - length / 2
    pitch = width + lerp(0.8, 0.5, t)
    target = rng.choice([1, 2, 3])
    x0 = -2 * pitch + rng.uniform(-1.0, 1.0)
    for i in range(5):
        x = x0 + i * pitch
        if i == target:
            lv.area = (x, az, 0, length, width)
            continue
        lv.car(x + rng.uniform(-0.1, 0.1), az - 0.4 + rng.uniform(-0.2, 0.2), rng.choice([0, 180]),
               rng.choice(COLOURS))
    for i in range(6):
        lv.add("line", x0 + (i - 0.5) * pitch, az, 0, length - 0.4)
    lv.spawn = (rng.choice([-9.0, 9.0]), -hz + 4.0, 0)
    return lv


def reverse_in(n, t, rng):
    """Steps 22-28: a bay between walls that opens toward the yard: the car drives past and backs in, with
    the water behind the bay."""
    length, width = lerp(6.0, 5.6, t), lerp(3.0, 2.6, t)
    lv = Level(n, "a bay to back into", 30, 24)
    lv.fence()
    hz = lv.gz / 2
    edge_gap = lerp(1.4, 0.6, t)
    az = hz - edge_gap - length / 2
    ax = rng.uniform(-4.0, 4.0)
    lv.area = (ax, az, 180, length, width)
    for s in (-1, 1):
        lv.wall(ax + s * (width / 2 + 0.35), az + 0.3, 0, length - 0.6, 0.3, 1.0)
    # Parked cars along the lane narrow the room to turn.
    lane_south = -hz + lerp(2.5, 4.0, t)
    for x in (-12.0, -6.0, 6.0, 12.0):
        if abs(x - ax) > 4.0 and rng.random() < lerp(0.4, 1.0, t):
            lv.car(x, lane_south, 90 + rng.choice([0, 180]), rng.choice(COLOURS))
    lv.spawn = (-10.5 if ax > 0 else 10.5, -hz + 8.0, 90 if ax > 0 else 270)
    return lv


def parallel(n, t, rng):
    """Steps 29-35: a parallel slot along the quay edge between two parked cars."""
    length, width = lerp(7.6, 6.9, t), lerp(2.9, 2.5, t)
    lv = Level(n, "a slot on the quay edge", 34, 20)
    lv.fence()
    hz = lv.gz / 2
    edge_gap = lerp(1.2, 0.55, t)
    az = hz - edge_gap - width / 2
    ax = rng.uniform(-3.0, 3.0)
    lv.area = (ax, az, 90, length, width)
    for s in (-1, 1):
        lv.car(ax + s * (length / 2 + CAR_LENGTH / 2 + 0.3), az + rng.uniform(-0.1, 0.1), 90 + rng.choice([0, 180]),
               rng.choice(COLOURS))
    # Cones mark the lane on the yard side.
    for x in range(-12, 13, 4):
        lv.add("cone", x + rng.uniform(-0.3, 0.3), -hz + 2.0)
    lv.spawn = (-13.0, az - lerp(4.5, 3.6, t), 90)
    return lv


def pier(n, t, rng):
    """Steps 36-42: a narrow pier with water on both sides, cones to weave through and the bay at its
    head."""
    length, width = lerp(6.0, 5.5, t), lerp(2.9, 2.45, t)
    gx = lerp(13.0, 10.0, t)
    lv = Level(n, "the pier head", gx, 40)
    lv.fence(west=False, east=False)
    hz = lv.gz / 2
    edge_gap = lerp(1.2, 0.6, t)
    az = hz - edge_gap - length / 2
    ax = rng.uniform(-0.8, 0.8) * (1 - t)
    lv.area = (ax, az, 0, length, width)
    lv.bay_lines(ax, az, 0, length, width)
    # A weave of cones along the pier: staggered pairs leave a lane that swings from side to side.
    count = 2 + int(round(t * 2))
    for i in range(count):
        z = -hz + 12.0 + i * 6.0
        side = 1 if i % 2 == 0 else -1
        lv.add("cone", side * (gx / 2 - 1.6), z)
        lv.add("cone", side * (gx / 2 - 2.6), z)
    lv.spawn = (0, -hz + 4.0, 0)
    return lv


STEPS = [straight_ahead, side_bay, by_the_water, reverse_in, parallel, pier]


def build(n):
    step = (n - 1) // 7
    t = ((n - 1) % 7) / 6.0
    rng = random.Random(1000 + n)
    return STEPS[step](n, t, rng)


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content",
                                                                 "levels", "fun")
    os.makedirs(out_dir, exist_ok=True)
    for n in range(1, 43):
        with open(os.path.join(out_dir, f"fun{n:02d}.lvl"), "w") as f:
            f.write(build(n).text())


if __name__ == "__main__":
    main()
