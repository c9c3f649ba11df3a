#include "engine/draw/Renderer.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

/// As many as 16-bit indices can address.
constexpr int kMaxQuadsPerCall = 16384;

enum Attribute : GLuint { kPosition, kUv, kTint };

// `color` has to be the first varying: whichever comes first, Mesa's fast software path multiplies the picture by it.
constexpr const char* kVertexShader = R"(
    uniform mat4 projection;
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 tint;
    varying vec4 color;
    varying vec2 pictureAt;
    void main() {
        gl_Position = projection * vec4(position, 0.0, 1.0);
        pictureAt = uv;
        color = tint;
    })";

constexpr const char* kFragmentHead = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    precision highp sampler2D;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec4 color;
    varying vec2 pictureAt;
    )";
constexpr const char* kPlainShader = "void main() { gl_FragColor = texture2D(picture, pictureAt); }";
constexpr const char* kTintShader = "void main() { gl_FragColor = texture2D(picture, pictureAt) * color; }";
constexpr const char* kFillShader = "void main() { gl_FragColor = color; }";

struct Program {
    GLuint id = 0;
    GLint projection = 0;
};

Program buildProgram(const char* fragmentBody) {
    const GLuint id = glCreateProgram();
    const auto attach = [id](GLenum kind, const std::string& source) {
        const GLuint shader = glCreateShader(kind);
        const char* text = source.c_str();
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(id, shader);
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, kVertexShader);
    attach(GL_FRAGMENT_SHADER, std::string(kFragmentHead) + fragmentBody);
    glBindAttribLocation(id, kPosition, "position");
    glBindAttribLocation(id, kUv, "uv");
    glBindAttribLocation(id, kTint, "tint");
    glLinkProgram(id);

    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the graphics driver refuses the game's shaders");
    return {id, glGetUniformLocation(id, "projection")};
}

GLuint makeTexture(int width, int height, GLenum format, const void* pixels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    return id;
}

/// Leaves it bound.
GLuint makeFramebuffer(GLuint texture) {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return id;
}

/// Blue first, where the driver can both read and paint such a texture.
GLenum choosePixelFormat() {
    const GLuint texture = makeTexture(1, 1, GL_BGRA_EXT, nullptr);
    const GLuint framebuffer = makeFramebuffer(texture);
    const bool works =
        glGetError() == GL_NO_ERROR && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    return works ? GL_BGRA_EXT : GL_RGBA;
}

void putRedFirst(std::vector<std::uint8_t>& pixels) {
    for (std::size_t at = 0; at < pixels.size(); at += 4) std::swap(pixels[at], pixels[at + 2]);
}

void fillQuadIndices() {
    std::vector<GLushort> indices;
    for (int quad = 0; quad < kMaxQuadsPerCall; ++quad) {
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * 2, indices.data(), GL_STATIC_DRAW);
}

void pointAtQuad(int quad) {
    using Vertex = DrawList::Vertex;
    const auto at = [quad](std::size_t member) { return reinterpret_cast<void*>(sizeof(Vertex) * 4 * quad + member); };
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, uv)));
    glVertexAttribPointer(kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, tint)));
}

void applyBlend(Blend blend) {
    glEnable(GL_BLEND);
    switch (blend) {
        case Blend::Normal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Additive: return glBlendFunc(GL_ONE, GL_ONE);
        case Blend::Erase: return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Keep: return glBlendFunc(GL_ZERO, GL_SRC_ALPHA);
    }
}

bool isUprightAndCovers(const DrawList::Vertex* quad, Size size) {
    constexpr float kSlack = 0.4f;
    const Vec2 low = quad[0].position;
    const Vec2 high = quad[3].position;
    return quad[1].position.y == low.y && quad[2].position.x == low.x && low.x <= kSlack && low.y <= kSlack &&
           high.x >= size.width - kSlack && high.y >= size.height - kSlack;
}

}  // namespace

struct Renderer::Context {
    Program plain = buildProgram(kPlainShader);
    Program tint = buildProgram(kTintShader);
    Program fill = buildProgram(kFillShader);
    GLenum pixelFormat = choosePixelFormat();
};

struct Texture::Storage::OnCard {
    /// The objects go with their context, which a texture may outlive.
    std::weak_ptr<const void> context;
    GLuint texture = 0;
    GLuint framebuffer = 0;
    bool opaque = false;

    ~OnCard() {
        if (context.expired()) return;
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
    }
};

Renderer::Renderer() : _context(std::make_shared<Context>()) {
    std::array<GLuint, 2> buffers{};
    glGenBuffers(2, buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    fillQuadIndices();
    for (const GLuint attribute : {kPosition, kUv, kTint}) glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
}

Renderer::~Renderer() = default;

int Renderer::draw(const DrawList& list, Size listSize, const Rect& viewport) {
    _drawCalls = 0;
    repaintTexturesOf(list);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(static_cast<int>(viewport.minX()), static_cast<int>(viewport.minY()),
               static_cast<int>(viewport.size.width), static_cast<int>(viewport.size.height));
    glClearColor(0, 0, 0, 1);
    submit(list, listSize, false);
    Texture::trimMemory();
    return _drawCalls;
}

Image Renderer::readPixels(const Rect& viewport) const {
    Image image{static_cast<int>(viewport.size.width), static_cast<int>(viewport.size.height), {}};
    const std::ptrdiff_t row = image.width * 4l;
    image.pixels.resize(row * image.height);
    glReadPixels(static_cast<int>(viewport.minX()), static_cast<int>(viewport.minY()), image.width, image.height,
                 GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (int y = 0; y < image.height / 2; ++y) {
        const auto upper = image.pixels.begin() + y * row;
        std::swap_ranges(upper, upper + row, image.pixels.end() - (y + 1) * row);
    }
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = kOpaque;
    return image;
}

Texture::Storage::OnCard& Renderer::upload(Texture& texture) {
    Texture::Storage& storage = *texture._storage;
    if (storage.onCard && !storage.onCard->context.expired()) return *storage.onCard;

    storage.onCard = std::make_shared<Texture::Storage::OnCard>();
    auto& onCard = *storage.onCard;
    onCard.context = _context;
    const GLenum format = _context->pixelFormat;
    if (storage.painting) {
        onCard.texture = makeTexture(texture._width, texture._height, format, nullptr);
        onCard.framebuffer = makeFramebuffer(onCard.texture);
        storage.paintingIsNew = true;
    } else if (PreparedPixels pixels = storage.takePixels(); !pixels.image.pixels.empty()) {
        if (format == GL_RGBA) putRedFirst(pixels.image.pixels);
        onCard.texture = makeTexture(pixels.image.width, pixels.image.height, format, pixels.image.pixels.data());
        onCard.opaque = pixels.opaque;
    } else {
        onCard.texture = makeTexture(1, 1, format, "\0\0\0\0");
    }
    return onCard;
}

void Renderer::repaintTexturesOf(const DrawList& list) {
    // Whatever is still missing decodes side by side.
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.texture) batch.texture->expect();
    }
    for (const DrawList::Batch& batch : list.batches()) {
        if (!batch.texture || !batch.texture->_storage->painting) continue;
        Texture& texture = *batch.texture;
        auto& onCard = upload(texture);
        if (!std::exchange(texture._storage->paintingIsNew, false)) continue;

        const DrawList& painting = *texture._storage->painting;
        repaintTexturesOf(painting);
        glBindFramebuffer(GL_FRAMEBUFFER, onCard.framebuffer);
        glViewport(0, 0, texture._width, texture._height);
        glClearColor(0, 0, 0, 0);
        // Pictures keep their top row first, and so must a painted one.
        submit(painting, texture.size(), true);
    }
}

bool Renderer::isOpaque(const DrawList::Batch& batch) {
    return batch.solid && batch.blend == Blend::Normal && (!batch.texture || upload(*batch.texture).opaque);
}

/// Nothing under an opaque picture that fills the target needs drawing.
std::size_t Renderer::firstVisibleBatch(const DrawList& list, Size listSize) {
    for (std::size_t index = list.batches().size(); index-- > 0;) {
        const DrawList::Batch& batch = list.batches()[index];
        if (isUprightAndCovers(&list.vertices()[batch.firstQuad * 4ul], listSize) && isOpaque(batch)) {
            return index;
        }
    }
    return 0;
}

void Renderer::submit(const DrawList& list, Size listSize, bool upsideDown) {
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(list.vertices()) * static_cast<long>(sizeof(DrawList::Vertex)),
                 list.vertices().data(), GL_STREAM_DRAW);

    const float top = upsideDown ? 0 : listSize.height;
    const glm::mat4 projection = glm::ortho(0.f, listSize.width, listSize.height - top, top);
    for (const Program& program : {_context->plain, _context->tint, _context->fill}) {
        glUseProgram(program.id);
        glUniformMatrix4fv(program.projection, 1, GL_FALSE, &projection[0][0]);
    }

    for (std::size_t index = firstVisibleBatch(list, listSize); index < list.batches().size(); ++index) {
        const DrawList::Batch& batch = list.batches()[index];
        glUseProgram((!batch.texture ? _context->fill : batch.untinted ? _context->plain : _context->tint).id);
        if (batch.texture) glBindTexture(GL_TEXTURE_2D, upload(*batch.texture).texture);
        isOpaque(batch) ? glDisable(GL_BLEND) : applyBlend(batch.blend);
        for (int done = 0; done < batch.quadCount; done += kMaxQuadsPerCall) {
            pointAtQuad(batch.firstQuad + done);
            glDrawElements(GL_TRIANGLES, std::min(batch.quadCount - done, kMaxQuadsPerCall) * 6, GL_UNSIGNED_SHORT,
                           nullptr);
            ++_drawCalls;
        }
    }
}

}  // namespace engine
