#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ui/UiFixture.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/ButtonClickRepeater.h"

namespace ui_test {

/// A window holding two buttons as the game's templates build them: "Buy" (upper, with a label, and a
/// hold-to-repeat when asked) and "Other" (lower). Every click, event and sound lands in a counter.
class ButtonWindow final : public JournalWindow<ButtonWindow> {
public:
    template <class V>
    void Fields(V& v) {
        game::BaseWindow::Fields(v);
    }
};

struct ButtonBoard : UiFixture {
    struct Counts {
        int callbacks = 0;
        int clicked = 0;
    };

    ButtonWindow* window = nullptr;
    game::BaseButton* buy = nullptr;
    game::BaseButton* other = nullptr;
    game::ButtonClickRepeater* repeater = nullptr;
    Counts buyCounts;
    Counts otherCounts;
    int anyClicked = 0;
    /// The ids of every click sound raised, in order.
    std::vector<int> sounds;

    /// `registerMore` registers further screens before the root is built.
    explicit ButtonBoard(bool withRepeater = false, const std::function<void()>& registerMore = {}) {
        game::ScreenTemplates::Register<ButtonWindow>([withRepeater](ButtonWindow& w, engine::UiBuilder& ui) {
            engine::GameObject& windowRoot = w.GameObject();
            windowRoot.AddComponent<engine::InputGroup>();
            w._updatable = true;
            engine::GameObject& buyObject = AddButton(ui, windowRoot, "Buy", {0, 200}, 7);
            engine::GameObject& label = ui.Child(buyObject, "Label");
            engine::UiBuilder::Stretch(label);
            buyObject.GetComponent<game::BaseButton>()->_text = &ui.AddText(label, "", 40, engine::Color::Black());
            if (withRepeater) buyObject.AddComponent<game::ButtonClickRepeater>();
            AddButton(ui, windowRoot, "Other", {0, -200}, -1);
        });
        if (registerMore) registerMore();
        BuildRoot();
        window = game::GameUI::Get<ButtonWindow>();
        window->Open();
        Frame();
        buy = window->Transform().Find("Buy")->GameObject().GetComponent<game::BaseButton>();
        other = window->Transform().Find("Other")->GameObject().GetComponent<game::BaseButton>();
        repeater = buy->GameObject().GetComponent<game::ButtonClickRepeater>();
        Count(*buy, buyCounts);
        Count(*other, otherCounts);
        game::BaseButton::AnyButtonClickedEvent().Subscribe([this] { ++anyClicked; });
        game::BaseButton::ClickSoundEvent().Subscribe([this](int sound) { sounds.push_back(sound); });
    }

    static engine::GameObject& AddButton(engine::UiBuilder& ui, engine::GameObject& parent, std::string name,
                                         engine::Vector2 position, int sound) {
        engine::GameObject& object = ui.Child(parent, std::move(name));
        engine::UiBuilder::Place(object, {0.5f, 0.5f}, position, {400, 100});
        ui.AddImage(object, engine::Color::White());
        object.AddComponent<engine::Button>();
        object.AddComponent<game::BaseButton>()._clickSound = sound;
        return object;
    }

    void Count(game::BaseButton& button, Counts& counts) {
        button.SetCallback([&counts] { ++counts.callbacks; });
        button.ClickedEvent.Subscribe([&counts] { ++counts.clicked; });
    }

    static engine::Vector2 CentreOf(const game::BaseButton& button) {
        return button.GameObject().GetRectTransform()->WorldRect().Center();
    }
    /// A press on the button held for `frames` frames (1 is a press and a release in the next frame).
    void Hold(const game::BaseButton& button, int frames) {
        Frame({engine::InputEvent::PointerDown(CentreOf(button))});
        Frames(frames - 1);
        Frame({engine::InputEvent::PointerUp()});
    }
    void TapOn(const game::BaseButton& button) { Hold(button, 1); }
};

}  // namespace ui_test
