/*
 * Replaces Bullet's friction step with an iterative impulse solve. Contacts, normals, steering and
 * suspension forces come from the wheel infos, so these must be up to date before the call, as
 * must `controls`. One loop turns each grounded wheel into a patch, the next solves the patches on
 * local copies of the body's velocities, and the last ones apply the summed impulses to the body
 * and fill in the wheel states.
 */
#include "vehicle/CarVehicle.h"

#include <algorithm>
#include <cmath>

namespace lw {

namespace {

constexpr int kIterations = 8;

struct Patch {
    bool active = false;
    btVector3 r, rSide;  // from the centre of mass to the contact (the side one lowered by roll influence)
    btVector3 forward, side;        // heading and axle on the ground plane
    float kForward = 0, kSide = 0;  // effective masses
    float maxImpulse = 0;
    float drive = 0, hold = 0;  // drive impulse, or the most the brake (or rolling resistance) holds
    bool braking = false;
    float forwardImpulse = 0, sideImpulse = 0;
};

// The mass the body seems to have when pushed at r along dir, rotation included. Multiplying it by
// the contact's speed gives the impulse that cancels that speed in one go. An immovable body
// yields 0, hence no impulse.
float EffectiveMass(const btRigidBody& body, const btVector3& r, const btVector3& dir) {
    btVector3 rxd = r.cross(dir);
    float k = body.getInvMass() + (body.getInvInertiaTensorWorld() * rxd).dot(rxd);
    return k > 1e-9f ? 1.0f / k : 0.0f;
}

// Changes only the caller's working velocities, so the next patch in the pass already feels this
// impulse.
void Apply(const btRigidBody& body, btVector3& v, btVector3& w, const btVector3& r,
           const btVector3& impulse) {
    v += impulse * body.getInvMass();
    w += body.getInvInertiaTensorWorld() * r.cross(impulse);
}

}  // namespace

CarVehicle::CarVehicle(const btVehicleTuning& tuning, btRigidBody* chassis, btVehicleRaycaster* raycaster)
    : btRaycastVehicle(tuning, chassis, raycaster) {}

void CarVehicle::updateFriction(btScalar dt) {
    btRigidBody& body = *getRigidBody();
    const btMatrix3x3& basis = body.getCenterOfMassTransform().getBasis();
    btVector3 right = basis.getColumn(0), up = basis.getColumn(1), ahead = basis.getColumn(2);
    btVector3 com = body.getCenterOfMassPosition();
    btVector3 v = body.getLinearVelocity(), w = body.getAngularVelocity();

    std::array<Patch, kWheels> patches{};
    int wheels = std::min(getNumWheels(), kWheels);
    for (int i = 0; i < wheels; ++i) {
        const btWheelInfo& info = getWheelInfo(i);
        Patch& p = patches[static_cast<size_t>(i)];
        WheelState& s = states_[static_cast<size_t>(i)];
        s.onGround = info.m_raycastInfo.m_isInContact;
        s.sliding = false;
        // A wheel in the air keeps its last contact and normal; its patch stays inactive and its
        // slip is zeroed further down.
        if (!s.onGround) continue;
        const WheelControl& c = controls[static_cast<size_t>(i)];
        btVector3 n = info.m_raycastInfo.m_contactNormalWS;
        s.contact = info.m_raycastInfo.m_contactPointWS;
        s.normal = n;
        float steer = info.m_steering;
        btVector3 heading = ahead * std::cos(steer) + right * std::sin(steer);
        // Flattened onto the ground. A heading almost parallel to the normal leaves nothing to
        // normalize, so that wheel gets no patch.
        heading -= n * n.dot(heading);
        if (heading.length2() < 1e-8f) continue;
        p.forward = heading.normalized();
        p.side = n.cross(p.forward).normalized();
        p.r = s.contact - com;
        // With a roll influence of 0.15, a contact 0.5 m below the centre of mass pushes sideways
        // as if only 0.075 m below it.
        p.rSide = p.r - up * (up.dot(p.r) * (1 - info.m_rollInfluence));
        p.kForward = EffectiveMass(body, p.r, p.forward);
        p.kSide = EffectiveMass(body, p.rSide, p.side);
        float load = std::min(info.m_wheelsSuspensionForce, info.m_maxSuspensionForce);
        p.maxImpulse = std::max(0.0f, c.grip * load * dt);
        // The brake overrides the drive, and a wheel with neither is treated as lightly braked by
        // rolling resistance.
        p.braking = c.brakeForce > 0 || c.driveForce == 0;
        p.hold = std::max(c.brakeForce * dt, c.driveForce == 0 ? rollingResistance * load * dt : 0.0f);
        float driveLimit = p.maxImpulse * driveGripShare;
        // With grip 1, a load of 3000 N and a 1/60 s step the circle is 50 N·s; a drive share of
        // 0.85 caps the drive at 42.5 and leaves about 26 for the side.
        p.drive = c.brakeForce > 0 ? 0.0f : std::clamp(c.driveForce * dt, -driveLimit, driveLimit);
        p.active = p.maxImpulse > 0;
    }

    for (int iter = 0; iter < kIterations; ++iter) {
        for (Patch& p : patches) {
            if (!p.active) continue;
            float forward = p.drive;
            if (p.braking) {
                float rel = p.forward.dot(v + w.cross(p.r));
                float bound = std::min(p.hold, p.maxImpulse);
                // The clamp is on the running total, not on this pass's change, so a later pass
                // can take back what an earlier one overdid. Aiming at zero speed, the brake stops
                // the car without pushing it backwards.
                forward = std::clamp(p.forwardImpulse - rel * p.kForward, -bound, bound);
            }
            Apply(body, v, w, p.r, p.forward * (forward - p.forwardImpulse));
            p.forwardImpulse = forward;

            float rel = p.side.dot(v + w.cross(p.rSide));
            float bound = std::sqrt(std::max(0.0f, p.maxImpulse * p.maxImpulse - forward * forward));
            float side = std::clamp(p.sideImpulse - rel * p.kSide, -bound, bound);
            Apply(body, v, w, p.rSide, p.side * (side - p.sideImpulse));
            p.sideImpulse = side;
        }
    }

    for (int i = 0; i < wheels; ++i) {
        Patch& p = patches[static_cast<size_t>(i)];
        WheelState& s = states_[static_cast<size_t>(i)];
        if (!p.active) {
            s.lateralSlip = 0;
            s.longitudinalSpeed = 0;
            continue;
        }
        body.applyImpulse(p.forward * p.forwardImpulse, p.r);
        body.applyImpulse(p.side * p.sideImpulse, p.rSide);
        float used = std::sqrt(p.forwardImpulse * p.forwardImpulse + p.sideImpulse * p.sideImpulse);
        // The small margin absorbs rounding in the square roots.
        s.sliding = used >= 0.999f * p.maxImpulse;
    }
    // Slip is read after the tyres have acted: what is left of the sideways motion is real sliding.
    btVector3 v1 = body.getLinearVelocity(), w1 = body.getAngularVelocity();
    for (int i = 0; i < wheels; ++i) {
        Patch& p = patches[static_cast<size_t>(i)];
        WheelState& s = states_[static_cast<size_t>(i)];
        if (!p.active) continue;
        btVector3 vp = v1 + w1.cross(p.r);
        vp -= s.normal * s.normal.dot(vp);
        s.longitudinalSpeed = p.forward.dot(vp);
        s.lateralSlip = p.side.dot(vp) / std::max(vp.length(), 1.0f);
    }
}

}  // namespace lw
