// The boss container as the save sees it: it writes its own text, reads a checked text into a fresh container
// of its kind, and hands a read container's progress to the live one. The boss container (street layer)
// implements it and tells the save how a fresh one is made.
#pragma once

#include <memory>
#include <string>

namespace engine {
class JsonValue;
struct JsonReadOptions;
}  // namespace engine

namespace game {

class ISavedBosses {
public:
    using Maker = std::shared_ptr<ISavedBosses> (*)();

    virtual ~ISavedBosses() = default;
    /// The text stored under the boss member of the save.
    virtual std::string SaveText() = 0;
    /// Reads a checked boss text into this fresh container.
    virtual void ReadSaved(const engine::JsonValue& json, const engine::JsonReadOptions& options) = 0;
    /// This live container takes over the progress of `saved`, one read from a save.
    virtual void CopyFromSaved(const ISavedBosses& saved) = 0;

    /// How a fresh container is made; set once for the process by the boss container's own file.
    static void SetMaker(Maker maker);
    /// A fresh container to read into; null while no maker is set (the save then leaves the bosses out).
    static std::shared_ptr<ISavedBosses> Make();
};

}  // namespace game
