/*
 * Converts between local and world space by walking the parent chain on each call. Nothing is
 * cached, so a changed local field shows in the next query, at a cost that grows with depth. The
 * hierarchy itself belongs to GameObject, and x and y go through affine maps while z is only
 * summed.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
}

Affine Affine::Inverse() const {
    float det = a * d - b * c;
    // A map with no inverse yields all zeros, which sends every point to the origin instead of
    // dividing by zero.
    if (det == 0) return Affine{0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is the negated offset taken through the inverted matrix: scale 2 with tx 10
    // gives 0.5 and -5, so 14 maps back to 2.
    return {ia, ib, ic, id, -(ia * tx + ib * ty), -(ic * tx + id * ty)};
}

Transform* Transform::parent() const {
    GameObject* p = gameObject->parent();
    return p ? &p->transform : nullptr;
}

int Transform::childCount() const {
    return int(gameObject->children().size());
}

Transform* Transform::GetChild(int index) const {
    const auto& ch = gameObject->children();
    if (index < 0 || index >= int(ch.size())) return nullptr;
    return &ch[size_t(index)]->transform;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    gameObject->SetParent(newParent ? newParent->gameObject : nullptr, worldPositionStays);
}

int Transform::GetSiblingIndex() const {
    return gameObject->GetSiblingIndex();
}
void Transform::SetSiblingIndex(int index) {
    gameObject->SetSiblingIndex(index);
}
void Transform::SetAsLastSibling() {
    gameObject->SetSiblingIndex(1 << 30);
}

// Scales, then rotates, then translates: at scale (2, 1) and 90 degrees, (1, 0) lands at (0, 2)
// plus localPosition.
Affine Transform::LocalMatrix() const {
    float r = localEulerAngles.z * kDegToRad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * localScale.x, -sn * localScale.y, sn * localScale.x,
            cs * localScale.y, localPosition.x,    localPosition.y};
}

Affine Transform::LocalToWorld() const {
    Affine m = LocalMatrix();
    // Each ancestor multiplies from the left, so the innermost map is applied first.
    for (const Transform* p = parent(); p; p = p->parent()) m = p->LocalMatrix() * m;
    return m;
}

Vec3 Transform::position() const {
    Vec2 p = parent() ? parent()->TransformPoint({localPosition.x, localPosition.y})
                      : Vec2{localPosition.x, localPosition.y};
    float z = localPosition.z;
    for (const Transform* t = parent(); t; t = t->parent()) z += t->localPosition.z;
    return {p.x, p.y, z};
}

void Transform::SetPosition(Vec3 world) {
    float z = world.z;
    // Undoes the sum in position(): world z 7 under parents adding up to 5 stores 2.
    for (const Transform* t = parent(); t; t = t->parent()) z -= t->localPosition.z;
    if (!parent()) {
        localPosition = {world.x, world.y, z};
        return;
    }
    Vec2 l = parent()->InverseTransformPoint({world.x, world.y});
    localPosition = {l.x, l.y, z};
}

// A per-axis product that ignores rotation.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    for (const Transform* p = parent(); p; p = p->parent())
        s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
    return s;
}

// Angles add up without wrapping: 350 under a parent at 20 reads 370.
float Transform::rotationZ() const {
    float r = localEulerAngles.z;
    for (const Transform* p = parent(); p; p = p->parent()) r += p->localEulerAngles.z;
    return r;
}

void Transform::SetRotationZ(float worldDegrees) {
    float parentRot = parent() ? parent()->rotationZ() : 0.f;
    localEulerAngles.z = worldDegrees - parentRot;
}

bool Transform::ContainsWorldPoint(Vec2 p) const {
    Affine m = LocalToWorld();
    if (m.a * m.d - m.b * m.c == 0) return false;  // scaled to nothing: covers no point
    return rect().Contains(m.Inverse().Apply(p));
}

// Turning the rectangle widens its bounds: a 100 by 100 square at 45 degrees spans about 141 each
// way.
Rect Transform::WorldBounds() const {
    Affine m = LocalToWorld();
    return MappedBounds(rect(), [&m](Vec2 p) { return m.Apply(p); }).ToRect();
}

}  // namespace engine
