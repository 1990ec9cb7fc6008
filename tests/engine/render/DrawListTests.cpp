/*
 * Checks how a draw list turns added shapes into one frame of sorted vertices and batches. Items
 * carry an order, a texture and the clip in force when they were added; Build sorts them and joins
 * neighbours that share texture and clip. The tests give each item a unit rectangle at x equal to
 * its id, so AddAll writes ids into geometry and DrawnIds reads them back from the built vertices.
 * The clip tests replay small scripts of steps through Play and compare the batches with
 * ExpectBatches.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace draw_list_test {

using engine::Color;
using engine::DrawBatch;
using engine::DrawFrame;
using engine::DrawList;
using engine::DrawOrder;
using engine::DrawVertex;
using engine::Rect;
using engine::TextureId;
using engine::Vector2;

/// Each item is a unit rectangle at x = its id, so the built frame tells which item went where.
struct Added {
    int id;
    DrawOrder order;
    TextureId texture;
};

// One call for each item, in the given order, which is what settles ties when layer and depth are
// equal.
void AddAll(DrawList& list, const std::vector<Added>& items) {
    for (const Added& item : items) {
        const Rect rect{static_cast<float>(item.id), 0.0f, 1.0f, 1.0f};
        if (item.texture == engine::NO_TEXTURE) {
            list.AddRect(rect, Color::White(), item.order);
        } else {
            list.AddTexturedQuad(item.texture, rect, {0.0f, 0.0f, 1.0f, 1.0f}, Color::White(), item.order);
        }
    }
}

// Works only for frames made of quads: each has six vertices and the first lies on the left edge,
// so the x of every sixth vertex is an id.
std::vector<int> DrawnIds(const DrawFrame& frame) {
    std::vector<int> ids;
    for (std::size_t v = 0; v < frame.vertices.size(); v += 6)
        ids.push_back(static_cast<int>(std::floor(frame.vertices[v].position.x)));
    return ids;
}

TEST(DrawList, PaintersOrderIsLayerThenFarthestFirstThenTheOrderAdded) {
    struct Case {
        const char* what;
        std::vector<Added> items;
        std::vector<int> drawn;
    };
    // Lower layers are drawn first, so layers 5, 0 and -1 give items 2, 1, 0 even though item 2 is
    // the farthest. Within a layer, depth falls: 1, 9 and 4 give items 1, 2, 0. NAN compares false
    // with everything, which would leave a sort without a consistent order, so it has to be
    // replaced by a number first.
    const std::vector<Case> cases = {
        {"submission order when nothing differs", {{0, {}, 0}, {1, {}, 0}, {2, {}, 0}}, {0, 1, 2}},
        {"a higher layer goes over, whatever its depth",
         {{0, {5, 0.0f}, 0}, {1, {0, -10.0f}, 0}, {2, {-1, 50.0f}, 0}},
         {2, 1, 0}},
        {"within a layer the farther first", {{0, {0, 1.0f}, 0}, {1, {0, 9.0f}, 0}, {2, {0, 4.0f}, 0}}, {1, 2, 0}},
        {"equal depths keep the order added",
         {{0, {0, 2.0f}, 0}, {1, {0, 3.0f}, 0}, {2, {0, 2.0f}, 0}, {3, {0, 3.0f}, 0}},
         {1, 3, 0, 2}},
        {"a depth that is not a number counts as zero",
         {{0, {0, NAN}, 0}, {1, {0, 1.0f}, 0}, {2, {0, -1.0f}, 0}},
         {1, 0, 2}},
        {"interface over street",
         {{0, {100, 0.0f}, 0}, {1, {0, 30.0f}, 0}, {2, {0, 10.0f}, 0}, {3, {100, 0.0f}, 0}},
         {1, 2, 0, 3}},
    };
    for (const Case& c : cases) {
        DrawList list;
        AddAll(list, c.items);
        EXPECT_EQ(DrawnIds(list.Build()), c.drawn) << c.what;
    }
}

TEST(DrawList, NeighboursThatShareATextureBecomeOneBatch) {
    struct Case {
        const char* what;
        std::vector<Added> items;
        std::vector<DrawBatch> batches;
    };
    // A batch here reads texture, first vertex, vertex count; three rectangles of six vertices
    // make 18. Only neighbours in drawing order may join: the flat items on either side of texture
    // 7 stay apart, since merging them would change what covers what.
    const std::vector<Case> cases = {
        {"flat colours in one call", {{0, {}, 0}, {1, {}, 0}, {2, {}, 0}}, {{0, 0, 18}}},
        {"a texture between splits the run", {{0, {}, 0}, {1, {}, 7}, {2, {}, 0}}, {{0, 0, 6}, {7, 6, 6}, {0, 12, 6}}},
        {"sorting brings equal textures together",
         {{0, {1, 0.0f}, 7}, {1, {0, 0.0f}, 3}, {2, {1, 0.0f}, 7}},
         {{3, 0, 6}, {7, 6, 12}}},
        {"nothing to draw", {}, {}},
    };
    for (const Case& c : cases) {
        DrawList list;
        AddAll(list, c.items);
        const DrawFrame frame = list.Build();
        // Stops the test on a mismatch, because the loop below indexes both lists by the expected
        // count.
        ASSERT_EQ(frame.batches.size(), c.batches.size()) << c.what;
        for (std::size_t i = 0; i < c.batches.size(); ++i) {
            EXPECT_EQ(frame.batches[i].texture, c.batches[i].texture) << c.what << " batch " << i;
            EXPECT_EQ(frame.batches[i].firstVertex, c.batches[i].firstVertex) << c.what << " batch " << i;
            EXPECT_EQ(frame.batches[i].vertexCount, c.batches[i].vertexCount) << c.what << " batch " << i;
        }
    }
}

TEST(DrawList, QuadsMapTheTopOfTheirTextureToTheTopOfTheScreenRectangle) {
    DrawList list;
    // The last rectangle is x, y, width and height in the image, so u runs from 0.25 to 0.5 and v
    // from 0.5 to 1.
    list.AddTexturedQuad(5, {10.0f, 20.0f, 30.0f, 40.0f}, {0.25f, 0.5f, 0.25f, 0.5f}, Color::Red());
    ASSERT_EQ(list.Vertices().size(), 6u);
    struct Corner {
        Vector2 position;
        Vector2 uv;
    };
    // y points up on the screen and v down the image, so the screen's top edge takes v = 0.5.
    const std::vector<Corner> corners = {{{10, 20}, {0.25f, 1.0f}}, {{40, 20}, {0.5f, 1.0f}},
                                         {{40, 60}, {0.5f, 0.5f}},  {{10, 20}, {0.25f, 1.0f}},
                                         {{40, 60}, {0.5f, 0.5f}},  {{10, 60}, {0.25f, 0.5f}}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const DrawVertex& v = list.Vertices()[i];
        EXPECT_EQ(v.position, corners[i].position) << i;
        EXPECT_EQ(v.uv, corners[i].uv) << i;
        EXPECT_EQ(v.color, Color::Red()) << i;
    }
    EXPECT_EQ(list.Items()[0].kind, DrawList::Kind::TexturedQuad);
}

TEST(DrawList, ShapesWithNothingToDrawAddNoItem) {
    DrawList list;
    list.AddRect({0, 0, 0, 10}, Color::White());
    list.AddRect({0, 0, 10, -1}, Color::White());
    // Not a number is neither above nor below zero, so a check for width <= 0 alone would let this
    // one in.
    list.AddRect({0, 0, NAN, 10}, Color::White());
    list.AddTexturedQuad(3, {0, 0, 10, 0}, {0, 0, 1, 1}, Color::White());
    const engine::GlyphQuad noGlyphs[] = {{{0, 0, 0, 0}, {0, 0, 0, 0}}};
    list.AddGlyphRun(9, noGlyphs, Color::White());
    const DrawVertex twoCorners[] = {{{0, 0}, Color::White(), {}}, {{1, 0}, Color::White(), {}}};
    list.AddTriangles(twoCorners);
    EXPECT_TRUE(list.Empty());
    // The vertices are checked as well, as a refused shape must not leave any behind without an
    // item to own them.
    EXPECT_TRUE(list.Vertices().empty());
}

TEST(DrawList, GlyphRunsAndTriangleListsKeepWholeTrianglesOnly) {
    DrawList list;
    const engine::GlyphQuad glyphs[] = {{{0, 0, 8, 12}, {0, 0, 0.1f, 0.1f}},
                                        {{0, 0, 0, 12}, {0, 0, 0.1f, 0.1f}},  // a space: no area
                                        {{9, 0, 8, 12}, {0.1f, 0, 0.1f, 0.1f}}};
    // The glyph without area is dropped and the run goes on: two quads remain, 12 vertices.
    list.AddGlyphRun(4, glyphs, Color::Yellow(), {100, 0.0f});
    const DrawVertex corners[] = {{{0, 0}, Color::Blue(), {}},
                                  {{1, 0}, Color::Blue(), {}},
                                  {{0, 1}, Color::Blue(), {}},
                                  {{5, 5}, Color::Blue(), {}},
                                  {{6, 5}, Color::Blue(), {}}};  // the last two make no triangle
    list.AddTriangles(corners, {0, 3.0f});
    list.AddTriangle({0, 0}, {2, 0}, {1, 2}, Color::Green(), {0, 1.0f});
    // Items stay in the order they were added; sorting shows only in the built frame.
    ASSERT_EQ(list.Items().size(), 3u);
    EXPECT_EQ(list.Items()[0].kind, DrawList::Kind::GlyphRun);
    EXPECT_EQ(list.Items()[0].vertexCount, 12u);
    EXPECT_EQ(list.Items()[1].vertexCount, 3u);
    EXPECT_EQ(list.Items()[2].vertexCount, 3u);

    const DrawFrame frame = list.Build();
    // Both triangle items are flat and on layer 0, so they join into one batch, blue at depth 3
    // before green at depth 1. Green therefore starts at vertex 3, and the text on layer 100 comes
    // last.
    ASSERT_EQ(frame.batches.size(), 2u);
    EXPECT_EQ(frame.batches[0].texture, engine::NO_TEXTURE);  // both flat triangles, farther first
    EXPECT_EQ(frame.vertices[0].color, Color::Blue());
    EXPECT_EQ(frame.vertices[3].color, Color::Green());
    EXPECT_EQ(frame.batches[1].texture, 4u);
    EXPECT_EQ(frame.batches[1].vertexCount, 12u);
}

TEST(DrawList, ClearForgetsTheItemsAndKeepsTheClearColour) {
    DrawList list;
    list.SetClearColor(Color::Gray());
    list.AddRect({0, 0, 5, 5}, Color::White());
    list.Clear();
    EXPECT_TRUE(list.Empty());
    const DrawFrame frame = list.Build();
    EXPECT_TRUE(frame.vertices.empty());
    EXPECT_EQ(frame.clearColor, Color::Gray());
}

/// One step of building a list: add the unit rectangle of an item, push or pop a clip, or clear.
struct Step {
    enum class Op { Add, Push, Pop, Clear } op = Op::Add;
    Added item{};
    Rect clip;
};

Step Item(int id, DrawOrder order = {}, TextureId texture = engine::NO_TEXTURE) {
    return {Step::Op::Add, {id, order, texture}, {}};
}
Step Push(Rect clip) {
    return {Step::Op::Push, {}, clip};
}
Step Pop() {
    return {Step::Op::Pop, {}, {}};
}

// Steps run strictly in sequence, since an item takes whatever clip is in force at the moment it
// is added. Pushes need not be matched by pops.
void Play(DrawList& list, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        switch (step.op) {
            case Step::Op::Add:
                AddAll(list, {step.item});
                break;
            case Step::Op::Push:
                list.PushClip(step.clip);
                break;
            case Step::Op::Pop:
                list.PopClip();
                break;
            case Step::Op::Clear:
                list.Clear();
                break;
        }
    }
}

/// What a batch should hold: the items drawn by it, in order, and its clip.
struct ExpectedBatch {
    std::vector<int> ids;
    engine::DrawClip clip;
};

// Clips are compared as text so that a failure prints readable numbers. An absent clip shows as
// "none", which keeps it distinct from an empty rectangle.
std::string ShowClip(const engine::DrawClip& clip) {
    if (!clip) return "none";
    return std::to_string(clip->x) + "," + std::to_string(clip->y) + " " + std::to_string(clip->width) + "x" +
           std::to_string(clip->height);
}

void ExpectBatches(const DrawFrame& frame, const std::vector<ExpectedBatch>& expected, const std::string& what) {
    // Leaves only this helper on a mismatch, so the caller goes on with its next case.
    ASSERT_EQ(frame.batches.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const DrawBatch& batch = frame.batches[i];
        // The batch's own vertices are copied into a frame by themselves, so DrawnIds can read
        // just that stretch.
        DrawFrame alone;
        alone.vertices.assign(frame.vertices.begin() + batch.firstVertex,
                              frame.vertices.begin() + batch.firstVertex + batch.vertexCount);
        EXPECT_EQ(DrawnIds(alone), expected[i].ids) << what << " batch " << i;
        EXPECT_EQ(ShowClip(batch.clip), ShowClip(expected[i].clip)) << what << " batch " << i;
    }
}

TEST(DrawList, EachItemKeepsTheClipInForceWhenAddedAndBatchesSplitWhereClipsChange) {
    const Rect a{0.0f, 0.0f, 10.0f, 10.0f};
    const Rect b{5.0f, 5.0f, 10.0f, 10.0f};
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<ExpectedBatch> batches;
    };
    // Nested clips narrow each other: a covers 0 to 10 and b 5 to 15, leaving 5 to 10. Item 0 lies
    // at x 0 to 1, wholly outside that, and still gets its batch: items are not tested against
    // their clip, and only a clip with no area drops them. Clips are compared by value, so pushing
    // a again after a pop continues the same batch.
    const std::vector<Case> cases = {
        {"nothing clipped: one open batch", {Item(0), Item(1)}, {{{0, 1}, {}}}},
        {"a clip splits a run of one texture",
         {Item(0), Push(a), Item(1), Item(2), Pop(), Item(3)},
         {{{0}, {}}, {{1, 2}, a}, {{3}, {}}}},
        {"nested clips meet", {Push(a), Push(b), Item(0), Pop(), Item(1), Pop()}, {{{0}, Rect{5, 5, 5, 5}}, {{1}, a}}},
        {"clips that do not meet let nothing through",
         {Push({0, 0, 1, 1}), Push({5, 5, 1, 1}), Item(0), Pop(), Pop(), Item(1)},
         {{{1}, {}}}},
        {"an empty or negative clip hides",
         {Push({0, 0, 0, 4}), Item(0), Pop(), Push({0, 0, 4, -4}), Item(1), Pop()},
         {}},
        {"a clip that is not a number hides rather than shows",
         {Push({0, 0, NAN, 4}), Item(0), Pop(), Item(1)},
         {{{1}, {}}}},
        {"sorting carries each item with its own clip",
         {Push(a), Item(0, {5, 0.0f}), Pop(), Item(1, {0, 0.0f})},
         {{{1}, {}}, {{0}, a}}},
        {"the same clip pushed twice merges", {Push(a), Item(0), Pop(), Push(a), Item(1), Pop()}, {{{0, 1}, a}}},
        {"clear forgets clips left pushed", {Push(a), Item(0), {Step::Op::Clear, {}, {}}, Item(1)}, {{{1}, {}}}},
    };
    for (const Case& c : cases) {
        DrawList list;
        Play(list, c.steps);
        ExpectBatches(list.Build(), c.batches, c.what);
    }
}

TEST(DrawList, AFrameAddedIntoAnotherKeepsItsOwnOrderAtOnePlaceInsideTheClipInForce) {
    // Another camera's view, in its own painter's order: item 3 is farthest, item 4 clipped to the right half.
    DrawList view;
    // Built alone, the view draws 3, then 2, then 4, with a separate batch for 4 because of its
    // clip.
    AddAll(view, {{2, {0, 1.0f}, 0}, {3, {0, 9.0f}, 0}});
    view.PushClip({4.0f, 0.0f, 100.0f, 100.0f});
    AddAll(view, {{4, {0, 0.5f}, 0}});
    view.PopClip();
    const DrawFrame seen = view.Build();

    DrawList list;
    AddAll(list, {{0, {100, 0.0f}, 0}, {1, {0, 50.0f}, 0}});
    list.PushClip({0.0f, 0.0f, 6.0f, 100.0f});
    // The whole view takes this one order. Its inner depths of 9, 1 and 0.5 are not weighed
    // against the list's items, and it lands after item 0 and before item 9 by order of adding.
    // The clip in force meets each clip of the view: 0 to 6 with 4 to 104 leaves 4 to 6, a width
    // of 2, while the unclipped batch takes 0 to 6 as it is.
    list.AddFrame(seen, {100, 0.0f});
    list.PopClip();
    AddAll(list, {{9, {100, 0.0f}, 0}});
    // Item 1 lies in the street below the interface; the view lands between the interface's items 0 and 9.
    ExpectBatches(list.Build(), {{{1, 0}, {}}, {{3, 2}, Rect{0, 0, 6, 100}}, {{4}, Rect{4, 0, 2, 100}}, {{9}, {}}},
                  "the view between two interface items");

    // A frame without batches must not leave an item behind.
    DrawList empty;
    empty.AddFrame(DrawFrame{}, {});
    EXPECT_TRUE(empty.Empty());
}

}  // namespace draw_list_test
