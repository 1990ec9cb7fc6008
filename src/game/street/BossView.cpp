/*
 * Shows one boss's condition on its scene object and moves its root when told to. Init captures
 * the renderers' palettes, StartMe takes the fill colour that later blinks end on, and Clear
 * resets what one walk has changed. Every repaint starts from the captured palettes, so white and
 * dark never build on each other. ShowHealthBar binds and fills the bar but leaves it off;
 * LateUpdate places it and then switches it on. Tweens reach the view through refs and sit in one
 * list, so a jump and a blink can be killed together.
 */
#include "game/street/BossView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/EngineServices.h"
#include "game/numbers/GameBalance.h"
#include "game/street/BossModel.h"
#include "game/street/GameCamera.h"
#include "game/street/ModelSelectionCollider.h"

namespace game {

namespace boss_view_detail {

// Null while the engine services are not up; JumpTo and Blink then go straight to their end state.
engine::Tweener* Tweens() {
    return EngineServices::Available() ? &EngineServices::Tweens() : nullptr;
}

engine::Color Darkened(engine::Color color, engine::Color by) {
    return engine::Color(std::max(0.0f, color.r - by.r), std::max(0.0f, color.g - by.g), std::max(0.0f, color.b - by.b),
                         color.a);
}

}  // namespace boss_view_detail

BossView::BossView() {
    // The health bar is placed after everything has moved in the frame.
    WantLateUpdate(true);
}

BossView::~BossView() {
    KillTweens();
}

void BossView::AddRigidbody(engine::Rigidbody* body) {
    if (body != nullptr) _allRigidbodies.emplace_back(body);
}

void BossView::SetProgressBar(engine::Slider* bar, engine::Image* fill) {
    _progressBar = bar;
    _fillSlider = fill;
    // PlaceHealthBar returns the bar to this spot every frame, so the bar must already stand at
    // its authored place when it is handed in.
    if (bar != nullptr) _barPlace = bar->GameObject().Transform().LocalPosition();
}

void BossView::LateUpdate() {
    if (!_healthBarShown) return;
    PlaceHealthBar();
    if (engine::Slider* bar = _progressBar.Get()) bar->GameObject().SetActive(true);
}

void BossView::PlaceHealthBar() {
    engine::Slider* bar = _progressBar.Get();
    if (bar == nullptr) return;
    engine::Transform& place = bar->GameObject().Transform();
    // Each frame starts again from the authored place. Otherwise the shift of the last frame would
    // stay in, and the bar would not come back over the boss once there is room.
    place.SetLocalPosition(_barPlace);
    const engine::Camera* camera = GameCamera::EngineCam();
    const engine::RectTransform* rect = bar->GameObject().GetRectTransform();
    // Without a camera or a rect the bar keeps its authored place, and LateUpdate still shows it.
    if (camera == nullptr || rect == nullptr) return;
    // Turned before the corners are measured, because the turn moves them.
    place.SetRotation(camera->Transform().Rotation());
    // How far the bar's edges stand past the band, in screen pixels, measured at its corners.
    float lowest = std::numeric_limits<float>::max();
    // `lowest()` is the most negative float; `min()` would be a tiny positive one and would hide
    // corners with a negative y.
    float highest = std::numeric_limits<float>::lowest();
    for (const engine::Vector3& corner : rect->WorldCorners()) {
        const float y = camera->WorldToScreenPoint(corner).y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    const engine::Vector2 band = GameCamera::OpenBand();
    // The top is fitted first, then the bottom as it stands after that shift. With a band of 100
    // to 900, a bar at 880 to 940 shifts by -40 to 840 to 900. A bar taller than the band keeps
    // its bottom edge inside: with a band of 100 to 200, one at 150 to 300 first gets -100, then
    // -50, and ends at 100 to 250.
    float shift = 0.0f;
    if (highest > band.y) shift = band.y - highest;
    if (lowest + shift < band.x) shift = band.x - lowest;
    if (shift == 0.0f) return;
    // Moved across the screen at its own depth: the same point seen `shift` pixels lower or higher.
    const engine::Vector3 centre = camera->WorldToScreenPoint(place.Position());
    place.SetPosition(camera->ScreenToWorldPoint(engine::Vector3(centre.x, centre.y + shift, centre.z)));
}

// Renderers belong in before the first Init. One added later changes the count, and the next
// capture then retakes all palettes from the colours shown at that moment.
void BossView::AddRenderer(engine::MeshRenderer* renderer) {
    if (renderer != nullptr) _materialsContainers.emplace_back(renderer);
}

bool BossView::HealthBarShown() const {
    return _healthBarShown;
}

engine::Animator* BossView::GetAnimator() const {
    return _animator.Get();
}
engine::Transform* BossView::EffectPoint() const {
    return _effectPoint.Get();
}
ModelSelectionCollider* BossView::SelectionCollider() const {
    return _modelSelectionCollider.Get();
}
engine::Slider* BossView::ProgressBar() const {
    return _progressBar.Get();
}
engine::Collider* BossView::ContactTrigger() const {
    return _contactTrigger.Get();
}

void BossView::Init() {
    const std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    // Without a balance the view keeps the death colour it already has.
    if (balance) _deathColor = balance->DeathColor;
    _dead = false;
    // The capture has to come first, since the restore writes back only captured palettes. On a
    // reused view the capture does nothing and the restore removes a leftover blink or tint.
    CaptureMaterials();
    RestoreMaterials();
}

void BossView::StartMe() {
    if (ModelSelectionCollider* collider = _modelSelectionCollider.Get()) collider->Model = Model();
    // Must be read while no blink runs, or a half-white fill would become the colour that later
    // blinks return to. Clear sees to this on reuse by putting the fill back to this colour.
    _startColor = FillColor();
}

void BossView::Clear() {
    // Tweens go first: a blink still running could repaint the fill or the body after the resets
    // below.
    KillTweens();
    HideHealthBar();
    if (ModelSelectionCollider* collider = _modelSelectionCollider.Get()) collider->Model = nullptr;
    _dead = false;
    SetFillColor(_startColor);
    RestoreMaterials();
    ViewWithModel<BossModel>::Clear();
}

void BossView::ShowHealthBar(const std::shared_ptr<GameProgress>& touches) {
    _touches = touches;
    _touchesSubscription.Reset();
    // With null touches the bar still counts as shown, but it keeps its last value because
    // RefreshHealthBar returns early.
    if (_touches) {
        _touchesSubscription = engine::Event<>::Subscription(_touches->UpdatedEvent, [this] { RefreshHealthBar(); });
    }
    _healthBarShown = true;
    // The bar shows once it is placed for the frame: a boss that has just come out is put on its spot
    // after this, and an unplaced bar would flash under the HUD.
    if (engine::Slider* bar = _progressBar.Get()) bar->GameObject().SetActive(false);
    RefreshHealthBar();
}

void BossView::HideHealthBar() {
    _touchesSubscription.Reset();
    _touches.reset();
    // This also stops LateUpdate from switching the bar on again in the same frame.
    _healthBarShown = false;
    if (engine::Slider* bar = _progressBar.Get()) bar->GameObject().SetActive(false);
}

void BossView::RefreshHealthBar() {
    engine::Slider* bar = _progressBar.Get();
    if (bar == nullptr || !_touches) return;
    const double fraction = _touches->ProgressValue();
    bar->SetRange(0.0f, 1.0f);
    // The finite test comes before the clamp because a NaN passes through `std::clamp` unchanged.
    // So 1.5 shows as full and -0.2 as empty, while NaN and infinity both show as empty.
    bar->SetValue(std::isfinite(fraction) ? static_cast<float>(std::clamp(fraction, 0.0, 1.0)) : 0.0f);
}

void BossView::SetRagdoll(bool fallen) {
    // Falling alone does not mean dead: without a model, or with one still alive, the body drops
    // but gets no tint.
    _dead = fallen && Model() != nullptr && !Model()->Alive();
    for (const engine::Ref<engine::Rigidbody>& ref : _allRigidbodies) {
        engine::Rigidbody* body = ref.Get();
        if (body == nullptr) continue;
        body->SetIsKinematic(!fallen);
        body->SetUseGravity(fallen);
        if (!fallen) {
            // Speed left from an earlier fall is cleared, so it cannot carry over into the next
            // one.
            body->SetVelocity(engine::Vector3::Zero());
            body->SetAngularVelocity(engine::Vector3::Zero());
        }
    }
    if (engine::GameObject* shadow = _shadow.Get()) shadow->SetActive(!fallen);
    // The animator stops during a fall, as it would otherwise go on posing the limbs against the
    // physics.
    SetAnimatorRunning(!fallen);
    // Standing up again does not remove the tint; that takes RestoreMaterials, which Init and
    // Clear call.
    if (_dead) ApplyDeathTint();
}

void BossView::FaceTowards(engine::Vector3 world) {
    engine::Transform& transform = Transform();
    engine::Vector3 direction = world - transform.Position();
    direction.y = 0.0f;
    // A target within 0.0001 units horizontally (squared, 1e-8) gives no usable direction, so the
    // old rotation stays.
    if (direction.SqrMagnitude() < 1e-8f) return;
    transform.SetRotation(engine::Quaternion::LookRotation(direction.Normalized()));
}

void BossView::MoveTowards(engine::Vector3 world, float maxDistance) {
    engine::Transform& transform = Transform();
    transform.SetPosition(engine::Vector3::MoveTowards(transform.Position(), world, maxDistance));
}

// The step follows the current rotation, so a turn by FaceTowards must come before it to count.
void BossView::MoveForward(float distance) {
    engine::Transform& transform = Transform();
    transform.SetPosition(transform.Position() + transform.Forward() * distance);
}

void BossView::JumpTo(engine::Vector3 world, float height, float seconds) {
    engine::Tweener* tweens = boss_view_detail::Tweens();
    if (tweens == nullptr) {
        Transform().SetPosition(world);
        return;
    }
    // The callbacks hold a ref instead of `this`; once the transform is gone they read zero and
    // write nothing.
    const engine::Ref<engine::Transform> transform(&Transform());
    Track(tweens->Jump(
        [transform] {
            engine::Transform* t = transform.Get();
            return t != nullptr ? t->Position() : engine::Vector3::Zero();
        },
        [transform](engine::Vector3 position) {
            if (engine::Transform* t = transform.Get()) t->SetPosition(position);
        },
        world, height, 1, seconds));
}

// The body turns white at once and gets its colours back after BLINK_SECONDS. The fill fades to
// white over that time and back over the same again, so it takes 0.2 seconds against the body's
// 0.1.
void BossView::Blink() {
    engine::Tweener* tweens = boss_view_detail::Tweens();
    PaintWhite();
    if (tweens == nullptr) {
        RestoreMaterials();
        if (_dead || (Model() != nullptr && !Model()->Alive())) ApplyDeathTint();
        return;
    }
    const engine::Ref<BossView> self(this);
    // The fill returns to the colour taken in StartMe, not to the one it has now: a second hit
    // during a blink would otherwise settle on a half-white bar.
    const engine::Color back = _startColor;
    if (_fillSlider.Get() != nullptr) {
        engine::Sequence fill = tweens->CreateSequence();
        fill.Append(tweens->To<engine::Color>(
            [self] { return self.Get() != nullptr ? self->FillColor() : engine::Color::White(); },
            [self](engine::Color color) {
                if (BossView* view = self.Get()) view->SetFillColor(color);
            },
            engine::Color::White(), BLINK_SECONDS));
        fill.Append(tweens->To<engine::Color>(
            [self] { return self.Get() != nullptr ? self->FillColor() : engine::Color::White(); },
            [self](engine::Color color) {
                if (BossView* view = self.Get()) view->SetFillColor(color);
            },
            back, BLINK_SECONDS));
        Track(fill);
    }
    Track(tweens->DelayedCall(BLINK_SECONDS, [self] {
        BossView* view = self.Get();
        if (view == nullptr) return;
        view->RestoreMaterials();
        // Life is checked when the call fires, not when the blink starts, so a boss that dies in
        // between still ends up dark.
        if (view->_dead || (view->Model() != nullptr && !view->Model()->Alive())) view->ApplyDeathTint();
    }));
}

// Puts no colours back. Whoever cuts a blink short has to reset the fill and the materials
// afterwards, as Clear does.
void BossView::KillTweens() {
    for (engine::Tween& tween : _tweens)
        tween.Kill();
    _tweens.clear();
}

void BossView::Track(engine::Tween tween) {
    // Finished tweens are dropped as new ones come, so the list stays as long as what still runs.
    _tweens.erase(std::remove_if(_tweens.begin(), _tweens.end(), [](const engine::Tween& t) { return !t.IsActive(); }),
                  _tweens.end());
    const engine::Ref<BossView> self(this);
    // The link asks a ref whether the view still exists, which ties the tween's life to the
    // view's.
    tween.SetLink([self] { return self.Get() != nullptr; });
    _tweens.push_back(std::move(tween));
}

void BossView::SetFillColor(engine::Color color) {
    if (engine::Image* fill = _fillSlider.Get()) fill->SetColor(color);
}

engine::Color BossView::FillColor() const {
    engine::Image* fill = _fillSlider.Get();
    // Without a fill image this hands back `_startColor`, so StartMe leaves that value unchanged.
    return fill != nullptr ? fill->GetColor() : _startColor;
}

void BossView::OnTriggerEnter(engine::Component& otherCollider) {
    BossModel* model = Model();
    // An unbound view, such as one after Clear, ignores contacts.
    if (model == nullptr) return;
    // The body on the root hears every collider of the boss; only the contact trigger's touches count, not
    // the wider selection sphere's.
    engine::Collider* contact = _contactTrigger.Get();
    const auto* other = dynamic_cast<const engine::Collider*>(&otherCollider);
    // A report is dropped only when both colliders are known, physics can be asked and the two do
    // not touch. In any other case it goes on to the model.
    if (contact != nullptr && other != nullptr && EngineServices::Available() &&
        !EngineServices::Physics().InContact(*contact, *other))
        return;
    model->OnContact(otherCollider);
}

void BossView::SetAnimator(engine::Animator* animator) {
    _animator = animator;
}
void BossView::SetEffectPoint(engine::Transform* point) {
    _effectPoint = point;
}
void BossView::SetSelectionCollider(ModelSelectionCollider* collider) {
    _modelSelectionCollider = collider;
}
void BossView::SetShadow(engine::GameObject* shadow) {
    _shadow = shadow;
}
void BossView::SetContactTrigger(engine::Collider* trigger) {
    _contactTrigger = trigger;
}

void BossView::SetJumpTrigger() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(JUMP_TRIGGER);
}

void BossView::SetAnimatorRunning(bool running) {
    if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(running);
}

void BossView::CaptureMaterials() {
    // Taken once: later palettes are blinks and tints made from these.
    if (_authoredMaterials.size() == _materialsContainers.size()) return;
    _authoredMaterials.clear();
    for (const engine::Ref<engine::MeshRenderer>& ref : _materialsContainers) {
        engine::MeshRenderer* renderer = ref.Get();
        if (renderer == nullptr) {
            // An empty palette holds the place of a missing renderer, so that index i means the
            // same renderer in both lists.
            _authoredMaterials.emplace_back();
            continue;
        }
        const engine::MeshFilter* filter = renderer->GetComponent<engine::MeshFilter>();
        const engine::Mesh* mesh = filter != nullptr ? filter->GetMesh().get() : nullptr;
        std::vector<engine::Color> palette =
            mesh != nullptr ? renderer->ResolvedMaterials(mesh) : renderer->Materials();
        // A mesh that resolves to no colours falls back to the renderer's own list.
        if (palette.empty()) palette = renderer->Materials();
        _authoredMaterials.push_back(std::move(palette));
    }
}

void BossView::RestoreMaterials() {
    // The lists differ in length until the first capture; a Clear before any Init finds no
    // palettes and repaints nothing.
    for (std::size_t i = 0; i < _materialsContainers.size() && i < _authoredMaterials.size(); ++i) {
        if (engine::MeshRenderer* renderer = _materialsContainers[i].Get())
            renderer->SetMaterials(_authoredMaterials[i]);
    }
}

void BossView::PaintWhite() {
    CaptureMaterials();
    for (std::size_t i = 0; i < _materialsContainers.size() && i < _authoredMaterials.size(); ++i) {
        engine::MeshRenderer* renderer = _materialsContainers[i].Get();
        if (renderer == nullptr) continue;
        // One white for each authored colour and at least one: a palette of three becomes three
        // whites, an empty one a single white.
        renderer->SetMaterials(
            std::vector<engine::Color>(std::max<std::size_t>(_authoredMaterials[i].size(), 1), _whiteMaterial));
    }
}

void BossView::ApplyDeathTint() {
    CaptureMaterials();
    for (std::size_t i = 0; i < _materialsContainers.size() && i < _authoredMaterials.size(); ++i) {
        engine::MeshRenderer* renderer = _materialsContainers[i].Get();
        if (renderer == nullptr) continue;
        // Works on a copy, so repeated calls give the same tint: 0.75 less 0.25 is 0.5 each time
        // and never sinks to 0.25.
        std::vector<engine::Color> tinted = _authoredMaterials[i];
        for (engine::Color& color : tinted)
            color = boss_view_detail::Darkened(color, _deathColor);
        renderer->SetMaterials(std::move(tinted));
    }
}

}  // namespace game
