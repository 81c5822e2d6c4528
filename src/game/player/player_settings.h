#pragma once

#include "engine/core/curve.h"
#include "engine/core/ref.h"

#include <algorithm>
#include <memory>
#include <string>

class Camera;

namespace Pacewright {

class FootstepAsset;
class Player;

/// A setting that holds whatever is assigned to it within its limits.
template <class T> class Clamped {
public:
    struct Limits {
        T lowest;
        T highest;
    };

    constexpr Clamped(T initial, const Limits& range) : value(initial), limits(range) {}

    constexpr Clamped& operator=(T wanted) {
        value = std::clamp(wanted, limits.lowest, limits.highest);
        return *this;
    }
    constexpr operator T() const { return value; }

private:
    T value;
    Limits limits;
};

/// What a scene may set on a `Player`, in six records.
class PlayerSettings {
public:
    /// Every record knows whose it is.
    struct Settings {
        Pacewright::Player& Player;
    };

    struct MainSettings : Settings {
        /// A child of the player's object.
        Ref<::Camera> Camera;
        float Height = 1.7f;
        float CameraHeight = 1.5f;
    };

    struct CameraSettings : Settings {
        bool EnableCameraPitchOffset = false;
        /// Metres forward, by the pitch in degrees.
        Curve PitchOffsetCurve{{{-90, 0.2f}, {0, 0}}};
    };

    struct ControlSettings : Settings {
        /// While this is off, the controller and its modules read every axis as 0 and every button as up.
        bool ControlsEnabled = true;
        bool RawInput = true;
        bool MouseLocked = true;

        std::string MouseXAxis = "Mouse X";
        std::string MouseYAxis = "Mouse Y";
        /// Degrees for each unit of look input.
        float MouseSensitivity = 1;
        float MouseSensitivityXMultiplier = 1;
        float MouseSensitivityYMultiplier = 1;
        Clamped<float> MouseSmoothing{0, {0, 1}};

        std::string HorizontalAxis = "Horizontal";
        std::string VerticalAxis = "Vertical";
        std::string JumpButton = "Jump";
        std::string SprintButton = "Sprint";
        std::string CrouchButton = "Crouch";
        std::string CrouchToggleButton = "Crouch Toggle";
    };

    class CollisionSettings : public Settings {
    public:
        /// Feel around with tiny moves before each real one, to notice what touches a player who stands still.
        bool ContinuousCollisionDetection = true;
        Clamped<float> ContinuousCollisionDetectionStrength{0.01f, {0.0001f, 0.1f}};
        Clamped<int> ContinuousCollisionDetectionPasses{1, {1, 8}};

        explicit CollisionSettings(Pacewright::Player& owner) : Settings{owner} {}

        bool EnableOverlapRecovery() const { return enableOverlapRecovery; }
        /// Reaches the character controller at once, if there is one yet.
        void SetEnableOverlapRecovery(bool enable);

    private:
        bool enableOverlapRecovery = true;
    };

    struct MovementSettings : Settings {
        struct JumpSettings : Settings {
            bool AllowJump = true;
            /// Jump whenever the button is held, not only when it goes down.
            bool AutoJump = false;
            /// Metres a second, upwards.
            float Power = 3;
        };

        struct SprintSettings : Settings {
            bool AllowSprint = true;
            float SpeedMultiplier = 2;
        };

        struct CrouchSettings : Settings {
            enum class CrouchToggleOption : std::uint8_t { CrouchHoldOnly, CrouchToggleOnly, Both };

            bool AllowCrouch = true;
            /// Crouching in the air, which lifts the feet.
            bool AllowCrouchJump = false;
            CrouchToggleOption CrouchToggle = CrouchToggleOption::CrouchHoldOnly;
            float CrouchHeight = 0.8f;
            float CrouchCameraHeight = 0.6f;
            float CrouchingSpeed = 7.5f;
            float SpeedMultiplier = 0.75f;
        };

        bool AllowMouseMove = true;
        bool AllowMovement = true;

        float Speed = 3.5f;
        /// The share of the way to the wanted speed that is covered in a second.
        Clamped<float> Acceleration{8, {0.0001f, 1000}};
        Clamped<float> Deceleration{8, {0.0001f, 1000}};
        /// The share of the speed that is left, by the slope as a share of the steepest that can be walked.
        Curve SlopeSpeedMultiplierCurve{{{0.5f, 1}, {1, 0}}};

        bool AirControl = true;
        Clamped<float> AirAccelerate{10, {0, 1000}};
        bool SmartStrafing = true;
        bool VerticalStrafing = true;
        bool HorizontalStrafing = true;
        float StrafingSpeed = 1;

        JumpSettings Jump{{Player}};
        SprintSettings Sprint{{Player}};
        CrouchSettings Crouch{{Player}};
    };

    struct FootstepSettings : Settings {
        /// Without one the player makes no sound.
        std::shared_ptr<const FootstepAsset> Asset;
        bool Is3D = true;
        Clamped<float> GlobalVolume{1, {0, 1}};
        /// In metres; 0 or less leaves a sound its own range.
        float Range = -1;
    };

    MainSettings Main;
    CameraSettings CameraExtras;
    ControlSettings Controls;
    CollisionSettings Collisions;
    MovementSettings Movement;
    FootstepSettings Footstep;

protected:
    explicit PlayerSettings(Player& owner)
        : Main{{owner}}, CameraExtras{{owner}}, Controls{{owner}}, Collisions(owner), Movement{{owner}},
          Footstep{{owner}} {}
};

} // namespace Pacewright
