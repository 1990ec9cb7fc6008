#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "game/ui/screens/GameParamUI.h"

namespace game {

class Progress;

/// The base of the widgets bound to a progress (a bar, a round fill, a "current / target" label): binding
/// follows the progress's updates and, when its target is a parameter, that parameter's level (the target
/// moves with the level), and redraws on each.
///
/// Not a component on its own; the kinds are. The screen calls `SetProgress` to bind and `Destroy` when it
/// lets the widget go; binding again drops the previous binding. A widget that is destroyed or unbound
/// never draws again on a later change.
class ProgressItemUI : public GameParamUI {
public:
    template <class V>
    void Fields(V& v) {
        GameParamUI::Fields(v);
    }

    ~ProgressItemUI() override;

    /// Binds `progress` and draws it. Null is logged ("Cannot set null progress") and changes nothing.
    virtual void SetProgress(std::shared_ptr<Progress> progress);
    /// Stops following the bound progress; the widget keeps what it shows.
    virtual void Destroy();
    /// Draws the bound progress (each kind its own way; without a progress its empty look).
    virtual void Redraw() {}

    const std::shared_ptr<Progress>& BoundProgress() const { return _progress; }
    /// Whether a change of the progress still redraws the widget.
    bool Subscribed() const;

protected:
    ProgressItemUI() = default;

    void OnDestroy() override;

    std::shared_ptr<Progress> _progress;

private:
    engine::Event<>::Subscription _updated;
    engine::Event<>::Subscription _levelChanged;
};

}  // namespace game
