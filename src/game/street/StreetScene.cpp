/*
 * Stores and returns the street's scene roots through one object held by the current game context,
 * which Set overwrites as a whole.
 */
#include "game/street/StreetScene.h"

#include "game/core/Context.h"

namespace game {

namespace street_scene_detail {

StreetScene::Roots& State() {
    return Context::Current().Get<StreetScene::Roots>();
}

}  // namespace street_scene_detail

void StreetScene::Set(const Roots& roots) {
    street_scene_detail::State() = roots;
}

const StreetScene::Roots& StreetScene::Get() {
    return street_scene_detail::State();
}

}  // namespace game
