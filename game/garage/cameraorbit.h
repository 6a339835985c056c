#pragma once
// The garage's turntable camera: dragging over the garage spins the shown car's turntable about its vertical
// axis (horizontal drag) and raises or lowers the follow camera (vertical drag, its smooth-follow height).
//
// Pointer movement is measured in screen widths and heights, so a drag turns the car by the same amount on
// every screen: one full screen width turns it xSpeed x 0.02 x 72 degrees (360 with the default 250), and
// one full screen height moves the camera ySpeed x 0.02 x 1.25 metres (3 m with the default 120). The
// camera height starts where the follow camera stands and stays within yMinLimit..yMaxLimit metres.
#include "engine/core/Component.h"

namespace lw {

class CarCamera;
class Transform;

class cameraorbit : public Component {
  public:
    static constexpr float kDegreesPerScreenWidth = 72.0f;  // times xSpeed x 0.02
    static constexpr float kMetresPerScreenHeight = 1.25f;  // times ySpeed x 0.02

    Transform* target = nullptr;
    float xSpeed = 250;
    float ySpeed = 120;
    float yMinLimit = 0.8f;  // metres above the followed point
    float yMaxLimit = 5.0f;
    bool pressing = false;
    // Designer fields the behaviour does not use.
    float distance = 10;
    float orthoZoomSpeed = 0;
    float maxdistance = 0;
    float mindistance = 0;
    // The follow camera whose height the vertical drag writes (on this object when not set).
    CarCamera* hedef = nullptr;

    void Start() override;

    void PointerEnter() { pressing = true; }
    void PointerExit() { pressing = false; }
    void Drag();

    // Adds 360 to an angle below -360, takes 360 from one above 360, then clamps it to [min, max].
    static float ClampAngle(float angle, float min, float max);

    float spin() const { return x; }
    float height() const { return y; }

  private:
    CarCamera* Follow();
    float x = 0;  // spin of the last drag step, degrees
    float y = 0;  // the follow camera's height, metres
};

}  // namespace lw
