#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ui/framework/BaseWindow.h"

namespace game {

class MessageUI;

/// The layer of toast messages: `Show(text)` pops a banner at the bottom of the stack and pushes the older
/// ones up, 120 units apart. Callers pass text that is already localised.
///
/// A screen of the interface root, found with `GameUI::Get<MessageContainer>()`. Its `Init` warms 30
/// banners up in the pool and switches the layer on for good: it is never opened, stays out of the window
/// stack and lets taps through. Every `Show` also brings the layer to the front of its siblings, so a
/// message is drawn over the windows opened after the layer was made. Banners return to the pool when
/// their fade ends; more than 30 at once are fresh copies that go to the pool afterwards.
class MessageContainer final : public engine::ComponentOf<MessageContainer, BaseWindow> {
public:
    /// Banners warmed up in the pool.
    static constexpr int MESSAGE_WARM_UP = 30;
    /// Distance between two stacked banners.
    static constexpr float STEP = 120.0f;

    MessageContainer() = default;
    template <class V>
    void Fields(V& v) {
        BaseWindow::Fields(v);
    }

    ~MessageContainer() override;

    /// Warms the pool up, then the window `Init`, and switches itself on.
    void Init() override;
    /// Pops a banner with `text` and moves the banners already shown one step up.
    void Show(const std::string& text);
    /// A banner has finished: forgets it and returns it to the pool.
    void OnShowed(MessageUI* bubble);

    /// The banners on screen, oldest first.
    std::vector<MessageUI*> Messages() const;

protected:
    void OnDestroy() override;

private:
    struct Shown {
        engine::Ref<MessageUI> banner;
        engine::EventToken token = 0;
    };
    std::vector<Shown> _messages;
};

}  // namespace game
