#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/street/ViewWithModel.h"

namespace game {

class HordeModel;

/// The formation of a horde: one authored point per member. The view itself shows nothing; its members
/// are zombies parented to the points, so they move as one.
///
/// Copied from its template by the pool and bound to a `HordeModel`, which moves it every frame and gives
/// it back when the horde arrives or loses its last member.
class HordeView : public engine::ComponentOf<HordeView, ViewWithModel<HordeModel>> {
public:
    HordeView() = default;
    template <class V>
    void Fields(V& v) {
        ViewWithModel<HordeModel>::Fields(v);
        v(_zombiePoints);
    }

    /// The member points in authored order; destroyed points are left out.
    std::vector<engine::Transform*> ZombiePoints() const;
    void AddZombiePoint(engine::Transform* point);

    /// Turns the formation about the vertical axis to face `worldPoint`.
    void LookAtHorizontal(engine::Vector3 worldPoint);

private:
    std::vector<engine::Ref<engine::Transform>> _zombiePoints;
};

}  // namespace game
