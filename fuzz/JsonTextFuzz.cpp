// Any bytes given as JSON either fail to parse with a message, or parse into a value that writes back as
// text which parses into the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/storage/JsonValue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto value = engine::JsonValue::Parse(text, &error);
    if (!value) {
        if (error.empty()) std::abort();
        return 0;
    }
    const std::string written = value->Dump();
    auto again = engine::JsonValue::Parse(written, &error);
    if (!again || again->Dump() != written) std::abort();
    return 0;
}
