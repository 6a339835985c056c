#pragma once
// Settings records of the follow camera's modes and views.

namespace lw {

// The views of smooth follow the player picks between: chase behind the car (the default), high overhead
// (straight down over the car, the bay lines in sight) and low and close behind the car.
enum class CameraView { Chase = 0, Overhead = 1, Close = 2 };
inline constexpr int kCameraViewCount = 3;

struct CameraViewSettings {
    float overheadHeight = 15;   // above the car
    float overheadBack = 2.5f;   // behind it, so that the car's nose points up the screen
    float closeDistance = 4.2f;  // the low close view's distance and height
    float closeHeight = 1.8f;
    float closeViewHeightRatio = 0.55f;
    // Looking back while reversing, the close view rises to see over the car, and the chase and close
    // views look down at the ground this far past the car, so what lies behind it fills the middle of
    // the picture.
    float closeRearHeight = 3.4f;
    float rearLookPast = 4.5f;
    float viewDamping = 3;  // how fast distance and height move to another view's
    // Keeping clear of walls and cars: a sphere of this radius swept from the car out to the camera.
    float clearRadius = 0.35f;
    float pivotHeight = 1.1f;      // the sweep starts this far above the car's origin
    float minClearance = 1.0f;     // never pulled nearer the pivot than this
    float releaseRate = 2.5f;      // fraction of the distance regained per second once clear again
    float pullInLift = 0.25f;      // metres risen per metre pulled in
    float pullInLookAhead = 0.5f;  // metres the look-at point moves ahead per metre pulled in
};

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
