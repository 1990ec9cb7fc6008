#pragma once

#include <cstdint>
#include <string>

#include "game/street/MapView.h"
#include "game/street/ModelWithView.h"

namespace game {

class ISpawnGate;
struct StreetTemplate;

/// The street the game is on: loads the street file of a number, builds its view under the scene root and
/// drives it; the view goes as a whole when the street changes.
///
/// A registered model (one per game). The game model calls `InitView` when it loads a street and `Destroy`
/// before the next; `Update` runs every frame through the model registry.
class MapModel : public ModelWithView<MapView> {
public:
    /// The resource path of a street's file: "maps/loc-{id}.json".
    static std::string TemplatePath(std::int32_t id);

    /// Loads "maps/loc-{id}.json" from the assets, builds its view under the scene root and starts it. A
    /// street without a file is logged and shows the last shipped street below it; a bad file, or no
    /// street file at all, is logged with the reader's message and leaves no street. Any street already
    /// shown is destroyed first.
    void InitView(std::int32_t id);
    /// The last street below `id` that ships a file (0 when street 1 has none).
    static std::int32_t LastStreetBefore(std::int32_t id);
    /// Builds the view from an already-read street (the same steps as `InitView` after reading).
    void InitView(const StreetTemplate& street);
    /// Destroys the street view's object at once; nothing when there is none.
    void Destroy();
    void Update(float deltaTime) override;
    void ReturnTiles(float delta);

    /// The gate the street's spawners ask through; null (the default) is the running game's. Applies to
    /// the view shown now and to every view built later.
    void SetSpawnGate(ISpawnGate* gate);

private:
    ISpawnGate* _gate = nullptr;
};

}  // namespace game
