#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// 2D affine map: world = M * local.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    Affine operator*(const Affine& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d,        c * o.a + d * o.c,
                c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
    }
    Affine Inverse() const;
};

// Position, scale and rotation of an object relative to its parent, plus the rectangle it
// covers. Canvas units, x right, y up; localPosition is where the pivot sits in the parent.
// Only the z rotation matters in 2D; x and y angles are kept but not applied.
class Transform {
public:
    explicit Transform(GameObject* owner) : gameObject(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* const gameObject;
    Vec3 localPosition{};
    Vec3 localScale{1, 1, 1};
    Vec3 localEulerAngles{};
    Vec2 sizeDelta{100, 100};
    Vec2 pivot{0.5f, 0.5f};

    Transform* parent() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;
    // World rotation about z in degrees.
    float rotationZ() const;
    void SetRotationZ(float worldDegrees);

    Affine LocalMatrix() const;
    Affine LocalToWorld() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }

    // The rectangle in local units around the pivot.
    Rect rect() const {
        return {-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y};
    }
    // Exact test of a world (canvas) point against the transformed rectangle.
    bool ContainsWorldPoint(Vec2 p) const;
    // The rectangle's centre in world units.
    Vec2 WorldCenter() const { return TransformPoint(rect().Center()); }
    // Axis-aligned bounds of the transformed rectangle in world units.
    Rect WorldBounds() const;
};

}  // namespace engine
