#pragma once
// The player's driving settings as the game uses them: saved factors, clamped to the range the settings
// panel offers (a bad stored value cannot make the camera or the steering unusable).
namespace lw {

namespace DrivingPreferences {

inline constexpr float kMinFactor = 0.6f;
inline constexpr float kMaxFactor = 1.6f;
inline constexpr float kFactorStep = 0.2f;

float CameraDistance();
float CameraHeight();
float SteeringSensitivity();
// Clamps a factor into the offered range (NaN gives 1).
float ClampFactor(float factor);

}  // namespace DrivingPreferences

}  // namespace lw
