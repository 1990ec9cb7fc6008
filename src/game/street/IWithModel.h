#pragma once

namespace game {

class BaseModel;

/// A view that can be told which model it shows. `ModelWithView::SetView` hands itself to a view that
/// implements this, so a view learns its model without the model knowing the view's model type.
class IWithModel {
public:
    virtual ~IWithModel() = default;
    /// Stores the model when it is of the view's model type, otherwise stores null.
    virtual void SetModel(BaseModel* model) = 0;
};

}  // namespace game
