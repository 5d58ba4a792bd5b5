/*
 * Copies a render target with OpenGL's framebuffer blit, past SDL's own drawing. The constructor
 * loads the functions, and without them each copy returns false. A copy flushes SDL's queue, finds
 * the texture's OpenGL name, attaches it to a framebuffer for reading and blits into the one that
 * the renderer has bound for drawing. SDL does not know of these calls, so the state they change
 * is put back afterwards.
 */
#include "platform/sdl/framebuffer_copy.h"

#include <SDL_opengl.h>

#include <string_view>

namespace tessaly {

struct FramebufferCopy::Gl {
  template <class Function>
  static bool load(Function& function, const char* name) {
    function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
    return function != nullptr;
  }

  bool load() {
    // Stops at the first function that is missing, and the constructor then drops the whole table.
    return load(genFramebuffers, "glGenFramebuffers") && load(deleteFramebuffers, "glDeleteFramebuffers") &&
           load(bindFramebuffer, "glBindFramebuffer") && load(framebufferTexture2D, "glFramebufferTexture2D") &&
           load(checkFramebufferStatus, "glCheckFramebufferStatus") && load(blitFramebuffer, "glBlitFramebuffer") &&
           load(getIntegerv, "glGetIntegerv") && load(isEnabled, "glIsEnabled") && load(enable, "glEnable") &&
           load(disable, "glDisable") && load(scissor, "glScissor");
  }

  void (*genFramebuffers)(GLsizei, GLuint*) = nullptr;
  void (*deleteFramebuffers)(GLsizei, const GLuint*) = nullptr;
  void (*bindFramebuffer)(GLenum, GLuint) = nullptr;
  void (*framebufferTexture2D)(GLenum, GLenum, GLenum, GLuint, GLint) = nullptr;
  GLenum (*checkFramebufferStatus)(GLenum) = nullptr;
  void (*blitFramebuffer)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum) = nullptr;
  void (*getIntegerv)(GLenum, GLint*) = nullptr;
  GLboolean (*isEnabled)(GLenum) = nullptr;
  void (*enable)(GLenum) = nullptr;
  void (*disable)(GLenum) = nullptr;
  void (*scissor)(GLint, GLint, GLsizei, GLsizei) = nullptr;
  GLuint framebuffer = 0;  ///< Reads from the texture being copied, and from no other between copies.
};

FramebufferCopy::FramebufferCopy(SDL_Renderer& renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  // For any other renderer gl_ stays null, which copy checks first.
  if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view(info.name) != "opengl") return;
  gl_ = std::make_unique<Gl>();
  if (!gl_->load()) gl_.reset();
}

FramebufferCopy::~FramebufferCopy() {
  // This calls OpenGL, so the renderer's context must still be there.
  if (gl_ && gl_->framebuffer) gl_->deleteFramebuffers(1, &gl_->framebuffer);
}

bool FramebufferCopy::copy(SDL_Texture& source, SDL_Point to, const SDL_Rect& clip) {
  SDL_Point size{};
  SDL_Point output{};
  if (!gl_ || SDL_QueryTexture(&source, nullptr, nullptr, &size.x, &size.y) != 0 ||
      SDL_GetRendererOutputSize(&renderer_, &output.x, &output.y) != 0) {
    return false;
  }
  // Bound, the texture tells its name, and whether it is a plain one of its own size.
  SDL_RenderFlush(&renderer_);  // What is queued is drawn first.
  float width = 0;
  float height = 0;
  if (SDL_GL_BindTexture(&source, &width, &height) != 0) return false;
  GLint texture = 0;
  gl_->getIntegerv(GL_TEXTURE_BINDING_2D, &texture);
  SDL_GL_UnbindTexture(&source);
  // SDL gives 1 by 1 where texture coordinates run from 0 to 1 over the whole picture. Other sizes
  // mean a rectangle texture or one padded to a larger size, which the blit below does not handle.
  if (width != 1 || height != 1 || texture == 0) return false;

  GLint reading = 0;
  gl_->getIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  // Made at the first copy and used again by later ones.
  if (!gl_->framebuffer) gl_->genFramebuffers(1, &gl_->framebuffer);
  // Only the binding for reading changes, so the blit still draws where the renderer does.
  gl_->bindFramebuffer(GL_READ_FRAMEBUFFER, gl_->framebuffer);
  gl_->framebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, static_cast<GLuint>(texture), 0);
  const bool complete = gl_->checkFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    // A texture's rows run as the renderer's do, the window's from the bottom up.
    const bool upward = SDL_GetRenderTarget(&renderer_) == nullptr;
    // In a window 600 high, a picture 200 high at y 100 goes from row 500 to row 300: the blit
    // turns it over, as its ends are swapped.
    const auto row = [&](int y) { return upward ? output.y - y : y; };
    GLint scissor[4]{};
    const GLboolean scissored = gl_->isEnabled(GL_SCISSOR_TEST);
    gl_->getIntegerv(GL_SCISSOR_BOX, scissor);
    gl_->enable(GL_SCISSOR_TEST);
    // The scissor box starts at its lowest row: in that window, a clip at y 50 and 100 high starts
    // at 600 - 150 = 450. The blit keeps to this box.
    gl_->scissor(clip.x, upward ? row(clip.y + clip.h) : clip.y, clip.w, clip.h);
    gl_->blitFramebuffer(0, 0, size.x, size.y, to.x, row(to.y), to.x + size.x, row(to.y + size.y), GL_COLOR_BUFFER_BIT,
                         GL_NEAREST);
    // As the renderer left it, which it remembers.
    gl_->scissor(scissor[0], scissor[1], scissor[2], scissor[3]);
    if (!scissored) gl_->disable(GL_SCISSOR_TEST);
  }
  // Detached even after a failure, so that the framebuffer does not hold on to a texture that its
  // owner may destroy.
  gl_->framebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  gl_->bindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
  return complete;
}

}  // namespace tessaly
