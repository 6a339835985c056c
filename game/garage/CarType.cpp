/*
 * Finds the info entry of the selection's current car and writes the string for its body class
 * into the Text on the same object. If the selection, entry, car or Text is missing, the label
 * keeps its old words.
 */
#include "game/garage/CarType.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/garage/CarInfoGiver.h"
#include "game/garage/CarSelection.h"

namespace lw {

void CarType::ChangeText() {
    if (!carSelection) return;
    // Looked up again on each call, so carInfoGiver follows currentCar.
    carInfoGiver = carSelection->InfoAt(carSelection->currentCar);
    if (!carInfoGiver || !carInfoGiver->car) return;
    Text* label = gameObject().GetComponent<Text>();
    if (!label) return;
    switch (carInfoGiver->car->carType) {
        case Car::CarType::Sedan:
            label->SetText(sedan);
            break;
        case Car::CarType::Hatchback:
            label->SetText(hatchback);
            break;
        case Car::CarType::SUV:
            label->SetText(suv);
            break;
        case Car::CarType::Supersport:
            label->SetText(supersport);
            break;
    }
}

}  // namespace lw
