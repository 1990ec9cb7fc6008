// What the game model asks of the street: building the map and the car, spawning, the boss's arrival and
// leaving, the world return. The street layer implements it (`StreetStage`) and registers it in
// `StateSeams`; without one the game model runs its timers and money alone.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Vector3.h"

namespace game {

class BossModel;
class CarModel;
class MapModel;
class SwipeTrailModel;
struct LevelParams;

class IStreetStage {
public:
    virtual ~IStreetStage() = default;

    /// At the game model's start: finds the street's models, makes the swipe trail and the boss model.
    virtual void Bind() = 0;
    /// Raised each time the boss leaves the street; null without a boss model.
    virtual engine::Event<>* BossGoneEvent() = 0;

    /// The street view's number; `region` while no view is up.
    virtual std::int32_t ShownStreet(std::int32_t region) const = 0;
    /// Lays out the map of street `region` with the zombie kind of its balance row `level` (none without a
    /// row); `rebuild` takes the old map down first.
    virtual void LoadMap(std::int32_t region, const LevelParams* level, bool rebuild) = 0;
    /// Builds the car at the garage and sets it at the map's start; false when there is no car.
    virtual bool InitCar() = 0;
    /// A new car body after a car level change, where the old one was.
    virtual void NewCarView() = 0;
    /// The car back at the map's start point.
    virtual void PlaceCarAtStart() = 0;

    virtual void SpawnZombie(engine::Vector3 position) = 0;
    virtual void SpawnHorde(engine::Vector3 start, engine::Vector3 end) = 0;
    /// Whether a boss may come now: there is a boss model, no boss is on the street, and the list has one.
    virtual bool BossCanAppear() const = 0;
    /// Shows the boss's view; false when it has none to show.
    virtual bool ShowBoss() = 0;
    /// The street stops for the boss shown at `position`: the car stands, the input aims at the boss, the
    /// camera zooms out.
    virtual void StopForBoss(engine::Vector3 position) = 0;
    /// The boss left: the car drives on and the camera zooms in.
    virtual void DriveOnAfterBoss() = 0;
    /// The car starts or stops shooting at the boss (and the input lets go of it when it stops).
    virtual void AimAtBoss(bool on) = 0;
    virtual bool BossOnScene() const = 0;

    /// Shifts everything on the street back by the car's distance along the road; `props` runs with the
    /// distance after the map and before the boss. Nothing without a car.
    virtual void ReturnStreet(const std::function<void(float)>& props) = 0;
    /// The zombies and the hordes of a street that is left.
    virtual void ClearStreet() = 0;

    virtual std::int32_t AliveZombies() const = 0;
    virtual std::int64_t Kills() const = 0;
    virtual CarModel* Car() const = 0;
    virtual MapModel* Map() const = 0;
    virtual BossModel* Boss() const = 0;
    virtual SwipeTrailModel* SwipeTrail() const = 0;
};

}  // namespace game
