#include "SimRunner.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "Autoplay.h"
#include "BalanceCommands.h"
#include "CommandLine.h"
#include "EventLog.h"
#include "SessionSetup.h"
#include "StateDump.h"
#include "backends/headless/HeadlessBackend.h"
#include "backends/headless/RealLocalClock.h"
#include "content/Catalogue.h"
#include "content/layouts/MainScene.h"
#include "content/sounds/GameSoundRecipes.h"
#include "engine/app/Engine.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioTee.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/audio/WavFileWriter.h"
#include "engine/core/Log.h"
#include "engine/services/IRewardedVideoProvider.h"
#include "engine/storage/FilePreferenceMedium.h"
#include "engine/storage/PreferenceStore.h"
#include "game/app/GameSession.h"
#include "game/app/LoaderModel.h"
#include "game/numbers/GameBalance.h"

namespace cli {

namespace {

namespace fs = std::filesystem;

/// One headless session driven by the options: the runner's side of the script host.
class SimRun final : public engine::IScriptHost {
public:
    SimRun(const SimOptions& options, engine::CapturingLogSink& log, bool developerKeys)
        : _options(options),
          _log(log),
          _developerKeys(developerKeys),
          _backend(options.fps, options.now.value_or(headless::RealLocalNow())) {}

    int Run(const engine::Script* script, const std::string& dataDir, const std::string& assetsDir) {
        if (_options.report) {
            _report.open(*_options.report, std::ios::binary | std::ios::trunc);
            if (!_report) {
                std::fprintf(stderr, "undead-avenue-cli: cannot write the report to %s\n", _options.report->c_str());
                return EXIT_INTERNAL;
            }
        }
        if (_options.events && !_events.Open(*_options.events)) {
            std::fprintf(stderr, "undead-avenue-cli: cannot write the events to %s\n", _options.events->c_str());
            return EXIT_INTERNAL;
        }

        SessionSetup::Options setupOptions;
        setupOptions.dataDir = dataDir;
        setupOptions.assetsDir = assetsDir;
        setupOptions.seed = _options.seed;
        setupOptions.developerKeys = _developerKeys;
        setupOptions.balance = _balance;
        setupOptions.device = _options.device;
        setupOptions.audio = &_audio;
        setupOptions.syncToDisk = _options.sync;
        if (_options.audioOut) {
            if (!_wav.Open(*_options.audioOut, _mixer.SampleRate(), engine::AudioMixer::OUTPUT_CHANNELS)) {
                std::fprintf(stderr, "undead-avenue-cli: cannot write the sound to %s\n", _options.audioOut->c_str());
                return EXIT_INTERNAL;
            }
            setupOptions.audio = &_tee;
            content::StartMakingSounds();
        }
        if (_options.ads) {
            _options.ads->Configure(_videos);
            _engine.SetRewardedVideos(&_videos);
        }
        _setup = std::make_unique<SessionSetup>(_engine, setupOptions);
        _session = &_setup->Session();
        if (game::LoaderModel* loader = _session->Loader()) {
            // Every change is told, also the ones that pass within one frame.
            loader->StateChangedEvent.Subscribe([this](game::LoaderState state) { TellLoaderState(state); });
        }
        if (_options.events) {
            // An event raised inside a frame belongs to the frame being run.
            _events.Watch(*_session, _options.popups, [this] { return _inFrame ? _frames + 1 : _frames; });
        }
        ReportLoaderState();
        if (_options.autoplay) _autoplay = std::make_unique<Autoplay>(*_session, _options.fps);

        const std::optional<std::int64_t> limit = _options.FrameLimit();
        std::optional<engine::ScriptPlayer> player;
        if (script != nullptr) player.emplace(*script, _options.fps, *this);
        while (!limit || _frames < *limit) {
            if (player && !player->Ended()) {
                if (player->RunNextFrame()) continue;
                if (player->QuitRequested()) break;
            }
            if (!limit) break;
            std::vector<engine::InputEvent> events =
                player ? player->TakePendingEvents() : std::vector<engine::InputEvent>{};
            // The autoplay plays the frames the script leaves over.
            if (_autoplay) {
                std::vector<engine::InputEvent> played = _autoplay->NextFrame();
                events.insert(events.end(), played.begin(), played.end());
            }
            RunFrame(events);
        }

        if (_options.dump) Dump(*_options.dump);
        if (_wav.IsOpen() && !_wav.Close()) {
            std::fprintf(stderr, "undead-avenue-cli: cannot write the sound to %s\n", _options.audioOut->c_str());
            _failed = true;
        }
        if (_options.events && !_events.Finish()) {
            std::fprintf(stderr, "undead-avenue-cli: cannot write the events to %s\n", _options.events->c_str());
            _failed = true;
        }
        if (_failed) return EXIT_INTERNAL;
        if (_options.strict && _log.Count(engine::LogLevel::Error) > 0) return EXIT_STRICT_ERROR;
        return EXIT_DONE;
    }

    // IScriptHost
    void RunFrame(const std::vector<engine::InputEvent>& events) override {
        _inFrame = true;
        _session->RunFrame(_backend.NextFrame(events));
        _inFrame = false;
        ++_frames;
        // The videos the frame asked for end with it, as `--ads` says.
        if (_options.ads) {
            game::ContextScope scope(_session->GetContext());
            _videos.AnswerPending();
        }
        if (_wav.IsOpen()) MixFrame();
        if (_autoplay) _autoplay->AfterFrame();
        ReportLoaderState();
        if (_report.is_open() && _frames % _options.fps == 0) {
            _report << BuildReportLine(*_session).Dump() << '\n';
        }
    }
    void AdvanceClock(double seconds) override {
        _backend.Clock().Advance(seconds);
        // The game sees the move at once, not only from the next frame on: a `save` or a `quit` right after
        // it carries the moved time. The next frame then reads the backend's clock, moved the same.
        if (_frames > 0) _engine.Wall().Advance(seconds);
    }
    std::optional<engine::Vector2> FindElement(std::string_view path) override {
        return FindInterfaceElement(*_session, path);
    }
    void Dump(const std::string& file) override {
        engine::JsonValue dump = BuildDump(*_session, _log);
        if (_autoplay) dump.Set("autoplay", _autoplay->Report());
        if (!WriteOutput(file, dump.Dump(2))) {
            std::fprintf(stderr, "undead-avenue-cli: cannot write the dump to %s\n", file.c_str());
            _failed = true;
        }
    }
    void Save() override { SaveGame(*_session); }

    // Has to be called before Run, which copies the pointer into the session's setup; null keeps
    // the shipped balance.
    void UseBalance(std::shared_ptr<const game::GameBalance> balance) { _balance = std::move(balance); }
    void Quit() override { _session->Quit(); }

private:
    // The sound of the frame just run, as a device would have pulled it: the frames of sound due by the
    // end of this game frame (so 44100 a second at any --fps, with no drift).
    void MixFrame() {
        const std::int64_t due = _frames * _mixer.SampleRate() / _options.fps;
        const std::int64_t count = due - _wav.FramesWritten();
        if (count <= 0) return;
        _mixBuffer.resize(static_cast<std::size_t>(count) * engine::AudioMixer::OUTPUT_CHANNELS);
        _mixer.Mix(_mixBuffer);
        _wav.Write(_mixBuffer);
    }

    // The phases that start outside a state completion (fake loading, fast-forward) are seen after the frame.
    void ReportLoaderState() {
        // Comparing with the last state told avoids repeating a change the event has already
        // reported. The empty `_lastState` at the start lets the first state through.
        game::LoaderModel* loader = _session->Loader();
        if (loader != nullptr && (!_lastState || *_lastState != loader->State())) TellLoaderState(loader->State());
    }

    void TellLoaderState(game::LoaderState state) {
        // Stored even in a quiet run, so the comparison in ReportLoaderState stays right.
        _lastState = state;
        if (_options.quiet) return;
        // A change raised inside a frame belongs to the frame being run.
        const bool inFrame = _inFrame;
        // During the third frame `_frames` is still 2, so a change raised inside it prints 3; a
        // change noticed just after that frame also prints 3, as the count has moved on by then.
        std::fprintf(stderr, "frame %lld: loader %s\n", static_cast<long long>(inFrame ? _frames + 1 : _frames),
                     game::LoaderStateName(state));
    }

    const SimOptions& _options;
    engine::CapturingLogSink& _log;
    bool _developerKeys;
    headless::HeadlessBackend _backend;
    // The video service `--ads` sets up; it outlives the session, which holds on to it.
    engine::RecordingRewardedVideoProvider _videos;
    engine::Engine _engine;
    // Headless, the game's sound is recorded; it outlives the session, which may still send it commands.
    engine::RecordingAudioOutput _audio;
    // With --audio-out, the commands are also mixed, and the mix written frame by frame.
    engine::AudioMixer _mixer;
    engine::AudioTee _tee{&_audio, &_mixer};
    engine::WavFileWriter _wav;
    std::vector<float> _mixBuffer;
    std::unique_ptr<SessionSetup> _setup;
    game::GameSession* _session = nullptr;
    // After the session: it stops watching while the session is still there.
    EventLog _events;
    // Built on the session, so it is declared after `_setup` and destroyed before it.
    std::unique_ptr<Autoplay> _autoplay;
    std::shared_ptr<const game::GameBalance> _balance;
    std::ofstream _report;
    std::int64_t _frames = 0;
    std::optional<game::LoaderState> _lastState;
    bool _failed = false;
    bool _inFrame = false;
};

// The files the run writes are checked before anything runs: a dump into a missing folder would otherwise
// fail only after the whole run. Prints the problem and returns false.
bool CheckOutputFile(const char* option, const std::optional<std::string>& file) {
    if (!file || *file == "-") return true;
    std::error_code ec;
    const fs::path path(*file);
    if (fs::is_directory(path, ec)) {
        std::fprintf(stderr, "undead-avenue-cli sim: %s %s: that is a folder, not a file\n", option, file->c_str());
        return false;
    }
    const fs::path folder = path.parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        std::fprintf(stderr, "undead-avenue-cli sim: %s %s: there is no folder %s\n", option, file->c_str(),
                     folder.string().c_str());
        return false;
    }
    return true;
}

}  // namespace

int RunSim(const SimOptions& options, const std::string& defaultAssetsDir, bool developerKeys) {
    if (!CheckOutputFile("--dump", options.dump) || !CheckOutputFile("--report", options.report) ||
        !CheckOutputFile("--audio-out", options.audioOut))
        return EXIT_BAD_INPUT;
    // The script is read and checked before anything runs: a bad line runs nothing.
    std::optional<engine::Script> script;
    if (options.script) {
        auto text = ReadInput(*options.script);
        if (!text) {
            std::fprintf(stderr, "undead-avenue-cli: cannot read the script %s\n", options.script->c_str());
            return EXIT_BAD_INPUT;
        }
        std::string error;
        script = engine::Script::Parse(*text, *options.script == "-" ? "stdin" : *options.script, &error);
        if (!script) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return EXIT_BAD_INPUT;
        }
    }
    if (options.balanceFile && !fs::is_regular_file(*options.balanceFile)) {
        std::fprintf(stderr, "undead-avenue-cli: cannot read the balance %s\n", options.balanceFile->c_str());
        return EXIT_BAD_INPUT;
    }
    std::shared_ptr<const game::GameBalance> balance;
    if (options.balanceFile) {
        balance = ReadBalanceFile(*options.balanceFile);
        if (!balance) return EXIT_BAD_INPUT;
        if (const std::string problem = balance->MissingTablesProblem(); !problem.empty()) {
            std::fprintf(stderr, "%s: %s, so it is not used\n", options.balanceFile->c_str(), problem.c_str());
            return EXIT_BAD_INPUT;
        }
    }
    const std::string assetsDir = options.assetsDir.value_or(defaultAssetsDir);
    if (!fs::is_directory(assetsDir)) {
        std::fprintf(stderr, "undead-avenue-cli: no assets folder at %s (use --assets DIR)\n", assetsDir.c_str());
        return EXIT_BAD_INPUT;
    }

    std::string dataDir = options.dataDir.value_or("");
    if (dataDir.empty()) {
        dataDir = MakeTempDataDir();
        if (dataDir.empty()) {
            std::fprintf(stderr, "undead-avenue-cli: cannot make a temporary data folder\n");
            return EXIT_INTERNAL;
        }
    }
    if (!options.quiet) std::fprintf(stderr, "data folder: %s\n", dataDir.c_str());

    engine::StderrLogSink stderrSink(options.quiet ? engine::LogLevel::Error : engine::LogLevel::Warning);
    engine::CapturingLogSink log(&stderrSink);
    engine::ScopedLogSink scope(log);
    SimRun run(options, log, developerKeys);
    run.UseBalance(balance);
    return run.Run(script ? &*script : nullptr, dataDir, assetsDir);
}

int SimMain(const std::vector<std::string>& args, const std::string& defaultAssetsDir, bool developerKeys) {
    SimOptionsResult parsed = ParseSimOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "undead-avenue-cli sim: %s\n%s", parsed.error.c_str(), SIM_USAGE);
        return EXIT_BAD_INPUT;
    }
    return RunSim(*parsed.options, defaultAssetsDir, developerKeys);
}

}  // namespace cli

namespace cli {

// A path such as /opt/game/undead-avenue-cli gives /opt/game/assets when that folder exists. A
// bare command name is resolved against the working folder, not the search path. The fallback is
// returned without a check, since RunSim tests the folder it ends up using.
std::string AssetsNextTo(const char* argv0) {
    std::error_code ec;
    if (argv0 != nullptr && *argv0 != '\0') {
        fs::path exe = fs::absolute(fs::path(argv0), ec);
        if (!ec) {
            fs::path beside = exe.parent_path() / "assets";
            if (fs::is_directory(beside, ec)) return beside.string();
        }
    }
    return "assets";
}

}  // namespace cli
