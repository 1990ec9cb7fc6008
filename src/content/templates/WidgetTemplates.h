#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
class UiBuilder;
}  // namespace engine

namespace game {
class CircleProgressUI;
class FillProgressUI;
class SliderProgressUI;
class TextParamUI;
class TextProgressUI;
}  // namespace game

namespace content {

/// Registers the toast layer (`MessageContainer`, a screen template) and its pooled banner (`MessageUI`,
/// an entity template).
void RegisterWidgetTemplates();

/// How a bound label looks.
struct LabelStyle {
    float fontSize = 48.0f;
    engine::Color color = engine::Color::White();
    engine::TextAlignment alignment = engine::TextAlignment::Center;
    /// Adds a `TextAutoSize` that fits the widget's own rectangle to the text (between `minSize` and
    /// `maxSize`, a bound ≤ 0 meaning none); otherwise the text keeps the rectangle it is given.
    bool autoSize = false;
    engine::Vector2 minSize;
    engine::Vector2 maxSize;
};

/// How a progress bar looks.
struct BarStyle {
    engine::Color background{0.1f, 0.1f, 0.12f, 0.85f};
    engine::Color fill{0.35f, 0.8f, 0.3f, 1.0f};
    /// Adds a "{0}%" label over the bar (slider bars only).
    bool percentLabel = false;
    float labelSize = 32.0f;
};

// Builders for the screens' templates. Each makes a new interface object named `name` as the last child of
// `parent`, 100 × 100 at the parent's centre (place it afterwards with `engine::UiBuilder::Place`, `Span`
// or `Stretch` on the widget's `GameObject()`), puts the widget component and its pieces on it, and
// returns the widget, unbound: the screen binds it at run time with `SetParam` / `SetProgress`. Widgets
// never catch taps, so a label over a button leaves the button pressable.

/// A label bound to a parameter. The label (`_text`) is on the object itself; with `style.autoSize` its
/// `_textAutoSize` fits the object to the text.
game::TextParamUI& BuildTextParamUI(engine::UiBuilder& ui, engine::GameObject& parent, std::string name,
                                    const LabelStyle& style = {});

/// A progress bar: a background image on the object, a child "Fill" stretched from the left by the
/// slider (`_slider`), and with `style.percentLabel` a child "Text" (`_text`) across the whole bar.
game::SliderProgressUI& BuildSliderProgressUI(engine::UiBuilder& ui, engine::GameObject& parent, std::string name,
                                              const BarStyle& style = {});

/// A round timer: a background disc on the object and a child "Fill" image filled radially (`_fill`).
game::CircleProgressUI& BuildCircleProgressUI(engine::UiBuilder& ui, engine::GameObject& parent, std::string name,
                                              const BarStyle& style = {});

/// A bar of one filled image: a background on the object and a child "Fill" filled from the left (`_fill`).
game::FillProgressUI& BuildFillProgressUI(engine::UiBuilder& ui, engine::GameObject& parent, std::string name,
                                          const BarStyle& style = {});

/// A "current / target" label of a progress, laid out as `BuildTextParamUI` lays its label.
game::TextProgressUI& BuildTextProgressUI(engine::UiBuilder& ui, engine::GameObject& parent, std::string name,
                                          const LabelStyle& style = {});

}  // namespace content
