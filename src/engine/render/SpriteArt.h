#pragma once

#include "engine/render/TextureSet.h"

namespace engine {

/// What an interface sprite looks like when drawn: its RGBA pixels and, for a frame or a panel, the
/// widths of its edges (in the sprite's pixels) that keep their size when the picture is stretched, so a
/// rounded panel keeps round corners at any size (nine-slice). All zero borders stretch the whole picture.
///
/// Plain shared data made by content next to the `Sprite` it belongs to; the interface renderer asks the
/// painter's art source for it and uploads it once.
struct SpriteArt {
    TexturePixels pixels;
    float borderLeft = 0.0f;
    float borderBottom = 0.0f;
    float borderRight = 0.0f;
    float borderTop = 0.0f;
    /// The middle of a sliced picture is fully clear (a frame, an edge glow): only the edges are drawn, so
    /// a picture stretched over the whole screen costs the backend its edges alone.
    bool hollow = false;

    bool Sliced() const { return borderLeft > 0.0f || borderBottom > 0.0f || borderRight > 0.0f || borderTop > 0.0f; }
};

}  // namespace engine
