#pragma once

#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/core/BaseModel.h"
#include "game/street/BaseView.h"
#include "game/street/IWithModel.h"
#include "game/street/Pool.h"
#include "game/street/Predicate.h"

namespace game {

/// A model bound to one view of type TView, taken from the pool and given back to it.
///
/// The model owns the binding, not the view: `SpawnView` pops a view and binds it, `DestroyView` clears it
/// and pushes it back. A model may live without a view (before it is placed, between streets). Owned by
/// its container (or the model registry for a single model); its views belong to the scene. A model that
/// goes away with a view still bound unbinds the view, so the view never points at a dead model.
template <class TView>
class ModelWithView : public BaseModel {
    static_assert(std::is_base_of_v<BaseView, TView>, "a model's view is a BaseView");

public:
    ~ModelWithView() override {
        if (auto* withModel = dynamic_cast<IWithModel*>(_view.Get())) withModel->SetModel(nullptr);
    }

    TView* View() const { return _view.Get(); }
    engine::Transform* Transform() const { return _transform.Get(); }
    /// The view's local position; zero without a view.
    engine::Vector3 Position() const {
        engine::Transform* transform = _transform.Get();
        return transform != nullptr ? transform->LocalPosition() : engine::Vector3::Zero();
    }
    void SetPosition(engine::Vector3 position) {
        if (engine::Transform* transform = _transform.Get()) transform->SetLocalPosition(position);
    }

    virtual ModelWithView* SetView(TView* view) {
        _view = view;
        _transform = view != nullptr ? &view->Transform() : nullptr;
        if (auto* withModel = dynamic_cast<IWithModel*>(view)) withModel->SetModel(this);
        return this;
    }

    virtual ModelWithView* SpawnView(engine::Transform* root) { return SpawnView(root, true, nullptr); }

    /// Pops a view that matches `predicate`, initialises and binds it. Null, with nothing bound, when the
    /// pool and the catalogue have none.
    virtual ModelWithView* SpawnView(engine::Transform* root, bool activate, const Predicate<TView>& predicate) {
        TView* view = Pool::Pop<TView>(root, activate, predicate);
        if (view == nullptr) return nullptr;
        view->Init();
        SetView(view);
        return this;
    }

    /// A second, unbound copy of the view (the garage version of an entity, for instance).
    virtual TView* SpawnCopy(engine::Transform* root, bool activate, const Predicate<TView>& predicate) {
        return Pool::Pop<TView>(root, activate, predicate);
    }

    /// Clears the bound view and gives it back to the pool. The transform is left as it was.
    virtual ModelWithView* DestroyView() {
        if (TView* view = _view.Get()) {
            view->Clear();
            Pool::PushToPool<TView>(view);
        }
        _view.Reset();
        return this;
    }

    BaseModel* Start() override {
        if (TView* view = _view.Get()) view->StartMe();
        return BaseModel::Start();
    }

private:
    engine::Ref<TView> _view;
    engine::Ref<engine::Transform> _transform;
};

}  // namespace game
