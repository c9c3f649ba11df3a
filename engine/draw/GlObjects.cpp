// The renderer's objects on the graphics card: its three programs, the textures that pictures go to a band of rows at a
// time, the framebuffers that painted textures and the picture beneath a modal are drawn into, and the draw calls
// that play batches back through them. Mesa's fast path for 2D is kept to: blue-first textures where the driver can
// paint them, no depth or stencil buffer, and simple shaders in full precision.

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/draw/RendererParts.h"

namespace engine {
namespace rendering {
namespace {

/// As many as 16-bit indices can address.
constexpr int kMaxQuadsPerCall = 16384;

// The slots that `buildProgram` binds by name before linking. All three programs agree on them, so
// one set of vertex pointers and enabled arrays serves whichever program is in use.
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

// Fragment shaders in OpenGL ES 2 have no default precision for floats, so one has to be declared;
// the macro is defined only where the driver offers high precision in them.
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
// Reads no texture, so `submit` binds none for it. Pictures of one colour are drawn with it too,
// once their colour has been multiplied into the tints.
constexpr const char* kFillShader = "void main() { gl_FragColor = color; }";

// Needs a current context. Compile results are not asked for one by one: a shader that failed to
// compile makes the link fail, so the single check at the end catches both.
Program buildProgram(const char* fragmentBody) {
    const GLuint id = glCreateProgram();
    const auto attach = [id](GLenum kind, const std::string& source) {
        const GLuint shader = glCreateShader(kind);
        const char* text = source.c_str();
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(id, shader);
        // Only marks the shader for deletion while it is attached; it goes when the program does.
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, kVertexShader);
    attach(GL_FRAGMENT_SHADER, std::string(kFragmentHead) + fragmentBody);
    // Slots bound by name take effect at the next link, so these calls have to come before it.
    glBindAttribLocation(id, kPosition, "position");
    glBindAttribLocation(id, kUv, "uv");
    glBindAttribLocation(id, kTint, "tint");
    glLinkProgram(id);

    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the graphics driver refuses the game's shaders");
    return {id, glGetUniformLocation(id, "projection")};
}

// Leaves the new texture bound. With null `pixels` the storage is set aside but its contents are
// undefined until something is uploaded or painted.
GLuint makeTexture(int width, int height, GLenum format, const void* pixels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // The default minifying filter expects mipmaps, and without them the texture would count as
    // incomplete. Clamping is likewise required by OpenGL ES 2 for sides that are not powers of
    // two.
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
    // Both halves matter: the error tells whether such a texture could be made at all, the status
    // whether it can be painted into.
    const bool works =
        glGetError() == GL_NO_ERROR && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Deleting the framebuffer that is bound also puts the binding back to the default one.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    return works ? GL_BGRA_EXT : GL_RGBA;
}

/// Of a small picture whose pixels are all the same; none otherwise.
std::optional<DrawList::Tint> colourOf(const Image& image, GLenum format) {
    // Bounds the scan, which runs as each picture is uploaded: at most 4096 pixels, or 16384
    // bytes, are compared with the first.
    constexpr std::size_t kMostPixels = 64 * 64;
    const std::vector<std::uint8_t>& pixels = image.pixels;
    if (pixels.size() < 4 || pixels.size() > kMostPixels * 4) return std::nullopt;
    for (std::size_t at = 4; at < pixels.size(); at += 4) {
        if (!std::equal(&pixels[at], &pixels[at] + 4, pixels.begin())) return std::nullopt;
    }
    // `upload` has already put the bytes in the texture's order, so red is first only in the
    // red-first format. Otherwise the first and third bytes trade places to give a tint in red,
    // green, blue, alpha order.
    if (format == GL_RGBA) return DrawList::Tint{pixels[0], pixels[1], pixels[2], pixels[3]};
    return DrawList::Tint{pixels[2], pixels[1], pixels[0], pixels[3]};
}

/// What a quad of `tint` over a picture of `colour` shows, as a tint alone.
DrawList::Tint tintOver(DrawList::Tint tint, DrawList::Tint colour) {
    for (std::size_t channel = 0; channel < tint.size(); ++channel) {
        // The same product that the tint shader takes, rounded to the nearest step. If `kOpaque`
        // is 255, 200 over 200 gives (40000 + 127) / 255 = 157, where plain division would give
        // 156.
        tint[channel] = static_cast<std::uint8_t>((tint[channel] * colour[channel] + kOpaque / 2) / kOpaque);
    }
    return tint;
}

void putRedFirst(std::vector<std::uint8_t>& pixels) {
    for (std::size_t at = 0; at < pixels.size(); at += 4) std::swap(pixels[at], pixels[at + 2]);
}

// Fills the bound element buffer once for all draws. The two triangles of a quad share the edge
// between corners 1 and 2, so the second quad reads 4, 5, 6, 6, 5, 7. The last index is 16383 * 4
// + 3 = 65535, the largest that 16 bits hold.
void fillQuadIndices() {
    std::vector<GLushort> indices;
    for (int quad = 0; quad < kMaxQuadsPerCall; ++quad) {
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * 2, indices.data(), GL_STATIC_DRAW);
}

// Moves the start of all three attributes, since OpenGL ES 2 cannot add a base to the indices:
// index 0 then means the first corner of `quad`. The pointers are byte offsets into whichever
// array buffer is bound at the time of the call.
void pointAtQuad(int quad) {
    using Vertex = DrawList::Vertex;
    const auto at = [quad](std::size_t member) { return reinterpret_cast<void*>(sizeof(Vertex) * 4 * quad + member); };
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, uv)));
    // Normalised, so that a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, tint)));
}

// The source factor of one in the first two modes expects colours already multiplied by their
// alpha. Erase and Keep ignore the source's colour and only scale what is there: a source alpha of
// 0.25 leaves three quarters of it under Erase and one quarter under Keep.
void applyBlend(Blend blend) {
    glEnable(GL_BLEND);
    switch (blend) {
        case Blend::Normal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Additive: return glBlendFunc(GL_ONE, GL_ONE);
        case Blend::Erase: return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Keep: return glBlendFunc(GL_ZERO, GL_SRC_ALPHA);
    }
}

}  // namespace

// Has to run before the first `submit`, and both buffers have to stay bound afterwards: `submit`
// fills the array buffer without binding it, and its null index pointer means the start of the
// bound element buffer.
void prepareBuffers() {
    std::array<GLuint, 2> buffers{};
    glGenBuffers(2, buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    fillQuadIndices();
    for (const GLuint attribute : {kPosition, kUv, kTint}) glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
}

}  // namespace rendering

using namespace rendering;

// Needs a current OpenGL ES context. `buildProgram` throws when a link fails, so a finished
// `Context` has all three programs.
Renderer::Context::Context()
    : plain(buildProgram(kPlainShader)),
      tint(buildProgram(kTintShader)),
      fill(buildProgram(kFillShader)),
      pixelFormat(choosePixelFormat()) {}

Texture::Storage::OnCard::~OnCard() {
    // Names mean something only within the context that made them. Once that is gone there is
    // nothing left to free, and the same numbers may belong to objects of a newer context.
    if (context.expired()) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
}

/// The driver builds a program for each way of drawing the first time it is used, which stalls that frame: the ways
/// that the game's screens use are tried out here, into the window and into a texture.
void Renderer::warmUp() {
    enum Look { kPlain, kTinted, kFill };
    enum Cover { kCovering, kBlended, kErasing, kKeeping };
    struct Way {
        Look look;
        Cover cover;
        bool intoTexture;
        /// Whether the picture's sides are powers of two.
        bool wide;
        bool high;
    };
    static constexpr std::array kWays{
        Way{kPlain, kCovering, false, false, false},
        Way{kPlain, kBlended, false, false, false},
        Way{kPlain, kBlended, false, true, true},
        Way{kPlain, kBlended, false, true, false},
        Way{kTinted, kBlended, false, false, false},
        Way{kTinted, kBlended, false, false, true},
        Way{kTinted, kBlended, false, true, false},
        Way{kFill, kCovering, false},
        Way{kFill, kBlended, false},
        Way{kPlain, kCovering, true, false, false},
        Way{kPlain, kBlended, true, false, false},
        Way{kPlain, kBlended, true, true, true},
        Way{kPlain, kErasing, true, false, false},
        Way{kPlain, kKeeping, true, false, false},
        Way{kTinted, kBlended, true, false, false},
        Way{kFill, kCovering, true},
        Way{kFill, kBlended, true},
    };
    constexpr Size kTarget{4, 4};
    const TexturePtr target = Texture::forPainting(kTarget);
    // Uploaded before the loop, because making a painted texture leaves its framebuffer bound;
    // each way then binds the target it wants.
    const GLuint framebuffer = upload(*target).framebuffer;
    for (const Way& way : kWays) {
        // Sides of 2 or 3 give each shape asked for, a power of two or not, at next to no cost.
        Image image{way.wide ? 2 : 3, way.high ? 2 : 3, {}};
        // Two colours, or it would be drawn as a fill.
        for (int pixel = 0; pixel < image.width * image.height; ++pixel) {
            const auto alpha = static_cast<std::uint8_t>(way.cover == kCovering ? kOpaque : 128);
            image.pixels.insert(image.pixels.end(), {static_cast<std::uint8_t>(pixel % 2 * 100), 0, 0, alpha});
        }
        const TexturePtr picture = way.look == kFill ? nullptr : Texture::fromImage(std::move(image));
        const Blend blend = way.cover == kErasing ? Blend::Erase : way.cover == kKeeping ? Blend::Keep : Blend::Normal;
        // A fill has no picture to bring transparency, so its opacity has to call for the
        // blending.
        const float opacity = way.look == kFill && way.cover != kCovering ? 0.5f : 1;
        DrawList list;
        list.addQuad(picture, {0, 0, 1, 1}, {0, 0, 1, 1}, {},
                     DrawList::tintOf(way.look == kTinted ? Color{200, 200, 200} : kWhite, opacity), blend);
        glBindFramebuffer(GL_FRAMEBUFFER, way.intoTexture ? framebuffer : 0);
        glViewport(0, 0, static_cast<int>(kTarget.width), static_cast<int>(kTarget.height));
        submit(list, kTarget, kTarget, way.intoTexture);
        // Waits until the driver has really drawn, so that the stall falls here and not in a later
        // frame.
        glFinish();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The trial draws are not to be counted as a frame's.
    _drawCalls = 0;
}

// Gives the texture's objects in the current context, making them on first use or after the
// context they belonged to has gone. A picture still on its way gets more of its rows at each
// call, until `until` if that is given, so the result may be only partly filled.
Texture::Storage::OnCard& Renderer::upload(Texture& texture,
                                           std::optional<std::chrono::steady_clock::time_point> until) {
    Texture::Storage& storage = *texture._storage;
    if (storage.onCard && !storage.onCard->context.expired()) {
        if (storage.onCard->arriving) arrive(texture, until);
        return *storage.onCard;
    }

    storage.onCard = std::make_shared<Texture::Storage::OnCard>();
    auto& onCard = *storage.onCard;
    onCard.context = _context;
    onCard.since = _frames;
    const GLenum format = _context->pixelFormat;
    if (storage.painting) {
        onCard.texture = makeTexture(texture._width, texture._height, format, nullptr);
        onCard.framebuffer = makeFramebuffer(onCard.texture);
        // The fresh storage holds nothing defined yet, which this flag passes on.
        storage.paintingIsNew = true;
    } else if (PreparedPixels pixels = storage.takePixels(); !pixels.image.pixels.empty()) {
        // Has to come before `colourOf` and before any row is sent, as both take the bytes to be
        // in the texture's format.
        if (format == GL_RGBA) putRedFirst(pixels.image.pixels);
        pixels.room.reset();
        onCard.texture = makeTexture(pixels.image.width, pixels.image.height, format, nullptr);
        onCard.opaque = pixels.opaque;
        onCard.colour = colourOf(pixels.image, format);
        // Moved only after the lines above have read it; `arrive` takes its rows from here and
        // drops it when the last has gone.
        onCard.arriving = std::move(pixels.image);
        onCard.coverage = std::move(pixels.coverage);
        storage.arriving = true;
        arrive(texture, until);
    } else {
        // Without pixels, a single clear one stands in, so that callers still get a texture they
        // can bind.
        onCard.texture = makeTexture(1, 1, format, "\0\0\0\0");
    }
    return onCard;
}

void Renderer::arrive(Texture& texture, std::optional<std::chrono::steady_clock::time_point> until) {
    Texture::Storage::OnCard& onCard = *texture._storage->onCard;
    const Image& image = *onCard.arriving;
    const std::size_t row = 4ul * image.width;
    glBindTexture(GL_TEXTURE_2D, onCard.texture);
    // At least one band goes at each call, even past the deadline, so a picture always gets there
    // in the end. With bands of 64 rows, one of 150 would go as 64, 64 and 22.
    do {
        const int rows = std::min(kRowsAtOnce, image.height - onCard.rowsArrived);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, onCard.rowsArrived, image.width, rows, _context->pixelFormat,
                        GL_UNSIGNED_BYTE, &image.pixels[row * onCard.rowsArrived]);
        onCard.rowsArrived += rows;
    } while (onCard.rowsArrived < image.height && (!until || std::chrono::steady_clock::now() < *until));
    // `arriving` and `rowsArrived` stay as they are, and the next `upload` carries on from that
    // row.
    if (onCard.rowsArrived < image.height) return;
    onCard.since = _frames;
    // Hands the pixels over, so `image` must not be read from here on.
    if (!onCard.opaque) onCard.shapes.cover(std::move(*onCard.arriving), std::exchange(onCard.coverage, {}));
    onCard.arriving.reset();
    texture._storage->arriving = false;
}

void Renderer::submit(const DrawList& list, Size listSize, Size targetSize, bool upsideDown, std::size_t begin,
                      std::size_t end) {
    // Lets a caller pass any large number to mean the end of the list.
    end = std::min(end, list.batches().size());
    begin = firstVisibleBatch(list, listSize, begin, end);
    // A picture of one colour costs no more than a plain fill of it.
    const std::vector<DrawList::Vertex>* vertices = &list.vertices();
    // Calls `upload`, so asking may also create the texture, send rows and change the texture
    // binding.
    const auto isPlain = [this](const DrawList::Batch& batch) {
        return batch.texture && upload(*batch.texture).colour.has_value();
    };
    if (std::any_of(list.batches().begin() + static_cast<long>(begin), list.batches().begin() + static_cast<long>(end),
                    isPlain)) {
        // The whole list is copied, so that quad numbers stay valid; only the tints of the plain
        // batches change, and the recorded list is left alone.
        _plainVertices = list.vertices();
        for (std::size_t index = begin; index < end; ++index) {
            const DrawList::Batch& batch = list.batches()[index];
            if (!isPlain(batch)) continue;
            const DrawList::Tint colour = *upload(*batch.texture).colour;
            // Four vertices to a quad: two quads from quad 3 on are vertices 12 to 19.
            for (int vertex = batch.firstQuad * 4; vertex < (batch.firstQuad + batch.quadCount) * 4; ++vertex) {
                _plainVertices[vertex].tint = tintOver(_plainVertices[vertex].tint, colour);
            }
        }
        vertices = &_plainVertices;
    }
    // Replacing the whole store lets the driver hand out fresh memory instead of waiting for
    // earlier draws that still read the old one.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(*vertices) * static_cast<long>(sizeof(DrawList::Vertex)), vertices->data(),
                 GL_STREAM_DRAW);

    // The right way up, y = 0 lies at the bottom of the target. Upside down, the list's top edge
    // lands in the target's first row, which is where uploaded pictures have theirs, so a painted
    // texture can be drawn like any other.
    const float top = upsideDown ? 0 : listSize.height;
    const glm::mat4 projection = glm::ortho(0.f, listSize.width, listSize.height - top, top);
    // Uniforms belong to a program, so each needs its own copy of the projection.
    for (const Program& program : {_context->plain, _context->tint, _context->fill}) {
        glUseProgram(program.id);
        glUniformMatrix4fv(program.projection, 1, GL_FALSE, &projection[0][0]);
    }

    for (std::size_t index = begin; index < end; ++index) {
        const DrawList::Batch& batch = list.batches()[index];
        const bool plain = !batch.texture || isPlain(batch);
        glUseProgram((plain ? _context->fill : batch.untinted ? _context->plain : _context->tint).id);
        if (!plain) glBindTexture(GL_TEXTURE_2D, upload(*batch.texture).texture);
        isOpaque(batch) ? glDisable(GL_BLEND) : applyBlend(batch.blend);
        double share = 0;
        for (int quad = 0; quad < batch.quadCount; ++quad)
            share += coveredShare(&list.vertices()[(batch.firstQuad + quad) * 4ul], listSize, _clip);
        // Adds up target pixels, overlaps included: a batch covering a quarter of an 800 by 600
        // target counts 120000.
        filled += share * targetSize.width * targetSize.height;
        // A batch of 40000 quads goes out as 16384, 16384 and 7232, with the pointers moved ahead
        // each time.
        for (int done = 0; done < batch.quadCount; done += kMaxQuadsPerCall) {
            pointAtQuad(batch.firstQuad + done);
            glDrawElements(GL_TRIANGLES, std::min(batch.quadCount - done, kMaxQuadsPerCall) * 6, GL_UNSIGNED_SHORT,
                           nullptr);
            ++_drawCalls;
        }
    }
}

// Reads whichever framebuffer is bound, with `viewport` in its pixels, counted from the bottom
// left.
Image Renderer::readPixels(const Rect& viewport) const {
    Image image{static_cast<int>(viewport.size.width), static_cast<int>(viewport.size.height), {}};
    const std::ptrdiff_t row = image.width * 4l;
    image.pixels.resize(row * image.height);
    glReadPixels(static_cast<int>(viewport.minX()), static_cast<int>(viewport.minY()), image.width, image.height,
                 GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL gives the bottom row first. Rows trade places from the outside in, and the middle one
    // of an odd height stays.
    for (int y = 0; y < image.height / 2; ++y) {
        const auto upper = image.pixels.begin() + y * row;
        std::swap_ranges(upper, upper + row, image.pixels.end() - (y + 1) * row);
    }
    // Blending leaves arbitrary alpha behind, which would show as transparency in the image.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = kOpaque;
    return image;
}

}  // namespace engine
