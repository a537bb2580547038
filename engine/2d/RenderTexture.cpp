/*
 * Lets nodes be drawn into a texture, which is then shown through a sprite or read back as an
 * image. Between begin() and end() nothing is rendered yet: commands are collected in a group of
 * their own, bracketed by callbacks that switch the framebuffer, viewport and projection when the
 * renderer runs them. Matrices are therefore set twice, once for visiting nodes and once for
 * drawing. Calls to begin and end must alternate. Sizes are given in points, while the texture and
 * the default viewport use pixels.
 */
#include "2d/RenderTexture.h"

#include <cctype>
#include <cstring>
#include <vector>

#include "2d/Sprite.h"
#include "base/Director.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "platform/GLCheck.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"

namespace cocos2d {

namespace {
float contentScale() {
  const float scale = Director::getInstance()->getContentScaleFactor();
  // A scale of zero or less counts as 1, so the pixel size cannot collapse to zero or turn
  // negative because of it.
  return scale > 0.0f ? scale : 1.0f;
}

// Largest side GL can attach; asked once per context.
int maxRenderbufferSize() {
  GLint size = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &size);
  GLint textureSize = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &textureSize);
  // The colour goes to a texture and the depth to a renderbuffer, so both have to fit and the
  // smaller limit decides.
  return static_cast<int>(size < textureSize ? size : textureSize);
}
}  // namespace

RenderTexture* RenderTexture::create(int width, int height, Texture2D::PixelFormat format, GLuint depthStencilFormat) {
  auto* rt = new RenderTexture();
  if (rt->initWithWidthAndHeight(width, height, format, depthStencilFormat)) {
    rt->autorelease();
    return rt;
  }
  delete rt;
  return nullptr;
}

RenderTexture::~RenderTexture() {
  if (_sprite) _sprite->release();
  if (_texture) _texture->release();
  // GL names can be deleted only while a context exists. Those never generated are still zero and
  // are skipped, which also covers an init that stopped halfway.
  if (GLContext::isAvailable()) {
    if (_fbo) glDeleteFramebuffers(1, &_fbo);
    if (_depthStencil) glDeleteRenderbuffers(1, &_depthStencil);
  }
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format,
                                           GLuint depthStencilFormat) {
  if (width <= 0 || height <= 0) {
    log("RenderTexture: refusing size %dx%d", width, height);
    return false;
  }
  if (format != Texture2D::PixelFormat::RGBA8888 && format != Texture2D::PixelFormat::RGB888 &&
      format != Texture2D::PixelFormat::RGBA4444 && format != Texture2D::PixelFormat::RGB565) {
    log("RenderTexture: pixel format %s cannot be rendered to", Texture2D::getStringForFormat(format));
    return false;
  }
  if (!Node::init()) return false;
  const float scale = contentScale();
  _widthPoints = static_cast<float>(width);
  _heightPoints = static_cast<float>(height);
  // Fractions of a pixel are cut off: 101 points at a scale of 1.5 give 151 pixels.
  _pixelsWide = static_cast<int>(static_cast<float>(width) * scale);
  _pixelsHigh = static_cast<int>(static_cast<float>(height) * scale);
  if (GLContext::isAvailable()) {
    const int limit = maxRenderbufferSize();
    if (_pixelsWide > limit || _pixelsHigh > limit) {
      log("RenderTexture: %dx%d pixels exceed the GL limit of %d", _pixelsWide, _pixelsHigh, limit);
      return false;
    }
  }

  _texture = new Texture2D();
  if (!_texture->initEmpty(_pixelsWide, _pixelsHigh, format)) {
    _texture->release();
    _texture = nullptr;
    return false;
  }
  _texture->setPremultipliedAlpha(true);

  if (GLContext::isAvailable()) {
    // The current bindings are remembered because this setup may happen while another framebuffer
    // is in use.
    GLint oldFbo = 0;
    GLint oldRbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &oldFbo);
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &oldRbo);
    glGenFramebuffers(1, &_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->getName(), 0);
    if (depthStencilFormat != 0) {
      glGenRenderbuffers(1, &_depthStencil);
      glBindRenderbuffer(GL_RENDERBUFFER, _depthStencil);
      glRenderbufferStorage(GL_RENDERBUFFER, depthStencilFormat, _pixelsWide, _pixelsHigh);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depthStencil);
      // Packed depth-stencil formats serve both attachments.
      if (depthStencilFormat == 0x88F0 /* GL_DEPTH24_STENCIL8_OES */)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthStencil);
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    CHECK_GL_ERROR_DEBUG();
    // Restored before the status is examined, so the failure path leaves the caller's bindings in
    // place as well.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(oldFbo));
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(oldRbo));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
      log("RenderTexture: framebuffer incomplete (0x%04X)", status);
      // The texture and GL objects made so far stay in the members; create() deletes the object,
      // and the destructor frees them.
      return false;
    }
  }

  Sprite* sprite = Sprite::createWithTexture(_texture);
  if (!sprite) return false;
  // GL puts the first row of a rendered texture at the bottom, while sprites expect the top row
  // first; without the flip the picture would stand on its head.
  sprite->setFlippedY(true);
  // Matches the premultiplied flag set on the texture above: the colours already contain their
  // alpha and must not be multiplied by it again.
  sprite->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
  sprite->setOpacityModifyRGB(true);
  setSprite(sprite);
  setContentSize(Size(_widthPoints, _heightPoints));
  return true;
}

void RenderTexture::setSprite(Sprite* sprite) {
  if (sprite == _sprite) return;
  // Retain comes before release, in case the old sprite held the last reference to the new one.
  // Null is accepted and leaves the node without a sprite.
  if (sprite) sprite->retain();
  if (_sprite) _sprite->release();
  _sprite = sprite;
}

void RenderTexture::setVirtualViewport(const Vec2& rtBegin, const Rect& fullRect, const Rect& fullViewport) {
  // An empty full rectangle switches the virtual viewport off, which also keeps onBegin() from
  // dividing by zero.
  _hasVirtualViewport = fullRect.size.width > 0.0f && fullRect.size.height > 0.0f;
  _rtBegin = rtBegin;
  _fullRect = fullRect;
  _fullViewport = fullViewport;
}

Mat4 RenderTexture::projection() const {
  Mat4 ortho;
  // Spans the size in points with the origin at the bottom left; the viewport does the scaling to
  // pixels.
  Mat4::createOrthographicOffCenter(0.0f, _widthPoints, 0.0f, _heightPoints, -1024.0f, 1024.0f, &ortho);
  return ortho;
}

void RenderTexture::begin() { beginInternal(false, false, false); }

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
  // Stored before the call below, which copies the clear values into the queued command.
  _clearColor = Color4F(r, g, b, a);
  beginInternal(true, false, false);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depth) {
  _clearColor = Color4F(r, g, b, a);
  _clearDepth = depth;
  beginInternal(true, true, false);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depth, int stencil) {
  _clearColor = Color4F(r, g, b, a);
  _clearDepth = depth;
  _clearStencil = stencil;
  beginInternal(true, true, true);
}

void RenderTexture::beginInternal(bool clearColor, bool clearDepth, bool clearStencil) {
  if (_began) {
    log("RenderTexture: begin called twice without end");
    return;
  }
  _began = true;
  Director* director = Director::getInstance();
  Renderer* renderer = director->getRenderer();

  // Visit-time matrices for nodes drawn with visit(): the texture's own space.
  director->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
  director->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  // The pushes above happen whether or not the matrices are kept, so end() can pop both without
  // checking.
  if (!_keepMatrix) {
    director->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION, projection());
    director->loadIdentityMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  }

  _groupCommand.init(renderer, _globalZOrder);
  // Added before the group is pushed, so the group command itself lands in the surrounding queue
  // and everything recorded afterwards in the group's own.
  renderer->addCommand(&_groupCommand);
  renderer->pushGroup(_groupCommand.getRenderQueueID());
  renderer->pushNoCulling();

  _beginCommand.init(_globalZOrder);
  // The callback uses this object when the queue runs, so the render texture has to stay alive
  // until then.
  _beginCommand.func = [this] { onBegin(); };
  renderer->addCommand(&_beginCommand);

  _clearFlags = (clearColor ? GL_COLOR_BUFFER_BIT : 0u) | (clearDepth ? GL_DEPTH_BUFFER_BIT : 0u) |
                (clearStencil ? GL_STENCIL_BUFFER_BIT : 0u);
  // With no flags set, no clear is queued and the texture keeps its earlier contents.
  if (_clearFlags) {
    _clearCommand.init(_globalZOrder);
    // The values are copied at recording time rather than read from the members when the queue
    // runs.
    _clearCommand.func = [flags = _clearFlags, color = _clearColor, depth = _clearDepth,
                          stencil = _clearStencil] {
      glClearColor(color.r, color.g, color.b, color.a);
      glClearDepthf(depth);
      glClearStencil(stencil);
      glClear(flags);
    };
    renderer->addCommand(&_clearCommand);
  }
}

void RenderTexture::end() {
  if (!_began) {
    log("RenderTexture: end without begin");
    return;
  }
  _began = false;
  Director* director = Director::getInstance();
  Renderer* renderer = director->getRenderer();
  _endCommand.init(_globalZOrder);
  _endCommand.func = [this] { onEnd(); };
  // Has to be added while the group is still open; after popGroup() it would land outside, away
  // from the drawing it closes.
  renderer->addCommand(&_endCommand);
  renderer->popNoCulling();
  renderer->popGroup();
  director->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  director->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
}

// Records a complete begin and end pair that clears colour only. The pixels change when the
// renderer runs the queue, not on return.
void RenderTexture::clear(float r, float g, float b, float a) {
  beginWithClear(r, g, b, a);
  end();
}

// Runs from the render queue. It stores the framebuffer and viewport found at that moment, not
// those at the time of begin(), for onEnd() to put back.
void RenderTexture::onBegin() {
  Director* director = Director::getInstance();
  // Draw-time matrices: programs read the projection when they draw.
  director->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
  if (!_keepMatrix) director->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION, projection());
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_oldFbo);
  glGetIntegerv(GL_VIEWPORT, _oldViewport);
  glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
  if (_hasVirtualViewport) {
    // Pixels per point of the full view. With a 480x320 rectangle at (0, 0) shown in 960x640, both
    // factors are 2, and a start of (100, 50) puts the viewport at (-200, -100), so that point
    // falls on the texture's corner.
    const float sx = _fullViewport.size.width / _fullRect.size.width;
    const float sy = _fullViewport.size.height / _fullRect.size.height;
    glViewport(static_cast<GLint>((_fullRect.origin.x - _rtBegin.x) * sx),
               static_cast<GLint>((_fullRect.origin.y - _rtBegin.y) * sy),
               static_cast<GLsizei>(_fullViewport.size.width), static_cast<GLsizei>(_fullViewport.size.height));
  } else {
    glViewport(0, 0, _pixelsWide, _pixelsHigh);
  }
}

void RenderTexture::onEnd() {
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(_oldFbo));
  glViewport(_oldViewport[0], _oldViewport[1], _oldViewport[2], _oldViewport[3]);
  // Balances the push in onBegin(), which happens even when the matrices are kept.
  Director::getInstance()->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
}

void RenderTexture::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  if (!_visible) return;
  // The texture's sprite stands for this node: draw it with this node's transform.
  Node::visit(renderer, parentTransform, parentFlags);
  // Node::visit() comes first because it brings the model-view used here up to date. A sprite with
  // a parent is left to that parent, or it would be drawn twice.
  if (_sprite && _sprite->getParent() == nullptr)
    _sprite->visit(renderer, _modelViewTransform, parentFlags | FLAGS_TRANSFORM_DIRTY);
}

Image* RenderTexture::newImage(bool flipImage) {
  // Four bytes per pixel whatever the texture's format, since the read-back below asks for RGBA.
  const size_t rowBytes = static_cast<size_t>(_pixelsWide) * 4;
  // Zero-filled, so without a GL context the caller still gets an image of the right size, fully
  // transparent.
  std::vector<unsigned char> pixels(rowBytes * static_cast<size_t>(_pixelsHigh), 0);
  if (GLContext::isAvailable() && _fbo) {
    // Commands aimed at this texture may still be queued.
    Director::getInstance()->getRenderer()->render();
    GLint oldFbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &oldFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<unsigned char> raw(pixels.size());
    glReadPixels(0, 0, _pixelsWide, _pixelsHigh, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(oldFbo));
    for (int row = 0; row < _pixelsHigh; ++row) {
      // GL returns the bottom row first. Flipping a 4-row picture copies row 3 to row 0, row 2 to
      // row 1, and so on, which puts the top row first.
      const int from = flipImage ? _pixelsHigh - 1 - row : row;
      std::memcpy(pixels.data() + static_cast<size_t>(row) * rowBytes,
                  raw.data() + static_cast<size_t>(from) * rowBytes, rowBytes);
    }
  }
  // The image is not autoreleased; the caller owns it and has to release it.
  auto* image = new Image();
  if (!image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), _pixelsWide, _pixelsHigh, 8, true)) {
    image->release();
    return nullptr;
  }
  return image;
}

bool RenderTexture::saveToFile(const std::string& filename, bool isRGBA,
                               std::function<void(RenderTexture*, const std::string&)> callback) {
  std::string lower = filename;
  // Lowercased so that "shot.JPEG" is recognised too. The unsigned cast matters because tolower()
  // is undefined for negative character values.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto endsWith = [&lower](const char* suffix) {
    const size_t n = std::strlen(suffix);
    return lower.size() >= n && lower.compare(lower.size() - n, n, suffix) == 0;
  };
  const bool jpeg = endsWith(".jpg") || endsWith(".jpeg");
  // Any extension other than the two JPEG ones, or none at all, gives PNG.
  return saveToFile(filename, jpeg ? Image::Format::JPG : Image::Format::PNG, isRGBA, std::move(callback));
}

bool RenderTexture::saveToFile(const std::string& filename, Image::Format format, bool isRGBA,
                               std::function<void(RenderTexture*, const std::string&)> callback) {
  if (format != Image::Format::PNG && format != Image::Format::JPG) {
    log("RenderTexture: only PNG and JPEG can be saved (%s)", filename.c_str());
    return false;
  }
  const std::string fullPath = FileUtils::getInstance()->getWritablePath() + filename;
  Image* image = newImage(true);
  if (!image) return false;
  // JPEG has no alpha channel, so it is saved as RGB whatever isRGBA says; PNG keeps alpha only
  // when isRGBA is set.
  const bool ok = image->saveToFile(fullPath, format == Image::Format::JPG || !isRGBA);
  image->release();
  if (!ok) log("RenderTexture: cannot save %s", fullPath.c_str());
  // Called before this method returns, and only after a successful save; an empty callback is
  // skipped.
  if (ok && callback) callback(this, fullPath);
  return ok;
}

}  // namespace cocos2d
