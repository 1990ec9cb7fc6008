/*
 * Finds active interface elements by a slash-separated path of object names, and builds such paths
 * from elements. Parse splits the text into segments, and Resolve matches them depth first, in the
 * opened windows and then under the whole root. PathOf runs its result back through FindElement
 * and gives it out only if it leads to the same element. The remaining calls report open screens
 * and windows by type name.
 */
#include "game/ui/framework/InterfaceLookup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "game/ui/framework/BaseWindow.h"
#include "game/ui/framework/GameUI.h"

namespace game {

namespace interface_lookup_detail {

// One step of a path: "Row[2]" becomes the name "Row" with index 2, counted from zero.
struct Segment {
    std::string name;
    int index = -1;  // -1: the first match itself
};

// Longest index a path may carry; rows are pooled by the dozen, not by the million.
constexpr std::size_t MAX_INDEX_DIGITS = 6;

// Returns false for an empty path, an empty segment (as in "A//B" or "A/"), an index without a
// name, or a malformed index. Segments read before the failure remain in `out`, so the caller must
// not use it then.
bool Parse(std::string_view path, std::vector<Segment>& out) {
    std::size_t start = 0;
    for (;;) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view text = path.substr(start, slash - start);
        Segment segment;
        if (!text.empty() && text.back() == ']') {
            const std::size_t open = text.rfind('[');
            if (open == std::string_view::npos) return false;
            // Leaves out both brackets: in "Items[12]" the size is 9 and the bracket is at 5, so 2
            // characters are taken from position 6.
            const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
            if (digits.empty() || digits.size() > MAX_INDEX_DIGITS) return false;
            int index = 0;
            for (char c : digits) {
                if (c < '0' || c > '9') return false;
                // The digit limit above keeps this within int, 999999 being the largest result.
                index = index * 10 + (c - '0');
            }
            segment.index = index;
            text = text.substr(0, open);
        }
        if (text.empty()) return false;
        segment.name = std::string(text);
        out.push_back(std::move(segment));
        if (slash == path.size()) return true;
        start = slash + 1;
    }
}

// The index-th active child named `name` of the object's parent.
engine::GameObject* ActiveSibling(engine::GameObject& object, const std::string& name, int index) {
    const engine::Transform* parent = object.Transform().Parent();
    // An object without a parent counts as its own only namesake.
    if (parent == nullptr) return index == 0 ? &object : nullptr;
    int seen = 0;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        engine::GameObject& sibling = parent->GetChild(i)->GameObject();
        if (!sibling.ActiveInHierarchy() || sibling.Name() != name) continue;
        if (seen++ == index) return &sibling;
    }
    return nullptr;
}

// Pre-order over the active objects of `scope` (itself included when asked): the first one matching
// segment k below which the rest of the path matches.
engine::GameObject* Resolve(engine::GameObject& scope, bool includeScope, const std::vector<Segment>& path,
                            std::size_t k) {
    if (!scope.ActiveInHierarchy()) return nullptr;
    if (includeScope && scope.Name() == path[k].name) {
        // An index counts among the active namesakes beside the match, so the candidate may be a
        // sibling of the object being visited. Without an index the match itself is taken.
        engine::GameObject* candidate = path[k].index >= 0 ? ActiveSibling(scope, path[k].name, path[k].index) : &scope;
        if (candidate != nullptr) {
            if (k + 1 == path.size()) return candidate;
            // A failure here does not end the search. For "Panel/Close", a first Panel without a
            // Close below it does not hide a later Panel that has one.
            if (engine::GameObject* found = Resolve(*candidate, false, path, k + 1)) return found;
        }
    }
    const engine::Transform& t = scope.Transform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        // Children are tried for the same segment, so a path may leave out levels: "Window/Icon"
        // also finds an Icon several objects below Window.
        if (engine::GameObject* found = Resolve(t.GetChild(i)->GameObject(), true, path, k)) return found;
    }
    return nullptr;
}

}  // namespace interface_lookup_detail

engine::GameObject* InterfaceLookup::FindElement(std::string_view path) {
    namespace d = interface_lookup_detail;
    std::vector<d::Segment> segments;
    if (!d::Parse(path, segments)) return nullptr;
    engine::Transform* root = GameUI::Root();
    if (root == nullptr) return nullptr;
    const std::vector<BaseWindow*> stack = BaseWindow::GetOpenedWindows();
    // Goes from the end of the list, so when two opened windows hold the same path, the later one
    // wins.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (engine::GameObject* found = d::Resolve((*it)->GameObject(), true, segments, 0)) return found;
    }
    // Reached when no opened window has the path; the root itself cannot match the first segment.
    return d::Resolve(root->GameObject(), false, segments, 0);
}

std::optional<engine::Vector2> InterfaceLookup::ElementCentre(std::string_view path) {
    engine::GameObject* element = FindElement(path);
    if (element == nullptr || element->GetRectTransform() == nullptr) return std::nullopt;
    return element->GetRectTransform()->WorldRect().Center();
}

std::optional<std::string> InterfaceLookup::PathOf(const engine::GameObject& element) {
    const engine::Transform* root = GameUI::Root();
    if (root == nullptr || !element.ActiveInHierarchy()) return std::nullopt;
    std::vector<const engine::Transform*> chain;
    for (const engine::Transform* t = &element.Transform(); t != root; t = t->Parent()) {
        // Running out of parents before reaching the root means the element is not part of the
        // interface.
        if (t == nullptr) return std::nullopt;
        chain.push_back(t);
    }
    if (chain.empty()) return std::nullopt;

    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const engine::GameObject& object = (*it)->GameObject();
        const std::string& name = object.Name();
        // Parse would split a name at a slash and read a closing bracket at its end as an index,
        // so such names cannot be written as a path.
        if (name.empty() || name.find('/') != std::string::npos || name.back() == ']') return std::nullopt;
        const engine::Transform* parent = (*it)->Parent();
        int index = 0;
        int namesakes = 0;
        for (int i = 0; i < parent->ChildCount(); ++i) {
            const engine::GameObject& sibling = parent->GetChild(i)->GameObject();
            if (!sibling.ActiveInHierarchy() || sibling.Name() != name) continue;
            // Counts active namesakes in child order, as ActiveSibling does. The second of three
            // active "Row" objects gets index 1 and is written "Row[1]"; a lone one gets no
            // suffix.
            if (&sibling == &object) index = namesakes;
            ++namesakes;
        }
        if (!path.empty()) path += '/';
        path += name;
        if (namesakes > 1) path += "[" + std::to_string(index) + "]";
    }
    // The search takes the first match and starts in the opened windows, so even a full path can
    // lead to another element; no path is given then.
    if (FindElement(path) != &element) return std::nullopt;
    return path;
}

std::vector<std::string> InterfaceLookup::OpenScreens() {
    std::vector<std::string> names;
    for (const BaseUI* screen : GameUI::OpenedScreens()) {
        // Names come in opening order, and only for screens that still report themselves open.
        if (screen->IsOpened()) names.push_back(screen->TypeName());
    }
    return names;
}

std::vector<std::string> InterfaceLookup::WindowStack() {
    std::vector<std::string> names;
    for (const BaseWindow* window : BaseWindow::GetOpenedWindows())
        names.push_back(window->TypeName());
    return names;
}

std::optional<std::string> InterfaceLookup::TopWindow() {
    const BaseWindow* top = BaseWindow::TopWindow();
    if (top == nullptr) return std::nullopt;
    return top->TypeName();
}

}  // namespace game
