/*
 * Demangles a type's ABI name and strips its enclosing namespaces and classes; if demangling
 * fails, the raw name goes through the same stripping.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with std::free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop template arguments' namespaces too: keep what follows the last "::" outside angle brackets.
    std::string result;
    int depth = 0;
    std::size_t segmentStart = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        // Only a "::" at depth 0 moves the start, so a::Pool<b::Item> becomes Pool<b::Item>.
        if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            segmentStart = i + 2;
            ++i;
        }
    }
    result = name.substr(segmentStart);
    return result;
}

}  // namespace engine
