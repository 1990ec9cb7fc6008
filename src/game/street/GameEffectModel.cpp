#include "game/street/GameEffectModel.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/street/BloodEffect.h"
#include "game/street/LightEffect.h"
#include "game/street/Pool.h"
#include "game/street/RaptorEffect.h"
#include "game/street/StreetScene.h"
#include "game/street/TapEffect.h"
#include "game/street/VfxContainer.h"
#include "game/street/VfxUIContainer.h"
#include "game/street/WaterSplashEffect.h"

namespace game {

GameEffectModel::~GameEffectModel() {
    // Effects live in the scene, which may outlast the registry: none may keep calling a dead model.
    for (const engine::Ref<BaseGameEffect>& effect : _effects) {
        if (BaseGameEffect* live = effect.Get()) live->SetModel(nullptr);
    }
}

void GameEffectModel::UseRoots(engine::Transform* world, engine::Transform* interfaceRoot) {
    _vfxContainer = world;
    _vfxUI = interfaceRoot;
}

BaseModel* GameEffectModel::Start() {
    engine::Transform* interfaceRoot = StreetScene::InterfaceRoot();
    if (_vfxUI.Get() == nullptr && interfaceRoot != nullptr) {
        VfxUIContainer* marker = interfaceRoot->GameObject().GetComponentInChildren<VfxUIContainer>(true);
        // Without a marked container, interface effects play straight under the interface root.
        _vfxUI = marker != nullptr ? &marker->Transform() : interfaceRoot;
    }
    if (_vfxContainer.Get() == nullptr) _vfxContainer = StreetScene::VfxContainer();
    if (engine::Transform* world = _vfxContainer.Get()) {
        if (world->GameObject().GetComponent<VfxContainer>() == nullptr)
            world->GameObject().AddComponent<VfxContainer>();
    }
    Pool::Spawn<BloodEffect>(BLOOD_WARM_UP);
    return BaseModel::Start();
}

void GameEffectModel::Update(float deltaTime) {
    // By index, re-reading the count. An effect that hides leaves the list during its own update; the walk
    // then stays at its index, so the one behind it is not skipped and still goes back on time (a crowd of
    // kills in one frame all end in one frame).
    std::size_t i = 0;
    while (i < _effects.size()) {
        BaseGameEffect* effect = _effects[i].Get();
        if (effect == nullptr) {
            // Destroyed with its scene behind the model's back.
            _effects.erase(_effects.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        effect->UpdateMe(deltaTime);
        if (i < _effects.size() && _effects[i].Get() == effect) ++i;
    }
    BaseModel::Update(deltaTime);
}

BaseGameEffect* GameEffectModel::Play(GameEffectType type, const BaseModel* model, const engine::Transform* target,
                                      float scale) {
    if (target == nullptr) return nullptr;
    BaseGameEffect* effect = GetEffect(type, nullptr);
    if (effect == nullptr) return nullptr;
    if (effect->Vfx() == nullptr) {
        // It could never time out, so it is not kept playing.
        effect->PushToPool();
        return nullptr;
    }
    effect->SetModel(this);
    effect->SetScale(scale);
    effect->SetPlayer(model);
    effect->Play(target->Position());
    effect->SetRotation(target);
    _effects.emplace_back(effect);
    return effect;
}

BaseGameEffect* GameEffectModel::GetEffect(GameEffectType type, engine::Transform* parent) {
    if (parent == nullptr) parent = DefaultParent(type);
    switch (type) {
        case GameEffectType::Tap:
            return Pool::Pop<TapEffect>(parent);
        case GameEffectType::Blood:
            return Pool::Pop<BloodEffect>(parent);
        case GameEffectType::Light:
            return Pool::Pop<LightEffect>(parent);
        case GameEffectType::Raptor:
            return Pool::Pop<RaptorEffect>(parent);
        case GameEffectType::WaterSplash:
            return Pool::Pop<WaterSplashEffect>(parent);
    }
    return nullptr;
}

void GameEffectModel::Remove(const BaseGameEffect* effect) {
    const auto found = std::find_if(_effects.begin(), _effects.end(),
                                    [effect](const engine::Ref<BaseGameEffect>& e) { return e.Get() == effect; });
    if (found != _effects.end()) _effects.erase(found);
}

std::vector<BaseGameEffect*> GameEffectModel::Effects() const {
    std::vector<BaseGameEffect*> out;
    for (const engine::Ref<BaseGameEffect>& effect : _effects) {
        if (BaseGameEffect* live = effect.Get()) out.push_back(live);
    }
    return out;
}

engine::Transform* GameEffectModel::DefaultParent(GameEffectType type) const {
    switch (type) {
        case GameEffectType::Blood:
        case GameEffectType::WaterSplash:
            return _vfxContainer.Get();
        case GameEffectType::Tap:
        case GameEffectType::Light:
        case GameEffectType::Raptor:
            return _vfxUI.Get();
    }
    return nullptr;
}

}  // namespace game
