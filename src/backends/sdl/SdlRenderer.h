#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "backends/sdl/RgbaImage.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureMirror.h"
#include "engine/render/TextureSet.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace sdl {

/// Draws the engine's frames into an SDL window: the logical screen scaled uniformly into the window with
/// black letterbox bars (SDL's logical size), every batch of the draw list through `SDL_RenderGeometry`,
/// and the textures the draw list names.
///
/// Owned by the `SdlBackend`, made with its window and destroyed before it. Once a frame: `Draw`, then
/// optionally `ReadPixels` (screenshots), then `Present`.
class SdlRenderer {
public:
    /// The software renderer when `software` is set (screenshots, so every machine draws the same), else
    /// the best the machine offers, falling back to software. No vertical sync: the backend paces frames.
    static std::unique_ptr<SdlRenderer> Create(SDL_Window* window, bool software, int logicalWidth, int logicalHeight,
                                               std::string* error);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// Fills the bars black and the logical screen with the frame's clear colour, then draws the batches
    /// in order, each inside its clip. A batch whose texture is not known is skipped, with one warning per
    /// texture; one whose clip is empty draws nothing, and in software neither do triangles whose corners are all
    /// clear.
    void Draw(const engine::DrawFrame& frame);
    void Present();
    /// The whole window as the last `Draw` left it, bars included (call it before `Present`).
    std::optional<RgbaImage> ReadPixels(std::string* error);

    /// Keeps `rgba` (width × height pixels, rows from the top) as texture `id`, replacing an older one.
    bool SetTexture(engine::TextureId id, int width, int height, std::span<const std::uint8_t> rgba,
                    std::string* error);
    void RemoveTexture(engine::TextureId id);
    /// Brings the textures of `textures` up to date: uploads those added or changed since the last call and
    /// drops those it removed. Textures set directly with `SetTexture` are left alone. Cheap when nothing
    /// changed; a texture that fails to upload is warned about and tried again on its next change.
    void SyncTextures(const engine::TextureSet& textures);
    /// Uploads made by `SyncTextures` so far.
    int TextureUploads() const { return _uploads; }

    std::string Name() const;
    /// Geometry calls made by the last `Draw`.
    int LastDrawCalls() const { return _drawCalls; }
    SDL_Renderer* Handle() const { return _renderer; }
    /// Window pixels per logical pixel, as SDL scales the logical screen into the window now.
    float PixelScale() const;

private:
    SdlRenderer(SDL_Renderer* renderer, int logicalWidth, int logicalHeight);
    /// Draws the batch converted into `_scratch`, with `texture` or flat: in one call, or with the software
    /// renderer in runs that show the same way (opaque flat ones written unblended, clear ones left out).
    void DrawRuns(SDL_Texture* texture);

    SDL_Renderer* _renderer;
    int _logicalWidth;
    int _logicalHeight;
    // SDL's software renderer, which draws batches in runs (see `DrawRuns`).
    bool _software = false;
    std::map<engine::TextureId, SDL_Texture*> _textures;
    std::set<engine::TextureId> _warnedTextures;
    std::vector<SDL_Vertex> _scratch;
    int _drawCalls = 0;
    // The versions of the texture set's textures as last uploaded, and the set's revision then.
    engine::TextureMirror _mirror;
    int _uploads = 0;
};

}  // namespace sdl
