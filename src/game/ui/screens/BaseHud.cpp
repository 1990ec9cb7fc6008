/*
 * Drives the shared part of a HUD from four lists of its pieces, which CollectPieces fills from
 * the subtree. Init sets up the pieces listed at that moment, so the lists have to be filled
 * before it runs. Calls that take a GamePlayElement resolve it to its marker and skip an element
 * that has none. Lifting a piece changes its parent but not the lists, so a piece in the overlay
 * is still found.
 */
#include "game/ui/screens/BaseHud.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/Models.h"
#include "game/state/GameModel.h"
#include "game/street/InteractionFlags.h"
#include "game/street/SceneInteractionModel.h"
#include "game/ui/screens/CurrencyButton.h"
#include "game/ui/screens/GamePlayElementUI.h"
#include "game/ui/screens/HUDBottomButton.h"
#include "game/ui/screens/HUDElement.h"

namespace game {

namespace base_hud_detail {

template <class T>
void Collect(engine::GameObject& root, std::vector<engine::Ref<T>>& list) {
    std::vector<T*> found;
    root.GetComponentsInChildren(found, true);
    // Replaces the whole list, so collecting again leaves no duplicates or old entries.
    list.assign(found.begin(), found.end());
}

}  // namespace base_hud_detail

BaseHud::~BaseHud() = default;

void BaseHud::CollectPieces() {
    base_hud_detail::Collect(GameObject(), HudElements);
    base_hud_detail::Collect(GameObject(), HudButtons);
    base_hud_detail::Collect(GameObject(), CurrencyButtons);
    base_hud_detail::Collect(GameObject(), GamePlayElements);
}

bool BaseHud::HasFlag(GameFlag flag) const {
    return Game != nullptr && Game->Flags.Has(flag);
}

void BaseHud::Init() {
    // A repeated call goes straight to the base, so the models are not fetched again and the
    // pieces are not initialised twice.
    if (!IsNotInitialized()) {
        BaseWindow::Init();  // logs the second call
        return;
    }
    Game = Models::Get<GameModel>();
    InteractionModel = Models::Get<SceneInteractionModel>();
    for (const engine::Ref<HUDElement>& element : HudElements) {
        if (element) element->Init();
    }
    for (const engine::Ref<CurrencyButton>& button : CurrencyButtons) {
        // A counter's button opens the store; the store is not in the game yet, so the press only clicks.
        if (button) button->SetCallback([] {});
    }
    BaseWindow::Init();
}

BaseWindow* BaseHud::Open() {
    // The bottom buttons redraw their lock look each time the HUD opens.
    for (const engine::Ref<HUDBottomButton>& button : HudButtons) {
        if (button) button->Init();
    }
    return BaseWindow::Open();
}

void BaseHud::Close() {
    // The subscriptions end when the HUD closes; a HUD opened again needs a new SetHudListener
    // call before it drives the flag.
    ClearHudListener();
    BaseWindow::Close();
}

void BaseHud::UpdateLocalization() {
    for (const engine::Ref<HUDBottomButton>& button : HudButtons) {
        if (button) button->UpdateLocalization();
    }
    BaseWindow::UpdateLocalization();
}

void BaseHud::UpdateMe(float deltaTime) {
    // An inactive or disabled HUD skips both its elements' texts and the base window's update.
    if (!IsActiveAndEnabled()) return;
    UpdateHudElements();
    BaseWindow::UpdateMe(deltaTime);
}

void BaseHud::UpdateHudElements() {
    for (const engine::Ref<HUDElement>& element : HudElements) {
        if (element) element->UpdateText();
    }
}

void BaseHud::OnAboveWindowClosed(BaseWindow* window) {
    // The tutorial keeps lifted pieces over its windows; there is no tutorial in the game yet.
    ReturnAllBackFromOverlay();
    BaseWindow::OnAboveWindowClosed(window);
}

engine::Transform* BaseHud::FindPiece(GamePlayElement element) {
    // GetGameplayElement is virtual, so an override also changes which piece is shown, hidden or
    // lifted.
    BaseUIBehaviour* piece = GetGameplayElement(element);
    return piece != nullptr ? &piece->Transform() : nullptr;
}

BaseUIBehaviour* BaseHud::GetGameplayElement(GamePlayElement element) {
    for (const engine::Ref<GamePlayElementUI>& marker : GamePlayElements) {
        // With two markers for one element the first in the list wins, and the calls that take
        // elements do not reach the second.
        if (marker && marker->Element() == element) return marker.Get();
    }
    return nullptr;
}

HUDBottomButton* BaseHud::GetHudButton(GamePlayElement type) {
    for (const engine::Ref<HUDBottomButton>& button : HudButtons) {
        if (button && button->Type() == type) return button.Get();
    }
    return nullptr;
}

void BaseHud::ShowGameplayElements(const std::vector<GamePlayElement>& elements) {
    for (GamePlayElement element : elements) {
        engine::Transform* piece = FindPiece(element);
        if (piece == nullptr) continue;
        // The timed buttons show only once their system is unlocked, whoever asks.
        bool active = true;
        // A show request can also hide: with DailyRewardUnlocked unset, or with no game, active is
        // false and a visible piece is switched off.
        if (element == GamePlayElement::DailyRewards) active = HasFlag(GameFlag::DailyRewardUnlocked);
        if (element == GamePlayElement::VideoBoostButton) active = HasFlag(GameFlag::DoubleIncomeButton);
        piece->GameObject().SetActive(active);
    }
}

void BaseHud::HideGameplayElements(const std::vector<GamePlayElement>& elements) {
    for (GamePlayElement element : elements) {
        if (engine::Transform* piece = FindPiece(element)) piece->GameObject().SetActive(false);
    }
}

void BaseHud::MoveToOverlay(const std::vector<GamePlayElement>& elements) {
    engine::Transform* overlay = HudOverlayTransform();
    if (overlay == nullptr) return;
    for (GamePlayElement element : elements) {
        engine::Transform* piece = FindPiece(element);
        // The skip covers SetActive too, so a piece hidden while in the overlay stays hidden.
        if (piece == nullptr || piece->Parent() == overlay) continue;
        // The world position stays, so the piece keeps its place on screen above the window.
        piece->SetParent(overlay, true);
        piece->GameObject().SetActive(true);
    }
}

void BaseHud::ReturnFromOverlay(const std::vector<GamePlayElement>& elements) {
    for (GamePlayElement element : elements) {
        engine::Transform* piece = FindPiece(element);
        // The test is against the HUD's root, not the overlay, so a listed piece nested deeper
        // moves to the root even if it was not lifted.
        if (piece == nullptr || piece->Parent() == &Transform()) continue;
        piece->SetParent(&Transform(), true);
    }
}

void BaseHud::ReturnFromOverlayAndDeactivate(const std::vector<GamePlayElement>& elements) {
    ReturnFromOverlay(elements);
    HideGameplayElements(elements);
}

void BaseHud::ReturnAllBackFromOverlay() {
    engine::Transform* overlay = HudOverlayTransform();
    if (overlay == nullptr) return;
    // Each move shortens the overlay's child list, so index 0 is read again: children A, B, C
    // leave as A, then B, then C, while a rising index would skip B.
    while (overlay->ChildCount() > 0) {
        engine::Transform* child = overlay->GetChild(0);
        // A child that refuses its new parent would be met again and again.
        if (child == nullptr || !child->SetParent(&Transform(), true)) break;
    }
}

void BaseHud::SetHudListener(SceneInteractionModel* interaction) {
    // Clearing comes before the null check, so passing null ends the current listening instead of
    // leaving it in place.
    ClearHudListener();
    if (interaction == nullptr) return;
    // Both lambdas hold the raw pointer, so the model must outlive the subscriptions or
    // ClearHudListener must run first.
    _aboveOpened = engine::Event<BaseWindow*>::Subscription(
        AboveWindowOpened, [interaction](BaseWindow*) { interaction->Flags.Set(InteractionFlags::WindowOpened); });
    _aboveClosed = engine::Event<BaseWindow*>::Subscription(
        AboveWindowClosed, [interaction](BaseWindow*) { interaction->Flags.Clear(InteractionFlags::WindowOpened); });
}

void BaseHud::ClearHudListener() {
    _aboveOpened.Reset();
    _aboveClosed.Reset();
}

}  // namespace game
