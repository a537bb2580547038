/*
 * Builds a screen for capture from coloured areas, bitmap labels and icon buttons, and returns the
 * handles the caller needs to drive it. Small helpers make the parts, which are nested from the
 * inside out: rows into a scrolled list, the list into a border layout, that into a view on the
 * stack. The dialog is built as well but not pushed; that is left to the caller. Labels share one
 * font, created on first use and kept until the process ends.
 */
#include "DrawingScreen.h"

#include <string>

#include "TreePaths.h"
#include "base/Director.h"
#include "plindor/cocos/BitmapFont.h"
#include "plindor/cocos/BitmapLabel.h"
#include "plindor/ui/PostProcessRendererWidget.h"
#include "plindor/ui/UiView.h"
#include "plindor/ui/declarative/WidgetBuilder.h"
#include "plindor/ui/layout/BorderLayoutWidget.h"
#include "plindor/ui/layout/StackLayoutWidget.h"
#include "plindor/ui/widgets/ButtonWidget.h"
#include "plindor/ui/widgets/ColorAreaWidget.h"
#include "plindor/ui/widgets/FrameWidget.h"
#include "plindor/ui/widgets/ImageWidget.h"
#include "qzutil/SpriteSheetParser.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramState.h"
#include "renderer/TextureCache.h"

namespace plindorgallery {

using namespace plindor::ui;
using declarative::WidgetBuilder;

namespace {

// Greys and darkens what the stack captured below the dialog.
const char* const kGreyVert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying lowp vec4 v_color;
varying mediump vec2 v_tex;
void main()
{
    gl_Position = CC_PMatrix * a_position;
    v_color = a_color;
    v_tex = a_texCoord;
}
)";
// Weighs the channels into one brightness and keeps 60 % of it. The centre field (70, 140, 96) has
// a brightness of about 114 and comes out as about 68 in each channel.
const char* const kGreyFrag = R"(
varying lowp vec4 v_color;
varying mediump vec2 v_tex;
void main()
{
    lowp vec4 c = texture2D(CC_Texture0, v_tex);
    lowp float g = dot(c.rgb, vec3(0.299, 0.587, 0.114)) * 0.6;
    gl_FragColor = vec4(g, g, g, 1.0) * v_color;
}
)";

plindor::BitmapFont* galleryFont() {
  static CCPtr<plindor::BitmapFont> font;
  if (!font) {
    const std::string sheet = dftest::resourceDir() + "/gfx/testGlyphs";
    cocos2d::Texture2D* texture = cocos2d::Director::getInstance()->getTextureCache()->addImage(sheet + ".png");
    font = plindor::BitmapFont::create(sheet, texture);
    // The font keeps its frames in a cache of its own, so the sheet is loaded a second time for
    // the icons, which ask for frames by name.
    qzutil::SpriteSheetParser::loadSpriteSheet(sheet, texture, nullptr, 0);
    if (font) font->setCharacterSpacing(1);
  }
  return font.get();
}

// A bitmap label hung on a widget's node at a fixed place, scaled up to read at a glance.
void label(Widget* on, const std::string& text, float x, float y, float scale) {
  // The prefix applies to plain characters only; a name in braces is a full frame name, hence
  // "{p_infinite}" in the texts below.
  plindor::BitmapLabel* l = plindor::BitmapLabel::create(text, galleryFont(), "p");
  if (!l) return;
  // With the anchor at zero, x and y give the lower left corner, and scaling grows the text up and
  // to the right.
  l->setAnchorPoint(cocos2d::Vec2::ZERO);
  l->setPosition(x, y);
  l->setScale(scale);
  on->addChild(l, 1);
}

CCPtr<Widget> area(const cocos2d::Color4B& color, const cocos2d::Size& minimum) {
  CCPtr<ColorAreaWidget> fill = WidgetBuilder<ColorAreaWidget>(background_color(color));
  return CCPtr<Widget>(WidgetBuilder<FrameWidget>(min_size(minimum), content(fill.get())).get());
}

// Row i: a sand button with the glyph of its number as an icon and its count beside it.
CCPtr<Widget> row(int i) {
  const cocos2d::Color4B shade = i % 2 ? cocos2d::Color4B(196, 160, 88, 255) : cocos2d::Color4B(178, 144, 80, 255);
  CCPtr<Widget> face = area(shade, cocos2d::Size(132, 26));
  // The sheet has ten digit frames, so the icon repeats: row 13 shows "p_3" beside "1625/2500".
  CCPtr<ImageWidget> icon = WidgetBuilder<ImageWidget>(image("p_" + std::to_string(i % 10)));
  icon->setPosition(6, 7);
  face->addChild(icon.get(), 2);
  label(face.get(), std::to_string(i * 125) + "/2500", 26, 7, 1.0f);
  CCPtr<ButtonWidget> button = WidgetBuilder<ButtonWidget>(content(face.get()));
  return CCPtr<Widget>(button.get());
}

class ContentView : public UiView {};

class DialogState : public UiState {};

}  // namespace

DrawingScreen buildDrawingScreen() {
  // Has to come before the rows: row() names its icon's frame before its own label would load the
  // sheet.
  galleryFont();
  DrawingScreen s;
  s.list = WidgetBuilder<LinearLayoutWidget>(gap(4.0f));
  // Twenty rows of at least 26 with 19 gaps of 4 come to 596, taller than a 320-high design, so
  // there is something to scroll.
  for (int i = 0; i < 20; ++i) s.list->addItem(row(i).get());
  s.scroll = WidgetBuilder<ScrollLayerWidget>(content(s.list.get()), outer_border(BorderSpec(8, 8, 8, 8)));

  CCPtr<Widget> centre = area(cocos2d::Color4B(70, 140, 96, 255), cocos2d::Size(250, 100));
  centre->setVerticalAlignment(VerticalAlignment::Fill);
  centre->setOuterBorder(BorderSpec(8, 8, 8, 8));
  label(centre.get(), "12:30 {p_infinite} 45%", 10, 10, 2.0f);
  label(centre.get(), "{p_x}3 = 6.789", 10, 40, 2.0f);
  label(centre.get(), "-1/2 + 0,5", 10, 70, 2.0f);

  CCPtr<Widget> title = area(cocos2d::Color4B(58, 68, 92, 255), cocos2d::Size(0, 28));
  title->setHorizontalAlignment(HorizontalAlignment::Fill);
  label(title.get(), "2500 {p_plus} 125", 8, 8, 1.0f);
  CCPtr<BorderLayoutWidget> screen = WidgetBuilder<BorderLayoutWidget>(
      border_top_widget(title.get()), border_left_widget(s.scroll.get()), center_widget(centre.get()));

  CCPtr<ContentView> view = Create<ContentView>();
  view->setContent(screen.get());
  s.stack = Create<UiStack>();
  s.stack->setContentWidget(view.get());

  CCPtr<PostProcessRendererWidget> background = Create<PostProcessRendererWidget>();
  if (cocos2d::GLProgram* grey = cocos2d::GLProgram::createWithByteArrays(kGreyVert, kGreyFrag)) {
    background->setShader(cocos2d::GLProgramState::getOrCreateWithGLProgram(grey));
  }
  // One widget takes both roles: the stack captures into it what lies below the dialog, and it
  // draws that capture through the grey shader.
  s.stack->setSeparationLayerWidget(background.get());
  s.stack->setBackgroundRenderTarget(background.get());

  s.dialog = Create<DialogState>().get();
  CCPtr<StackLayoutWidget> box = Create<StackLayoutWidget>();
  // The dark plate goes in first so that it lies behind. The inner area plus its border fills it
  // exactly, 188 + 12 = 200 by 78 + 12 = 90, leaving a rim of 6. The capture check also finds the
  // inner area as child 1.
  box->addItem(area(cocos2d::Color4B(32, 40, 48, 255), cocos2d::Size(200, 90)).get());
  CCPtr<Widget> inside = area(cocos2d::Color4B(214, 176, 96, 255), cocos2d::Size(188, 78));
  inside->setOuterBorder(BorderSpec(6, 6, 6, 6));
  // Starts at (16, 30), which keeps the corner at (4, 4) plain for the capture check to sample.
  label(inside.get(), "{p_infinite} 100%", 16, 30, 2.0f);
  box->addItem(inside.get());
  s.dialog->setContent(box.get());
  return s;
}

}  // namespace plindorgallery
