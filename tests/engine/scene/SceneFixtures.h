#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

// Small components and helpers shared by the scene tests.
namespace scene_fixtures {

/// Callback lines in the order they happened, "Object.Callback" (or "Object/tag.Callback").
struct Journal {
    std::vector<std::string> lines;

    void Add(std::string line) { lines.push_back(std::move(line)); }
    /// Everything since the last call, space separated, and forgets it.
    std::string Take() {
        std::string joined;
        for (const std::string& line : lines)
            joined += (joined.empty() ? "" : " ") + line;
        lines.clear();
        return joined;
    }
};

/// Writes every engine callback it receives to a journal; optional hooks act inside the callbacks.
class Probe : public engine::ComponentOf<Probe> {
public:
    explicit Probe(Journal* journal, std::string tag = {}, bool wantUpdate = false, bool wantLateUpdate = false)
        : _journal(journal), _tag(std::move(tag)) {
        WantUpdate(wantUpdate);
        WantLateUpdate(wantLateUpdate);
    }

    std::function<void(Probe&)> onAwake;
    std::function<void(Probe&)> onEnable;
    std::function<void(Probe&)> onDisable;
    std::function<void(Probe&)> onStart;
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onDestroy;
    int updates = 0;

    void Opt(bool update, bool late) {
        WantUpdate(update);
        WantLateUpdate(late);
    }

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void Start() override { Note("Start", onStart); }
    void Update(float) override {
        ++updates;
        Note("Update", onUpdate);
    }
    void LateUpdate() override { Note("LateUpdate", {}); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }

private:
    void Note(const char* callback, const std::function<void(Probe&)>& hook) {
        std::string who = GameObject().Name();
        if (!_tag.empty()) who += "/" + _tag;
        _journal->Add(who + "." + callback);
        if (hook) hook(*this);
    }

    Journal* _journal;
    std::string _tag;
};

/// One frame of the scene hooks in the engine's order, at 60 frames a second unless told otherwise.
inline void RunFrame(engine::Scene& scene, float deltaTime = 1.0f / 60.0f) {
    scene.RunPendingStarts();
    scene.RunUpdates(deltaTime);
    scene.RunLateUpdates();
    scene.EndOfFrame(deltaTime);
}

/// The names of the objects of `components`, space separated.
template <class T>
std::string OwnerNames(const std::vector<T*>& components) {
    std::string names;
    for (const T* component : components)
        names += (names.empty() ? "" : " ") + component->GameObject().Name();
    return names;
}

}  // namespace scene_fixtures
