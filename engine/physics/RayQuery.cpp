/*
 * Finds the nearest accepted object on a segment: RayQuery has Bullet's broadphase pass candidates
 * to a callback, which tests each one and keeps the smallest fraction. Boxes are tested in their
 * own frame by SegmentBox, other shapes by rayTestSingle with a callback that also notes the child
 * index. Both paths write through Take into the caller's hit, where a null object means no hit so
 * far.
 */
#include "engine/physics/RayQuery.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <cmath>

namespace lw {

namespace {

// Slab test of a segment against a box centred at the origin; false when it misses or starts inside.
bool SegmentBox(const btVector3& o, const btVector3& d, const btVector3& half, float& t, btVector3& normal) {
    // The point at t is o + d * t, and [tmin, tmax] is the part inside the slabs seen so far. With
    // half 1, o.x = -3 and d.x = 4 the x slab gives 0.5 to 1, so the hit is at 0.5 with normal -x.
    float tmin = 0, tmax = 1;
    int axis = -1;
    float sign = 0;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        if (o[i] < -half[i] || o[i] > half[i]) inside = false;
        // A segment parallel to this slab has no crossing to divide for; it misses unless it
        // already lies between the faces.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -half[i] || o[i] > half[i]) return false;
            continue;
        }
        float inv = 1.0f / d[i];
        float t1 = (-half[i] - o[i]) * inv, t2 = (half[i] - o[i]) * inv;
        float s = -1;
        // Moving down the axis, the segment enters by the positive face, so the normal points that
        // way.
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = s;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (inside || axis < 0) return false;
    t = tmin;
    normal = btVector3(0, 0, 0);
    normal[axis] = sign;
    return true;
}

struct ShapeHit : btCollisionWorld::ClosestRayResultCallback {
    ShapeHit(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Bullet passes a compound's child index in m_triangleIndex; a plain convex shape has no
        // shape info.
        childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    int childIndex = -1;
};

struct Broadphase : btBroadphaseRayCallback {
    Broadphase(const btVector3& from, const btVector3& to, const RayFilter& filter, RayQueryHit& hit)
        : from(from), to(to), filter(filter), hit(hit) {
        // The broadphase's box test reads the inverse direction, signs and length, so they must be
        // set before rayTest. Needs from and to to differ.
        btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1.0f / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = dir.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!filter.Accept(*object)) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        const btTransform& frame = object->getWorldTransform();
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            btTransform inv = frame.inverse();
            btVector3 o = inv * from, d = inv.getBasis() * (to - from);
            float t;
            btVector3 n;
            auto* box = static_cast<const btBoxShape*>(shape);
            // The null check lets a first hit at fraction 1 count, since the default fraction is
            // also 1.
            if (SegmentBox(o, d, box->getHalfExtentsWithMargin(), t, n) && (!hit.object || t < hit.fraction))
                Take(object, -1, t, frame.getBasis() * n);
            return true;
        }
        ShapeHit one(from, to);
        btTransform a = btTransform::getIdentity(), b = btTransform::getIdentity();
        a.setOrigin(from);
        b.setOrigin(to);
        btCollisionWorld::rayTestSingle(a, b, const_cast<btCollisionObject*>(object), shape, frame, one);
        if (one.hasHit() && (!hit.object || one.m_closestHitFraction < hit.fraction))
            Take(object, one.childIndex, one.m_closestHitFraction, one.m_hitNormalWorld);
        return true;
    }

    void Take(const btCollisionObject* object, int child, float t, const btVector3& n) {
        hit.object = object;
        hit.childIndex = child;
        hit.fraction = t;
        hit.point = from + (to - from) * t;
        hit.normal = n.length2() > 0 ? n.normalized() : btVector3(0, 1, 0);
    }

    btVector3 from, to;
    const RayFilter& filter;
    RayQueryHit& hit;
};

}  // namespace

bool RayQuery(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
              const RayFilter& filter, RayQueryHit& hit) {
    hit = RayQueryHit{};
    // Keeps normalized() in the callback from dividing by zero; hit is already reset.
    if ((to - from).length2() < 1e-12f) return false;
    Broadphase callback(from, to, filter, hit);
    const_cast<btCollisionWorld&>(world).getBroadphase()->rayTest(from, to, callback);
    return hit.object != nullptr;
}

}  // namespace lw
