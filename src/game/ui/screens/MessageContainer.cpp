#include "game/ui/screens/MessageContainer.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "game/street/Pool.h"
#include "game/ui/screens/MessageUI.h"
#include "game/ui/screens/PopupWatch.h"

namespace game {

MessageContainer::~MessageContainer() = default;

void MessageContainer::Init() {
    if (IsNotInitialized()) Pool::Spawn<MessageUI>(MESSAGE_WARM_UP);
    BaseWindow::Init();
    // Never opened: the layer is on for the whole game although its state stays closed.
    GameObject().SetActive(true);
}

void MessageContainer::Show(const std::string& text) {
    // A banner destroyed with its scene never reports back: forget it here.
    std::erase_if(_messages, [](const Shown& shown) { return shown.banner == nullptr; });
    GameObject().SetActive(true);
    // Windows made after the layer are later siblings; coming to the front keeps the message over them.
    Transform().SetAsLastSibling();

    const std::size_t count = _messages.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (MessageUI* banner = _messages[i].banner.Get()) banner->Move(static_cast<float>(count - i) * STEP);
    }

    MessageUI* banner = Pool::Pop<MessageUI>(&Transform(), true);
    if (banner == nullptr) return;
    const engine::EventToken token = banner->OnEventCompleted.Subscribe([this](MessageUI* done) { OnShowed(done); });
    _messages.push_back(Shown{banner, token});
    banner->Play(text, GameObject().GetRectTransform());
    PopupWatch::Tell("Message", banner->Label(), banner->GetRectTransform());
}

void MessageContainer::OnShowed(MessageUI* bubble) {
    if (bubble == nullptr) return;
    for (auto it = _messages.begin(); it != _messages.end(); ++it) {
        if (it->banner.Get() != bubble) continue;
        bubble->OnEventCompleted.Unsubscribe(it->token);
        _messages.erase(it);
        Pool::PushToPool(bubble);
        return;
    }
}

std::vector<MessageUI*> MessageContainer::Messages() const {
    std::vector<MessageUI*> out;
    for (const Shown& shown : _messages) {
        if (MessageUI* banner = shown.banner.Get()) out.push_back(banner);
    }
    return out;
}

void MessageContainer::OnDestroy() {
    for (const Shown& shown : _messages) {
        if (MessageUI* banner = shown.banner.Get()) banner->OnEventCompleted.Unsubscribe(shown.token);
    }
    _messages.clear();
    BaseWindow::OnDestroy();
}

}  // namespace game
