/*
 * Turns a frame's vertices and batches into WebGL calls. Create builds the shader program, a
 * vertex buffer and a white texel, and the constructor looks up the shader locations. SyncTextures
 * routes changes through the mirror into SetTexture and RemoveTexture, which keep the
 * id-to-GL-texture map that Draw reads, so it has to run first for new art to appear. Draw clears,
 * packs and uploads the vertices, then walks the batches in order, changing scissor and texture
 * only when they differ from the last ones. Every call, the destructor included, needs the same GL
 * context current.
 */
#include "backends/web/browser/WebGlRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace web {

namespace web_gl_detail {

// Logical pixels (origin bottom left, as the draw list and the GL both count) to clip space.
constexpr const char* VERTEX_SHADER = R"(
attribute vec2 position;
attribute vec4 colour;
attribute vec2 uv;
uniform vec2 screen;
varying vec4 vColour;
varying vec2 vUv;
void main() {
    vColour = colour;
    vUv = uv;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// GLSL ES gives fragment shaders no default float precision, so the precision line is required.
// With the white texel the product is just the vertex colour, which lets untextured batches share
// this program.
constexpr const char* FRAGMENT_SHADER = R"(
precision mediump float;
uniform sampler2D image;
varying vec4 vColour;
varying vec2 vUv;
void main() {
    gl_FragColor = texture2D(image, vUv) * vColour;
}
)";

// A vertex as the buffer holds it: position (2 floats), colour (4 bytes), uv (2 floats).
constexpr std::size_t VERTEX_BYTES = 20;

// The negated test also sends NaN to 0, and the clamps keep the cast within a byte. For example,
// 0.5 gives 127.5, which rounds to 128.
std::uint8_t ToByte(float channel) {
    if (!(channel > 0.0f)) return 0;
    if (channel >= 1.0f) return 255;
    return static_cast<std::uint8_t>(std::lround(channel * 255.0f));
}

// Returns 0 on failure, a name GL does not give to a real shader, so callers can test for it. The
// log is cut to fit 512 bytes, and `error` may be null.
GLuint Compile(GLenum type, const char* source, std::string* error) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        if (error != nullptr) *error = std::string("a shader does not build: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Copies the raw bytes, so `at` needs no float alignment. The caller must already have sized `out`
// to hold them.
void Put(std::vector<std::uint8_t>& out, std::size_t at, float value) {
    std::memcpy(out.data() + at, &value, sizeof value);
}

}  // namespace web_gl_detail

std::unique_ptr<WebGlRenderer> WebGlRenderer::Create(std::string* error) {
    namespace d = web_gl_detail;
    const GLuint vertex = d::Compile(GL_VERTEX_SHADER, d::VERTEX_SHADER, error);
    if (vertex == 0) return nullptr;
    const GLuint fragment = d::Compile(GL_FRAGMENT_SHADER, d::FRAGMENT_SHADER, error);
    if (fragment == 0) {
        // The vertex shader is not yet attached to a program, so nothing else would release it.
        glDeleteShader(vertex);
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them when the program goes, on
    // the failure path below as well.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == 0) {
        if (error != nullptr) *error = "the shaders do not link";
        glDeleteProgram(program);
        return nullptr;
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    GLuint white = 0;
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // The default minifying filter expects mipmaps, and without them this texture would sample as
    // black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<WebGlRenderer>(new WebGlRenderer(program, buffer, white));
}

WebGlRenderer::WebGlRenderer(std::uint32_t program, std::uint32_t buffer, std::uint32_t white)
    : _program(program), _buffer(buffer), _white(white) {
    _positionAttribute = glGetAttribLocation(_program, "position");
    _colourAttribute = glGetAttribLocation(_program, "colour");
    _uvAttribute = glGetAttribLocation(_program, "uv");
    _screenUniform = glGetUniformLocation(_program, "screen");
    _textureUniform = glGetUniformLocation(_program, "image");
}

WebGlRenderer::~WebGlRenderer() {
    for (const auto& [id, texture] : _textures)
        glDeleteTextures(1, &texture);
    glDeleteTextures(1, &_white);
    glDeleteBuffers(1, &_buffer);
    glDeleteProgram(_program);
}

void WebGlRenderer::Draw(const engine::DrawFrame& frame, const CanvasLayout& layout) {
    namespace d = web_gl_detail;
    _drawCalls = 0;
    // Counts the whole frame, including vertices of batches that are skipped below.
    _vertices = frame.vertices.size();
    _batchVertices.clear();
    // Clearing obeys the scissor, and the early return below leaves the test enabled, so it must
    // go off before the bars are cleared.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, layout.CanvasWidth(), layout.CanvasHeight());
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    const PixelRect screen = layout.Viewport();
    glEnable(GL_SCISSOR_TEST);
    // The viewport does not limit glClear, so this scissor is what keeps the clear colour off the
    // bars.
    glScissor(screen.x, screen.y, screen.width, screen.height);
    glClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(screen.x, screen.y, screen.width, screen.height);
    if (frame.vertices.empty() || frame.batches.empty()) return;

    // Every vertex of the frame goes up in one upload.
    _packed.resize(frame.vertices.size() * d::VERTEX_BYTES);
    // Vertex 3, for example, starts at byte 60, with its colour at 68 and its uv at 72. The
    // attribute offsets below must match this layout.
    for (std::size_t i = 0; i < frame.vertices.size(); ++i) {
        const engine::DrawVertex& v = frame.vertices[i];
        const std::size_t at = i * d::VERTEX_BYTES;
        d::Put(_packed, at, v.position.x);
        d::Put(_packed, at + 4, v.position.y);
        _packed[at + 8] = d::ToByte(v.color.r);
        _packed[at + 9] = d::ToByte(v.color.g);
        _packed[at + 10] = d::ToByte(v.color.b);
        _packed[at + 11] = d::ToByte(v.color.a);
        d::Put(_packed, at + 12, v.uv.x);
        d::Put(_packed, at + 16, v.uv.y);
    }
    // Must stay bound through the attribute setup, because each pointer call records the buffer
    // bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    const auto bytes = static_cast<GLsizeiptr>(_packed.size());
    // The GL buffer only grows. After 100 vertices (2000 bytes), a frame of 60 overwrites the
    // first 1200 bytes, while one of 150 reallocates to 3000.
    if (_packed.size() > _bufferBytes) {
        glBufferData(GL_ARRAY_BUFFER, bytes, _packed.data(), GL_STREAM_DRAW);
        _bufferBytes = _packed.size();
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, _packed.data());
    }

    glUseProgram(_program);
    glUniform2f(_screenUniform, layout.LogicalWidth(), layout.LogicalHeight());
    glUniform1i(_textureUniform, 0);
    glActiveTexture(GL_TEXTURE0);
    const auto stride = static_cast<GLsizei>(d::VERTEX_BYTES);
    glEnableVertexAttribArray(static_cast<GLuint>(_positionAttribute));
    glVertexAttribPointer(static_cast<GLuint>(_positionAttribute), 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(static_cast<GLuint>(_colourAttribute));
    // GL_TRUE maps bytes 0 to 255 back onto 0.0 to 1.0.
    glVertexAttribPointer(static_cast<GLuint>(_colourAttribute), 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(8));
    glEnableVertexAttribArray(static_cast<GLuint>(_uvAttribute));
    glVertexAttribPointer(static_cast<GLuint>(_uvAttribute), 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(12));
    glEnable(GL_BLEND);
    // Alpha has its own factors so the canvas stays opaque: a source alpha of 0.5 over 1 gives 0.5
    // + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    engine::DrawClip clip;
    bool clipSet = false;
    GLuint bound = 0;
    for (const engine::DrawBatch& batch : frame.batches) {
        if (batch.vertexCount == 0) continue;
        PixelRect area = screen;
        if (batch.clip) {
            area = layout.Scissor(*batch.clip);
            // Leaves before `clip` is updated, so that variable still describes the scissor GL
            // holds.
            if (area.width <= 0 || area.height <= 0) continue;
        }
        if (!clipSet || batch.clip != clip) {
            glScissor(area.x, area.y, area.width, area.height);
            clip = batch.clip;
            clipSet = true;
        }
        GLuint texture = _white;
        if (batch.texture != engine::NO_TEXTURE) {
            auto found = _textures.find(batch.texture);
            if (found == _textures.end()) {
                // The insert succeeds once per id, so a missing texture does not log every frame.
                if (_warnedTextures.insert(batch.texture).second) {
                    engine::Log::Warning("renderer: texture " + std::to_string(batch.texture) +
                                         " is not loaded; what uses it is not drawn");
                }
                continue;
            }
            texture = found->second;
        }
        // Generated texture names are never 0, so the first batch drawn always binds.
        if (texture != bound) {
            glBindTexture(GL_TEXTURE_2D, texture);
            bound = texture;
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex), static_cast<GLsizei>(batch.vertexCount));
        ++_drawCalls;
        // Only issued draws reach this point, so the list's length equals `_drawCalls`.
        _batchVertices.push_back(batch.vertexCount);
    }
    glDisable(GL_SCISSOR_TEST);
}

bool WebGlRenderer::SetTexture(engine::TextureId id, int width, int height, std::span<const std::uint8_t> rgba) {
    // Four bytes per pixel, so 3 by 3 needs exactly 36. A refusal happens before any GL call and
    // leaves an earlier texture under this id as it was.
    if (id == engine::NO_TEXTURE || width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        engine::Log::Warning("renderer: texture " + std::to_string(id) + ": the pixels do not match the size");
        return false;
    }
    GLuint texture = 0;
    auto found = _textures.find(id);
    if (found != _textures.end()) {
        // Reusing the GL name replaces the image in place, even at a new size.
        texture = found->second;
    } else {
        glGenTextures(1, &texture);
        _textures[id] = texture;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // WebGL 1 samples a texture of any size only without mipmaps and with edges clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // If this id goes missing again later, it gets a fresh warning.
    _warnedTextures.erase(id);
    return true;
}

void WebGlRenderer::RemoveTexture(engine::TextureId id) {
    auto found = _textures.find(id);
    // An id may have no texture here, for instance after SetTexture refused its pixels.
    if (found == _textures.end()) return;
    glDeleteTextures(1, &found->second);
    _textures.erase(found);
}

void WebGlRenderer::SyncTextures(const engine::TextureSet& textures) {
    _mirror.Sync(
        textures, [this](engine::TextureId id) { RemoveTexture(id); },
        [this](engine::TextureId id, const engine::TextureSet::Entry& entry) {
            // Refused pixels are not counted as an upload.
            if (SetTexture(id, entry.pixels.width, entry.pixels.height, entry.pixels.rgba)) ++_uploads;
        });
}

}  // namespace web
