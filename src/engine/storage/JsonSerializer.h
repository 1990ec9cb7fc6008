#pragma once

#include "engine/storage/JsonReader.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/JsonValue.h"
#include "engine/storage/JsonWriter.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Records to JSON and back, for the save, the settings and the balance. Each record is a JSON object whose members
// are its declared fields in declaration order (base class fields first); the text is compact.

/// The JSON object of `record`, after its before-write hook (and those of the records nested in it) ran.
template <JsonRecord T>
JsonValue ToJsonValue(T& record) {
    return JsonWriter::WriteRecord(record);
}

/// The compact JSON text of `record`.
template <JsonRecord T>
std::string ToJson(T& record) {
    return ToJsonValue(record).Dump();
}

/// Reads `json` into `record`, which the caller constructed (its constructor values stay where members are
/// absent). Returns false, with `error` set, when `json` is not an object; the record is then untouched.
template <JsonRecord T>
bool FromJsonValue(const JsonValue& json, T& record, std::string* error = nullptr,
                   const JsonReadOptions& options = {}) {
    if (!json.IsObject()) {
        if (error != nullptr) *error = "expected a JSON object";
        return false;
    }
    JsonReader::ReadRecord(json, record, options);
    return true;
}

/// Parses `text` in full, then reads it into `record`. A text that does not parse (or is over the options'
/// size or depth caps, or is not an object) returns false with `error` set and changes nothing in the record.
/// Never throws.
template <JsonRecord T>
bool FromJson(std::string_view text, T& record, std::string* error = nullptr, const JsonReadOptions& options = {}) {
    if (text.size() > options.maxTextBytes) {
        if (error != nullptr) *error = "the text is longer than " + std::to_string(options.maxTextBytes) + " bytes";
        return false;
    }
    std::optional<JsonValue> parsed = JsonValue::Parse(text, error, options.maxDepth);
    if (!parsed) return false;
    return FromJsonValue(*parsed, record, error, options);
}

}  // namespace engine
