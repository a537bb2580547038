#pragma once

#include "2d/RenderTexture.h"
#include "2d/Sprite.h"
#include "plindor/ui/CCPtr.h"
#include "plindor/ui/IRenderTarget.h"
#include "plindor/ui/Widget.h"
#include "plindor/ui/WidgetProperties.h"

namespace plindor {
namespace ui {

// Captures what is drawn between onBeginRendering and onEndRendering into an opaque render
// texture of its own size in frame pixels, and shows it as a sprite over its area with an
// optional shader. It measures as its borders only: its container gives it its size. The
// texture only grows; a smaller layout keeps the larger one.
class PostProcessRendererWidget : public Widget, public IRenderTarget, public IShaderProperty {
 public:
  ~PostProcessRendererWidget() override;

  void onInitialize() override;
  void onBeginRendering() override;
  void onEndRendering() override;
  void ensureRenderTexture();

  cocos2d::RenderTexture* getRenderTexture() const { return _renderTexture.get(); }
  cocos2d::Sprite* getSprite() const { return _sprite.get(); }

 protected:
  void onLayout(const cocos2d::Rect& rect) override;
  // Null keeps the sprite's last program: the engine cannot draw a sprite without one.
  void onShaderChanged(cocos2d::GLProgramState* state) override;
  virtual void onRenderTextureChanged(cocos2d::RenderTexture* texture);

 private:
  CCPtr<cocos2d::RenderTexture> _renderTexture;
  CCPtr<cocos2d::Sprite> _sprite;
};

}  // namespace ui
}  // namespace plindor
