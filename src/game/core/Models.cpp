#include "game/core/Models.h"

namespace game {

void Models::Start() {
    Registry& r = State();
    ++r.iterating;
    for (Entry& e : r.entries)
        e.model->Start();
    --r.iterating;
}

void Models::Update(float deltaTime) {
    Registry& r = State();
    ++r.iterating;
    for (Entry& e : r.entries)
        e.model->Update(deltaTime);
    --r.iterating;
}

}  // namespace game
