#pragma once

#include "engine/services/IVibrator.h"

namespace web {

/// The browser's vibration call; a browser or a device without one does nothing.
class WebVibrator final : public engine::IVibrator {
public:
    void Vibrate(int milliseconds) override;
};

}  // namespace web
