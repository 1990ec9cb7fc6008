#pragma once

#include <memory>
#include <string>

#include "backends/headless/HeadlessBackend.h"
#include "content/Catalogue.h"
#include "content/layouts/MainScene.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/IPreferenceMedium.h"
#include "engine/storage/JsonValue.h"
#include "engine/storage/PreferenceStore.h"
#include "game/app/GameSession.h"
#include "game/app/LoaderModel.h"

namespace game_test {

/// One run of the whole game on the headless backend against a preference medium that outlives it, so a test
/// can quit (drop the run: what was not flushed is lost, as in a crash) and start again. Frames are 1/60 s steps
/// from `start` on the wall clock. The log is captured.
class SaveTestGame {
public:
    explicit SaveTestGame(engine::IPreferenceMedium& medium,
                          engine::DateTime start = engine::DateTime{2025, 1, 1, 12, 0, 0.0})
        : _prefs(medium), _backend(60, start) {
        _engine.SetPrefs(&_prefs);
        _engine.Assets().SetAssetsRoot("assets");
        game::GameSession::Options options;
        options.seed = 1;
        options.developerKeys = true;
        _session = std::make_unique<game::GameSession>(_engine, options, [this] {
            content::RegisterCatalogue();
            content::BuildMainScene(_engine.GetScene());
        });
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            _session->RunFrame(_backend.NextFrame({}));
    }
    /// Runs frames until loading has finished; false when it did not within `limit` frames.
    bool Boot(int limit = 200) {
        for (int frames = 0; frames < limit; ++frames) {
            if (_session->Loader()->State() == game::LoaderState::Finished) return true;
            Frames(1);
        }
        return _session->Loader()->State() == game::LoaderState::Finished;
    }

    game::Context& Context() { return _session->GetContext(); }
    engine::PreferenceStore& Prefs() { return _prefs; }
    engine::CapturingLogSink& Log() { return _log; }

private:
    engine::CapturingLogSink _log;
    engine::ScopedLogSink _logScope{_log};
    engine::PreferenceStore _prefs;
    headless::HeadlessBackend _backend;
    engine::Engine _engine;
    std::unique_ptr<game::GameSession> _session;
};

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
