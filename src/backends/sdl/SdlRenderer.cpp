#include "backends/sdl/SdlRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"

namespace sdl {

namespace sdl_renderer_detail {

Uint8 ToByte(float channel) {
    if (!(channel > 0.0f)) return 0;
    if (channel >= 1.0f) return 255;
    return static_cast<Uint8>(std::lround(channel * 255.0f));
}

SDL_Color ToSdl(engine::Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

int ToPixel(float coordinate) {
    // Far outside the screen is as good as the edge, and keeps the rounding in range.
    const float limited = std::clamp(coordinate, -1.0e6f, 1.0e6f);
    return static_cast<int>(std::lround(limited));
}

// The clip in SDL's logical pixels (origin top left); edges round to the nearest pixel, so two clips that
// share an edge never both paint its pixels.
SDL_Rect ToSdlClip(const engine::Rect& clip, float screenHeight) {
    const int left = ToPixel(clip.XMin());
    const int right = ToPixel(clip.XMax());
    const int top = ToPixel(screenHeight - clip.YMax());
    const int bottom = ToPixel(screenHeight - clip.YMin());
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// True when the logical screen fills the whole window, with no bars beside it: the window has the
// screen's shape (SDL then scales the screen over all of it).
bool FillsTheWindow(SDL_Renderer* renderer, int logicalWidth, int logicalHeight) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) return false;
    if (SDL_RenderGetIntegerScale(renderer)) return width == logicalWidth && height == logicalHeight;
    return static_cast<std::int64_t>(width) * logicalHeight == static_cast<std::int64_t>(height) * logicalWidth;
}

// How a triangle shows, from its corners' alpha as SDL gets it: not at all, wholly opaque (flat ones only:
// a texture has its own alpha), or blended.
enum class Coverage { Invisible, Opaque, Blended };

Coverage CoverageOf(const SDL_Vertex* corners, bool textured) {
    const Uint8 a0 = corners[0].color.a;
    const Uint8 a1 = corners[1].color.a;
    const Uint8 a2 = corners[2].color.a;
    if ((a0 | a1 | a2) == 0) return Coverage::Invisible;
    if (!textured && (a0 & a1 & a2) == 255) return Coverage::Opaque;
    return Coverage::Blended;
}

}  // namespace sdl_renderer_detail

std::unique_ptr<SdlRenderer> SdlRenderer::Create(SDL_Window* window, bool software, int logicalWidth, int logicalHeight,
                                                 std::string* error) {
    // Scaled textures are smoothed; the flat geometry is not affected.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Asked for software, the window's surface is presented in software too: no GPU renderer is made
    // behind it, so a screenshot is the same on every machine and needs no graphics driver.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = nullptr;
    if (!software) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        if (error != nullptr) *error = std::string("cannot make a renderer: ") + SDL_GetError();
        return nullptr;
    }
    if (SDL_RenderSetLogicalSize(renderer, logicalWidth, logicalHeight) != 0) {
        if (error != nullptr) *error = std::string("cannot set the logical screen size: ") + SDL_GetError();
        SDL_DestroyRenderer(renderer);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, logicalWidth, logicalHeight));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, int logicalWidth, int logicalHeight)
    : _renderer(renderer), _logicalWidth(logicalWidth), _logicalHeight(logicalHeight) {
    SDL_RendererInfo info{};
    _software = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, texture] : _textures)
        SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(_renderer);
}

float SdlRenderer::PixelScale() const {
    float x = 1.0f;
    float y = 1.0f;
    SDL_RenderGetScale(_renderer, &x, &y);
    const float scale = std::min(x, y);
    return scale > 0.0f ? scale : 1.0f;
}

std::string SdlRenderer::Name() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer, &info) != 0 || info.name == nullptr) return "unknown";
    return info.name;
}

void SdlRenderer::Draw(const engine::DrawFrame& frame) {
    namespace d = sdl_renderer_detail;
    _drawCalls = 0;
    // A clear covers the whole window, bars included. When the window has the screen's shape there are no
    // bars and the clear is in the screen's own colour; else the bars are cleared black and the screen's
    // colour is laid over the viewport, opaque, so it is written rather than blended.
    const SDL_Color clear = d::ToSdl(frame.clearColor);
    if (d::FillsTheWindow(_renderer, _logicalWidth, _logicalHeight)) {
        SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, 255);
        SDL_RenderClear(_renderer);
    } else {
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
        SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, 255);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(_renderer, nullptr);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }

    const auto height = static_cast<float>(_logicalHeight);
    // The clip is set only when it changes: most frames have a few clipped runs among many open ones.
    engine::DrawClip clip;
    SDL_RenderSetClipRect(_renderer, nullptr);
    for (const engine::DrawBatch& batch : frame.batches) {
        SDL_Rect area{};
        if (batch.clip) {
            area = d::ToSdlClip(*batch.clip, height);
            // SDL reads an empty rectangle as no clip at all.
            if (area.w <= 0 || area.h <= 0) continue;
        }
        if (batch.clip != clip) {
            SDL_RenderSetClipRect(_renderer, batch.clip ? &area : nullptr);
            clip = batch.clip;
        }
        SDL_Texture* texture = nullptr;
        if (batch.texture != engine::NO_TEXTURE) {
            auto found = _textures.find(batch.texture);
            if (found == _textures.end()) {
                if (_warnedTextures.insert(batch.texture).second) {
                    engine::Log::Warning("renderer: texture " + std::to_string(batch.texture) +
                                         " is not loaded; what uses it is not drawn");
                }
                continue;
            }
            texture = found->second;
        }
        _scratch.clear();
        for (std::uint32_t i = 0; i < batch.vertexCount; ++i) {
            const engine::DrawVertex& v = frame.vertices[batch.firstVertex + i];
            // The engine's screen has its origin at the bottom left, SDL's at the top left.
            _scratch.push_back({{v.position.x, height - v.position.y}, d::ToSdl(v.color), {v.uv.x, v.uv.y}});
        }
        DrawRuns(texture);
    }
    // A read-back and the next frame's clear cover the whole window.
    if (clip) SDL_RenderSetClipRect(_renderer, nullptr);
}

void SdlRenderer::DrawRuns(SDL_Texture* texture) {
    namespace d = sdl_renderer_detail;
    if (_scratch.empty()) return;
    // A graphics card blends as fast as it writes: the batch is one call.
    if (!_software) {
        SDL_RenderGeometry(_renderer, texture, _scratch.data(), static_cast<int>(_scratch.size()), nullptr, 0);
        ++_drawCalls;
        return;
    }
    // In software the batch goes to SDL in runs of triangles that show the same way. Two neighbouring
    // triangles of different runs differ in colour, so SDL, which draws two triangles of one colour that
    // make an upright rectangle as that rectangle, pairs the same triangles as in one call, and the pixels
    // are the same: an opaque flat run is written without blending (the blend of an opaque colour is that
    // colour, and blending costs SDL a scratch picture per triangle), and a run that shows nothing is left
    // out.
    const std::size_t whole = _scratch.size() - _scratch.size() % 3;
    std::size_t start = 0;
    while (start < whole) {
        const d::Coverage coverage = d::CoverageOf(&_scratch[start], texture != nullptr);
        std::size_t end = start + 3;
        while (end < whole && d::CoverageOf(&_scratch[end], texture != nullptr) == coverage)
            end += 3;
        if (coverage != d::Coverage::Invisible) {
            const bool opaque = coverage == d::Coverage::Opaque;
            if (opaque) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
            SDL_RenderGeometry(_renderer, texture, &_scratch[start], static_cast<int>(end - start), nullptr, 0);
            if (opaque) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
            ++_drawCalls;
        }
        start = end;
    }
}

void SdlRenderer::Present() {
    SDL_RenderPresent(_renderer);
}

std::optional<RgbaImage> SdlRenderer::ReadPixels(std::string* error) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        if (error != nullptr) *error = std::string("cannot read the window size: ") + SDL_GetError();
        return std::nullopt;
    }
    RgbaImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // Without the logical size the read covers the whole output, bars and all.
    SDL_RenderSetLogicalSize(_renderer, 0, 0);
    const int read = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * 4);
    SDL_RenderSetLogicalSize(_renderer, _logicalWidth, _logicalHeight);
    if (read != 0) {
        if (error != nullptr) *error = std::string("cannot read the pixels back: ") + SDL_GetError();
        return std::nullopt;
    }
    return image;
}

bool SdlRenderer::SetTexture(engine::TextureId id, int width, int height, std::span<const std::uint8_t> rgba,
                             std::string* error) {
    if (id == engine::NO_TEXTURE || width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        if (error != nullptr) *error = "texture " + std::to_string(id) + ": the pixels do not match the size";
        return false;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr || SDL_UpdateTexture(texture, nullptr, rgba.data(), width * 4) != 0) {
        if (error != nullptr) *error = "texture " + std::to_string(id) + ": " + SDL_GetError();
        if (texture != nullptr) SDL_DestroyTexture(texture);
        return false;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    RemoveTexture(id);
    _textures[id] = texture;
    _warnedTextures.erase(id);
    return true;
}

void SdlRenderer::RemoveTexture(engine::TextureId id) {
    auto found = _textures.find(id);
    if (found == _textures.end()) return;
    SDL_DestroyTexture(found->second);
    _textures.erase(found);
}

void SdlRenderer::SyncTextures(const engine::TextureSet& textures) {
    _mirror.Sync(
        textures, [this](engine::TextureId id) { RemoveTexture(id); },
        [this](engine::TextureId id, const engine::TextureSet::Entry& entry) {
            std::string error;
            if (SetTexture(id, entry.pixels.width, entry.pixels.height, entry.pixels.rgba, &error)) {
                ++_uploads;
            } else {
                engine::Log::Warning("renderer: " + error);
            }
        });
}

}  // namespace sdl
