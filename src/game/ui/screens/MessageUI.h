#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/BaseUIBehaviour.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

/// One toast banner: a dark strip with a white line of text that rises into place, stays `_duration`
/// seconds, then fades out step by step and reports that it is done.
///
/// Pooled (30 are warmed up by `MessageContainer::Init`); the container pops one per message, calls `Play`
/// and moves it up with `Move` as newer banners arrive. When the fade has ended the banner raises
/// `OnEventCompleted` and the container returns it to the pool. Its tweens run on the frame loop's clock,
/// unscaled, so a refusal reads the same whatever the game speed; the fade takes 0.1 of alpha per tween
/// update, so it is tied to the frame rate.
class MessageUI final : public engine::ComponentOf<MessageUI, BaseUIBehaviour> {
public:
    /// Where a banner starts, below its place, before it rises to 0.
    static constexpr float START_Y = -100.0f;
    static constexpr float RISE_TIME = 0.5f;
    static constexpr float MOVE_TIME = 0.2f;
    static constexpr float FADE_TIME = 0.7f;
    static constexpr float BACK_ALPHA = 0.8f;
    /// Alpha taken off the background at every update of the fade; the text stays this much clearer.
    static constexpr float FADE_STEP = 0.1f;

    MessageUI() = default;
    template <class V>
    void Fields(V& v) {
        BaseUIBehaviour::Fields(v);
        v(_text);
        v(_back);
        v(_duration);
    }

    /// Raised once the fade has ended.
    engine::Event<MessageUI*> OnEventCompleted;

    // Editor values.
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Image> _back;
    /// Seconds the banner stays fully visible.
    float _duration = 2.0f;

    /// Shows `text`: the banner takes `rect`'s scale, offsets and size, starts at (0, START_Y), rises to 0 and
    /// after `_duration` seconds starts its fade. `rect` may be null (the banner keeps its own size).
    void Play(const std::string& text, engine::RectTransform* rect);
    /// Moves to anchored y `newPos` in MOVE_TIME seconds, replacing any move still running.
    void Move(float newPos);
    /// Starts the fade.
    void OnShowed();
    /// One fade step of the background and the text.
    void OnUpdate();
    /// Stops both tweens and raises `OnEventCompleted`.
    void OnCompleted();

    /// 0..1 through the current phase (the stay, then the fade).
    float PhaseProgress() const { return _progress; }
    /// Whether the fade has started.
    bool Fading() const { return _fading; }
    /// The message, empty without a label.
    const std::string& Label() const;

protected:
    void OnDestroy() override;

private:
    void KillTweens();
    void MoveTo(float newPos, float duration);
    void StartPhase(float duration, bool fade);

    float _progress = 0.0f;
    bool _fading = false;
    engine::Tween _visibleTween;
    engine::Tween _moveTween;
};

}  // namespace game
