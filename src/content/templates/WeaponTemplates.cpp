/*
 * Builds the bullet and the guns in code. Registration hands each builder to `game::Prefabs`; a
 * builder gets a view and its root object, adds child objects and components, and stores pointers
 * to them in the view's fields. What differs between bullet levels and between guns sits in two
 * tables of rows, so retuning one leaves the builders alone. The bullet is registered with no name
 * given, while the guns share one view type and are told apart by a name made from their kind.
 */
#include "content/templates/WeaponTemplates.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/EnumTools.h"
#include "game/numbers/BalanceEnums.h"
#include "game/street/BulletSetting.h"
#include "game/street/BulletView.h"
#include "game/street/GameResources.h"
#include "game/street/GunView.h"
#include "game/street/Prefabs.h"

namespace content {

namespace weapon_templates_detail {

constexpr engine::Color Rgb(std::uint32_t rgb, float alpha = 1.0f) {
    return engine::Color::FromRgb(rgb, alpha);
}

engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vector3 position = {}) {
    engine::GameObject& child = parent.Scene().CreateGameObject(name, &parent.Transform());
    child.Transform().SetLocalPosition(position);
    return child;
}

/// One bullet level each, level 1 first: bigger, wider and hotter in colour as the level grows.
std::vector<game::BulletSetting> BulletSettings() {
    // Values are matched by position, and the four after the level are all floats, so a swapped
    // pair still compiles.
    return {
        {1, 0.10f, 0.20f, 0.10f, 0.02f, Rgb(0xFFE08A)}, {2, 0.12f, 0.24f, 0.13f, 0.02f, Rgb(0xFFD04A)},
        {3, 0.14f, 0.28f, 0.16f, 0.03f, Rgb(0xFFA93A)}, {4, 0.16f, 0.32f, 0.20f, 0.03f, Rgb(0xFF6A3A)},
        {5, 0.18f, 0.36f, 0.24f, 0.04f, Rgb(0xFF3A7A)}, {6, 0.20f, 0.40f, 0.28f, 0.05f, Rgb(0xC04AFF)},
    };
}

void BuildBullet(game::BulletView& view, engine::GameObject& root) {
    // The mesh sits on a child, so moving or scaling it through `_bullet` leaves the trail on the
    // root and the explosion beside it unchanged.
    engine::GameObject& model = Child(root, "Bullet");
    model.AddComponent<engine::MeshFilter>(game::GameResources::GetMesh("Bullet"));
    model.AddComponent<engine::MeshRenderer>();
    view._bullet = &model.Transform();
    view._bulletSettings = BulletSettings();

    engine::TrailRenderer& trail = root.AddComponent<engine::TrailRenderer>();
    // The trail fades out by its alpha at the old end.
    trail.EndColor = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    view._trailComponent = &trail;

    // The grenade's burst: an orange puff that falls back quickly.
    engine::GameObject& explosion = Child(root, "Explosion");
    engine::ParticleSystem& burst = explosion.AddComponent<engine::ParticleSystem>();
    // Speed times lifetime gives the reach of a particle before gravity: from 2.0 × 0.25 = 0.5 up
    // to 4.5 × 0.45, about 2.
    burst.Burst.Count = 14;
    burst.Burst.LifetimeMin = 0.25f;
    burst.Burst.LifetimeMax = 0.45f;
    burst.Burst.SpeedMin = 2.0f;
    burst.Burst.SpeedMax = 4.5f;
    burst.Burst.ColorA = Rgb(0xFF8A2E);
    burst.Burst.ColorB = Rgb(0xFFD65C);
    burst.Burst.SizeMin = 0.15f;
    burst.Burst.SizeMax = 0.3f;
    burst.Burst.Gravity = {0.0f, -4.0f, 0.0f};
    view._explosionEffect = &burst;
}

/// A gun's burst: how many bullets, how far apart, and the reload after it.
struct GunRecipe {
    // Also supplies the registered name, so two rows of one type would register under the same
    // name.
    game::GunType Type;
    int Level;
    int BulletsPerShoot;
    float ShootDelay;
    float ReloadTime;
    bool Explosion;
    /// How far ahead of the hand the muzzle is.
    float Length;
};

std::vector<GunRecipe> GunRecipes() {
    // Read by position: the rifle is level 1 and fires three bullets 0.12 apart, reloads for 1.0,
    // has no explosion, and its muzzle is 0.7 ahead.
    return {
        {game::GunType::Rifle, 1, 3, 0.12f, 1.0f, false, 0.7f},
        {game::GunType::Carbine, 2, 3, 0.10f, 0.8f, false, 0.8f},
        {game::GunType::Smg, 3, 4, 0.08f, 0.7f, false, 0.55f},
        {game::GunType::HeavySmg, 4, 5, 0.06f, 0.6f, false, 0.65f},
        {game::GunType::GrenadeLauncher, 5, 1, 0.10f, 0.6f, true, 0.75f},
    };
}

void BuildGun(game::GunView& view, engine::GameObject& root, const GunRecipe& gun) {
    view._gunType = gun.Type;
    view._gunLevel = gun.Level;
    view._bulletPerShoot = gun.BulletsPerShoot;
    view._shootDelay = gun.ShootDelay;
    view._reloadTime = gun.ReloadTime;
    view._bulletExplosion = gun.Explosion;
    // The length goes on local z, so the rifle's muzzle lies at (0, 0, 0.7) and turns with the
    // gun. The flash is on this same object and so starts at the muzzle.
    engine::GameObject& shootPoint = Child(root, "ShootPoint", {0.0f, 0.0f, gun.Length});
    view._shootPoint = &shootPoint.Transform();
    engine::ParticleSystem& flash = shootPoint.AddComponent<engine::ParticleSystem>();
    flash.Burst.Count = 4;
    // Equal bounds leave no randomness: at speed 3.0 for 0.05 a spark travels 0.15.
    flash.Burst.LifetimeMin = flash.Burst.LifetimeMax = 0.05f;
    flash.Burst.SpeedMin = flash.Burst.SpeedMax = 3.0f;
    flash.Burst.Direction = engine::Vector3::Forward();
    flash.Burst.SpreadDegrees = 90.0f;
    flash.Burst.ColorA = Rgb(0xFFE45C);
    flash.Burst.ColorB = Rgb(0xFFF3B0);
    flash.Burst.SizeMin = flash.Burst.SizeMax = 0.12f;
    flash.Burst.Gravity = engine::Vector3::Zero();
    view._particleSystem = &flash;
}

}  // namespace weapon_templates_detail

void RegisterWeaponTemplates() {
    game::Prefabs::Register<game::BulletView>(weapon_templates_detail::BuildBullet);
    for (const weapon_templates_detail::GunRecipe& gun : weapon_templates_detail::GunRecipes()) {
        // `gun` refers to a row of a temporary list that is gone after the loop, so the lambda
        // must capture it by copy; a reference would dangle when the template is built later.
        game::Prefabs::Register<game::GunView>(
            [gun](game::GunView& view, engine::GameObject& root) {
                weapon_templates_detail::BuildGun(view, root, gun);
            },
            "Gun" + game::EnumTools::Name(gun.Type));
    }
}

}  // namespace content
