/*
 * Turns analytics events into JSON text lines in memory and appends them to a file on Flush.
 * Report does no file work, so write errors surface only in Flush, which the destructor also runs.
 */
#include "engine/services/JsonLinesAnalyticsSink.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

JsonLinesAnalyticsSink::~JsonLinesAnalyticsSink() {
    Flush();
}

void JsonLinesAnalyticsSink::Report(std::string_view eventName, const AnalyticsParameters& parameters) {
    JsonValue::Object members;
    members.reserve(parameters.size());
    for (const auto& [name, value] : parameters)
        members.emplace_back(name, value);
    JsonValue line = JsonValue::MakeObject();
    line.Set("event", JsonValue(eventName));
    line.Set("parameters", JsonValue(std::move(members)));
    _buffered += line.Dump();
    _buffered += '\n';
}

void JsonLinesAnalyticsSink::Flush() {
    if (_buffered.empty()) return;
    // Append mode creates a missing file, and binary mode keeps the newline a single byte on every
    // platform.
    std::FILE* file = std::fopen(_filePath.c_str(), "ab");
    if (file == nullptr) {
        Log::Error("analytics: cannot open " + _filePath + ": " + std::strerror(errno));
        return;
    }
    const std::size_t wrote = std::fwrite(_buffered.data(), 1, _buffered.size(), file);
    // Closing writes out what stdio still holds, so a full disk may show up only here.
    const bool closed = std::fclose(file) == 0;
    if (wrote != _buffered.size() || !closed) {
        Log::Error("analytics: cannot append to " + _filePath);
        // The lines that did reach the file are not repeated.
        _buffered.erase(0, wrote);
        return;
    }
    _buffered.clear();
}

}  // namespace engine
