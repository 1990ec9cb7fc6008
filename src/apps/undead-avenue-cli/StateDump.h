#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Vector2.h"
#include "engine/storage/JsonValue.h"

namespace game {
class GameSession;
}

namespace cli {

/// The runner's state dump: frame, clocks, loader, screens, game fields and the log's warnings and errors.
/// A field whose system is not in the game is null; the names are a fixed interface.
engine::JsonValue BuildDump(game::GameSession& session, const engine::CapturingLogSink& log);

/// One line of the progression report: the game time and the game fields.
engine::JsonValue BuildReportLine(game::GameSession& session);

/// The centre of the first active interface element at a slash path (`ItemsWindow/ItemUI[2]/Buy`).
std::optional<engine::Vector2> FindInterfaceElement(game::GameSession& session, std::string_view path);

/// The `save` command: the game writes its save now, through the same call as its autosave (refused, with a
/// warning in the log, before loading has read the stored save). False when nothing was written.
bool SaveGame(game::GameSession& session);

}  // namespace cli
