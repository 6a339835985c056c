#pragma once
// The designer data of the parking scene, read once per run and kept: the 60 level layouts and the car
// catalogue. Problems are logged once, with their file and line.
#include <string>
#include <vector>

#include "content/CarCatalogue.h"
#include "content/LevelFormat.h"

namespace lw {

struct ParkingContent {
    std::vector<LevelData> levels;  // entry i is level i + 1
    std::vector<CarSpec> cars;      // catalogue order
};

const ParkingContent& LoadParkingContent(const std::string& contentDir);

}  // namespace lw
