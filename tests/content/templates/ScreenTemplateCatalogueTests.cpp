/*
 * Builds the registered screen templates and holds each to a set of rules, then runs the same
 * checker on a template made to break several of them. CheckTemplate gathers its findings as
 * strings from two recursive walks, CheckNames and CheckInsideScreen, and from a lookup of
 * localisation keys; an empty list means the template passes. Both tests prepare a game or a UI
 * fixture before calling BuildAll. They compare the whole list, so the order in which the checks
 * run is part of the expected result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/HeadlessGame.h"
#include "game/texts/Language.h"
#include "game/texts/LocalizationsContainer.h"
#include "game/ui/UiFixture.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/BaseUI.h"
#include "game/ui/framework/ScreenTemplates.h"
#include "game/ui/screens/LoadingWindow.h"

namespace screen_catalogue_test {

using engine::GameObject;
using game::ScreenTemplates;

// What the checker holds against a template.
struct Dictionaries {
    // One map for each language. Keys must be in lower case, because CheckTemplate lowers a key
    // before looking it up.
    std::vector<std::map<std::string, std::string>> languages;
};

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // the bytes of non-ASCII text can be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The set of seen names belongs to one level, so the same name may appear under different parents.
// Inactive children are checked too.
void CheckNames(const GameObject& object, const std::string& path, std::vector<std::string>& problems) {
    std::set<std::string> seen;
    const engine::Transform& t = object.Transform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        const GameObject& child = t.GetChild(i)->GameObject();
        if (child.Name().empty()) problems.push_back(path + ": a child without a name");
        // Each repeat after the first is reported: two twins give one problem, three would give
        // two.
        if (!seen.insert(child.Name()).second) problems.push_back(path + ": two children named " + child.Name());
        CheckNames(child, path + "/" + child.Name(), problems);
    }
}

void CheckInsideScreen(const GameObject& object, const std::string& path, engine::Rect screen,
                       std::vector<std::string>& problems) {
    // An inactive object ends the walk here, so nothing beneath it is measured either.
    if (!object.ActiveInHierarchy()) return;
    // An object without a rectangle is not measured, but its children still are.
    if (const engine::RectTransform* rect = object.GetRectTransform()) {
        const engine::Rect r = rect->WorldRect();
        // Keeps small rounding differences in the layout from counting: an edge 0.4 past the
        // screen passes, one 0.6 past it is reported.
        constexpr float SLACK = 0.5f;
        if (r.XMin() < screen.XMin() - SLACK || r.YMin() < screen.YMin() - SLACK || r.XMax() > screen.XMax() + SLACK ||
            r.YMax() > screen.YMax() + SLACK) {
            problems.push_back(path + ": outside the screen");
        }
    }
    const engine::Transform& t = object.Transform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        const GameObject& child = t.GetChild(i)->GameObject();
        CheckInsideScreen(child, path + "/" + child.Name(), screen, problems);
    }
}

/// The invariants of one screen template: its root named after the type and holding that screen, child
/// names unique among siblings (the runner's paths must be unambiguous), every localisation key it shows
/// present in every language, and, laid out open on the reference screen, nothing outside it.
std::vector<std::string> CheckTemplate(const ScreenTemplates::Entry& entry, const Dictionaries& texts,
                                       engine::Transform& canvas) {
    std::vector<std::string> problems;
    const GameObject& root = *entry.root;
    if (root.Name() != entry.typeName) problems.push_back(entry.typeName + ": the root is named " + root.Name());
    const game::BaseUI* screen = root.GetComponent<game::BaseUI>();
    // The null test comes first because TypeName is called on the result. A failed rule is only
    // recorded, so one run lists everything wrong with the template.
    if (screen == nullptr || screen->TypeName() != entry.typeName) {
        problems.push_back(entry.typeName + ": the root holds no such screen");
    }
    if (root.GetRectTransform() == nullptr) problems.push_back(entry.typeName + ": the root is no rectangle");
    CheckNames(root, entry.typeName, problems);

    std::vector<game::BaseUIBehaviour*> elements;
    root.GetComponentsInChildren(elements, true);
    std::vector<std::string> keys;
    for (const game::BaseUIBehaviour* element : elements)
        element->CollectLocalizationKeys(keys);
    for (const std::string& key : keys) {
        for (const auto& dictionary : texts.languages) {
            const auto found = dictionary.find(Lower(key));
            // An empty text counts as missing, just like an absent key.
            if (found == dictionary.end() || found->second.empty()) {
                problems.push_back(entry.typeName + ": no text for the key " + key);
                // One language without the text is enough; stopping here keeps a key missing from
                // several languages to one problem.
                break;
            }
        }
    }

    // The rectangles are measured on a copy placed under the canvas, so the registered template
    // itself is not moved.
    GameObject* copy = root.Scene().Instantiate(root, &canvas, true);
    if (copy != nullptr) {
        // The canvas's own rectangle serves as the screen, so the canvas passed in must have a
        // RectTransform.
        CheckInsideScreen(*copy, entry.typeName, canvas.GameObject().GetRectTransform()->WorldRect(), problems);
        // Removed at once, since the same canvas is used for the next template.
        root.Scene().DestroyImmediate(*copy);
    }
    return problems;
}

TEST(ScreenTemplateCatalogue, EveryRegisteredScreenBuildsAndKeepsItsInvariants) {
    game_test::HeadlessGame game;
    game.Boot();
    game::ContextScope scope(game.Context());
    Dictionaries texts;
    for (game::Language language : {game::Language::En, game::Language::Ru})
        texts.languages.push_back(game::LocalizationsContainer::GetDictionary(language));
    // Index 0 is English, the first language in the loop above. With an empty dictionary every key
    // would be reported as missing and hide the real cause.
    ASSERT_FALSE(texts.languages[0].empty()) << "the shipped texts must load";
    engine::GameObject& canvas = game.Engine().GetScene().CreateGameObject("ReferenceScreen", nullptr, true);
    engine::UiBuilder::Stretch(canvas);

    const std::vector<ScreenTemplates::Entry> entries = ScreenTemplates::BuildAll();
    std::set<std::string> names;
    for (const ScreenTemplates::Entry& entry : entries) {
        // Has to stop the test, because CheckTemplate dereferences the root.
        ASSERT_NE(entry.root, nullptr) << entry.typeName;
        EXPECT_TRUE(names.insert(entry.typeName).second) << entry.typeName << " is registered twice";
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the problems themselves.
        EXPECT_EQ(CheckTemplate(entry, texts, canvas.Transform()), std::vector<std::string>{}) << entry.typeName;
    }
    // The screens the game cannot start without.
    for (const char* needed : {"LoadingWindow", "HUDOverlayContainer"})
        EXPECT_EQ(names.count(needed), 1u) << needed;
    // Read last, so errors logged while booting, building or checking the templates all count.
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Error), 0u);
}

// The checker itself, on a template that breaks every rule once.
class Broken final : public engine::ComponentOf<Broken, game::BaseUI> {
public:
    template <class V>
    void Fields(V& v) {
        // Adds no fields of its own and only passes the visitor on to the base.
        game::BaseUI::Fields(v);
    }
};

TEST(ScreenTemplateCatalogue, TheCheckerReportsEachBrokenRule) {
    ui_test::UiFixture ui;
    ScreenTemplates::Register<Broken>([](Broken& screen, engine::UiBuilder& builder) {
        GameObject& root = screen.GameObject();
        builder.Child(root, "Twin");
        builder.Child(root, "Twin");
        GameObject& far = builder.Child(root, "FarAway");
        engine::UiBuilder::Place(far, {1, 1}, {300, 0}, {100, 100});
        GameObject& hidden = builder.Child(root, "HiddenFarAway");
        engine::UiBuilder::Place(hidden, {1, 1}, {300, 0}, {100, 100});
        // Placed exactly like FarAway, so only being inactive keeps it out of the expected
        // problems.
        hidden.SetActive(false);
        GameObject& button = builder.Child(root, "Button");
        button.AddComponent<engine::Button>();
        // Missing from both dictionaries below, yet expected once in the result.
        button.AddComponent<game::BaseButton>()._localizationToken = "no_such_key";
        GameObject& labelled = builder.Child(root, "Known");
        labelled.AddComponent<engine::Button>();
        // Written in capitals while the dictionaries hold "ok", so it is found only if the lookup
        // ignores case.
        labelled.AddComponent<game::BaseButton>()._localizationToken = "OK";
    });
    Dictionaries texts;
    texts.languages = {{{"ok", "OK"}}, {{"ok", "Ладно"}}};
    ui.BuildRoot();
    const std::vector<ScreenTemplates::Entry> entries = ScreenTemplates::BuildAll();
    // Picks the entry by type name, so the test does not depend on its position or on which other
    // templates are registered.
    const auto broken = std::find_if(entries.begin(), entries.end(),
                                     [](const ScreenTemplates::Entry& e) { return e.typeName == "Broken"; });
    ASSERT_NE(broken, entries.end());
    // The order follows CheckTemplate: names, then keys, then positions. Matching the full list
    // also proves that the hidden child and the known key raise nothing.
    EXPECT_EQ(CheckTemplate(*broken, texts, *game::GameUI::Root()),
              (std::vector<std::string>{"Broken: two children named Twin", "Broken: no text for the key no_such_key",
                                        "Broken/FarAway: outside the screen"}));
}

}  // namespace screen_catalogue_test
