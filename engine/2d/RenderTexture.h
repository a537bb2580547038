#pragma once

#include <GLES2/gl2.h>

#include <functional>
#include <string>

#include "2d/Node.h"
#include "platform/Image.h"
#include "renderer/CustomCommand.h"
#include "renderer/GroupCommand.h"
#include "renderer/Texture2D.h"

namespace cocos2d {

class Sprite;

// An offscreen target. Between begin() and end(), visited nodes draw into
// the texture instead of the window (with culling off and an orthographic
// projection of the texture's size in points). The drawing itself runs when
// the renderer renders; call Director::getRenderer()->render() to have it
// done at once.
//
// The texture is stored upside down (GL's bottom-up rows): getSprite() is
// flipped to show it upright; a new sprite of the same texture needs a y
// scale of -1.
//
// Without a GL context creation succeeds with the right sizes and drawing
// does nothing.
class RenderTexture : public Node {
 public:
  // Size in points; the texture has points × content scale pixels.
  static RenderTexture* create(int width, int height, Texture2D::PixelFormat format = Texture2D::PixelFormat::RGBA8888,
                               GLuint depthStencilFormat = 0);

  ~RenderTexture() override;

  bool initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format, GLuint depthStencilFormat = 0);

  virtual void begin();
  virtual void beginWithClear(float r, float g, float b, float a);
  virtual void beginWithClear(float r, float g, float b, float a, float depth);
  virtual void beginWithClear(float r, float g, float b, float a, float depth, int stencil);
  virtual void end();
  // begin with clear, then end.
  void clear(float r, float g, float b, float a);

  Sprite* getSprite() const { return _sprite; }
  void setSprite(Sprite* sprite);
  Texture2D* getTexture() const { return _texture; }

  // What was drawn so far (pending commands are flushed first). The caller
  // owns the image (release it). flipImage = true gives top-row-first order.
  Image* newImage(bool flipImage = true);
  // Into the writable path; done when the call returns.
  bool saveToFile(const std::string& filename, Image::Format format, bool isRGBA = true,
                  std::function<void(RenderTexture*, const std::string&)> callback = nullptr);
  bool saveToFile(const std::string& filename, bool isRGBA = true,
                  std::function<void(RenderTexture*, const std::string&)> callback = nullptr);

  // The texture shows the part of a larger canvas (fullRect, in points,
  // drawn with fullViewport pixels) that starts at rtBegin.
  void setVirtualViewport(const Vec2& rtBegin, const Rect& fullRect, const Rect& fullViewport);
  // Keep the director's projection and model view instead of the texture's own.
  void setKeepMatrix(bool keep) { _keepMatrix = keep; }

  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

  int getPixelsWide() const { return _pixelsWide; }
  int getPixelsHigh() const { return _pixelsHigh; }
  GLuint getFramebuffer() const { return _fbo; }

 protected:
  RenderTexture() = default;

 private:
  void beginInternal(bool clearColor, bool clearDepth, bool clearStencil);
  void onBegin();
  void onEnd();
  void onClear();
  Mat4 projection() const;

  Texture2D* _texture = nullptr;
  Sprite* _sprite = nullptr;
  GLuint _fbo = 0;
  GLuint _depthStencil = 0;
  GLint _oldFbo = 0;
  GLint _oldViewport[4] = {0, 0, 0, 0};
  int _pixelsWide = 0;
  int _pixelsHigh = 0;
  float _widthPoints = 0.0f;
  float _heightPoints = 0.0f;
  bool _keepMatrix = false;
  bool _hasVirtualViewport = false;
  Vec2 _rtBegin;
  Rect _fullRect;
  Rect _fullViewport;
  bool _began = false;

  Color4F _clearColor;
  float _clearDepth = 1.0f;
  int _clearStencil = 0;
  GLbitfield _clearFlags = 0;

  GroupCommand _groupCommand;
  CustomCommand _beginCommand;
  CustomCommand _clearCommand;
  CustomCommand _endCommand;
};

}  // namespace cocos2d
