/*
 * Checks what the interface renderer emits: a test builds a small scene, draws it into a draw list
 * and reads back the batches and vertices. The renderer tests start from a Fixture, which owns the
 * engine, the texture set, the renderer and one canvas; boxes go in through Box, and Draw turns
 * the scene into a frame. Expected values are geometry worked out by hand. A plain quad takes six
 * vertices, so vertices[6] is the start of the second one. Text tests skip themselves without the
 * font, and the last test checks the texture set on its own.
 */
#include "engine/render/UiRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UiAllocationCounter.h"
#include "engine/app/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureSet.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestKit.h"

namespace ui_renderer_test {

using engine::Color;
using engine::DrawVertex;
using engine::Image;
using engine::Rect;

// Goes through a Resources object made for this one call, so no assets root has been set on it. A
// missing file gives nullopt, which ShippedFont turns into a null font.
std::optional<std::string> FontBytes() {
    return engine::Resources().ReadText("fonts/DejaVuSans.ttf");
}

// The font is built on the first call and shared by later ones. A failure is kept as well: if the
// file was missing then, the result stays null for the rest of the run.
std::shared_ptr<const engine::Font> ShippedFont() {
    static const std::shared_ptr<const engine::Font> font = [] {
        std::optional<std::string> bytes = FontBytes();
        return bytes ? engine::Font::FromBytes(std::move(*bytes), "fonts/DejaVuSans.ttf") : nullptr;
    }();
    return font;
}

/// A sprite with art: a 40 × 40 picture whose 10-pixel edges are to keep their size.
struct Framed {
    std::shared_ptr<engine::Sprite> sprite = std::make_shared<engine::Sprite>();
    engine::SpriteArt art;
    Framed() {
        sprite->name = "frame";
        sprite->width = sprite->height = 40;
        art.pixels.width = art.pixels.height = 40;
        // Four bytes for each pixel, 6400 in all, every one 255: opaque white. The length has to
        // match 40 × 40, since a TextureSet refuses pixels that do not fit their size.
        art.pixels.rgba.assign(40 * 40 * 4, 255);
        // Borders of 10 on a side of 40 cut the picture at a quarter and at three quarters, which
        // is where the uv checks get 0.25 and 0.75 from.
        art.borderLeft = art.borderRight = art.borderTop = art.borderBottom = 10.0f;
    }
};

/// An engine with one overlay canvas and the renderer wired to a framed sprite and the shipped font.
struct Fixture {
    engine::Engine engine;
    engine::TextureSet textures;
    // Has to stay below textures: the renderer is built from that set, and members are destroyed
    // in reverse order, so the renderer goes first.
    engine::UiRenderer renderer{textures};
    engine::DrawList list;
    Framed framed;
    engine::GameObject* canvas = nullptr;

    Fixture() {
        canvas = &ui_kit::MakeCanvas(engine.GetScene());
        // This source and the next capture `this`, so a Fixture must stay where it was built;
        // copying or moving it would leave them pointing at the old one. Art is matched by the
        // sprite's address, not by its name.
        renderer.SetArtSource([this](const engine::Sprite& sprite) -> const engine::SpriteArt* {
            return &sprite == framed.sprite.get() ? &framed.art : nullptr;
        });
        // Serves the sprite tags inside texts: "frame" is known, and another name, such as
        // "unknown", gets null.
        renderer.SetInlineSprites([this](std::string_view name) -> std::shared_ptr<const engine::Sprite> {
            return name == "frame" ? framed.sprite : nullptr;
        });
        renderer.SetFontFiles([](const engine::Font&) { return FontBytes(); });
    }

    // Without a parent the box goes directly under the canvas; pass one to nest it.
    engine::GameObject& Box(const std::string& name, Rect box, engine::GameObject* parent = nullptr) {
        return ui_kit::MakeBox(engine.GetScene(), parent != nullptr ? *parent : *canvas, name, box, false);
    }

    // Clearing first keeps the items of an earlier draw out of the new frame, so a test may change
    // the scene and draw again.
    engine::DrawFrame Draw() {
        list.Clear();
        renderer.Draw(engine.GetScene(), list);
        return list.Build();
    }
};

/// The bounds of the vertices of every batch drawn with `texture`, one rectangle per batch.
std::vector<Rect> BatchBounds(const engine::DrawFrame& frame) {
    // Rectangles come out in batch order, so entry 0 belongs to batches[0]. Check the batch count
    // before indexing the result.
    std::vector<Rect> out;
    for (const engine::DrawBatch& batch : frame.batches) {
        // The corners start inside out, so the first vertex replaces both. A batch without
        // vertices would keep this inverted rectangle.
        engine::Vector2 low{1e9f, 1e9f};
        engine::Vector2 high{-1e9f, -1e9f};
        for (std::uint32_t i = 0; i < batch.vertexCount; ++i) {
            const engine::Vector2 p = frame.vertices[batch.firstVertex + i].position;
            low = engine::Vector2::Min(low, p);
            high = engine::Vector2::Max(high, p);
        }
        out.push_back(Rect::MinMaxRect(low.x, low.y, high.x, high.y));
    }
    return out;
}

/// The area the triangles of a frame cover (overlaps counted twice).
float CoveredArea(const engine::DrawFrame& frame) {
    float area = 0.0f;
    // Adding to i, rather than subtracting from the size, keeps the unsigned arithmetic from
    // wrapping round when the frame is empty.
    for (std::size_t i = 0; i + 2 < frame.vertices.size(); i += 3) {
        const engine::Vector2 a = frame.vertices[i].position;
        const engine::Vector2 b = frame.vertices[i + 1].position;
        const engine::Vector2 c = frame.vertices[i + 2].position;
        // Half the absolute cross product of two sides is the triangle's area, whichever way it
        // winds. A 50 × 100 quad is two triangles of 2500, together 5000.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

// Bounds and area are checked together because neither is enough: bounds miss a hole or a doubled
// triangle, and area misses a fill that starts from the wrong side. A horizontal quarter is 200 ×
// 0.25 = 50 wide, and 50 × 100 gives 5000. The radial fill turns clockwise from the top around the
// centre (200, 100), so a quarter covers x from 200 to 300 and y from 100 to 150, again 5000.
TEST(UiRenderer, FilledImagesCoverTheirShareInTheDirectionOfTheirFill) {
    struct Case {
        const char* what;
        Image::FillMethod method;
        float amount;
        Rect bounds;
        float area;
    };
    // A 200 × 100 bar at (100, 50).
    const Case cases[] = {
        {"horizontal, a quarter", Image::FillMethod::Horizontal, 0.25f, {100, 50, 50, 100}, 5000.0f},
        {"vertical, 40 %", Image::FillMethod::Vertical, 0.4f, {100, 50, 200, 40}, 8000.0f},
        {"radial, a quarter: the top-right quarter", Image::FillMethod::Radial360, 0.25f, {200, 100, 100, 50}, 5000.0f},
        {"radial, half: the right half", Image::FillMethod::Radial360, 0.5f, {200, 50, 100, 100}, 10000.0f},
        {"radial, full", Image::FillMethod::Radial360, 1.0f, {100, 50, 200, 100}, 20000.0f},
        {"horizontal, full", Image::FillMethod::Horizontal, 1.0f, {100, 50, 200, 100}, 20000.0f},
    };
    for (const Case& c : cases) {
        Fixture f;
        Image& bar = f.Box("Bar", {100, 50, 200, 100}).AddComponent<Image>();
        bar.SetType(Image::Type::Filled);
        bar.SetFillMethod(c.method);
        bar.SetFillAmount(c.amount);
        const engine::DrawFrame frame = f.Draw();
        // An ASSERT, because the next line reads the first rectangle and needs it to exist.
        ASSERT_EQ(frame.batches.size(), 1u) << c.what;
        ExpectRect(BatchBounds(frame)[0], c.bounds, c.what);
        EXPECT_NEAR(CoveredArea(frame), c.area, 0.5f) << c.what;
    }
}

// A fill of zero has to leave the batch out altogether, not send triangles without area.
TEST(UiRenderer, AnEmptyFillDrawsNothing) {
    Fixture f;
    Image& bar = f.Box("Bar", {0, 0, 100, 20}).AddComponent<Image>();
    bar.SetType(Image::Type::Filled);
    bar.SetFillAmount(0.0f);
    EXPECT_TRUE(f.Draw().batches.empty());
}

// The art is cut into a 3 × 3 grid. On the 300 × 100 panel the borders keep their 10 and nine
// quads make 54 vertices; a hollow frame drops the centre one and has 48. On the 12 × 12 panel two
// borders of 10 would need 20, so they shrink by 12 / 20 to 6 each. The middle row and column then
// have no size, and 2 × 2 = 4 quads remain.
TEST(UiRenderer, ASpriteWithBordersKeepsItsEdgesAndStretchesItsMiddle) {
    struct Case {
        const char* what;
        Rect box;
        float edge;  // the drawn width of each border
        std::size_t quads;
        bool hollow = false;
    };
    const Case cases[] = {
        {"wide panel", {10, 20, 300, 100}, 10.0f, 9},
        {"panel narrower than its borders: they shrink evenly, no middle is left", {0, 0, 12, 12}, 6.0f, 4},
        {"a hollow frame draws its edges and leaves its middle out", {10, 20, 300, 100}, 10.0f, 8, true},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.framed.art.hollow = c.hollow;
        Image& panel = f.Box("Panel", c.box).AddComponent<Image>();
        panel.SetSprite(f.framed.sprite);
        const engine::DrawFrame frame = f.Draw();
        ASSERT_EQ(frame.batches.size(), 1u) << c.what;
        // Any texture at all means that the art source answered for this sprite; which id it gets
        // does not matter.
        EXPECT_NE(frame.batches[0].texture, engine::NO_TEXTURE) << c.what;
        // The bottom-left quad is exactly the border, and shows the sprite's bottom-left corner.
        ASSERT_EQ(frame.vertices.size(), c.quads * 6u) << c.what;
        // Vertices 0 and 2 are opposite corners of the first quad, so their difference is its
        // size. v runs against y: the bottom of the box has v = 1, and 10 of 40 pixels further up
        // it is 1 - 0.25 = 0.75. The same uv values hold for the shrunken borders, since they
        // change the drawn size and not the part of the picture shown.
        const DrawVertex& cornerStart = frame.vertices[0];
        const DrawVertex& cornerEnd = frame.vertices[2];
        EXPECT_NEAR(cornerStart.position.x, c.box.x, 0.01f) << c.what;
        EXPECT_NEAR(cornerEnd.position.x - cornerStart.position.x, c.edge, 0.01f) << c.what;
        EXPECT_NEAR(cornerEnd.position.y - cornerStart.position.y, c.edge, 0.01f) << c.what;
        EXPECT_NEAR(cornerStart.uv.y, 1.0f, 1e-6f) << c.what;
        EXPECT_NEAR(cornerEnd.uv.x, 0.25f, 1e-6f) << c.what;
        EXPECT_NEAR(cornerEnd.uv.y, 0.75f, 1e-6f) << c.what;
        ExpectRect(BatchBounds(frame)[0], c.box, c.what);
    }
}

// A parent draws before its child, and the child before the parent's next sibling, which gives
// red, green, blue. The other four images each stay out for a different reason: an inactive
// object, a disabled component, a clear colour, and no canvas above.
TEST(UiRenderer, DrawsInPainterOrderAndSkipsWhatIsHidden) {
    Fixture f;
    engine::GameObject& back = f.Box("Back", {0, 0, 100, 100});
    back.AddComponent<Image>().SetColor(Color::Red());
    engine::GameObject& child = f.Box("Child", {10, 10, 10, 10}, &back);
    child.AddComponent<Image>().SetColor(Color::Green());
    f.Box("Front", {50, 50, 100, 100}).AddComponent<Image>().SetColor(Color::Blue());
    engine::GameObject& inactive = f.Box("Inactive", {0, 0, 500, 500});
    inactive.AddComponent<Image>();
    inactive.SetActive(false);
    engine::GameObject& disabled = f.Box("Disabled", {0, 0, 500, 500});
    disabled.AddComponent<Image>().SetEnabled(false);
    f.Box("Clear", {0, 0, 500, 500}).AddComponent<Image>().SetColor(Color::Clear());
    // Not under a canvas: never drawn.
    engine::GameObject& loose = f.engine.GetScene().CreateGameObject("Loose", nullptr, true);
    loose.AddComponent<Image>();

    const engine::DrawFrame frame = f.Draw();
    ASSERT_EQ(frame.batches.size(), 1u);  // flat colours merge into one call
    ASSERT_EQ(frame.vertices.size(), 18u);
    const Color order[] = {Color::Red(), Color::Green(), Color::Blue()};
    // With six vertices to a quad, indices 0, 6 and 12 are the first vertices of the three boxes.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(frame.vertices[static_cast<std::size_t>(i) * 6].color, order[i]) << "quad " << i;
    EXPECT_EQ(f.renderer.ImagesDrawn(), 3u);
}

// Below is created after the fixture's canvas, yet its sort order of 1 is under 5, so its two
// boxes fill vertices 0 to 11 and OnTop comes last. A group's alpha multiplies the image's own:
// 0.8 × 0.5 = 0.4.
TEST(UiRenderer, CanvasesDrawBySortOrderAndInputGroupsFadeTheirSubtree) {
    Fixture f;
    f.canvas->GetComponent<engine::Canvas>()->SetSortOrder(5);
    f.Box("OnTop", {0, 0, 10, 10}).AddComponent<Image>().SetColor(Color::Red());
    engine::GameObject& below = f.engine.GetScene().CreateGameObject("Below", nullptr, true);
    engine::UiBuilder::Stretch(below);
    below.AddComponent<engine::Canvas>().SetSortOrder(1);
    below.AddComponent<engine::InputGroup>().SetAlpha(0.5f);
    engine::GameObject& faded = f.Box("Faded", {0, 0, 10, 10}, &below);
    faded.AddComponent<Image>().SetColor({0, 1, 0, 0.8f});
    engine::GameObject& fresh = f.Box("Fresh", {0, 0, 10, 10}, &faded);
    engine::InputGroup& group = fresh.AddComponent<engine::InputGroup>();
    // If the outer group still counted, this box would come out at 0.9 × 0.5 = 0.45 instead of
    // 0.9.
    group.SetIgnoreParentGroups(true);
    group.SetAlpha(0.9f);
    fresh.AddComponent<Image>().SetColor(Color::Blue());

    const engine::DrawFrame frame = f.Draw();
    ASSERT_EQ(frame.vertices.size(), 18u);
    EXPECT_NEAR(frame.vertices[0].color.a, 0.4f, 1e-6f) << "0.8 faded by half";
    EXPECT_NEAR(frame.vertices[6].color.a, 0.9f, 1e-6f) << "a group that ignores its parents starts afresh";
    EXPECT_EQ(frame.vertices[12].color, Color::Red()) << "the canvas with the higher sort order is on top";
}

TEST(UiRenderer, GreyImagesUseAGreyCopyOfTheirSpriteAndAGreyColour) {
    Fixture f;
    // Steps pixel by pixel and leaves the fourth byte, alpha, at 255. This has to happen before
    // the first draw, because later draws reuse the texture made then.
    for (std::size_t i = 0; i < f.framed.art.pixels.rgba.size(); i += 4) {
        f.framed.art.pixels.rgba[i] = 255;  // red picture
        f.framed.art.pixels.rgba[i + 1] = f.framed.art.pixels.rgba[i + 2] = 0;
    }
    // Without borders the sprite is a single quad, so vertices[6] below is the first vertex of the
    // grey box.
    f.framed.art.borderLeft = f.framed.art.borderRight = f.framed.art.borderTop = f.framed.art.borderBottom = 0;
    Image& colour = f.Box("Colour", {0, 0, 10, 10}).AddComponent<Image>();
    colour.SetSprite(f.framed.sprite);
    Image& grey = f.Box("Grey", {20, 0, 10, 10}).AddComponent<Image>();
    grey.SetSprite(f.framed.sprite);
    grey.SetGrayscale(true);
    grey.SetColor({0.0f, 0.0f, 1.0f, 1.0f});

    const engine::DrawFrame frame = f.Draw();
    // Both images use one sprite, but the grey copy is a texture of its own, so the two quads
    // cannot share a batch.
    ASSERT_EQ(frame.batches.size(), 2u);
    EXPECT_NE(frame.batches[0].texture, frame.batches[1].texture);
    const engine::TexturePixels* greyPixels = f.textures.Find(frame.batches[1].texture);
    ASSERT_NE(greyPixels, nullptr);
    EXPECT_EQ(greyPixels->rgba[0], greyPixels->rgba[1]);
    // 0.299 × 255 = 76.2, stored as the byte 76.
    EXPECT_EQ(greyPixels->rgba[0], 76);  // red's luminance
    // The tint is greyed with the same weights: pure blue turns into 0.114 in red as well as in
    // blue.
    const Color tint = frame.vertices[6].color;
    EXPECT_NEAR(tint.r, 0.114f, 1e-4f);
    EXPECT_EQ(tint.r, tint.b);
    // Drawn again, no texture is made twice.
    const std::size_t textures = f.textures.Count();
    f.Draw();
    EXPECT_EQ(f.textures.Count(), textures);
}

TEST(UiRenderer, TextLinesSitInTheirRectangleByAlignment) {
    if (ShippedFont() == nullptr) GTEST_SKIP() << "assets/fonts/DejaVuSans.ttf is not in the build's assets";
    struct Case {
        engine::TextAlignment alignment;
        const char* where;
        float expectLeft;    // where the ink starts, from the box's left (approximately)
        float expectBottom;  // -1: near the top, 0: centred, 1: near the bottom
    };
    const Rect box{100, 100, 600, 300};
    const Case cases[] = {
        {engine::TextAlignment::TopLeft, "top left", 0.0f, -1.0f},
        {engine::TextAlignment::Center, "centre", 0.5f, 0.0f},
        {engine::TextAlignment::BottomRight, "bottom right", 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        Fixture f;
        engine::Text& label = f.Box("Label", box).AddComponent<engine::Text>();
        label.SetFont(ShippedFont());
        label.SetFontSize(40.0f);
        label.SetAlignment(c.alignment);
        label.SetText("Hello");
        const engine::DrawFrame frame = f.Draw();
        ASSERT_EQ(frame.batches.size(), 1u) << c.where;
        EXPECT_EQ(f.renderer.GlyphsDrawn(), 5u) << c.where;
        const Rect ink = BatchBounds(frame)[0];
        const float lineWidth = label.Layout().Width();
        EXPECT_NEAR(ink.x, box.x + (box.width - lineWidth) * c.expectLeft, 6.0f) << c.where;
        EXPECT_GE(ink.x, box.x) << c.where;
        EXPECT_LE(ink.XMax(), box.XMax() + 0.5f) << c.where;
        // The sign of expectBottom picks what is compared: tops, bottoms or centres. y grows
        // upwards, so YMax is the top edge.
        const float inkEdge = c.expectBottom < 0 ? ink.YMax() : (c.expectBottom > 0 ? ink.y : ink.Center().y);
        const float boxEdge = c.expectBottom < 0 ? box.YMax() : (c.expectBottom > 0 ? box.y : box.Center().y);
        EXPECT_NEAR(inkEdge, boxEdge, 14.0f) << c.where;
    }
}

TEST(UiRenderer, TextShowsColourTagsInlineSpritesAndOnlyTheVisibleCharacters) {
    if (ShippedFont() == nullptr) GTEST_SKIP() << "assets/fonts/DejaVuSans.ttf is not in the build's assets";
    Fixture f;
    engine::Text& label = f.Box("Label", {0, 0, 800, 100}).AddComponent<engine::Text>();
    label.SetFont(ShippedFont());
    label.SetColor({1, 1, 1, 0.5f});
    label.SetText("A<color=#5ECC82>B</color> <sprite name=frame> <sprite name=unknown>");
    engine::DrawFrame frame = f.Draw();
    // The glyphs in one batch of the atlas, the known sprite in its own; the unknown one is left out.
    ASSERT_EQ(frame.batches.size(), 2u);
    EXPECT_EQ(f.renderer.GlyphsDrawn(), 2u);
    // The sprite's batch comes first and the glyphs' second. A owns the first six glyph vertices
    // and B the next six; the spaces add none, hence two glyphs and twelve vertices.
    const engine::DrawBatch* glyphs = &frame.batches[1];
    const engine::DrawBatch* sprite = &frame.batches[0];
    ASSERT_EQ(glyphs->vertexCount, 12u);
    EXPECT_EQ(frame.vertices[glyphs->firstVertex].color, Color(1, 1, 1, 0.5f));
    const Color tagged = frame.vertices[glyphs->firstVertex + 6].color;
    // The tag's green is 0xCC = 204, and 204 / 255 = 0.8. The tag names no alpha, so the label's
    // 0.5 stays in force.
    EXPECT_NEAR(tagged.g, 0xCC / 255.0f, 1e-4f);
    EXPECT_NEAR(tagged.a, 0.5f, 1e-6f) << "a colour tag keeps the label's fade";
    ASSERT_EQ(sprite->vertexCount, 6u);
    const Rect box = BatchBounds(frame)[0];
    EXPECT_NEAR(box.width, label.FontSize(), 0.01f) << "an inline sprite is one em wide";
    EXPECT_NEAR(box.height, box.width, 0.01f);

    // A limit of one leaves just the A. The inline sprite comes after it in the text and goes too,
    // taking its batch with it.
    label.SetMaxVisibleCharacters(1);
    frame = f.Draw();
    EXPECT_EQ(f.renderer.GlyphsDrawn(), 1u);
    EXPECT_EQ(frame.batches.size(), 1u);
}

TEST(UiRenderer, RedrawingTheSameInterfaceAllocatesNothingOutsideTheDrawList) {
    if (!ui_alloc::Available()) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    if (ShippedFont() == nullptr) GTEST_SKIP() << "assets/fonts/DejaVuSans.ttf is not in the build's assets";
    Fixture f;
    for (int i = 0; i < 20; ++i) {
        engine::GameObject& box = f.Box("Box" + std::to_string(i), {static_cast<float>(i) * 40, 0, 30, 30});
        Image& image = box.AddComponent<Image>();
        // The boxes rotate through three kinds, so that several drawing paths run while
        // allocations are counted: remainder 0 is a bordered sprite, 1 a radial fill, 2 a plain
        // rectangle.
        if (i % 3 == 0) image.SetSprite(f.framed.sprite);
        if (i % 3 == 1) {
            image.SetType(Image::Type::Filled);
            image.SetFillMethod(Image::FillMethod::Radial360);
            image.SetFillAmount(0.6f);
        }
        engine::Text& label = f.Box("Label", {0, 0, 30, 30}, &box).AddComponent<engine::Text>();
        label.SetFont(ShippedFont());
        label.SetText("<color=#FFAC2F>" + std::to_string(i * 37) + "</color> <sprite name=frame>");
    }
    // Warm up: textures, glyphs, the renderer's and the draw list's buffers.
    for (int i = 0; i < 3; ++i) {
        f.list.Clear();
        f.renderer.Draw(f.engine.GetScene(), f.list);
    }
    {
        // Shows that the counter works at all, since one that sees nothing would report zero and
        // let the test pass. The block ends the probe before the real count starts.
        ui_alloc::Counter probe;
        std::vector<int> proof(64, 1);
        ASSERT_EQ(proof[63], 1);
        ASSERT_GT(probe.Count(), 0) << "the counter must see the program's allocations";
    }
    // The list is emptied before counting starts, and Build is not called, so the count covers the
    // renderer's Draw filling buffers that are already warm.
    f.list.Clear();
    ui_alloc::Counter counter;
    f.renderer.Draw(f.engine.GetScene(), f.list);
    EXPECT_EQ(counter.Count(), 0);
    // There are twenty images and twenty labels, so more than 40 items shows that the counted draw
    // did its work and was not merely idle.
    EXPECT_GT(f.list.Items().size(), 40u);
}

TEST(TextureSet, VersionsMoveWithEveryChangeAndIdsAreNeverReused) {
    engine::TextureSet set;
    engine::TexturePixels pixels;
    pixels.width = pixels.height = 1;
    pixels.rgba = {1, 2, 3, 4};
    const engine::TextureId a = set.Add(pixels);
    // Equal pixels are not merged: the second add gets an id of its own.
    const engine::TextureId b = set.Add(pixels);
    EXPECT_NE(a, engine::NO_TEXTURE);
    EXPECT_NE(a, b);
    const std::uint64_t before = set.VersionOf(a);
    set.Edit(a)->rgba[0] = 9;
    EXPECT_GT(set.VersionOf(a), before);
    // Right after an edit the revision of the whole set equals the version of the edited texture.
    EXPECT_EQ(set.Revision(), set.VersionOf(a));
    set.Remove(a);
    EXPECT_EQ(set.Find(a), nullptr);
    // Larger than b, not merely different from a: ids keep growing, so a removed id does not come
    // back to name another picture.
    EXPECT_GT(set.Add(pixels), b);
    // One pixel needs four bytes; with three left the set refuses it.
    pixels.rgba.pop_back();
    EXPECT_EQ(set.Add(pixels), engine::NO_TEXTURE) << "pixels that do not match their size";
}

}  // namespace ui_renderer_test
