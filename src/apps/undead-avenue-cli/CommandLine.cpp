/*
 * Turns command-line text into checked numbers and moves whole texts between files or the standard
 * streams. The three number parsers share one contract: they return true only when the text was
 * used up to its last character, and they write `out` only then, so a caller's default survives a
 * bad argument.
 */
#include "CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace cli {

bool ParseWholeNumber(const std::string& text, std::int64_t& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    // "12x" stops the parse at the x and "abc" at its start, so neither reaches the end of the
    // text; a value beyond the 64-bit range shows up in errno, which is why it is cleared first.
    if (errno != 0 || end != text.c_str() + text.size()) return false;
    out = v;
    return true;
}

bool ParseUnsignedNumber(const std::string& text, std::uint64_t& out) {
    // strtoull accepts a minus sign and wraps the value, so "-1" would become
    // 18446744073709551615; demanding a leading digit keeps it out.
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    errno = 0;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size()) return false;
    out = v;
    return true;
}

bool ParseFiniteNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // No errno check is needed for overflow: "1e999" comes back as infinity, and isfinite turns it
    // down together with the words "inf" and "nan".
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

std::optional<std::string> ReadInput(const std::string& path) {
    std::ostringstream text;
    if (path == "-") {
        text << std::cin.rdbuf();
        return text.str();
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    text << in.rdbuf();
    return text.str();
}

bool WriteOutput(const std::string& target, const std::string& text) {
    if (target == "-") {
        std::cout << text << '\n';
        std::cout.flush();
        return static_cast<bool>(std::cout);
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    return static_cast<bool>(out);
}

}  // namespace cli
