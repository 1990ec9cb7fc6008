#pragma once

#include "game/core/BaseModel.h"
#include "game/street/BaseView.h"
#include "game/street/IWithModel.h"

namespace game {

/// A view that knows its model, of type TModel. The model binds itself through `SetModel` when it takes the
/// view (`ModelWithView::SetView`) and the binding is dropped in `Clear`, before the view goes back to the
/// pool. A copy of a view (the pool's warm-up, a fresh copy on demand) starts without a model, so two views
/// never share one by copying.
template <class TModel>
class ViewWithModel : public BaseView, public IWithModel {
public:
    template <class V>
    void Fields(V& v) {
        BaseView::Fields(v);
    }

    TModel* Model() const { return _model; }

    void SetModel(BaseModel* model) override { _model = dynamic_cast<TModel*>(model); }
    virtual ViewWithModel* SetModel(TModel* model) {
        _model = model;
        return this;
    }
    virtual void RemoveModel() { _model = nullptr; }

    void Clear() override { RemoveModel(); }

protected:
    ViewWithModel() = default;

private:
    TModel* _model = nullptr;
};

}  // namespace game
