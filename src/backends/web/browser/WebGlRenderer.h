#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "backends/web/CanvasLayout.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureMirror.h"
#include "engine/render/TextureSet.h"

namespace web {

/// Draws the engine's frames on the page's canvas with WebGL 1: the bars black, the logical screen filled
/// with the frame's clear colour, then every batch of the draw list as one draw call over one vertex
/// buffer uploaded once a frame, with the batch's texture (the glyph atlas, the sprite art) and its clip
/// as a scissor rectangle. Blending and texture smoothing are the desktop's (alpha over, linear).
///
/// Made by the web backend once its context exists; `SyncTextures` then `Draw` once a frame.
class WebGlRenderer {
public:
    /// The canvas's WebGL context must be current. Nothing, with the reason in `error`, when the shaders
    /// do not build.
    static std::unique_ptr<WebGlRenderer> Create(std::string* error);
    ~WebGlRenderer();
    WebGlRenderer(const WebGlRenderer&) = delete;
    WebGlRenderer& operator=(const WebGlRenderer&) = delete;

    void Draw(const engine::DrawFrame& frame, const CanvasLayout& layout);

    /// Brings the textures of `textures` up to date: uploads those added or changed since the last call and
    /// drops those it removed. Cheap when nothing changed.
    void SyncTextures(const engine::TextureSet& textures);

    /// Draw calls and vertices of the last `Draw`.
    int LastDrawCalls() const { return _drawCalls; }
    std::size_t LastVertices() const { return _vertices; }
    /// The vertices of each draw call of the last `Draw`, in order.
    const std::vector<std::uint32_t>& LastBatchVertices() const { return _batchVertices; }
    int TextureUploads() const { return _uploads; }

private:
    WebGlRenderer(std::uint32_t program, std::uint32_t buffer, std::uint32_t white);
    bool SetTexture(engine::TextureId id, int width, int height, std::span<const std::uint8_t> rgba);
    void RemoveTexture(engine::TextureId id);

    std::uint32_t _program;
    std::uint32_t _buffer;
    std::uint32_t _white;  // a 1×1 white texture for untextured batches
    int _positionAttribute = -1;
    int _colourAttribute = -1;
    int _uvAttribute = -1;
    int _screenUniform = -1;
    int _textureUniform = -1;
    std::map<engine::TextureId, std::uint32_t> _textures;
    std::set<engine::TextureId> _warnedTextures;
    engine::TextureMirror _mirror;
    std::vector<std::uint8_t> _packed;
    std::size_t _bufferBytes = 0;
    int _drawCalls = 0;
    std::size_t _vertices = 0;
    std::vector<std::uint32_t> _batchVertices;
    int _uploads = 0;
};

}  // namespace web
