#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/Key.h"

namespace engine {

/// One platform event of a frame, as a backend or a script hands it to the engine. Positions are pixels of
/// the logical 1080×1920 portrait screen, origin bottom left.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, Focus };

    Type type = Type::PointerMove;
    Vector2 position{};
    Key key = Key::Escape;
    bool focused = true;

    static InputEvent PointerDown(Vector2 p) { return {Type::PointerDown, p, Key::Escape, true}; }
    static InputEvent PointerMove(Vector2 p) { return {Type::PointerMove, p, Key::Escape, true}; }
    static InputEvent PointerUp() { return {Type::PointerUp, {}, Key::Escape, true}; }
    static InputEvent KeyDown(Key k) { return {Type::KeyDown, {}, k, true}; }
    static InputEvent Focus(bool focused) { return {Type::Focus, {}, Key::Escape, focused}; }
};

}  // namespace engine
