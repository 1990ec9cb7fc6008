/*
 * Builds the blood and water splashes as templates. Each registered builder hangs a child object
 * under the template's root, puts a particle system on it, fills in a burst, and gives the effect
 * component pointers to both the system and the child's transform. The burst helpers only return
 * settings, so the look of a splash can change without touching the wiring.
 */
#include "content/templates/EffectTemplates.h"

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/street/BloodEffect.h"
#include "game/street/Prefabs.h"
#include "game/street/WaterSplashEffect.h"

namespace content {

namespace effect_templates_detail {

// The splash at scale 1: droplets thrown up and out of the wound, falling back within 0.6 s. At the
// effect point's height they land about where the victim stands.
engine::ParticleBurst BloodSplash() {
    // Count keeps its default here, because the blood builder gives the effect a range of 12 to 20
    // droplets instead.
    engine::ParticleBurst splash;
    splash.LifetimeMin = splash.LifetimeMax = 0.6f;
    splash.SpeedMin = 1.8f;
    splash.SpeedMax = 3.6f;
    splash.Direction = engine::Vector3::Up();
    splash.SpreadDegrees = 65.0f;
    splash.ColorA = engine::Color::FromRgb(0xA01E1E);
    splash.ColorB = engine::Color::FromRgb(0xD33A3A);
    splash.SizeMin = 0.2f;
    splash.SizeMax = 0.34f;
    splash.Gravity = {0.0f, -9.81f, 0.0f};
    return splash;
}

engine::ParticleBurst WaterSplash() {
    engine::ParticleBurst splash;
    splash.Count = 16;
    // Even the fastest droplet peaks after 3.5 / 9.81 = 0.36 s, before the shortest life of 0.4 s
    // ends, so the water is seen to fall.
    splash.LifetimeMin = 0.4f;
    splash.LifetimeMax = 0.7f;
    splash.SpeedMin = 2.0f;
    splash.SpeedMax = 3.5f;
    splash.Direction = engine::Vector3::Up();
    splash.SpreadDegrees = 35.0f;
    splash.ColorA = engine::Color::FromRgb(0x8FD3FF);
    splash.ColorB = engine::Color::FromRgb(0xE6F6FF);
    splash.SizeMin = 0.1f;
    splash.SizeMax = 0.2f;
    splash.Gravity = {0.0f, -9.81f, 0.0f};
    return splash;
}

/// The child that carries the particle system and takes the effect's scale and turn.
engine::GameObject& EffectChild(engine::GameObject& root) {
    return root.Scene().CreateGameObject("Effect", &root.Transform());
}

}  // namespace effect_templates_detail

void RegisterEffectTemplates() {
    namespace detail = effect_templates_detail;
    game::Prefabs::Register<game::BloodEffect>([](game::BloodEffect& effect, engine::GameObject& root) {
        engine::GameObject& child = detail::EffectChild(root);
        engine::ParticleSystem& vfx = child.AddComponent<engine::ParticleSystem>();
        // The effect holds the burst beside its droplet range, and the particle system starts with
        // the same settings. Change them in BloodSplash so that the two stay equal.
        effect.Splash = detail::BloodSplash();
        effect.MinDroplets = 12;
        effect.MaxDroplets = 20;
        vfx.Burst = effect.Splash;
        effect.SetVfx(&vfx);
        effect.SetEffect(&child.Transform());
    });
    game::Prefabs::Register<game::WaterSplashEffect>([](game::WaterSplashEffect& effect, engine::GameObject& root) {
        engine::GameObject& child = detail::EffectChild(root);
        engine::ParticleSystem& vfx = child.AddComponent<engine::ParticleSystem>();
        vfx.Burst = detail::WaterSplash();
        effect.SetVfx(&vfx);
        effect.SetEffect(&child.Transform());
    });
}

}  // namespace content
