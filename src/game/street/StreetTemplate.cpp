/*
 * Turns the text of a street file into a checked StreetTemplate, or into one error message with
 * file name and line. Parse refuses an oversized text; then a Reader parses the JSON, maps its
 * paths to lines with JsonLines and fills the template while checking it. The order of the checks
 * matters: the tile length bounds the pattern points, patterns must be known before tiles name
 * them, and the car is checked against the finished strip. The first fault ends the reading and
 * drops the half-filled template, so a caller gets a whole street or none.
 */
#include "game/street/StreetTemplate.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/storage/JsonValue.h"
#include "game/street/StreetPalette.h"

namespace game {

namespace street_template_detail {

// Coordinates past this are certainly a typing slip, not a street.
constexpr double MAX_COORDINATE = 10000.0;
// Shared by the tile's length and its width.
constexpr double MAX_TILE_LENGTH = 1000.0;
// Tiles are placed by hand in the file; this much slack absorbs decimal rounding, nothing more.
constexpr double SPACING_TOLERANCE = 1e-3;
// A pattern point may stand beside the road (horde ends) but not in another street.
constexpr double MAX_POINT_ACROSS = 100.0;
// Both height limits are inclusive: -10 and 100 pass, 100.5 does not.
constexpr double MIN_POINT_HEIGHT = -10.0;
constexpr double MAX_POINT_HEIGHT = 100.0;

/// The line on which each value of an already-parsed JSON text starts, by path ("/tiles/2/pattern"): a
/// member's line is the line of its name. Only run on a text that parsed, but it stops at anything it does
/// not expect rather than read past the end.
class JsonLines {
public:
    // Does all its work here: the newline offsets are collected first, because Value asks LineAt
    // for the line of each value it meets. The text is held as a view and must stay alive during
    // the walk.
    explicit JsonLines(std::string_view text) : _text(text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') _newlines.push_back(i);
        }
        std::size_t position = 0;
        Value(position, "");
    }

    /// The line of `path`, else of its nearest recorded ancestor, else 1.
    std::size_t LineOf(std::string path) const {
        // Drops one path segment per round. For /patterns/a/points with only /patterns/a recorded,
        // the first lookup misses, the path is cut at its last slash and the second lookup finds
        // the line. The empty path is the root; if even that is missing, the search ends with 1.
        for (;;) {
            auto found = _lines.find(path);
            if (found != _lines.end()) return found->second;
            const std::size_t slash = path.rfind('/');
            if (slash == std::string::npos || path.empty()) return 1;
            path.resize(slash);
        }
    }

private:
    std::size_t LineAt(std::size_t position) const {
        return static_cast<std::size_t>(std::lower_bound(_newlines.begin(), _newlines.end(), position) -
                                        _newlines.begin()) +
               1;
    }

    void SkipSpace(std::size_t& p) const {
        while (p < _text.size() && (_text[p] == ' ' || _text[p] == '\t' || _text[p] == '\n' || _text[p] == '\r'))
            ++p;
    }

    // Past a string starting at its opening quote; returns its raw content (escapes left as written).
    std::string String(std::size_t& p) const {
        const std::size_t start = ++p;
        while (p < _text.size() && _text[p] != '"') {
            // An escape takes two characters, so an escaped quote does not end the string. A
            // backslash at the very end of the text can push p one past it, which is why the end
            // is clamped below.
            if (_text[p] == '\\') ++p;
            ++p;
        }
        const std::size_t end = std::min(p, _text.size());
        if (p < _text.size()) ++p;
        return std::string(_text.substr(start, end - start));
    }

    // Records the line of the value at p and moves p past it, recursing into objects and arrays.
    void Value(std::size_t& p, const std::string& path) {
        SkipSpace(p);
        if (p >= _text.size()) return;
        // An entry that is already there is left alone by emplace, so a member keeps the line of
        // its name, set by Object, even when its value starts on a later line. The root and the
        // array elements have no name and get the line of the value itself.
        _lines.emplace(path, LineAt(p));
        const char c = _text[p];
        if (c == '{') {
            Object(p, path);
        } else if (c == '[') {
            Array(p, path);
        } else if (c == '"') {
            String(p);
        } else {
            // A number or word ends at a comma, a closing bracket or white space, which is left
            // for the caller to read. If the value starts with such a character nothing is
            // consumed, and the caller's own checks move on or stop.
            while (p < _text.size() && _text[p] != ',' && _text[p] != ']' && _text[p] != '}' && _text[p] != ' ' &&
                   _text[p] != '\n' && _text[p] != '\r' && _text[p] != '\t')
                ++p;
        }
    }

    // Expects p on the opening brace and, on well-formed text, leaves it just after the closing
    // one. Another round starts only after a comma, so each round moves p forward and the loop
    // ends on any text.
    void Object(std::size_t& p, const std::string& path) {
        ++p;
        for (;;) {
            SkipSpace(p);
            if (p >= _text.size()) return;
            if (_text[p] == '}') {
                ++p;
                return;
            }
            if (_text[p] != '"') return;
            // Taken before String moves p past the name.
            const std::size_t keyLine = LineAt(p);
            const std::string child = path + "/" + String(p);
            _lines[child] = keyLine;  // a repeated name: the last one is the value kept
            SkipSpace(p);
            if (p >= _text.size() || _text[p] != ':') return;
            ++p;
            Value(p, child);
            SkipSpace(p);
            if (p >= _text.size()) return;
            if (_text[p] == ',') {
                ++p;
                continue;
            }
            if (_text[p] == '}') ++p;
            return;
        }
    }

    void Array(std::size_t& p, const std::string& path) {
        ++p;
        for (std::size_t index = 0;; ++index) {
            SkipSpace(p);
            if (p >= _text.size()) return;
            if (_text[p] == ']') {
                ++p;
                return;
            }
            // Elements are named by their zero-based index, the same form that Reader builds with
            // Child, so the third tile is /tiles/2 on both sides.
            Value(p, path + "/" + std::to_string(index));
            SkipSpace(p);
            if (p >= _text.size()) return;
            if (_text[p] == ',') {
                ++p;
                continue;
            }
            if (_text[p] == ']') ++p;
            return;
        }
    }

    std::string_view _text;
    std::vector<std::size_t> _newlines;
    // From path to line, counted from 1; the root is the empty path.
    std::map<std::string, std::size_t> _lines;
};

std::string Quote(std::string_view text) {
    std::string quoted(text);
    quoted.insert(0, 1, '"');
    quoted.push_back('"');
    return quoted;
}

// Formats a value for an error message: 30.0 gives 30 and 0.5 stays 0.5. The limit of 1e15 keeps
// the cast well inside the range of int64_t.
std::string Number(double value) {
    // Whole numbers print without a fraction; others with enough digits to tell them apart.
    if (std::fabs(value) < 1e15 && value == std::floor(value)) return std::to_string(static_cast<std::int64_t>(value));
    // Reached by fractions, by values of 1e15 and more, and by infinities and NaN, which fail the
    // test above. Six digits also hide the tail of a float widened to double, so a tile length of
    // 7.3 prints as 7.3.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return buffer;
}

/// Reads one street file into a template, stopping at the first fault with its line.
class Reader {
public:
    // Keeps views of the name and the text and a reference to the caller's error string, so all
    // three must outlive the reader.
    Reader(std::string_view fileName, std::string_view text, std::string& error)
        : _fileName(fileName), _text(text), _error(error) {}

    // A successful read leaves the error string as it was, so the result and not the string tells
    // success from failure.
    std::optional<StreetTemplate> Read(std::optional<std::int32_t> expectedId) {
        engine::JsonParseError parseError;
        const std::optional<engine::JsonValue> root = engine::JsonValue::Parse(_text, parseError);
        if (!root) {
            // Fail needs the line index, which does not exist yet, so the parser's own line and
            // column are used.
            _error = std::string(_fileName) + ":" + std::to_string(parseError.line) + ": not valid JSON (column " +
                     std::to_string(parseError.column) + "): " + parseError.reason;
            return std::nullopt;
        }
        // From here on Fail may be called. The index is built for every text that parses, although
        // only a fault looks anything up in it.
        _lines.emplace(_text);
        StreetTemplate street;
        if (!Root(*root, street, expectedId)) return std::nullopt;
        return street;
    }

private:
    // Returns false so that a check can report and give up in one statement. The caller must stop
    // then, as a second call would overwrite the first message.
    bool Fail(const std::string& path, const std::string& what) {
        _error = std::string(_fileName) + ":" + std::to_string(_lines->LineOf(path)) + ": " + what;
        return false;
    }

    static std::string Child(const std::string& path, std::string_view name) { return path + "/" + std::string(name); }
    static std::string Child(const std::string& path, std::size_t index) { return path + "/" + std::to_string(index); }

    // Every member of `object` must be one of `known`: a misspelt name would otherwise be silently dropped.
    bool OnlyKnown(const engine::JsonValue& object, const std::string& path,
                   std::initializer_list<std::string_view> known, std::string_view where) {
        for (const engine::JsonValue::Member& member : object.AsObject()) {
            if (std::find(known.begin(), known.end(), member.first) == known.end())
                return Fail(Child(path, member.first),
                            "unknown member " + Quote(member.first) + " in " + std::string(where));
        }
        return true;
    }

    // Null means the error is already written and the caller only has to return. A missing member
    // has no line of its own, so the message points at the object that should hold it.
    const engine::JsonValue* Required(const engine::JsonValue& object, const std::string& path, std::string_view name,
                                      std::string_view where) {
        const engine::JsonValue* value = object.Find(name);
        if (value == nullptr) Fail(path, std::string(where) + " has no " + Quote(name));
        return value;
    }

    // Accepts numbers from -10000 to 10000, both ends included. The output is written before the
    // range test, because the message prints it, so its value counts only when the result is true.
    bool Finite(const engine::JsonValue& value, const std::string& path, std::string_view what, double& out) {
        if (!value.IsNumber()) return Fail(path, std::string(what) + " must be a number");
        out = value.AsDouble();
        if (!std::isfinite(out) || std::fabs(out) > MAX_COORDINATE)
            return Fail(path, std::string(what) + " is out of range: " + Number(out));
        return true;
    }

    // Reads in double and narrows to float at the end, leaving the output untouched on failure.
    // The component's index goes into the path, so in an array spread over several lines the
    // message gives the line of the bad number itself.
    bool Vector(const engine::JsonValue& value, const std::string& path, std::string_view what, engine::Vector3& out) {
        if (!value.IsArray() || value.AsArray().size() != 3)
            return Fail(path, std::string(what) + " must be an array of three numbers [x, y, z]");
        double xyz[3] = {0.0, 0.0, 0.0};
        for (std::size_t i = 0; i < 3; ++i) {
            if (!Finite(value.AsArray()[i], Child(path, i), what, xyz[i])) return false;
        }
        out = engine::Vector3(static_cast<float>(xyz[0]), static_cast<float>(xyz[1]), static_cast<float>(xyz[2]));
        return true;
    }

    // Members are looked up by name, so a file may list them in any order while the order of the
    // checks stays fixed.
    bool Root(const engine::JsonValue& root, StreetTemplate& street, std::optional<std::int32_t> expectedId) {
        const std::string path;
        if (!root.IsObject()) return Fail(path, "a street file must hold one object");
        if (!OnlyKnown(root, path,
                       {"id", "palette", "tileLength", "tileWidth", "carSpawnPoint", "garagePoint", "patterns", "tiles",
                        "wayPoints"},
                       "the street"))
            return false;

        const engine::JsonValue* id = Required(root, path, "id", "the street");
        if (id == nullptr) return false;
        // The range is tested on the wide value before the cast below: 2147483648 is refused here
        // and does not turn into some other id.
        if (!id->IsInt() || id->AsInt() < 1 || id->AsInt() > INT32_MAX)
            return Fail("/id", "\"id\" must be a whole number of at least 1");
        street.Id = static_cast<std::int32_t>(id->AsInt());
        // Without an expected id, any valid one passes.
        if (expectedId && *expectedId != street.Id)
            return Fail("/id", "the file describes street " + std::to_string(street.Id) + ", not street " +
                                   std::to_string(*expectedId));

        const engine::JsonValue* palette = Required(root, path, "palette", "the street");
        if (palette == nullptr) return false;
        if (!palette->IsString()) return Fail("/palette", "\"palette\" must be a text");
        // The template stores only the palette's name, so it is looked up here to have a wrong one
        // reported with its line in the file.
        if (StreetPalette::Find(palette->AsString()) == nullptr)
            return Fail("/palette", "unknown palette " + Quote(palette->AsString()));
        street.Palette = palette->AsString();

        if (!Size(root, "tileLength", MAX_TILE_LENGTH, street.TileLength)) return false;
        if (!Size(root, "tileWidth", MAX_TILE_LENGTH, street.TileWidth)) return false;

        const engine::JsonValue* car = Required(root, path, "carSpawnPoint", "the street");
        if (car == nullptr || !Vector(*car, "/carSpawnPoint", "\"carSpawnPoint\"", street.CarSpawnPoint)) return false;
        const engine::JsonValue* garage = Required(root, path, "garagePoint", "the street");
        if (garage == nullptr || !Vector(*garage, "/garagePoint", "\"garagePoint\"", street.GaragePoint)) return false;

        const engine::JsonValue* patterns = Required(root, path, "patterns", "the street");
        if (patterns == nullptr || !Patterns(*patterns, street)) return false;
        const engine::JsonValue* tiles = Required(root, path, "tiles", "the street");
        if (tiles == nullptr || !Tiles(*tiles, street)) return false;
        if (!CarOnStrip(street)) return false;
        const engine::JsonValue* wayPoints = Required(root, path, "wayPoints", "the street");
        if (wayPoints == nullptr || !WayPoints(*wayPoints, street)) return false;
        return true;
    }

    bool Size(const engine::JsonValue& root, std::string_view name, double max, float& out) {
        const engine::JsonValue* value = Required(root, "", name, "the street");
        if (value == nullptr) return false;
        const std::string path = Child("", name);
        if (!value->IsNumber()) return Fail(path, Quote(name) + " must be a number");
        const double size = value->AsDouble();
        // Without the finite test a NaN would slip through, since both comparisons with it are
        // false. A size equal to the maximum is accepted.
        if (!std::isfinite(size) || size <= 0.0 || size > max)
            return Fail(path, Quote(name) + " must be above 0 and at most " + Number(max) + ", not " + Number(size));
        out = static_cast<float>(size);
        return true;
    }

    bool Patterns(const engine::JsonValue& patterns, StreetTemplate& street) {
        const std::string path = "/patterns";
        if (!patterns.IsObject()) return Fail(path, "\"patterns\" must be an object of named patterns");
        if (patterns.AsObject().empty()) return Fail(path, "\"patterns\" names no pattern");
        if (patterns.AsObject().size() > StreetTemplate::MAX_PATTERNS) {
            // The index counts from zero, so this is the first pattern past the limit; the size
            // test above makes it valid.
            const std::string& extra = patterns.AsObject()[StreetTemplate::MAX_PATTERNS].first;
            return Fail(Child(path, extra), "a street has at most " + std::to_string(StreetTemplate::MAX_PATTERNS) +
                                                " patterns; pattern " + Quote(extra) + " is one too many");
        }
        for (const engine::JsonValue::Member& member : patterns.AsObject()) {
            const std::string patternPath = Child(path, member.first);
            const std::string where = "pattern " + Quote(member.first);
            if (member.first.empty()) return Fail(patternPath, "a pattern needs a name");
            const engine::JsonValue& pattern = member.second;
            if (!pattern.IsObject()) return Fail(patternPath, where + " must be an object");
            if (!OnlyKnown(pattern, patternPath, {"label", "points", "spawners"}, where)) return false;
            // The label is checked for its type but not copied into the template.
            if (const engine::JsonValue* label = pattern.Find("label"); label != nullptr && !label->IsString())
                return Fail(Child(patternPath, "label"), where + ": \"label\" must be a text");
            const engine::JsonValue* points = pattern.Find("points");
            const engine::JsonValue* spawners = pattern.Find("spawners");
            // One of the two is enough, and an empty one counts: a pattern whose points object has
            // no members is accepted and has no points.
            if (points == nullptr && spawners == nullptr)
                return Fail(patternPath, where + " has no \"points\" and no \"spawners\"");
            StreetPattern read;
            read.Name = member.first;
            // The pattern's own points form the strip at 0. The further spawners add to the same
            // pattern object, so the point limit covers them all together.
            if (points != nullptr &&
                !Points(*points, Child(patternPath, "points"), where, street.TileLength, 0.0f, read))
                return false;
            if (spawners != nullptr &&
                !Spawners(*spawners, Child(patternPath, "spawners"), where, street.TileLength, read))
                return false;
            street.Patterns.push_back(std::move(read));
        }
        return true;
    }

    // The further strips of a pattern, each `{ "at": z, "points": {...} }`: its points lie ahead of it.
    bool Spawners(const engine::JsonValue& spawners, const std::string& path, const std::string& where,
                  float tileLength, StreetPattern& pattern) {
        if (!spawners.IsArray()) return Fail(path, where + ": \"spawners\" must be a list of spawners");
        const engine::JsonValue::Array& list = spawners.AsArray();
        if (list.size() > StreetTemplate::MAX_PATTERN_SPAWNERS)
            return Fail(Child(path, StreetTemplate::MAX_PATTERN_SPAWNERS),
                        where + " has more than " + std::to_string(StreetTemplate::MAX_PATTERN_SPAWNERS) + " spawners");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string spawnerPath = Child(path, i);
            const std::string what = where + " spawner " + std::to_string(i + 1);
            const engine::JsonValue& spawner = list[i];
            if (!spawner.IsObject()) return Fail(spawnerPath, what + " must be an object");
            if (!OnlyKnown(spawner, spawnerPath, {"at", "points"}, what)) return false;
            const engine::JsonValue* at = Required(spawner, spawnerPath, "at", what);
            if (at == nullptr) return false;
            double strip = 0.0;
            if (!Finite(*at, Child(spawnerPath, "at"), what + ": \"at\"", strip)) return false;
            // Zero is allowed and the tile length is not: with tiles of 30, a spawner at 0 or 29.9
            // passes, while 30 is already the start of the next tile.
            if (strip < 0.0 || strip >= static_cast<double>(tileLength))
                return Fail(Child(spawnerPath, "at"),
                            what + ": \"at\" must lie on its tile (from 0 to below the tile length " +
                                Number(tileLength) + "), not " + Number(strip));
            const engine::JsonValue* points = Required(spawner, spawnerPath, "points", what);
            if (points == nullptr) return false;
            if (!Points(*points, Child(spawnerPath, "points"), what, tileLength, static_cast<float>(strip), pattern))
                return false;
        }
        return true;
    }

    // The points of one strip (`strip` along the tile); their z is counted from the strip.
    bool Points(const engine::JsonValue& points, const std::string& path, const std::string& where, float tileLength,
                float strip, StreetPattern& pattern) {
        if (!points.IsObject()) return Fail(path, where + ": \"points\" must be an object of point lists by kind");
        for (const engine::JsonValue::Member& member : points.AsObject()) {
            const std::string kindPath = Child(path, member.first);
            const std::optional<PointType> kind = PointTypeFromKey(member.first);
            if (!kind)
                return Fail(kindPath, where + ": unknown point kind " + Quote(member.first) +
                                          " (zombie, horde, gift, prop or boss)");
            if (!member.second.IsArray())
                return Fail(kindPath, where + ": " + Quote(member.first) + " must be a list of points");
            const engine::JsonValue::Array& list = member.second.AsArray();
            for (std::size_t i = 0; i < list.size(); ++i) {
                const std::string pointPath = Child(kindPath, i);
                const std::string what = where + " " + std::string(member.first) + " point " + std::to_string(i + 1);
                // Counts what the pattern already holds, from earlier kinds and earlier strips,
                // before one more is added, so the list cannot grow past the limit.
                if (pattern.Points.size() == StreetTemplate::MAX_PATTERN_POINTS) {
                    // Every tile of the pattern builds each point: a long list multiplies by the tiles.
                    return Fail(pointPath, where + " has more than " +
                                               std::to_string(StreetTemplate::MAX_PATTERN_POINTS) +
                                               " points; a pattern has at most that many, of all kinds together");
                }
                engine::Vector3 position;
                if (!Vector(list[i], pointPath, what, position)) return false;
                // Tested before the strip is added, so a point may reach past the end of its own
                // tile: with a tile length of 30, a spawner at 20 and a point at z 25, the stored
                // z is 45. A z equal to the tile length still passes.
                if (std::fabs(position.x) > MAX_POINT_ACROSS || position.y < MIN_POINT_HEIGHT ||
                    position.y > MAX_POINT_HEIGHT || position.z < 0.0f || position.z > tileLength)
                    return Fail(pointPath, what + " lies outside its tile (z from 0 to the tile length " +
                                               Number(tileLength) + ", |x| up to " + Number(MAX_POINT_ACROSS) + ")");
                // The stored z counts from the start of the tile, and the strip is kept beside it,
                // so the distance between the two can still be worked out.
                pattern.Points.push_back({*kind, engine::Vector3(position.x, position.y, position.z + strip), strip});
            }
        }
        return true;
    }

    bool Tiles(const engine::JsonValue& tiles, StreetTemplate& street) {
        const std::string path = "/tiles";
        if (!tiles.IsArray()) return Fail(path, "\"tiles\" must be a list of tiles");
        const engine::JsonValue::Array& list = tiles.AsArray();
        if (list.size() < 3)
            return Fail(path, "a street needs at least 3 tiles (two behind the car and one ahead), not " +
                                  std::to_string(list.size()));
        if (list.size() > StreetTemplate::MAX_TILES)
            return Fail(Child(path, StreetTemplate::MAX_TILES),
                        "a street has at most " + std::to_string(StreetTemplate::MAX_TILES) + " tiles, not " +
                            std::to_string(list.size()) + "; this is tile " +
                            std::to_string(StreetTemplate::MAX_TILES + 1));
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string tilePath = Child(path, i);
            const std::string where = "tile " + std::to_string(i + 1);
            const engine::JsonValue& tile = list[i];
            if (!tile.IsObject()) return Fail(tilePath, where + " must be an object");
            if (!OnlyKnown(tile, tilePath, {"position", "pattern"}, where)) return false;
            StreetTile read;
            const engine::JsonValue* position = Required(tile, tilePath, "position", where);
            if (position == nullptr ||
                !Vector(*position, Child(tilePath, "position"), where + " position", read.Position))
                return false;
            const engine::JsonValue* pattern = Required(tile, tilePath, "pattern", where);
            if (pattern == nullptr) return false;
            if (!pattern->IsString()) return Fail(Child(tilePath, "pattern"), where + ": \"pattern\" must be a text");
            if (street.FindPattern(pattern->AsString()) == nullptr)
                return Fail(Child(tilePath, "pattern"), where + ": unknown pattern " + Quote(pattern->AsString()));
            read.Pattern = pattern->AsString();
            // The first tile may stand anywhere within the coordinate range; it fixes the start, x
            // and y that the others are held to.
            if (i > 0) {
                // The strip is one straight road: each tile starts exactly one tile length ahead of the one before.
                const engine::Vector3 before = street.Tiles.back().Position;
                // With a tile length of 30, tiles at z -60, -30 and 0 fit. A step of 29.9995 is
                // within the tolerance and 30.01 is not, and a list that runs from front to back
                // gives a step of -30 and fails. Each step is measured from the tile just before,
                // not from the first one.
                const double step = static_cast<double>(read.Position.z) - static_cast<double>(before.z);
                if (std::fabs(step - static_cast<double>(street.TileLength)) > SPACING_TOLERANCE)
                    return Fail(Child(tilePath, "position"), where + " starts " + Number(step) +
                                                                 " after the tile before it; tiles are listed back to "
                                                                 "front, one tile length (" +
                                                                 Number(street.TileLength) + ") apart");
                if (std::fabs(read.Position.x - before.x) > SPACING_TOLERANCE ||
                    std::fabs(read.Position.y - before.y) > SPACING_TOLERANCE)
                    return Fail(Child(tilePath, "position"), where +
                                                                 " is not in line with the tile before it (x and y "
                                                                 "must stay the same)");
            }
            street.Tiles.push_back(std::move(read));
        }
        return true;
    }

    // The car must start on the road and with a tile ahead of it, or the road never moves.
    bool CarOnStrip(const StreetTemplate& street) {
        // The last tile's z is where that tile starts, so with tiles at z -60, -30 and 0 the car
        // may stand from -60 to below 0. Across the road it may be up to half a width from the
        // middle, edge included: 6 for a width of 12. Its height is not compared. Taking the first
        // and last tile needs a filled list, which Tiles guarantees with its minimum of three.
        const engine::Vector3 car = street.CarSpawnPoint;
        const engine::Vector3 first = street.Tiles.front().Position;
        const engine::Vector3 last = street.Tiles.back().Position;
        if (car.z < first.z || car.z >= last.z || std::fabs(car.x - first.x) > street.TileWidth / 2.0f)
            return Fail("/carSpawnPoint",
                        "the car spawn point must be on the road, on a tile before the last one "
                        "(z from " +
                            Number(first.z) + " to below " + Number(last.z) + ")");
        return true;
    }

    // Reads the nodes in one pass and checks their links in a second. An empty list is accepted. A
    // link only has to name another existing node: it need not be returned by that node, and the
    // same link may appear twice.
    bool WayPoints(const engine::JsonValue& wayPoints, StreetTemplate& street) {
        const std::string path = "/wayPoints";
        if (!wayPoints.IsArray()) return Fail(path, "\"wayPoints\" must be a list of path nodes");
        const engine::JsonValue::Array& list = wayPoints.AsArray();
        if (list.size() > StreetTemplate::MAX_WAY_POINTS)
            return Fail(Child(path, StreetTemplate::MAX_WAY_POINTS),
                        "a street has at most " + std::to_string(StreetTemplate::MAX_WAY_POINTS) + " path nodes, not " +
                            std::to_string(list.size()) + "; this is node " +
                            std::to_string(StreetTemplate::MAX_WAY_POINTS + 1));
        std::set<std::string> ids;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string nodePath = Child(path, i);
            const std::string where = "path node " + std::to_string(i + 1);
            const engine::JsonValue& node = list[i];
            if (!node.IsObject()) return Fail(nodePath, where + " must be an object");
            if (!OnlyKnown(node, nodePath, {"id", "position", "links"}, where)) return false;
            StreetWayPoint read;
            const engine::JsonValue* id = Required(node, nodePath, "id", where);
            if (id == nullptr) return false;
            if (!id->IsString() || id->AsString().empty())
                return Fail(Child(nodePath, "id"), where + ": \"id\" must be a non-empty text");
            read.Id = id->AsString();
            // The second member of the insert result is false when the id was already in the set.
            if (!ids.insert(read.Id).second)
                return Fail(Child(nodePath, "id"), where + ": the id " + Quote(read.Id) + " is used twice");
            const engine::JsonValue* position = Required(node, nodePath, "position", where);
            if (position == nullptr ||
                !Vector(*position, Child(nodePath, "position"), where + " position", read.Position))
                return false;
            const engine::JsonValue* links = Required(node, nodePath, "links", where);
            if (links == nullptr) return false;
            if (!links->IsArray()) return Fail(Child(nodePath, "links"), where + ": \"links\" must be a list of ids");
            for (std::size_t k = 0; k < links->AsArray().size(); ++k) {
                const engine::JsonValue& link = links->AsArray()[k];
                if (!link.IsString())
                    return Fail(Child(Child(nodePath, "links"), k), where + ": a link must be a node id");
                read.Links.push_back(link.AsString());
            }
            street.WayPoints.push_back(std::move(read));
        }
        // Links may point forward in the list, so they are checked once every id is known.
        for (std::size_t i = 0; i < street.WayPoints.size(); ++i) {
            const StreetWayPoint& node = street.WayPoints[i];
            for (std::size_t k = 0; k < node.Links.size(); ++k) {
                // Each node was stored in file order with none skipped, so i and k are also the
                // indexes that the file's paths use.
                const std::string linkPath = Child(Child(Child(path, i), "links"), k);
                if (node.Links[k] == node.Id) return Fail(linkPath, "path node " + Quote(node.Id) + " links to itself");
                if (ids.count(node.Links[k]) == 0)
                    return Fail(linkPath,
                                "path node " + Quote(node.Id) + " links to unknown node " + Quote(node.Links[k]));
            }
        }
        return true;
    }

    std::string_view _fileName;
    std::string_view _text;
    std::string& _error;
    // Empty until the text has parsed, and filled once by Read.
    std::optional<JsonLines> _lines;
};

}  // namespace street_template_detail

// Returns copies in the order the points were read, with z counted from the start of the tile. The
// list is empty when the pattern has no point of this type.
std::vector<engine::Vector3> StreetPattern::PointsOf(PointType type) const {
    std::vector<engine::Vector3> positions;
    for (const StreetPoint& point : Points) {
        if (point.Type == type) positions.push_back(point.Position);
    }
    return positions;
}

// The match is exact and case-sensitive. The pointer leads into Patterns, so adding or removing a
// pattern can invalidate it.
const StreetPattern* StreetTemplate::FindPattern(std::string_view name) const {
    for (const StreetPattern& pattern : Patterns) {
        if (pattern.Name == name) return &pattern;
    }
    return nullptr;
}

std::optional<StreetTemplate> StreetTemplate::Parse(std::string_view fileName, std::string_view text,
                                                    std::string& error, std::optional<std::int32_t> expectedId) {
    // Read before anything else: a file past the limit is not parsed at all.
    if (text.size() > MAX_FILE_BYTES) {
        // The line is given as 1 because nothing has been parsed yet. A text of exactly
        // MAX_FILE_BYTES still goes on to the reader.
        error = std::string(fileName) + ":1: the file has " + std::to_string(text.size()) +
                " bytes; a street file has at most " + std::to_string(MAX_FILE_BYTES) + " (1 MiB)";
        return std::nullopt;
    }
    return street_template_detail::Reader(fileName, text, error).Read(expectedId);
}

}  // namespace game
