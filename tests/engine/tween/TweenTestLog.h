#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/Tween.h"

namespace tween_test {

/// Records what tweens fire, frame by frame: "A+2" A started in frame 2, "A~2" updated, "A!4" completed,
/// plus free-form marks. Tests compare the joined record against the expected story.
struct EventLog {
    int frame = 0;
    std::vector<std::string> events;

    void Mark(std::string_view what) { events.push_back(std::string(what) + std::to_string(frame)); }

    engine::Tween& Watch(engine::Tween& tween, const std::string& name, bool updates = true) {
        tween.OnStart([this, name] { Mark(name + "+"); });
        if (updates) tween.OnUpdate([this, name] { Mark(name + "~"); });
        tween.OnComplete([this, name] { Mark(name + "!"); });
        return tween;
    }

    std::string Joined() const {
        std::string text;
        for (const std::string& e : events) {
            if (!text.empty()) text += ' ';
            text += e;
        }
        return text;
    }
};

}  // namespace tween_test
