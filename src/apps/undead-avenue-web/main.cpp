// The game in a browser page: made once the page's files have loaded, then run by the browser's animation
// frames after main returns. The functions below are the page's hooks (its tests read the game through
// them); the link exports them by name.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "WebGame.h"
#include "WebOptions.h"
#include "backends/web/browser/WebBackend.h"
#include "engine/core/Log.h"
#include "undead-avenue-cli/StateDump.h"

namespace {

// The page's objects live as long as the page.
struct Page {
    engine::StderrLogSink console{engine::LogLevel::Warning};
    engine::CapturingLogSink log{&console};
    std::unique_ptr<engine::ScopedLogSink> scope;
    std::unique_ptr<web::WebBackend> backend;
    std::optional<engine::Script> script;
    std::unique_ptr<webapp::WebGame> game;
    std::string answer;
};

Page* g_page = nullptr;

}  // namespace

extern "C" {

/// The runner's state dump of the game, as JSON (valid until the next hook call).
__attribute__((used)) const char* ua_dump() {
    if (g_page == nullptr || g_page->game == nullptr) return "null";
    g_page->answer = g_page->game->DumpJson();
    return g_page->answer.c_str();
}

/// The dump a script's `dump NAME` kept, as JSON, or "null".
__attribute__((used)) const char* ua_named_dump(const char* name) {
    if (g_page == nullptr || g_page->game == nullptr || name == nullptr) return "null";
    const std::optional<std::string> found = g_page->game->NamedDump(name);
    if (!found) return "null";
    g_page->answer = *found;
    return g_page->answer.c_str();
}

/// The frame rate, the frame's cost and the draw calls, as JSON.
__attribute__((used)) const char* ua_stats() {
    if (g_page == nullptr || g_page->game == nullptr) return "null";
    g_page->answer = g_page->game->StatsJson();
    return g_page->answer.c_str();
}

/// The logical screen position of the interface element at a slash path (`HUD/ItemsButton`) as "[x, y]",
/// or "null" when none is active there.
__attribute__((used)) const char* ua_find(const char* path) {
    if (g_page == nullptr || g_page->game == nullptr || path == nullptr) return "null";
    const std::optional<engine::Vector2> found = cli::FindInterfaceElement(g_page->game->Session(), path);
    if (!found) return "null";
    char text[64];
    std::snprintf(text, sizeof text, "[%.2f, %.2f]", static_cast<double>(found->x), static_cast<double>(found->y));
    g_page->answer = text;
    return g_page->answer.c_str();
}

}  // extern "C"

int main() {
    g_page = new Page();
    g_page->scope = std::make_unique<engine::ScopedLogSink>(g_page->log);
    const webapp::WebOptionsResult parsed = webapp::ParseWebOptions(web::WebBackend::PageQuery());
    for (const std::string& problem : parsed.problems)
        std::fprintf(stderr, "undead-avenue: %s (ignored)\n", problem.c_str());
    std::string error;
    if (parsed.options.scriptText) {
        g_page->script = engine::Script::Parse(*parsed.options.scriptText, "script", &error);
        if (!g_page->script) std::fprintf(stderr, "undead-avenue: %s (the script is not played)\n", error.c_str());
        error.clear();
    }
    g_page->backend = web::WebBackend::Open(web::WebBackend::Options{}, &error);
    if (g_page->backend == nullptr) {
        std::fprintf(stderr, "undead-avenue: %s\n", error.c_str());
        return 1;
    }
    g_page->game = std::make_unique<webapp::WebGame>(*g_page->backend, parsed.options,
                                                     g_page->script ? &*g_page->script : nullptr, g_page->log);
    g_page->game->Start();
    return 0;
}
