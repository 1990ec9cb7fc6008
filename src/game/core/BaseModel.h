#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "game/core/BaseComponent.h"

namespace game {

/// The base of every game system. A model is a plain object made once during loading and kept for the
/// whole run: `Init` runs when it is registered, `Start` once at the end of loading, `Update` every frame
/// from the first finished frame, in registration order. Owned by the model registry (`Models`).
class BaseModel {
public:
    BaseModel() = default;
    virtual ~BaseModel() = default;
    BaseModel(const BaseModel&) = delete;
    BaseModel& operator=(const BaseModel&) = delete;

    virtual BaseModel* Init() { return this; }
    virtual BaseModel* Start() {
        StartComponents();
        return this;
    }
    virtual void OnRaycast() {}
    virtual BaseModel* End() {
        for (std::size_t i = 0; i < _components.size(); ++i)
            _components[i]->End();
        return this;
    }
    virtual void Update(float deltaTime) { UpdateComponents(deltaTime); }

    /// Set by the scene interaction when this model's collider was hit.
    bool IsRaycasted = false;

    /// The model's name in log texts.
    std::string TypeName() const { return engine::ShortTypeName(typeid(*this)); }

    /// Appends a component unless one of exactly that type is already there (logged as an error).
    /// Returns the given component in both cases; the model keeps it only when it was added.
    template <class T>
    T* AddComponent(std::unique_ptr<T> component) {
        T* raw = component.get();
        if (raw == nullptr) return nullptr;
        if (Get<T>() != nullptr) {
            engine::Log::Error(TypeName() + " already has component of type " + engine::ShortTypeName<T>());
            _rejected.push_back(std::move(component));  // kept alive: the caller still holds the pointer
            return raw;
        }
        _components.push_back(std::move(component));
        return raw;
    }
    void AddComponents(std::vector<std::unique_ptr<BaseComponent>> components) {
        for (auto& c : components)
            AddComponentErased(std::move(c));
    }

    /// The first component whose exact type is T (a derived type does not match).
    template <class T>
    T* Get() const {
        for (const auto& c : _components) {
            const BaseComponent& component = *c;
            if (typeid(component) == typeid(T)) return static_cast<T*>(c.get());
        }
        return nullptr;
    }

    /// Takes the component of exact type T out of the list, without ending it.
    template <class T>
    std::unique_ptr<T> RemoveComponent() {
        for (std::size_t i = 0; i < _components.size(); ++i) {
            const BaseComponent& component = *_components[i];
            if (typeid(component) == typeid(T)) {
                std::unique_ptr<BaseComponent> taken = std::move(_components[i]);
                _components.erase(_components.begin() + static_cast<std::ptrdiff_t>(i));
                return std::unique_ptr<T>(static_cast<T*>(taken.release()));
            }
        }
        return nullptr;
    }

    void RemoveAllComponents() {
        for (std::size_t i = 0; i < _components.size(); ++i)
            _components[i]->End();
        _components.clear();
    }

    const std::vector<std::unique_ptr<BaseComponent>>& Components() const { return _components; }

protected:
    // Both passes re-read the count at each step, so a component added during the pass runs in it too.
    void UpdateComponents(float deltaTime) {
        for (std::size_t i = 0; i < _components.size(); ++i)
            _components[i]->Update(deltaTime);
    }
    void StartComponents() {
        for (std::size_t i = 0; i < _components.size(); ++i)
            _components[i]->Start();
    }

private:
    void AddComponentErased(std::unique_ptr<BaseComponent> component) {
        if (!component) return;
        const BaseComponent& added = *component;
        for (const auto& c : _components) {
            const BaseComponent& present = *c;
            if (typeid(present) == typeid(added)) {
                engine::Log::Error(TypeName() + " already has component of type " +
                                   engine::ShortTypeName(typeid(added)));
                _rejected.push_back(std::move(component));
                return;
            }
        }
        _components.push_back(std::move(component));
    }

    std::vector<std::unique_ptr<BaseComponent>> _components;
    std::vector<std::unique_ptr<BaseComponent>> _rejected;
};

}  // namespace game
