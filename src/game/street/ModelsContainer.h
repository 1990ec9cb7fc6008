#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "game/core/BaseModel.h"
#include "game/street/Predicate.h"

namespace game {

/// A model that owns and updates many models of one kind (zombies, hordes, soldiers, props, gifts ...).
///
/// Registered in the model registry like any model; the models it holds are not, and run only through it:
/// `Start` starts them in creation order before the container itself, `Update` walks them every frame
/// unless `Paused`. The walk goes by index and re-reads the count at each step: a model appended during the
/// walk is updated in the same frame, a model removed during it shifts the ones behind it, so the next one
/// waits a frame. `Remove` keeps a removed model alive until the walk is over, so a model may remove itself
/// from inside its own `Update`.
template <class TModel>
class ModelsContainer : public BaseModel {
public:
    /// The models in creation order. Subclasses add to it and take from it directly; taking a model out
    /// during a walk goes through `Remove`.
    std::vector<std::unique_ptr<TModel>> All;
    bool Paused = false;

    // The models a walk takes out wait in a list made room for up front, so that the first removal of a
    // street does not allocate in the middle of its frame.
    ModelsContainer() { _removed.reserve(REMOVED_ROOM); }

    /// A new model, initialised when asked, appended to `All`. Never started here.
    TModel* Create(bool init) {
        auto model = std::make_unique<TModel>();
        TModel* raw = model.get();
        if (init) raw->Init();
        All.push_back(std::move(model));
        return raw;
    }

    /// The first model in creation order that matches, or null.
    TModel* Get(const Predicate<TModel>& predicate) const {
        for (const std::unique_ptr<TModel>& model : All) {
            if (!predicate || predicate(*model)) return model.get();
        }
        return nullptr;
    }

    /// Every model that matches, in creation order, as of the call.
    std::vector<TModel*> Where(const Predicate<TModel>& predicate) const {
        std::vector<TModel*> out;
        for (const std::unique_ptr<TModel>& model : All) {
            if (!predicate || predicate(*model)) out.push_back(model.get());
        }
        return out;
    }

    /// Takes the model out of `All`; it is destroyed once no walk is running. False when it is not held.
    bool Remove(const TModel* model) {
        auto found = std::find_if(All.begin(), All.end(),
                                  [model](const std::unique_ptr<TModel>& held) { return held.get() == model; });
        if (found == All.end()) return false;
        std::unique_ptr<TModel> removed = std::move(*found);
        All.erase(found);
        if (_walking > 0) _removed.push_back(std::move(removed));
        return true;
    }

    BaseModel* Start() override {
        ++_walking;
        for (std::size_t i = 0; i < All.size(); ++i)
            All[i]->Start();
        EndWalk();
        return BaseModel::Start();
    }

    void Update(float deltaTime) override {
        if (Paused) return;
        ++_walking;
        for (std::size_t i = 0; i < All.size(); ++i)
            All[i]->Update(deltaTime);
        EndWalk();
    }

private:
    void EndWalk() {
        if (--_walking == 0) _removed.clear();
    }

    static constexpr std::size_t REMOVED_ROOM = 16;

    std::vector<std::unique_ptr<TModel>> _removed;
    int _walking = 0;
};

}  // namespace game
