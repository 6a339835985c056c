/*
 * Gives the console one command that sets the device kind and a list of named fields that read
 * values from the guidance components. Each field pairs a component type and two names with a
 * small getter lambda. Registering only stores these; no component is read here, and the getters
 * take const references, so reading a field does not change the component.
 */
#include "game/guidance/GuidanceConsole.h"

#include "engine/console/Console.h"
#include "engine/console/ConsoleFields.h"
#include "engine/console/ConsoleRegistry.h"
#include "engine/core/Engine.h"
#include "game/guidance/AccuracyStars.h"
#include "game/guidance/ColorBlindTint.h"
#include "game/guidance/GuideLines.h"
#include "game/guidance/LevelMap.h"
#include "game/guidance/LevelStarsDisplay.h"
#include "game/guidance/Meshdeactive.h"
#include "game/guidance/ParkingSensors.h"
#include "game/guidance/TrailerCars.h"
#include "game/guidance/WaterAnimation.h"

namespace lw {

void RegisterGuidanceConsoleFields() {
    // The device the game believes it runs on, for the choice of controls it offers.
    ConsoleRegistry::AddCommand("device", "device phone|desktop",
                                "the device counts as a phone or tablet (touch and tilt) or as a desktop",
                                [](ConsoleArgs& a) -> ConsoleAction {
                                    // The argument is read here, before the action exists. The
                                    // returned action captures only the resulting bool, so it does
                                    // not depend on the ConsoleArgs still being alive when it
                                    // runs.
                                    a.Count(1);
                                    const bool phone = a.Bool("phone", "desktop");
                                    return [phone](Console& c) { c.engine().app.handheld = phone; };
                                });
    // The offset is split into one field for each axis, so that each getter returns a single
    // number.
    ConsoleFields::Add<WaterAnimation>("WaterAnimation", "offsetX",
                                       [](const WaterAnimation& w) { return w.offset.x; });
    ConsoleFields::Add<WaterAnimation>("WaterAnimation", "offsetY",
                                       [](const WaterAnimation& w) { return w.offset.y; });
    ConsoleFields::Add<TrailerCars>("TrailerCars", "speed", [](const TrailerCars& t) { return t.speed; });
    ConsoleFields::Add<AccuracyStars>("AccuracyStars", "stars",
                                      [](const AccuracyStars& a) { return a.stars(); });
    ConsoleFields::Add<AccuracyStars>("AccuracyStars", "score",
                                      [](const AccuracyStars& a) { return a.AverageScore(); });
    // This is the number of scores held, not a score itself.
    ConsoleFields::Add<AccuracyStars>("AccuracyStars", "parkings",
                                      [](const AccuracyStars& a) { return a.scores().size(); });
    ConsoleFields::Add<GuideLines>("GuideLines", "shown", [](const GuideLines& g) { return g.shown(); });
    // GuideLines updates this flag only while its lines are allowed, so with the lines switched
    // off the field keeps the last value it had.
    ConsoleFields::Add<GuideLines>("GuideLines", "reversing",
                                   [](const GuideLines& g) { return g.reversing(); });
    ConsoleFields::Add<ParkingSensors>("ParkingSensors", "front",
                                       [](const ParkingSensors& p) { return p.front(); });
    ConsoleFields::Add<ParkingSensors>("ParkingSensors", "rear",
                                       [](const ParkingSensors& p) { return p.rear(); });
    ConsoleFields::Add<ParkingSensors>("ParkingSensors", "interval",
                                       [](const ParkingSensors& p) { return p.interval(); });
    ConsoleFields::Add<ParkingSensors>("ParkingSensors", "beeps",
                                       [](const ParkingSensors& p) { return p.beeps(); });
    ConsoleFields::Add<ParkingSensors>("ParkingSensors", "sensing",
                                       [](const ParkingSensors& p) { return p.sensing(); });
    ConsoleFields::Add<ParkingSensors>("ParkingSensors", "frontBands",
                                       [](const ParkingSensors& p) { return p.frontBands(); });
    ConsoleFields::Add<ParkingSensors>("ParkingSensors", "rearBands",
                                       [](const ParkingSensors& p) { return p.rearBands(); });
    ConsoleFields::Add<ColorBlindTint>("ColorBlindTint", "applied",
                                       [](const ColorBlindTint& t) { return t.applied(); });
    // False on a level without a layout, whatever "ShowMap" holds, because LevelMap::shown() tests
    // both.
    ConsoleFields::Add<LevelMap>("LevelMap", "shown", [](const LevelMap& m) { return m.shown(); });
    // The area painted last: -1 until the first paint, and unchanged while the map is hidden,
    // since a hidden map is not repainted.
    ConsoleFields::Add<LevelMap>("LevelMap", "area", [](const LevelMap& m) { return m.area(); });
    // Reads -1 until the display has refreshed once, then 0 to 3.
    ConsoleFields::Add<LevelStarsDisplay>("LevelStarsDisplay", "shown",
                                          [](const LevelStarsDisplay& l) { return l.shown(); });
    // The value copied from the brake button on the last update; it stays at its old value when no
    // stop-lamp material is set.
    ConsoleFields::Add<Meshdeactive>("Meshdeactive", "input", [](const Meshdeactive& m) { return m.input; });
}

}  // namespace lw
