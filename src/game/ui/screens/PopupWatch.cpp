/*
 * Packs a shown popup's kind, text and screen centre into one record and raises it on an event
 * kept in the current context.
 */
#include "game/ui/screens/PopupWatch.h"

#include "engine/core/Rect.h"
#include "engine/scene/RectTransform.h"
#include "game/core/Context.h"

namespace game {

namespace popup_watch_detail {

struct WatchState {
    engine::Event<const ShownPopup&> shown;
};

}  // namespace popup_watch_detail

engine::Event<const ShownPopup&>& PopupWatch::ShownEvent() {
    return Context::Current().Get<popup_watch_detail::WatchState>().shown;
}

void PopupWatch::Tell(std::string_view kind, const std::string& text, const engine::RectTransform* rect) {
    engine::Event<const ShownPopup&>& shown = ShownEvent();
    // Checked first, so without a listener no strings are copied and no rectangle is measured.
    if (shown.Empty()) return;
    ShownPopup popup{std::string(kind), text, {}};
    if (rect != nullptr) popup.Position = rect->WorldRect().Center();
    shown.Invoke(popup);
}

}  // namespace game
