/*
 * Checks asset paths segment by segment and reads files whole into strings. ReadText passes its
 * path through CheckPath, which logs a refusal, before joining it to the root and handing over to
 * ReadFile. ReadFile itself applies no path rules.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

bool Resources::IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    std::size_t segmentStart = 0;
    // Runs one step past the end so the last segment is checked too. For "a/../b", i = 4 closes
    // the segment ".." and the path is refused; "a/" fails on its empty last segment.
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size()) {
            const auto c = static_cast<unsigned char>(path[i]);
            if (c == '\\' || c < 0x20 || c == 0x7f) return false;
            if (c != '/') continue;
        }
        const std::string_view segment = path.substr(segmentStart, i - segmentStart);
        if (segment.empty() || segment == "." || segment == "..") return false;
        segmentStart = i + 1;
    }
    return true;
}

bool Resources::CheckPath(std::string_view path, const char* what) {
    if (IsSafeRelativePath(path)) return true;
    Log::Error(std::string(what) + " path \"" + std::string(path) +
               "\" refused: it must be a relative path inside the assets folder");
    return false;
}

std::optional<std::string> Resources::ReadText(std::string_view relativePath) const {
    if (!CheckPath(relativePath, "asset file")) return std::nullopt;
    std::string fullPath = _assetsRoot;
    if (!fullPath.empty() && fullPath.back() != '/') fullPath += '/';
    fullPath += relativePath;
    return ReadFile(fullPath);
}

std::optional<std::string> Resources::ReadFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return std::nullopt;
    std::string text;
    char buffer[65536];
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
        text.append(buffer, got);
        // A short read means end of file or an error, told apart by ferror below; a file of
        // exactly 65536 bytes takes a second read that returns 0.
        if (got < sizeof buffer) break;
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return text;
}

}  // namespace engine
