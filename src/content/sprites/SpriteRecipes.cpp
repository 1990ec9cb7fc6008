/*
 * Paints the interface's icons, frames, postcards and card portraits in code, from filled shapes
 * on small canvases. `BuildSpriteArt` hands a key to `Build`, which compares it with its own names
 * and then tries `ParamIcon`, `ChallengeIcon` and `CardEmblem`; a key that none of them knows ends
 * as an empty optional. `BuildInlineSpriteArt` first translates a text tag into a catalogue key,
 * so that both routes share one recipe, and paints the remaining tags itself. Shapes blend over
 * what is already there, so the order of the calls in a recipe decides what covers what. Nothing
 * is kept between calls: each one paints its picture anew.
 */
#include "content/sprites/SpriteRecipes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "content/sprites/SpritePainter.h"

namespace content {

namespace sprite_recipes_detail {

using engine::Color;

constexpr Color Hex(unsigned rgb, float alpha = 1.0f) {
    return Color::FromRgb(rgb, alpha);
}

// The recipes place their shapes with literal pixel positions meant for this size, such as a
// centre at 64 or a frame from 2 to 126. Changing it alone would crop the pictures or push them
// off centre.
constexpr int ICON = 128;
constexpr Color OUTLINE = Hex(0x151A24);
constexpr Color WHITE = Hex(0xFFFFFF);
constexpr Color SOFT = Hex(0x5ECC82);
constexpr Color SOFT_DARK = Hex(0x2E8B57);
constexpr Color HARD = Hex(0x4FC3F7);
constexpr Color HARD_DARK = Hex(0x1E88C8);
constexpr Color TOKENS = Hex(0xB388FF);
constexpr Color TOKENS_DARK = Hex(0x7048C8);
constexpr Color BONE = Hex(0xEDE6D6);
constexpr Color GOLD = Hex(0xFFC83D);
constexpr Color GOLD_DARK = Hex(0xC8901E);
constexpr Color WOOD = Hex(0x9C6B3C);
constexpr Color WOOD_DARK = Hex(0x6B4424);
constexpr Color STEEL = Hex(0x8A9099);
constexpr Color STEEL_DARK = Hex(0x50565F);
constexpr Color RED = Hex(0xD8433A);
constexpr Color ZOMBIE = Hex(0x7FA35B);
constexpr Color ZOMBIE_DARK = Hex(0x4E6E35);
// Box bands by box id: green, purple, gold.
constexpr std::array<Color, 3> BOX_BANDS = {Hex(0x3DBA6F), Hex(0x9B5DE5), Hex(0xFFC83D)};

// Moves the pixels out of the painter, so this must be the last use of a canvas. The borders keep
// their defaults; a recipe whose picture is nine-sliced sets them on the result.
engine::SpriteArt Art(SpritePainter& painter) {
    engine::SpriteArt art;
    art.pixels = painter.Take();
    return art;
}

// `scale` multiplies a note of 104 by 60 pixels. At 1.1 around x = 64 it reaches from 6.8 to
// 121.2, which still fits the 128 pixel canvas. The dark edge is what the smaller light rectangle
// leaves uncovered.
void Banknote(SpritePainter& p, float cx, float cy, float scale) {
    p.RoundRect(cx - 52 * scale, cy - 30 * scale, cx + 52 * scale, cy + 30 * scale, 10 * scale, SOFT_DARK);
    p.RoundRect(cx - 46 * scale, cy - 24 * scale, cx + 46 * scale, cy + 24 * scale, 7 * scale, SOFT);
    p.Circle(cx, cy, 15 * scale, SOFT_DARK);
    p.Circle(cx, cy, 10 * scale, SOFT);
}

// A hexagon standing on a point: 0.87 is about the sine of 60 degrees, which makes the sides
// equally long. `r` is the distance from the centre to a corner, so the crystal is 2r tall and
// about 1.74r wide.
void Crystal(SpritePainter& p, float cx, float cy, float r) {
    p.Polygon({{cx, cy - r},
               {cx + r * 0.87f, cy - r * 0.5f},
               {cx + r * 0.87f, cy + r * 0.5f},
               {cx, cy + r},
               {cx - r * 0.87f, cy + r * 0.5f},
               {cx - r * 0.87f, cy - r * 0.5f}},
              HARD_DARK);
    // The lighter hexagon has the same shape at 80 percent, and the dark one under it remains
    // visible as a rim. The facets below are measured from this inner size so that they end at the
    // rim.
    const float i = r * 0.8f;
    p.Polygon({{cx, cy - i},
               {cx + i * 0.87f, cy - i * 0.5f},
               {cx + i * 0.87f, cy + i * 0.5f},
               {cx, cy + i},
               {cx - i * 0.87f, cy + i * 0.5f},
               {cx - i * 0.87f, cy - i * 0.5f}},
              HARD);
    // The constant pixel keeps the facet lines visible on small crystals: r = 52 gives about 4.1
    // pixels and r = 30 gives 2.8.
    const float t = r * 0.06f + 1.0f;
    p.Line(cx, cy - i, cx, cy + i, t, HARD_DARK);
    p.Line(cx - i * 0.87f, cy - i * 0.5f, cx, cy, t, HARD_DARK);
    p.Line(cx + i * 0.87f, cy - i * 0.5f, cx, cy, t, HARD_DARK);
    // The translucent glint goes on last, so that it lightens the faces without hiding them.
    p.Polygon({{cx - i * 0.5f, cy - i * 0.6f}, {cx - i * 0.15f, cy - i * 0.8f}, {cx - i * 0.15f, cy - i * 0.3f}},
              Hex(0xFFFFFF, 0.6f));
}

// The offsets of the mark centre a single character: its cell is 0.8r tall and starts 0.4r above
// the middle. A longer mark would run to the right. A null `mark` leaves the face plain.
void Coin(SpritePainter& p, float cx, float cy, float r, Color face, Color rim, const char* mark) {
    p.Circle(cx, cy, r, rim);
    p.Circle(cx, cy, r * 0.82f, face);
    p.Ring(cx, cy, r * 0.62f, r * 0.06f, rim);
    if (mark != nullptr) p.Label(mark, cx - r * 0.2f, cy - r * 0.4f, r * 0.8f, r * 0.16f, WHITE);
}

// `cy` is not the middle of the picture: the skull reaches from 1.15r above it to 1.05r below.
// With r = 44 at y = 56 that is about 5 to 102.
void Skull(SpritePainter& p, float cx, float cy, float r, Color bone) {
    p.Circle(cx, cy - r * 0.15f, r, bone);
    p.RoundRect(cx - r * 0.55f, cy + r * 0.4f, cx + r * 0.55f, cy + r * 1.05f, r * 0.15f, bone);
    p.Circle(cx - r * 0.4f, cy - r * 0.05f, r * 0.26f, OUTLINE);
    p.Circle(cx + r * 0.4f, cy - r * 0.05f, r * 0.26f, OUTLINE);
    p.Polygon({{cx, cy + r * 0.25f}, {cx - r * 0.12f, cy + r * 0.48f}, {cx + r * 0.12f, cy + r * 0.48f}}, OUTLINE);
    // Three dark strokes at -0.22r, 0 and +0.22r split the jaw into teeth. They need the jaw
    // painted before them.
    for (int i = -1; i <= 1; ++i) {
        const float x = cx + static_cast<float>(i) * r * 0.22f;
        p.Line(x, cy + r * 0.7f, x, cy + r * 1.0f, r * 0.07f, OUTLINE);
    }
}

void ZombieHead(SpritePainter& p, float cx, float cy, float r) {
    p.Circle(cx, cy, r, ZOMBIE_DARK);
    p.Circle(cx, cy, r * 0.9f, ZOMBIE);
    // The two eyes differ in size and height. Each pupil below repeats the centre of its eye, so
    // an eye and its pupil have to be moved together.
    p.Circle(cx - r * 0.35f, cy - r * 0.1f, r * 0.2f, Hex(0xF4F1C9));
    p.Circle(cx + r * 0.35f, cy - r * 0.15f, r * 0.16f, Hex(0xF4F1C9));
    p.Circle(cx - r * 0.35f, cy - r * 0.1f, r * 0.08f, RED);
    p.Circle(cx + r * 0.35f, cy - r * 0.15f, r * 0.07f, RED);
    p.Line(cx - r * 0.4f, cy + r * 0.45f, cx + r * 0.4f, cy + r * 0.4f, r * 0.1f, ZOMBIE_DARK);
}

// `w` is the width of the box and every other measure follows from it. The parts are painted from
// back to front: the rays, the box with its band, the lid, and the clasp last.
void Chest(SpritePainter& p, float cx, float cy, float w, Color band, bool open) {
    const float h = w * 0.55f;
    if (open) {
        for (int i = 0; i < 7; ++i) {
            // The rays fan from -1.2 to 1.2 radians in steps of 0.4, with 0 pointing straight up
            // (i = 3), hence sine for x and minus cosine for y. Each is a wedge 0.08 radians to
            // either side of its angle. In a chest 200 wide they are 220 long and run off the top
            // of the canvas.
            const float angle = -1.2f + static_cast<float>(i) * 0.4f;
            p.Polygon({{cx, cy - h * 0.3f},
                       {cx + std::sin(angle - 0.08f) * w * 1.1f, cy - h * 0.3f - std::cos(angle - 0.08f) * w * 1.1f},
                       {cx + std::sin(angle + 0.08f) * w * 1.1f, cy - h * 0.3f - std::cos(angle + 0.08f) * w * 1.1f}},
                      Hex(0xFFF2A8, 0.55f));
        }
    }
    // The box.
    p.RoundRect(cx - w * 0.5f, cy - h * 0.25f, cx + w * 0.5f, cy + h * 0.75f, w * 0.06f, WOOD_DARK);
    p.RoundRect(cx - w * 0.46f, cy - h * 0.2f, cx + w * 0.46f, cy + h * 0.7f, w * 0.05f, WOOD);
    // A radius of 0 keeps the ends of the band square, so that it runs flush to both sides of the
    // box.
    p.RoundRect(cx - w * 0.5f, cy + h * 0.1f, cx + w * 0.5f, cy + h * 0.28f, 0.0f, band);
    if (open) {
        // The lid stands up behind the box.
        p.Polygon({{cx - w * 0.5f, cy - h * 0.25f},
                   {cx + w * 0.5f, cy - h * 0.25f},
                   {cx + w * 0.42f, cy - h * 0.95f},
                   {cx - w * 0.42f, cy - h * 0.95f}},
                  WOOD_DARK);
        // The pale ellipse straddles the line where the raised lid meets the box, so it has to be
        // painted after both.
        p.Ellipse(cx, cy - h * 0.25f, w * 0.42f, h * 0.08f, Hex(0xFFF6C0));
    } else {
        // The closed lid starts at 0.2h above `cy` while the box already begins at 0.25h, and this
        // small overlap leaves no gap between them.
        p.Polygon({{cx - w * 0.5f, cy - h * 0.2f},
                   {cx + w * 0.5f, cy - h * 0.2f},
                   {cx + w * 0.4f, cy - h * 0.6f},
                   {cx - w * 0.4f, cy - h * 0.6f}},
                  WOOD_DARK);
        p.Polygon({{cx - w * 0.45f, cy - h * 0.24f},
                   {cx + w * 0.45f, cy - h * 0.24f},
                   {cx + w * 0.37f, cy - h * 0.56f},
                   {cx - w * 0.37f, cy - h * 0.56f}},
                  WOOD);
        // This strip lies along the lower edge of the lid and repeats the band colour, so that the
        // lid and the box read as one chest.
        p.RoundRect(cx - w * 0.46f, cy - h * 0.34f, cx + w * 0.46f, cy - h * 0.22f, 0.0f, band);
    }
    // Shared by both states and painted last, since it has to lie over the band of the box, which
    // spans 0.1h to 0.28h.
    p.RoundRect(cx - w * 0.08f, cy - h * 0.05f, cx + w * 0.08f, cy + h * 0.3f, w * 0.02f, GOLD);
}

void Padlock(SpritePainter& p, float cx, float cy, float s) {
    // The shackle is a whole ring. The body painted next starts just below the ring's centre and
    // hides the lower part, so swapping the two would show a full circle.
    p.Ring(cx, cy - s * 0.25f, s * 0.3f, s * 0.12f, STEEL);
    p.RoundRect(cx - s * 0.45f, cy - s * 0.2f, cx + s * 0.45f, cy + s * 0.55f, s * 0.1f, GOLD_DARK);
    p.RoundRect(cx - s * 0.4f, cy - s * 0.15f, cx + s * 0.4f, cy + s * 0.5f, s * 0.08f, GOLD);
    p.Circle(cx, cy + s * 0.1f, s * 0.09f, OUTLINE);
    p.Line(cx, cy + s * 0.1f, cx, cy + s * 0.32f, s * 0.07f, OUTLINE);
}

void Clock(SpritePainter& p, float cx, float cy, float r) {
    p.Circle(cx, cy, r, OUTLINE);
    p.Circle(cx, cy, r * 0.86f, WHITE);
    // The long hand points up and the short one to the right, so the clock reads three.
    p.Line(cx, cy, cx, cy - r * 0.6f, r * 0.1f, OUTLINE);
    p.Line(cx, cy, cx + r * 0.45f, cy, r * 0.1f, OUTLINE);
}

// `hours` must be a terminated text of at least one character, because its second character is
// read to choose the position.
engine::SpriteArt TimeBadge(const char* hours) {
    SpritePainter p(ICON, ICON);
    Banknote(p, 70, 84, 0.9f);
    Clock(p, 42, 40, 30);
    p.RoundRect(70, 10, 124, 50, 12, RED);
    // One digit starts at x = 90 and two start at x = 80, which keeps either near the middle of
    // the red tag (70 to 124). A third digit would need a position of its own.
    p.Label(hours, hours[1] == '\0' ? 90.0f : 80.0f, 18, 24, 5, WHITE);
    return Art(p);
}

// The canvas is half as tall as an icon's. The knob sits 30 pixels to the right of the middle when
// on (94) and 30 to the left when off (34).
engine::SpriteArt Pill(bool on) {
    SpritePainter p(ICON, 64);
    const Color body = on ? Hex(0x3DBA6F) : Hex(0x7A7F87);
    p.RoundRect(2, 2, 126, 62, 30, OUTLINE);
    p.RoundRect(6, 6, 122, 58, 26, body);
    if (on) {
        p.Circle(94, 32, 22, WHITE);
        // The tick, like the cross in the other branch, takes the colour of the body, so it looks
        // cut out of the white knob.
        p.Line(84, 32, 92, 40, 5, body);
        p.Line(92, 40, 105, 24, 5, body);
    } else {
        p.Circle(34, 32, 22, WHITE);
        p.Line(26, 24, 42, 40, 5, body);
        p.Line(42, 24, 26, 40, 5, body);
    }
    return Art(p);
}

// A frame with a 2 px edge that nine-slices: the corners stay round at any size. The edge is painted
// around the fill, not under it, so a translucent panel stays translucent inside its border.
engine::SpriteArt Frame(Color fill, Color edge, float radius) {
    SpritePainter p(64, 64);
    p.RoundRect(0, 0, 64, 64, radius, fill);
    p.RoundRectBorder(0, 0, 64, 64, radius, 2.0f, edge);
    engine::SpriteArt art = Art(p);
    // A slice has to hold the whole rounded corner and the edge line, or stretching would bend
    // them. The panel's radius of 14 gives 16 on each side and leaves 32 of the 64 pixels to
    // stretch. A radius of 30 or more would leave nothing in the middle.
    art.borderLeft = art.borderRight = art.borderTop = art.borderBottom = radius + 2.0f;
    return art;
}

// A button body for tinting by the button's colour: white with a soft lower lip, so a green, blue or orange
// tint reads as a raised key.
engine::SpriteArt ButtonFrame(float radius) {
    SpritePainter p(64, 64);
    p.RoundRect(0, 0, 64, 64, radius, Hex(0xC9CED6));
    // The white face stops 6 pixels above the bottom, and the grey shape under it shows there as
    // the lip. The lip lies inside the bottom slice, so it keeps its height when a button grows.
    p.RoundRect(0, 0, 64, 58, radius, WHITE);
    p.RoundRectBorder(0, 0, 64, 64, radius, 2.0f, Hex(0xFFFFFF, 0.6f));
    engine::SpriteArt art = Art(p);
    art.borderLeft = art.borderRight = art.borderTop = art.borderBottom = radius + 2.0f;
    return art;
}

// The castle of the auto-spawn button, light so the button's state colour tints it.
engine::SpriteArt Castle() {
    SpritePainter p(ICON, ICON);
    const Color wall = Hex(0xF4F6F8);
    const Color shade = Hex(0xB8C0CC);
    // Two towers with battlements and the keep between them.
    p.RoundRect(14, 40, 44, 116, 2, wall);
    p.RoundRect(84, 40, 114, 116, 2, wall);
    // The battlements are 8 pixels wide at a pitch of 11, which leaves gaps of 3. They reach down
    // to 42 while the towers start at 40, so no seam shows between them.
    for (int i = 0; i < 3; ++i) {
        const float dx = static_cast<float>(i) * 11.0f;
        p.RoundRect(12 + dx, 28, 20 + dx, 42, 1, wall);
        p.RoundRect(82 + dx, 28, 90 + dx, 42, 1, wall);
    }
    // The keep overlaps each tower by 4 pixels and is painted after them, so its shade marks where
    // the walls meet.
    p.RoundRect(40, 58, 88, 116, 2, shade);
    for (int i = 0; i < 4; ++i) {
        const float dx = static_cast<float>(i) * 13.0f;
        p.RoundRect(40 + dx, 48, 48 + dx, 60, 1, shade);
    }
    // The gate and the tower windows.
    p.RoundRect(54, 82, 74, 116, 10, OUTLINE);
    p.RoundRect(25, 58, 33, 72, 4, OUTLINE);
    p.RoundRect(95, 58, 103, 72, 4, OUTLINE);
    // A flag on the left tower.
    p.Line(28, 28, 28, 6, 3, OUTLINE);
    p.Polygon({{29, 6}, {50, 12}, {29, 18}}, RED);
    return Art(p);
}

/// The boss fight's red edge: a hollow frame, white and clear on its inside edge, thickening to full at the
/// screen's edge and most in the corners, so the image's tint decides its colour and the pulse its strength.
/// Its middle is empty and left undrawn: the glow costs only the band along the edges.
engine::SpriteArt Vignette() {
    // The pixels are written directly rather than through the painter, because every pixel of the
    // band needs its own alpha.
    constexpr int SIZE = 128;
    constexpr float BAND = 60.0f;
    engine::SpriteArt art;
    art.pixels.width = SIZE;
    art.pixels.height = SIZE;
    // Everything starts as opaque white and the loop replaces only the alpha. Clear pixels
    // therefore stay white too, so smoothing between neighbours does not bring in a dark fringe.
    art.pixels.rgba.assign(static_cast<std::size_t>(SIZE) * SIZE * 4, 255);
    // The band leaves a clear middle from 60 to 68. `BAND` has to stay below half of `SIZE`, or
    // the two inner limits would cross and no clear middle would remain.
    const float inner0 = BAND;
    const float inner1 = static_cast<float>(SIZE) - BAND;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            // Measuring from the centre of the pixel makes opposite sides mirror each other: the
            // first and the last column both lie 0.5 from their edge.
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            // How far the pixel lies into the side bands, from 0 in the middle to almost 1 at the
            // edge: column 0 gives (60 - 0.5) / 60, about 0.99. At most one of the two differences
            // is positive, and the 0 covers the middle.
            const float dx = std::max({0.0f, inner0 - px, px - inner1}) / BAND;
            const float dy = std::max({0.0f, inner0 - py, py - inner1}) / BAND;
            // Combining both directions makes the corners the strongest. At a corner the root is
            // about 1.4, so it is capped at 1 to keep the curve below in range.
            const float reach = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            // A smooth step: a reach of 0.25 gives about 0.16, 0.5 gives 0.5 and 1 gives 1. It is
            // flat at both ends, so the glow starts without a visible line.
            const float alpha = reach * reach * (3.0f - 2.0f * reach);
            // Four bytes a pixel, row by row, with the alpha as the fourth. The alpha lies between
            // 0 and 1, so the rounded value fits a byte.
            art.pixels.rgba[(static_cast<std::size_t>(y) * SIZE + static_cast<std::size_t>(x)) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
        }
    }
    // The slices are exactly as wide as the glow, so the centre piece that `hollow` marks as empty
    // holds only pixels with alpha 0. Use the same constant for both if the band changes.
    art.borderLeft = art.borderRight = art.borderTop = art.borderBottom = BAND;
    art.hollow = true;
    return art;
}

engine::SpriteArt Quality(Color color) {
    SpritePainter p(ICON, ICON);
    p.RoundRect(4, 4, 124, 124, 16, color);
    p.RoundRect(14, 14, 114, 114, 10, Hex(0x1F2633));
    p.Star(64, 10, 12, 5, WHITE);
    engine::SpriteArt art = Art(p);
    // 24 is the 14 pixel rim plus the 10 pixel radius of the dark inside, so the inner corners
    // fall wholly within the corner slices. The star ends at y = 22 at the lowest and stays within
    // the top strip.
    art.borderLeft = art.borderRight = art.borderTop = art.borderBottom = 24.0f;
    return art;
}

// `street` must be 1 or more, since it picks the palette by `(street - 1) % 4`. Numbers past 4
// would reuse the colours, but the gables and the lights belong to streets 1 and 4 alone.
engine::SpriteArt Postcard(int street) {
    SpritePainter p(256, 160);
    struct Palette {
        Color sky, ground, building, accent;
    };
    const Palette palettes[4] = {
        {Hex(0x9ED2F0), Hex(0x5C8A3C), Hex(0xF2C6A0), Hex(0xE46F6F)},
        {Hex(0x8FA3B8), Hex(0x6A6F78), Hex(0x59626E), Hex(0x3FE0D0)},
        {Hex(0xE8B07A), Hex(0x8B6A4A), Hex(0x7A4A30), Hex(0xB03A2E)},
        {Hex(0x1E1A2E), Hex(0x2C2640), Hex(0x3A3352), Hex(0xFFC857)},
    };
    const Palette& c = palettes[(street - 1) % 4];
    p.RoundRect(0, 0, 256, 160, 14, c.sky);
    p.RoundRect(0, 100, 256, 160, 0, c.ground);
    for (int i = 0; i < 5; ++i) {
        const float x = 8.0f + static_cast<float>(i) * 50.0f;
        // The remainder varies the heights between 34 and 73 without any randomness, so a street
        // looks the same each time it is painted. Street 1 gets 45, 42, 39, 36 and 73.
        const float h = 34.0f + static_cast<float>((i * 37 + street * 11) % 40);
        p.RoundRect(x, 100 - h, x + 40, 100, 2, c.building);
        // Rows of windows start 8 below the roof line. Stopping before 92 keeps a 7 pixel window
        // above the ground at 100: a building 45 tall has rows at 63, 77 and 91, and the last ends
        // at 98.
        for (float wy = 100 - h + 8; wy < 92; wy += 14) {
            p.RoundRect(x + 7, wy, x + 15, wy + 7, 1, c.accent);
            p.RoundRect(x + 25, wy, x + 33, wy + 7, 1, c.accent);
        }
        // The gable overhangs the walls by 4 pixels on each side. Buildings stand 10 apart, so
        // neighbouring roofs keep a gap of 2.
        if (street == 1) p.Polygon({{x - 4, 100 - h}, {x + 20, 100 - h - 18}, {x + 44, 100 - h}}, c.accent);
    }
    // A string of lights across the sky, its height stepping through 24, 28 and 32. It is painted
    // after the buildings because the tallest of them reach up to it.
    if (street == 4) {
        for (int i = 0; i < 12; ++i)
            p.Circle(10.0f + static_cast<float>(i) * 22.0f, 24.0f + static_cast<float>((i % 3) * 4), 3, c.accent);
    }
    // The road with its centre line.
    p.Polygon({{96, 160}, {160, 160}, {136, 100}, {120, 100}}, Hex(0x3A3A40));
    // The dashes grow from 2 to 4 pixels in thickness towards the bottom, in step with the road,
    // which widens from 16 at the horizon to 64.
    for (int i = 0; i < 3; ++i) {
        const float y = 108.0f + static_cast<float>(i) * 18.0f;
        p.Line(128, y, 128, y + 8, 2.0f + static_cast<float>(i), Hex(0xE8E0B0));
    }
    return Art(p);
}

// The items row pictures, one per upgradable parameter.
std::optional<engine::SpriteArt> ParamIcon(std::string_view key) {
    // An unknown key drops this canvas and returns an empty optional, which tells `Build` to try
    // the next group. A new parameter needs its branch before the final `else`.
    SpritePainter p(ICON, ICON);
    if (key == "Power") {
        p.RoundRect(18, 54, 98, 74, 6, STEEL_DARK);
        p.RoundRect(92, 58, 122, 68, 3, OUTLINE);
        p.Polygon({{30, 74}, {48, 74}, {42, 104}, {26, 104}}, WOOD);
        p.RoundRect(54, 74, 64, 92, 2, STEEL_DARK);
        p.Circle(116, 63, 8, Hex(0xFFD24A, 0.9f));
    } else if (key == "CriticalChance") {
        p.Circle(64, 64, 44, OUTLINE);
        p.Circle(64, 64, 34, STEEL_DARK);
        p.Circle(64, 64, 12, STEEL);
        // Eight teeth, one every 45 degrees starting from the top. Their bases lie at radius 42,
        // inside the dark disc of 44, so they join it without a gap, and the tips at 60 stay on
        // the canvas.
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * 3.14159265f / 4.0f;
            p.Polygon({{64 + std::sin(a - 0.15f) * 42, 64 - std::cos(a - 0.15f) * 42},
                       {64 + std::sin(a) * 60, 64 - std::cos(a) * 60},
                       {64 + std::sin(a + 0.15f) * 42, 64 - std::cos(a + 0.15f) * 42}},
                      STEEL);
        }
    } else if (key == "PassivePower") {
        p.RoundRect(14, 50, 114, 78, 10, STEEL_DARK);
        p.RoundRect(20, 56, 108, 72, 6, STEEL);
        for (int i = 0; i < 5; ++i)
            p.Circle(28.0f + static_cast<float>(i) * 18.0f, 64, 4, OUTLINE);
        p.RoundRect(24, 78, 38, 104, 3, OUTLINE);
        p.RoundRect(90, 78, 104, 104, 3, OUTLINE);
    } else if (key == "MaxOfflineTime") {
        for (int i = 0; i < 3; ++i) {
            const float y = 40.0f + static_cast<float>(i) * 22.0f;
            p.RoundRect(20, y, 96, y + 14, 7, STEEL);
            p.Circle(104, y + 7, 9, Hex(0x50565F, 0.9f));
        }
        p.Circle(112, 40, 8, Hex(0xF2994A, 0.9f));
    } else if (key == "SpawnVictimDelay") {
        p.RoundRect(22, 36, 106, 100, 8, STEEL_DARK);
        p.RoundRect(30, 44, 98, 92, 6, STEEL);
        for (int i = 0; i < 4; ++i)
            p.RoundRect(36.0f + static_cast<float>(i) * 16.0f, 24, 46.0f + static_cast<float>(i) * 16.0f, 40, 2,
                        OUTLINE);
        p.Circle(64, 68, 14, RED);
    } else if (key == "SoldierLevel") {
        p.Ellipse(64, 60, 44, 34, Hex(0x5B6B3A));
        p.RoundRect(16, 60, 112, 74, 6, Hex(0x46552C));
        p.Circle(64, 88, 22, Hex(0xE0B08A));
        p.Star(64, 48, 12, 5, GOLD);
    } else if (key == "BigVictimCoefficient") {
        p.RoundRect(42, 20, 86, 36, 4, OUTLINE);
        p.RoundRect(48, 30, 80, 46, 2, Hex(0xC8C8D0));
        p.RoundRect(28, 44, 100, 112, 18, Hex(0x9B5DE5, 0.85f));
        p.Circle(52, 70, 8, Hex(0xFFFFFF, 0.6f));
    } else {
        return std::nullopt;
    }
    return Art(p);
}

// Works like `ParamIcon`: an empty optional means that the key is no challenge. "None" is a
// picture of its own, a grey disc with a zero, and not the answer for an unknown key.
std::optional<engine::SpriteArt> ChallengeIcon(std::string_view key) {
    SpritePainter p(ICON, ICON);
    if (key == "KillBoss") {
        // The horns go before the skull, which covers their roots.
        p.Polygon({{26, 50}, {14, 14}, {46, 36}}, BONE);
        p.Polygon({{102, 50}, {114, 14}, {82, 36}}, BONE);
        Skull(p, 64, 62, 38, BONE);
    } else if (key == "KillSimpleVictim") {
        ZombieHead(p, 64, 64, 46);
    } else if (key == "KillBigVictim") {
        ZombieHead(p, 58, 70, 44);
        p.Star(100, 28, 22, 9, GOLD);
    } else if (key == "CollectBoxes") {
        p.RoundRect(22, 48, 106, 112, 6, Hex(0xE94B8A));
        p.RoundRect(16, 36, 112, 56, 5, Hex(0xC93A72));
        p.RoundRect(56, 36, 72, 112, 0, Hex(0xFFD24A));
        p.Ellipse(50, 28, 16, 10, Hex(0xFFD24A));
        p.Ellipse(78, 28, 16, 10, Hex(0xFFD24A));
    } else if (key == "EarnSoft") {
        // The notes are painted from the lowest to the highest. They are 54 tall and only 24
        // apart, so each covers the upper part of the one before and they read as a pile.
        Banknote(p, 64, 88, 0.9f);
        Banknote(p, 64, 64, 0.9f);
        Banknote(p, 64, 40, 0.9f);
    } else if (key == "KillSquad") {
        // The two side heads come first, so that the larger one in the middle stands in front of
        // them.
        ZombieHead(p, 36, 72, 26);
        ZombieHead(p, 92, 72, 26);
        ZombieHead(p, 64, 50, 30);
    } else if (key == "None") {
        p.Circle(64, 64, 40, Hex(0x7A7F87));
        p.Label("0", 54, 44, 40, 8, WHITE);
    } else {
        return std::nullopt;
    }
    return Art(p);
}

// The card portraits, one a card of the collection: a head with its face tone, a hat or hair, the card's
// accessory, on a background tinted by the card's quality in the shipped collection.
std::optional<engine::SpriteArt> CardEmblem(std::string_view key) {
    enum class Accessory {
        Wrench,
        CrownShotgun,
        GogglesDrone,
        WingCloak,
        CigarBeret,
        SpringBoots,
        EyePatch,
        Hammer,
        FoxMask,
        BeardTrap
    };
    // One row describes a whole portrait. `hair` also colours hats, the hood and the fox mask,
    // depending on the accessory.
    struct Look {
        const char* name;
        unsigned quality;
        unsigned face;
        unsigned hair;
        Accessory accessory;
    };
    // Common grey, rare blue, epic purple, legendary gold.
    constexpr unsigned COMMON = 0x9AA0A8;
    constexpr unsigned RARE = 0x2F80ED;
    constexpr unsigned EPIC = 0x9B5DE5;
    constexpr unsigned LEGENDARY = 0xFFC83D;
    // The name is matched exactly, upper and lower case included. A new card needs a row here, and
    // a new accessory also needs a case in the switch below, or the head stays bare.
    static constexpr Look LOOKS[] = {
        {"Rusty", COMMON, 0xE0B08A, 0x8A5A2B, Accessory::Wrench},
        {"Duchess", LEGENDARY, 0xF0C8A8, 0x6B3A1E, Accessory::CrownShotgun},
        {"Tinker", COMMON, 0xE8BE98, 0xD88A3A, Accessory::GogglesDrone},
        {"Moth", RARE, 0xC8A890, 0x5A4F7C, Accessory::WingCloak},
        {"Gunny", RARE, 0xB8875F, 0x3B5B2A, Accessory::CigarBeret},
        {"Hopper", EPIC, 0xD8A880, 0xE0409A, Accessory::SpringBoots},
        {"Patch", COMMON, 0xE8C0A0, 0x30343C, Accessory::EyePatch},
        {"Anvil", EPIC, 0xA8785A, 0x303038, Accessory::Hammer},
        {"Vixen", LEGENDARY, 0xF0B080, 0xE07030, Accessory::FoxMask},
        {"Grizzle", RARE, 0xC89878, 0x6B4424, Accessory::BeardTrap},
    };
    for (const Look& look : LOOKS) {
        // The canvas is made only after a match, so keys of other pictures cost no more than the
        // comparisons.
        if (key != look.name) continue;
        SpritePainter p(ICON, ICON);
        const Color back = Hex(look.quality);
        const Color hair = Hex(look.hair);
        p.RoundRect(0, 0, 128, 128, 18, back);
        p.Circle(64, 40, 70, Hex(0xFFFFFF, 0.18f));
        // Shoulders, then the head.
        p.RoundRect(22, 94, 106, 140, 26, Hex(0x3A4558));
        // The wings lie behind the head, so they are painted before it and apart from the other
        // accessories, which go over the finished face in the switch.
        if (look.accessory == Accessory::WingCloak) {
            p.Polygon({{64, 92}, {4, 70}, {10, 124}, {64, 118}}, Hex(0x7A6FA8));
            p.Polygon({{64, 92}, {124, 70}, {118, 124}, {64, 118}}, Hex(0x7A6FA8));
            p.Circle(26, 96, 7, Hex(0xF4F1C9, 0.8f));
            p.Circle(102, 96, 7, Hex(0xF4F1C9, 0.8f));
        }
        // The face, eyes and mouth are common to all the cards. An accessory that covers one of
        // them has to repaint what should still show, as the fox mask does with the eyes and the
        // beard with the mouth.
        p.Circle(64, 62, 30, Hex(look.face));
        p.Circle(52, 62, 4, OUTLINE);
        p.Circle(76, 62, 4, OUTLINE);
        p.Line(54, 78, 74, 78, 3, OUTLINE);
        switch (look.accessory) {
            case Accessory::Wrench:
                p.Ellipse(64, 36, 32, 12, hair);
                p.Line(92, 118, 112, 84, 7, STEEL);
                p.Ring(112, 80, 8, 5, STEEL);
                break;
            case Accessory::CrownShotgun:
                p.Ellipse(64, 38, 33, 13, STEEL);
                p.Polygon({{40, 30}, {46, 8}, {56, 24}, {64, 4}, {72, 24}, {82, 8}, {88, 30}}, GOLD);
                p.Line(14, 122, 50, 86, 6, GOLD_DARK);
                p.Line(40, 96, 52, 84, 8, WOOD);
                break;
            case Accessory::GogglesDrone:
                p.Ellipse(64, 38, 32, 12, hair);
                p.RoundRect(38, 52, 90, 62, 5, OUTLINE);
                // The lenses, 8 in radius around y = 58, cover the plain eyes, which reach down to
                // 66.
                p.Circle(52, 58, 8, HARD);
                p.Circle(76, 58, 8, HARD);
                p.RoundRect(90, 14, 120, 22, 3, STEEL_DARK);
                p.Line(88, 12, 98, 12, 3, OUTLINE);
                p.Line(112, 12, 122, 12, 3, OUTLINE);
                p.Circle(105, 24, 3, RED);
                break;
            case Accessory::WingCloak:
                p.Polygon({{34, 52}, {64, 22}, {94, 52}}, hair);
                break;
            case Accessory::CigarBeret:
                p.Ellipse(58, 36, 36, 12, hair);
                p.Circle(90, 34, 5, hair);
                p.Line(70, 80, 90, 86, 5, WOOD_DARK);
                p.Circle(92, 86, 3, Hex(0xFF7A30));
                break;
            case Accessory::SpringBoots:
                p.Ellipse(64, 40, 32, 14, hair);
                for (int i = 0; i < 4; ++i) {
                    const float y = 98.0f + static_cast<float>(i) * 7.0f;
                    p.Line(14, y, 26, y + 4, 3, STEEL);
                    p.Line(102, y, 114, y + 4, 3, STEEL);
                }
                break;
            case Accessory::EyePatch:
                p.Ellipse(64, 36, 32, 12, WHITE);
                p.RoundRect(60, 26, 68, 42, 1, RED);
                p.RoundRect(56, 30, 72, 38, 1, RED);
                // Covers the eye at x = 76 that the common part has painted; the strap then
                // crosses the patch.
                p.Ellipse(76, 62, 9, 8, OUTLINE);
                p.Line(44, 52, 96, 60, 2, OUTLINE);
                break;
            case Accessory::Hammer:
                p.Ellipse(64, 38, 30, 10, hair);
                p.Line(100, 120, 100, 74, 6, WOOD);
                p.RoundRect(86, 62, 116, 80, 3, STEEL_DARK);
                break;
            case Accessory::FoxMask:
                p.Polygon({{36, 44}, {40, 10}, {58, 36}}, hair);
                p.Polygon({{92, 44}, {88, 10}, {70, 36}}, hair);
                p.Polygon({{34, 52}, {94, 52}, {80, 70}, {64, 74}, {48, 70}}, hair);
                // The mask has just hidden the eyes at y = 62, so they are painted again on top of
                // it, 2 pixels higher.
                p.Circle(52, 60, 4, OUTLINE);
                p.Circle(76, 60, 4, OUTLINE);
                break;
            case Accessory::BeardTrap:
                p.Ellipse(64, 36, 32, 12, hair);
                p.Ellipse(64, 84, 24, 14, hair);
                // The beard spans y = 70 to 98 and covers the mouth at 78, so the same line is
                // drawn again over it.
                p.Line(54, 78, 74, 78, 3, OUTLINE);
                p.Ring(104, 106, 14, 4, STEEL);
                for (int i = 0; i < 5; ++i) {
                    const float x = 94.0f + static_cast<float>(i) * 5.0f;
                    p.Polygon({{x - 2, 100}, {x + 2, 100}, {x, 92}}, STEEL);
                }
                break;
        }
        return Art(p);
    }
    return std::nullopt;
}

// Branches that paint on `p` leave the chain and meet at the last line. Those that need another
// size or their own borders return a finished picture directly.
std::optional<engine::SpriteArt> Build(std::string_view key) {
    SpritePainter p(ICON, ICON);
    if (key == "IconSoft") {
        Banknote(p, 64, 64, 1.1f);
    } else if (key == "IconHard") {
        Crystal(p, 64, 64, 52);
    } else if (key == "IconTokens") {
        Coin(p, 64, 64, 54, TOKENS, TOKENS_DARK, "T");
    } else if (key == "IconSkull") {
        Skull(p, 64, 56, 44, BONE);
    } else if (key == "IconPotion") {
        p.RoundRect(52, 12, 76, 40, 4, Hex(0xC8C8D0));
        p.RoundRect(48, 8, 80, 18, 4, WOOD);
        p.Circle(64, 80, 42, TOKENS_DARK);
        p.Circle(64, 80, 36, TOKENS);
        p.Circle(50, 70, 9, Hex(0xFFFFFF, 0.6f));
    } else if (key == "Box") {
        p.RoundRect(16, 24, 112, 112, 8, WOOD_DARK);
        p.RoundRect(24, 32, 104, 104, 4, WOOD);
        p.Line(28, 36, 100, 100, 10, WOOD_DARK);
        p.Line(100, 36, 28, 100, 10, WOOD_DARK);
    } else if (key == "box1" || key == "box2" || key == "box3") {
        // The digit becomes an index into the bands: for "box2", '2' - '1' is 1, the purple one.
        // The exact comparison above keeps the index between 0 and 2.
        Chest(p, 64, 70, 108, BOX_BANDS[static_cast<std::size_t>(key[3] - '1')], false);
    } else if (key.size() == 11 && key.substr(0, 3) == "box" &&
               (key.substr(4) == "-closed" || key.substr(4) == "-opened")) {
        // The length of 11 is "box", one character and the 7 of "-closed" or "-opened". These
        // large chests get twice the usual canvas, with room for the raised lid.
        SpritePainter big(256, 256);
        const int id = key[3] - '0';
        // The condition above accepts any character as the fourth, so the range is checked before
        // the id becomes an index: "box7-opened" gives 7 and ends here.
        if (id < 1 || id > 3) return std::nullopt;
        Chest(big, 128, 150, 200, BOX_BANDS[static_cast<std::size_t>(id - 1)], key.substr(4) == "-opened");
        return Art(big);
    } else if (key == "crystals") {
        Crystal(p, 40, 80, 30);
        Crystal(p, 88, 80, 30);
        Crystal(p, 64, 46, 34);
    } else if (key == "tokens") {
        // The stack is built from the bottom up, at 96, 80, 64 and 48. Each light face lies 4
        // pixels above its dark twin, which leaves a rim visible below it.
        for (int i = 0; i < 4; ++i) {
            const float y = 96.0f - static_cast<float>(i) * 16.0f;
            p.Ellipse(64, y, 44, 14, TOKENS_DARK);
            p.Ellipse(64, y - 4, 44, 14, TOKENS);
        }
        p.Label("T", 56, 36, 24, 5, WHITE);
    } else if (key == "IconTaskBox1" || key == "IconTaskBox2" || key == "IconTaskBox3") {
        const Color band = BOX_BANDS[static_cast<std::size_t>(key.back() - '1')];
        p.RoundRect(2, 2, 126, 126, 16, band);
        p.RoundRect(8, 8, 120, 120, 12, Hex(0x1F2633));
        Chest(p, 64, 72, 92, band, false);
    } else if (key == "cash_per_hour") {
        return TimeBadge("1");
    } else if (key == "cash_per_four_hour") {
        return TimeBadge("4");
    } else if (key == "cash_per_twenty_four_hour") {
        return TimeBadge("24");
    } else if (key == "On" || key == "Off") {
        return Pill(key == "On");
    } else if (key == "star" || key == "star_grey" || key == "IconStar") {
        // "star" and "IconStar" give the same picture; the grey one differs only in its two
        // colours.
        p.Star(64, 66, 60, 26, key != "star_grey" ? GOLD_DARK : Hex(0x5A5F67));
        p.Star(64, 66, 50, 21, key != "star_grey" ? GOLD : Hex(0x9AA0A8));
    } else if (key == "level1" || key == "level2" || key == "level3") {
        p.Star(64, 66, 60, 26, GOLD_DARK);
        p.Star(64, 66, 50, 21, GOLD);
        // `Label` takes a terminated text, which a `string_view` does not promise, so the digit is
        // copied into a small array with its own terminator.
        const char digit[2] = {key.back(), '\0'};
        p.Label(digit, 56, 50, 32, 7, OUTLINE);
    } else if (key == "cards") {
        for (int i = 0; i < 3; ++i) {
            // The cards are shifted by -22, 0 and 22, and later ones cover earlier ones, so the
            // gold card on the right ends up in front and carries the star.
            const float dx = static_cast<float>(i - 1) * 22.0f;
            p.Polygon({{34 + dx, 30 - static_cast<float>(i % 2) * 4}, {78 + dx, 26}, {86 + dx, 104}, {42 + dx, 108}},
                      OUTLINE);
            p.Polygon({{38 + dx, 34}, {76 + dx, 30}, {82 + dx, 100}, {44 + dx, 104}},
                      i == 2 ? Hex(0xFFC83D) : (i == 1 ? Hex(0x9B5DE5) : Hex(0x2F80ED)));
        }
        p.Star(84, 66, 12, 5, WHITE);
    } else if (key == "store") {
        p.RoundRect(18, 56, 110, 112, 6, Hex(0xF2E6D0));
        p.RoundRect(52, 76, 76, 112, 3, WOOD);
        // Five stripes of 20 pixels run from 14 to 114, red at both ends. They cover the top of
        // the wall, and the bar painted after the loop hides their upper edge.
        for (int i = 0; i < 5; ++i) {
            const float x = 14.0f + static_cast<float>(i) * 20.0f;
            p.Polygon({{x, 26}, {x + 20, 26}, {x + 20, 54}, {x, 54}}, i % 2 == 0 ? RED : WHITE);
            p.Ellipse(x + 10, 54, 10, 7, i % 2 == 0 ? RED : WHITE);
        }
        p.RoundRect(10, 18, 118, 28, 4, Hex(0xB0302A));
    } else if (key == "lock") {
        Padlock(p, 64, 66, 90);
    } else if (key == "1" || key == "2" || key == "3" || key == "4") {
        return Postcard(key[0] - '0');
    } else if (key == "Common") {
        return Quality(Hex(0x9AA0A8));
    } else if (key == "Rare") {
        return Quality(Hex(0x2F80ED));
    } else if (key == "Epic") {
        return Quality(Hex(0x9B5DE5));
    } else if (key == "Legendary") {
        return Quality(Hex(0xFFC83D));
    } else if (key == "panel") {
        // Opaque: nothing behind a window reads through its panel.
        return Frame(Hex(0x1F2633), Hex(0x4A5870), 14.0f);
    } else if (key == "button") {
        return ButtonFrame(18.0f);
    } else if (key == "castle") {
        return Castle();
    } else if (key == "vignette") {
        return Vignette();
    } else if (auto param = ParamIcon(key)) {
        // Returned at once, because `p` is still blank here and the end of the function would give
        // an empty picture.
        return param;
    } else if (auto challenge = ChallengeIcon(key)) {
        return challenge;
    } else {
        // The last group to be asked, so its empty optional is also the answer for a key that
        // nothing knows.
        return CardEmblem(key);
    }
    return Art(p);
}

}  // namespace sprite_recipes_detail

std::optional<engine::SpriteArt> BuildSpriteArt(std::string_view key) {
    return sprite_recipes_detail::Build(key);
}

// Gives an empty view for a tag without a catalogue picture. The views it returns point at string
// literals, so they stay valid after the call.
std::string_view InlineSpriteCatalogueKey(std::string_view name) {
    static constexpr std::pair<std::string_view, std::string_view> SHOWN[] = {
        {"Soft", "IconSoft"}, {"Hard", "IconHard"}, {"Tokens", "IconTokens"}, {"Skull", "IconSkull"},
        {"Star", "star"},     {"Box1", "box1"},     {"Box2", "box2"},         {"Box3", "box3"},
    };
    // Tags are compared exactly and need not equal the key: "Star" leads to "star" and "Soft" to
    // "IconSoft".
    for (const auto& [tag, key] : SHOWN) {
        if (tag == name) return key;
    }
    return {};
}

std::optional<engine::SpriteArt> BuildInlineSpriteArt(std::string_view name) {
    namespace d = sprite_recipes_detail;
    const std::string_view shown = InlineSpriteCatalogueKey(name);
    // A tag with a catalogue key is painted by the catalogue's own recipe, so a change to an icon
    // shows in running text as well.
    if (!shown.empty()) return d::Build(shown);
    SpritePainter p(d::ICON, d::ICON);
    if (name == "Ad") {
        p.RoundRect(8, 20, 120, 108, 18, d::Hex(0xF2994A));
        p.Polygon({{50, 42}, {90, 64}, {50, 86}}, d::WHITE);
    } else if (name == "Puzzle") {
        p.RoundRect(20, 32, 96, 108, 8, d::Hex(0xF2994A));
        p.Circle(58, 28, 16, d::Hex(0xF2994A));
        p.Circle(100, 70, 16, d::Hex(0xF2994A));
        p.Circle(58, 108, 12, d::Hex(0, 0.0f));
    } else {
        // Reached when the tag is in neither the table nor the branches above; the caller has to
        // handle the empty optional.
        return std::nullopt;
    }
    return d::Art(p);
}

}  // namespace content
