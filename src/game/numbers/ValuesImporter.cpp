/*
 * Turns number sheets into arrays and maps, and does the text work that the record reader shares:
 * places for messages, joined names and split list cells. Both number readers go through
 * `NumberPairs`, which reads the rows, adds a zero row when needed and keeps a parallel list of
 * file lines for messages. They hand out values in row order whatever the keys say, while
 * `ToFloatArray` and `ToDictionary` go by the key.
 */
#include "game/numbers/ValuesImporter.h"

#include <cmath>
#include <limits>

namespace game {

namespace values_importer_detail {

std::string JoinNames(const std::vector<std::string_view>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += ", ";
        text += names[i];
    }
    return text;
}

std::string PlaceOf(const DataTable& table, std::size_t line, std::size_t column) {
    std::string place = table.FileName + ":" + std::to_string(line);
    // Column 0 stands for the whole line: "CarParams.csv:3" instead of "CarParams.csv:3:2".
    if (column > 0) place += ":" + std::to_string(column);
    return place;
}

// Splits "a; b,,c" into a, b and c, with one warning for the empty entry. One leading space per
// piece is dropped, further ones stay. An empty cell gives no piece and no warning. The
// converter's place must already be set to the cell, since the warning quotes it.
void AppendListCell(std::string_view text, const std::function<void(std::string_view)>& appendPiece,
                    CellConverter& converter, std::string_view fieldName) {
    if (text.empty()) return;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find_first_of(";,", start);
        std::string_view piece =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
        if (piece.empty()) {
            converter.Log().Warning(converter.Place() + ": an empty entry in the list " + std::string(fieldName) +
                                    " is skipped");
        } else {
            appendPiece(piece);
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

std::vector<ByteFloatPair> NumberPairs(const DataTable& table, CellConverter& converter,
                                       std::vector<std::size_t>& lines) {
    // `lines` must come in empty: the reader appends one line per record, and later code matches
    // `lines[i]` with `pairs[i]`.
    std::vector<ByteFloatPair> pairs = ValuesImporter::ReadRecords<ByteFloatPair>(table, converter, &lines);
    if (pairs.empty()) return pairs;
    if (pairs.front().key != 0) {
        pairs.insert(pairs.begin(), ByteFloatPair{0, 0.0f});
        lines.insert(lines.begin(), 0);
    }
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // Keys 1, 2, 4 have become 0, 1, 2, 4 here, so key 4 stands at index 3; only the first
        // mismatch is reported.
        if (static_cast<std::size_t>(pairs[i].key) == i) continue;
        // The values go in row order; a gap or a shuffled key moves every later value to another index.
        converter.Log().Warning(PlaceOf(table, lines[i], 1) + ": key " + std::to_string(pairs[i].key) +
                                " stands at index " + std::to_string(i) + "; the values are taken in row order");
        break;
    }
    return pairs;
}

}  // namespace values_importer_detail

std::vector<float> ValuesImporter::ToFloatArray(const std::vector<ByteFloatPair>& pairs) {
    std::vector<float> values;
    for (const ByteFloatPair& pair : pairs) {
        const auto index = static_cast<std::size_t>(pair.key);
        // Grows only when needed, so keys may come in any order: (3, 0.5), (1, 2) gives 0, 2, 0,
        // 0.5.
        if (values.size() <= index) values.resize(index + 1, 0.0f);
        values[index] = pair.value;
    }
    return values;
}

// `emplace` leaves an existing key alone, so the first value wins, unlike in `ToFloatArray`.
std::map<std::uint8_t, float> ValuesImporter::ToDictionary(const std::vector<ByteFloatPair>& pairs) {
    std::map<std::uint8_t, float> result;
    for (const ByteFloatPair& pair : pairs)
        result.emplace(pair.key, pair.value);
    return result;
}

std::map<std::string, float> ValuesImporter::ToDictionary(const std::vector<StringFloatPair>& pairs) {
    std::map<std::string, float> result;
    for (const StringFloatPair& pair : pairs)
        result.emplace(pair.key, pair.value);
    return result;
}

std::vector<float> ValuesImporter::ReadFloatNumbers(const DataTable& table, CellConverter& converter) {
    std::vector<std::size_t> lines;
    std::vector<float> values;
    for (const ByteFloatPair& pair : values_importer_detail::NumberPairs(table, converter, lines))
        values.push_back(pair.value);
    return values;
}

std::vector<std::int32_t> ValuesImporter::ReadIntNumbers(const DataTable& table, CellConverter& converter) {
    std::vector<std::size_t> lines;
    const std::vector<ByteFloatPair> pairs = values_importer_detail::NumberPairs(table, converter, lines);
    std::vector<std::int32_t> values;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // Cuts toward zero, so -2.7 gives -2. The limits are compared in double, which holds both
        // exactly; a float would round 2147483647 up to 2147483648 and let that value through.
        const double whole = std::trunc(static_cast<double>(pairs[i].value));
        if (whole < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
            whole > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
            converter.Log().Error(values_importer_detail::PlaceOf(table, lines[i], 2) + ": Cant convert " +
                                  Numeric::ShortestText(static_cast<double>(pairs[i].value)) +
                                  " to int, returning default value (0)");
            // The zero keeps the later values at their index.
            values.push_back(0);
            continue;
        }
        values.push_back(static_cast<std::int32_t>(whole));
    }
    return values;
}

}  // namespace game
