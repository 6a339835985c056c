#pragma once
// Settings records of the follow camera's two modes.

namespace lw {

struct CameraSmoothFollowSettings {
    float distance = 10;
    float height = 5;
    float viewHeightRatio = 0.5f;  // the camera looks at the car's position raised by height × this
    float heightDamping = 2;
    float rotationDamping = 3;
    bool followVelocity = true;  // follows the direction the car moves in rather than where it points
    float velocityDamping = 5;
};

struct CameraOrbitSettings {
    float distance = 10;
    float horizontalSpeed = 5;
    float verticalSpeed = 2.5f;
    float distanceSpeed = 10;
    float minVerticalAngle = -20;
    float maxVerticalAngle = 80;
    float minDistance = 5;
    float maxDistance = 50;
    float orbitDamping = 4;
    float distanceDamping = 4;
};

}  // namespace lw
