#pragma once

namespace game {

class BaseModel;

/// A piece of behaviour attached to a model: started, updated and ended with it, in the order of addition.
/// Owned by its model; its `Model` never changes.
class BaseComponent {
public:
    explicit BaseComponent(BaseModel& model) : _model(&model) {}
    virtual ~BaseComponent() = default;

    BaseModel& Model() const { return *_model; }
    virtual void Init() {}
    virtual void Start() {}
    virtual void Update(float /*deltaTime*/) {}
    virtual void End() {}

private:
    BaseModel* _model;
};

/// A component that knows its model's concrete type.
template <class TModel>
class BaseComponentOf : public BaseComponent {
public:
    explicit BaseComponentOf(TModel& model) : BaseComponent(model) {}
    TModel& Model() const { return static_cast<TModel&>(BaseComponent::Model()); }
};

}  // namespace game
