#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/FrameInput.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiBuilder.h"

namespace ui_kit {

/// The shipped font, read from the build's assets folder.
inline std::shared_ptr<const engine::Font> ShippedFont() {
    static const std::shared_ptr<const engine::Font> font = [] {
        engine::Resources resources;
        std::optional<std::string> bytes = resources.ReadText("fonts/DejaVuSans.ttf");
        return bytes ? engine::Font::FromBytes(std::move(*bytes), "DejaVuSans") : nullptr;
    }();
    return font;
}

/// An overlay canvas over the logical screen, as a root.
inline engine::GameObject& MakeCanvas(engine::Scene& scene, const std::string& name = "Canvas", int sortOrder = 0) {
    engine::GameObject& root = scene.CreateGameObject(name, nullptr, true);
    engine::UiBuilder::Stretch(root);
    root.AddComponent<engine::Canvas>().SetSortOrder(sortOrder);
    return root;
}

/// A rectangle under `parent` with its lower-left corner at `min` in screen pixels (the parent being a
/// full-screen canvas or a rectangle at the origin), optionally with an image that catches rays.
inline engine::GameObject& MakeBox(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                   engine::Rect box, bool image = true) {
    engine::GameObject& object = scene.CreateGameObject(name, &parent.Transform(), true);
    engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetSizeDelta(box.Size());
    rect.SetAnchoredPosition(box.Position());
    if (image) object.AddComponent<engine::Image>();
    return object;
}

/// One frame of the engine at 60 frames a second with these events.
inline void Frame(engine::Engine& engine, std::vector<engine::InputEvent> events = {}) {
    engine::FrameInput input;
    input.unscaledDeltaTime = 1.0 / 60.0;
    input.events = std::move(events);
    engine.RunFrame(input);
}

/// Writes every pointer event it receives as "Object.Event" into a shared list.
class PointerProbe final : public engine::ComponentOf<PointerProbe>,
                           public engine::IPointerEnterHandler,
                           public engine::IPointerExitHandler,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerClickHandler,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
public:
    explicit PointerProbe(std::vector<std::string>* journal) : _journal(journal) {}

    void OnPointerEnter(engine::PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("Click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(engine::PointerEventData& data) override {
        Note("Drag(" + std::to_string(static_cast<int>(data.delta.x)) + "," +
             std::to_string(static_cast<int>(data.delta.y)) + ")");
    }
    void OnEndDrag(engine::PointerEventData&) override { Note("EndDrag"); }

private:
    void Note(const std::string& what) { _journal->push_back(GameObject().Name() + "." + what); }

    std::vector<std::string>* _journal;
};

/// Takes presses and clicks only, as a row in a list that drags does.
class PressProbe final : public engine::ComponentOf<PressProbe>,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerClickHandler {
public:
    explicit PressProbe(std::vector<std::string>* journal) : _journal(journal) {}

    void OnPointerDown(engine::PointerEventData&) override { _journal->push_back(GameObject().Name() + ".Down"); }
    void OnPointerUp(engine::PointerEventData&) override { _journal->push_back(GameObject().Name() + ".Up"); }
    void OnPointerClick(engine::PointerEventData&) override { _journal->push_back(GameObject().Name() + ".Click"); }

private:
    std::vector<std::string>* _journal;
};

/// The journal's lines joined by spaces; the journal is emptied.
inline std::string Take(std::vector<std::string>& journal) {
    std::string joined;
    for (const std::string& line : journal)
        joined += (joined.empty() ? "" : " ") + line;
    journal.clear();
    return joined;
}

}  // namespace ui_kit
