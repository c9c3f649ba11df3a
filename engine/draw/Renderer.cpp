// The order of one frame. Painted textures whose lists have changed are painted again, where little has changed only
// there (FrameRecord.cpp); what cannot be seen is left out of the list (UnseenParts.cpp); the picture kept of what
// lies beneath a modal is brought up to date (ModalUnderlay.cpp); then the window takes that picture and the rest of
// the list over it, and decoded pictures that are not drawn yet go to the card while time is left before the next
// frame (GlObjects.cpp).

#include "engine/draw/Renderer.h"

#include <chrono>
#include <memory>

#include "engine/draw/RendererParts.h"

namespace engine {

using namespace rendering;

Renderer::Renderer() : _context(std::make_shared<Context>()) {
    prepareBuffers();
    warmUp();
}

Renderer::~Renderer() = default;

int Renderer::draw(const DrawList& recorded, Size listSize, const Rect& viewport) {
    _drawCalls = 0;
    ++_frames;
    repaintTexturesOf(recorded);
    const DrawList& list = leaveOutUnseen(recorded, listSize, viewport.size);
    const std::size_t kept = keepUnderlay(list, listSize, viewport.size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(static_cast<int>(viewport.minX()), static_cast<int>(viewport.minY()),
               static_cast<int>(viewport.size.width), static_cast<int>(viewport.size.height));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (kept > 0) submit(uncoveredUnderlay(recorded, listSize, viewport.size), listSize, viewport.size, false);
    submit(list, listSize, viewport.size, false, kept);
    // Pictures that have decoded but are not drawn yet, such as those of a pop-up held back for them, go to the card
    // a band of rows at a time between frames, so that no frame takes them whole.
    const auto until = std::chrono::steady_clock::now() + kUploadAhead;
    while (std::chrono::steady_clock::now() < until) {
        Texture* early = Texture::decodedButNotDrawn();
        if (!early) break;
        upload(*early, until);
    }
    Texture::trimMemory();
    return _drawCalls;
}

double Renderer::pixelsFilled() {
    return filled;
}

void Renderer::setKeepsPictures(bool keeps) {
    keepsPictures = keeps;
}

}  // namespace engine
