#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector3.h"
#include "game/street/PointType.h"

namespace game {

/// One marked place of a tile pattern, local to the tile (x across, y up, z along from the tile's start).
struct StreetPoint {
    PointType Type = PointType::None;
    engine::Vector3 Position;
    /// Where along the tile the spawner strip that sends it lies: 0 for the tile's start.
    float Strip = 0.0f;
};

/// A named layout of spawn points that tiles refer to: the spawner at the tile's start and any further spawner
/// strips along the tile, each with its points.
struct StreetPattern {
    std::string Name;
    /// In file order: the points of the strip at the tile's start, then those of each further strip; within a
    /// strip the kinds as the file lists them, each kind's points in list order.
    std::vector<StreetPoint> Points;

    /// The points of one kind, in order.
    std::vector<engine::Vector3> PointsOf(PointType type) const;
};

/// One road tile: where it starts and which pattern its spawners carry.
struct StreetTile {
    engine::Vector3 Position;
    std::string Pattern;
};

/// A path node of the street, with the ids of the nodes it is joined to.
struct StreetWayPoint {
    std::string Id;
    engine::Vector3 Position;
    std::vector<std::string> Links;
};

/// A street as read from its file "loc-N.json": the data `MapBuilder` turns into a street view.
///
/// A plain value made by `Parse`, which hands back a complete, validated street or nothing at all.
struct StreetTemplate {
    /// Limits of a street file, far above the shipped streets (about 4 KB, 6 tiles, 3 patterns of 7 strips and at most
    /// 12 points, 8 path nodes): every tile builds its pattern's points, so a runaway file would otherwise cost memory
    /// by the tile times the point.
    static constexpr std::size_t MAX_FILE_BYTES = 1024 * 1024;
    static constexpr std::size_t MAX_TILES = 32;
    static constexpr std::size_t MAX_PATTERNS = 32;
    /// Points of one pattern, of all kinds and strips together.
    static constexpr std::size_t MAX_PATTERN_POINTS = 128;
    /// Spawner strips of one pattern besides the one at the tile's start.
    static constexpr std::size_t MAX_PATTERN_SPAWNERS = 16;
    static constexpr std::size_t MAX_WAY_POINTS = 256;

    std::int32_t Id = 0;
    /// The length of one tile along the street; consecutive tiles are exactly this far apart.
    float TileLength = 0.0f;
    /// The width of one tile across the street.
    float TileWidth = 0.0f;
    engine::Vector3 CarSpawnPoint;
    engine::Vector3 GaragePoint;
    /// Back to front: the first two are behind the car at the start, the last is the front of the strip.
    std::vector<StreetTile> Tiles;
    std::vector<StreetPattern> Patterns;
    std::vector<StreetWayPoint> WayPoints;
    /// The colour set of the street (see `StreetPalette`).
    std::string Palette;

    /// The pattern named `name`, or null.
    const StreetPattern* FindPattern(std::string_view name) const;

    /// Reads and checks a street file. `fileName` is used in messages only ("loc-2.json"); with
    /// `expectedId`, a file that describes another street is refused. On any fault returns nothing and sets
    /// `error` to "fileName:LINE: what is wrong". Never throws.
    static std::optional<StreetTemplate> Parse(std::string_view fileName, std::string_view text, std::string& error,
                                               std::optional<std::int32_t> expectedId = std::nullopt);
};

}  // namespace game
