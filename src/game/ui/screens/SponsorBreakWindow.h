#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "game/meta/AdWatchType.h"
#include "game/ui/framework/BaseWindow.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class BaseButton;

/// The sponsor break: the short card the desktop game plays where a rewarded video would run. A bar fills over
/// `DURATION` seconds of real time and the card then ends as watched; after `SKIP_AFTER` seconds a skip button
/// ends it at once, as watched too; the close button ends it as cancelled.
///
/// A screen made from its template under the interface root, over everything else while it runs;
/// `SponsorBreakProvider` opens it for each video asked for.
class SponsorBreakWindow final : public engine::ComponentOf<SponsorBreakWindow, BaseWindow> {
public:
    using Done = std::function<void(AdWatchType)>;

    static constexpr float DURATION = 5.0f;
    static constexpr float SKIP_AFTER = 2.0f;

    SponsorBreakWindow() = default;
    template <class V>
    void Fields(V& v) {
        BaseWindow::Fields(v);
        v(_title);
        v(_text);
        v(_fill);
        v(_skipButton);
    }

    // Editor values.
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Image> _fill;
    engine::Ref<BaseButton> _skipButton;

    void Init() override;
    /// Starts a break; `done` hears how it ended, once. A break already running ends as cancelled first.
    void Play(Done done);
    /// Ends the break as watched, once the skip is offered.
    void OnPressedSkip();
    /// Ends the break as cancelled.
    void OnPressedClose() override;
    /// Runs the bar on real time, so a paused game still ends its break.
    void UpdateMe(float deltaTime) override;
    void UpdateLocalization() override;

    /// Seconds the running break has played.
    float Elapsed() const { return _elapsed; }
    bool Running() const { return static_cast<bool>(_done); }

private:
    void Finish(AdWatchType result);
    void Draw();

    Done _done;
    float _elapsed = 0.0f;
};

}  // namespace game
