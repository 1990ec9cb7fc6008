#include "SimRunner.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/JsonValue.h"
#include "engine/time/FrameClock.h"

namespace cli {

namespace {

namespace fs = std::filesystem;

std::string MakeTempDataDir() {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = ".";
    for (int attempt = 0; attempt < 1000; ++attempt) {
        fs::path candidate = base / ("undead-avenue-" + std::to_string(std::rand() % 1000000));
        if (fs::create_directory(candidate, ec)) return candidate.string();
    }
    return {};
}

bool WriteText(const std::string& target, const std::string& text) {
    if (target == "-") {
        std::cout << text << '\n';
        return static_cast<bool>(std::cout);
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    return static_cast<bool>(out);
}

engine::JsonValue NullGameFields() {
    engine::JsonValue game = engine::JsonValue::MakeObject();
    for (const char* key :
         {"region", "soft", "hard", "carLevel", "levelProgression", "zombies", "bossOnScene", "kills"}) {
        game.Set(key, nullptr);
    }
    return game;
}

}  // namespace

int RunSim(const SimOptions& options) {
    engine::CapturingLogSink log(nullptr);
    engine::StderrLogSink stderrSink(options.quiet ? engine::LogLevel::Error : engine::LogLevel::Warning);
    engine::CapturingLogSink tee(&stderrSink);
    (void)log;
    engine::ScopedLogSink scope(tee);

    std::string dataDir = options.dataDir.value_or("");
    if (dataDir.empty()) {
        dataDir = MakeTempDataDir();
        if (dataDir.empty()) {
            std::fprintf(stderr, "undead-avenue-cli: cannot make a temporary data folder\n");
            return EXIT_INTERNAL;
        }
    }
    if (!options.quiet) std::fprintf(stderr, "data folder: %s\n", dataDir.c_str());

    engine::FrameClock clock;
    const std::int64_t frames = options.FrameLimit().value_or(0);
    const double dt = 1.0 / options.fps;
    for (std::int64_t i = 0; i < frames; ++i)
        clock.BeginFrame(dt);

    if (options.dump) {
        engine::JsonValue dump = engine::JsonValue::MakeObject();
        dump.Set("frame", clock.FrameCount());
        dump.Set("time", clock.Time());
        dump.Set("unscaledTime", clock.RealtimeSinceStartup());
        dump.Set("timeScale", clock.TimeScale());
        dump.Set("loader", nullptr);
        dump.Set("screens", nullptr);
        dump.Set("game", NullGameFields());
        engine::JsonValue entries = engine::JsonValue::MakeArray();
        for (const engine::LogEntry& e : tee.Entries()) {
            if (e.level == engine::LogLevel::Info) continue;
            engine::JsonValue entry = engine::JsonValue::MakeObject();
            entry.Set("level", engine::LogLevelName(e.level));
            entry.Set("text", e.text);
            entries.Push(std::move(entry));
        }
        dump.Set("log", std::move(entries));
        if (!WriteText(*options.dump, dump.Dump(2))) {
            std::fprintf(stderr, "undead-avenue-cli: cannot write the dump to %s\n", options.dump->c_str());
            return EXIT_INTERNAL;
        }
    }
    if (options.strict && tee.Count(engine::LogLevel::Error) > 0) return EXIT_STRICT_ERROR;
    return EXIT_DONE;
}

int SimMain(const std::vector<std::string>& args) {
    SimOptionsResult parsed = ParseSimOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "undead-avenue-cli sim: %s\n%s", parsed.error.c_str(), SIM_USAGE);
        return EXIT_BAD_INPUT;
    }
    return RunSim(*parsed.options);
}

}  // namespace cli
