#include "backends/web/browser/WebAudioOut.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

namespace web {

namespace web_audio_detail {

// How far ahead of the playing sound the queue is kept, in seconds: more than a frame or two of a slow
// phone, little enough that a shot is heard with its flash.
constexpr double QUEUE_AHEAD_SECONDS = 0.1;
constexpr int CHUNK_FRAMES = 512;

// clang-format off
// The audio context is made at once (suspended) and resumed by the page's first touch, click or key.
EM_JS(void, AudioStart, (int sampleRate), {
    if (Module.uaAudio) return;
    var AudioContextType = window.AudioContext || window.webkitAudioContext;
    if (!AudioContextType) return;
    var context;
    try {
        context = new AudioContextType({sampleRate: sampleRate});
    } catch (e) {
        try { context = new AudioContextType(); } catch (e2) { return; }
    }
    var audio = {context: context, end: 0};
    Module.uaAudio = audio;
    var resume = function() {
        if (context.state !== "running") context.resume();
    };
    ["touchstart", "touchend", "mousedown", "keydown", "pointerdown"].forEach(function(name) {
        window.addEventListener(name, resume, {capture: true, passive: true});
    });
});

// Seconds of sound queued ahead of what the context plays now; -1 while it cannot play.
EM_JS(double, AudioQueuedAhead, (), {
    var audio = Module.uaAudio;
    if (!audio || audio.context.state !== "running") return -1;
    return Math.max(0, audio.end - audio.context.currentTime);
});

EM_JS(void, AudioQueue, (const float* interleaved, int frames, int sampleRate), {
    var audio = Module.uaAudio;
    if (!audio || audio.context.state !== "running") return;
    var context = audio.context;
    var buffer = context.createBuffer(2, frames, sampleRate);
    var left = buffer.getChannelData(0);
    var right = buffer.getChannelData(1);
    var base = interleaved >> 2;
    for (var i = 0; i < frames; i++) {
        left[i] = HEAPF32[base + 2 * i];
        right[i] = HEAPF32[base + 2 * i + 1];
    }
    var source = context.createBufferSource();
    source.buffer = buffer;
    source.connect(context.destination);
    // A queue that ran dry starts again a moment from now rather than in the past.
    var start = Math.max(audio.end, context.currentTime + 0.02);
    source.start(start);
    audio.end = start + frames / sampleRate;
});
// clang-format on

}  // namespace web_audio_detail

WebAudioOut::WebAudioOut() : _mixer(engine::AUDIO_SAMPLE_RATE) {
    web_audio_detail::AudioStart(engine::AUDIO_SAMPLE_RATE);
}

void WebAudioOut::PlayMusic(std::shared_ptr<const engine::AudioClip> clip) {
    _mixer.PlayMusic(std::move(clip));
}

void WebAudioOut::StopMusic() {
    _mixer.StopMusic();
}

void WebAudioOut::PlayOneShot(std::shared_ptr<const engine::AudioClip> clip) {
    _mixer.PlayOneShot(std::move(clip));
}

void WebAudioOut::SetMuted(engine::AudioChannel channel, bool muted) {
    _mixer.SetMuted(channel, muted);
}

bool WebAudioOut::Running() const {
    return web_audio_detail::AudioQueuedAhead() >= 0.0;
}

void WebAudioOut::Pump(double deltaSeconds) {
    namespace d = web_audio_detail;
    const double rate = static_cast<double>(_mixer.SampleRate());
    const double ahead = d::AudioQueuedAhead();
    std::int64_t frames = 0;
    if (ahead < 0.0) {
        // Nothing plays yet: the voices move on with the game's time into silence.
        frames = static_cast<std::int64_t>(std::lround(std::clamp(deltaSeconds, 0.0, 1.0) * rate));
    } else {
        frames = static_cast<std::int64_t>(std::ceil((d::QUEUE_AHEAD_SECONDS - ahead) * rate));
    }
    while (frames > 0) {
        const int chunk = static_cast<int>(std::min<std::int64_t>(frames, d::CHUNK_FRAMES));
        _scratch.resize(static_cast<std::size_t>(chunk) * engine::AudioMixer::OUTPUT_CHANNELS);
        _mixer.Mix(_scratch);
        if (ahead >= 0.0) d::AudioQueue(_scratch.data(), chunk, _mixer.SampleRate());
        frames -= chunk;
    }
}

}  // namespace web
