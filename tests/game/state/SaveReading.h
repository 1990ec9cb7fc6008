#pragma once

#include <optional>
#include <string>

#include "engine/storage/JsonValue.h"
#include "engine/storage/PreferenceStore.h"

namespace game_test {

// Readers of what a run of the game (`game/HeadlessGame.h`) left on its preference medium.

/// The durable value of `key` on a medium, or nothing.
inline const std::string* DurableValue(const engine::PreferenceEntries& entries, const std::string& key) {
    for (const auto& [name, value] : entries) {
        if (name == key) return &value;
    }
    return nullptr;
}

/// One member of a stored snapshot's JSON object, parsed; a model text member is parsed once more.
inline engine::JsonValue SnapshotMember(const std::string& snapshotText, const std::string& member) {
    std::optional<engine::JsonValue> root = engine::JsonValue::Parse(snapshotText);
    if (!root) return {};
    const engine::JsonValue* value = root->Find(member);
    if (value == nullptr) return {};
    if (value->IsString() && member != "_timeStr" && member != "_versionStr") {
        std::optional<engine::JsonValue> inner = engine::JsonValue::Parse(value->AsString());
        return inner ? *inner : engine::JsonValue{};
    }
    return *value;
}

}  // namespace game_test
