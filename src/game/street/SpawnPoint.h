#pragma once

#include "engine/scene/Component.h"
#include "game/street/BaseView.h"
#include "game/street/PointType.h"

namespace game {

/// A marked place under a street spawner where a zombie, a horde end, a gift, a boss or a prop appears.
///
/// Owned by its scene object, a child of the spawner; built by `MapBuilder`. The spawner drops it onto the
/// ground (`SetPosition`) the first time anything enters the spawner's volume.
class SpawnPoint : public engine::ComponentOf<SpawnPoint, BaseView> {
public:
    /// How far below the point the ground is looked for.
    static constexpr float GROUND_RAY_LENGTH = 100.0f;
    /// The ray starts this much above the point, so a point authored exactly on the ground surface still
    /// finds it (a ray that starts on a face may count as starting inside the box).
    static constexpr float GROUND_RAY_LIFT = 0.5f;

    explicit SpawnPoint(PointType type = PointType::None) : _pointType(type) {}

    PointType Type() const { return _pointType; }
    void SetType(PointType type) { _pointType = type; }

    /// Drops the point onto the ground (physics layer 14) below it, raised by the balance's
    /// `SpawnPointDeltaY`. Without ground below it the point keeps its place. Returns whether ground was found.
    bool SetPosition();

private:
    PointType _pointType;
};

}  // namespace game
