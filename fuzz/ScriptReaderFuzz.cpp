// Any text given as a player script either parses into commands with their lines, or is refused with a
// "FILE:LINE: what" message; it never crashes the reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = engine::Script::Parse(text, "fuzz.txt", &error);
    if (!script) {
        if (error.rfind("fuzz.txt:", 0) != 0) std::abort();
        return 0;
    }
    int lastLine = 0;
    for (const engine::ScriptCommand& command : script->Commands()) {
        if (command.line <= lastLine) std::abort();
        lastLine = command.line;
    }
    return 0;
}
