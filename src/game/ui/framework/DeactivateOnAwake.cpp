/*
 * Switches the owning object off from Awake(), keeping no state.
 */
#include "game/ui/framework/DeactivateOnAwake.h"

#include "engine/scene/GameObject.h"

namespace game {

void DeactivateOnAwake::Awake() {
    GameObject().SetActive(false);
}

}  // namespace game
