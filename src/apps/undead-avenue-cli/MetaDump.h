#pragma once

#include "engine/storage/JsonValue.h"

namespace game {
class GameSession;
}

namespace cli {

/// The dump's `meta` object: one member per system around the street loop, each built from that system's own
/// state (null until the system is registered): `flags` (the unlock bits as a number) and `ads` (the videos
/// watched on the street and today, and the placement whose video is showing, if any).
engine::JsonValue BuildMetaDump(game::GameSession& session);

}  // namespace cli
