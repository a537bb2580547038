/*
 * Holds the GLSL sources of the built-in programs and a table that pairs a vertex and a fragment
 * shader under each program name. Several programs share a source, so an edit to one string can
 * change more than one program. The two halves of a pair are joined by their varyings, which must
 * keep the same name and type on both sides or the program does not link. The table is reached
 * through builtinShaders() and builtinShaderCount().
 */
#include "renderer/shaders/BuiltinShaders.h"

namespace cocos2d {
namespace shaders {

namespace {

const char* const kPositionTextureColorVert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main()
{
    gl_Position = CC_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// Applies the projection only, so positions must already be multiplied by the model-view, as
// TrianglesCommand::transformVertices() leaves them.
const char* const kPositionTextureColorNoMvpVert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main()
{
    gl_Position = CC_PMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// Multiplies without premultiplying: a texture with premultiplied alpha needs a vertex colour that
// is premultiplied too, as Scale9Sprite::updateColor() makes it.
const char* const kPositionTextureColorFrag = R"(
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main()
{
    gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);
}
)";

const char* const kAlphaTestFrag = R"(
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform float CC_alpha_value;
void main()
{
    vec4 texColor = texture2D(CC_Texture0, v_texCoord);
    if (texColor.a <= CC_alpha_value)
        discard;
    gl_FragColor = texColor * v_fragmentColor;
}
)";

const char* const kPositionColorVert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
varying lowp vec4 v_fragmentColor;
void main()
{
    gl_Position = CC_MVPMatrix * a_position;
    v_fragmentColor = a_color;
}
)";

const char* const kPositionColorNoMvpVert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
varying lowp vec4 v_fragmentColor;
void main()
{
    gl_Position = CC_PMatrix * a_position;
    v_fragmentColor = a_color;
}
)";

// Shared by three programs; any vertex shader that writes v_fragmentColor can feed it.
const char* const kPositionColorFrag = R"(
varying lowp vec4 v_fragmentColor;
void main()
{
    gl_FragColor = v_fragmentColor;
}
)";

const char* const kPositionTextureVert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
varying mediump vec2 v_texCoord;
void main()
{
    gl_Position = CC_MVPMatrix * a_position;
    v_texCoord = a_texCoord;
}
)";

// Takes no vertex colour, so tint and opacity given through a_color have no effect here.
const char* const kPositionTextureFrag = R"(
varying mediump vec2 v_texCoord;
void main()
{
    gl_FragColor = texture2D(CC_Texture0, v_texCoord);
}
)";

// One uniform colours the whole draw, so no a_color data is needed. gl_PointSize matters only when
// points are drawn.
const char* const kPositionUColorVert = R"(
attribute vec4 a_position;
uniform vec4 u_color;
uniform float u_pointSize;
varying lowp vec4 v_fragmentColor;
void main()
{
    gl_Position = CC_MVPMatrix * a_position;
    gl_PointSize = u_pointSize;
    v_fragmentColor = u_color;
}
)";

// Lines as quads: a_texCoord carries the distance from the centre line
// (length 1 at the edge), so the edge fades out smoothly.
const char* const kPositionLengthTextureColorVert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying lowp vec4 v_color;
varying mediump vec2 v_texcoord;
void main()
{
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
    v_texcoord = a_texCoord;
    gl_Position = CC_MVPMatrix * a_position;
}
)";

// step() gives 1 up to length 1 and 0 beyond it: a fragment at length 0.8 keeps its colour, one at
// 1.2 becomes zero in all four channels.
const char* const kPositionLengthTextureColorFrag = R"(
varying lowp vec4 v_color;
varying mediump vec2 v_texcoord;
void main()
{
    gl_FragColor = v_color * step(0.0, 1.0 - length(v_texcoord));
}
)";

// Glyph coverage lives in the alpha channel (A8 textures sample as 0,0,0,a).
const char* const kA8ColorFrag = R"(
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main()
{
    gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord).a;
}
)";

// The output is premultiplied. With a white vertex colour, a white u_textColor of alpha 0.5 and
// coverage 0.5, every channel comes out as 0.5 * 0.5 = 0.25.
const char* const kLabelNormalFrag = R"(
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform vec4 u_textColor;
void main()
{
    float coverage = texture2D(CC_Texture0, v_texCoord).a;
    vec4 color = v_fragmentColor * u_textColor;
    gl_FragColor = vec4(color.rgb * color.a, color.a) * coverage;
}
)";

// Two-channel glyph texture (luminance = outline coverage, alpha = glyph
// coverage): the glyph is laid over its outline ring.
const char* const kLabelOutlineFrag = R"(
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform vec4 u_textColor;
uniform vec4 u_effectColor;
void main()
{
    vec4 texel = texture2D(CC_Texture0, v_texCoord);
    float glyph = texel.a;
    float outline = texel.r;
    vec4 text = vec4(u_textColor.rgb * u_textColor.a, u_textColor.a) * glyph;
    vec4 ring = vec4(u_effectColor.rgb * u_effectColor.a, u_effectColor.a) * outline * (1.0 - glyph);
    gl_FragColor = v_fragmentColor.a * (text + ring);
}
)";

// Names as GLProgram::SHADER_NAME_* spells them.
const BuiltinShader kShaders[] = {
    {"ShaderPositionTextureColor", kPositionTextureColorVert, kPositionTextureColorFrag},
    {"ShaderPositionTextureColor_noMVP", kPositionTextureColorNoMvpVert, kPositionTextureColorFrag},
    {"ShaderPositionTextureColorAlphaTest", kPositionTextureColorVert, kAlphaTestFrag},
    {"ShaderPositionColor", kPositionColorVert, kPositionColorFrag},
    {"ShaderPositionColor_noMVP", kPositionColorNoMvpVert, kPositionColorFrag},
    {"ShaderPositionTexture", kPositionTextureVert, kPositionTextureFrag},
    {"ShaderPosition_uColor", kPositionUColorVert, kPositionColorFrag},
    {"ShaderPositionLengthTextureColor", kPositionLengthTextureColorVert, kPositionLengthTextureColorFrag},
    {"ShaderPositionTextureA8Color", kPositionTextureColorVert, kA8ColorFrag},
    {"ShaderLabelNormal", kPositionTextureColorVert, kLabelNormalFrag},
    {"ShaderLabelOutline", kPositionTextureColorVert, kLabelOutlineFrag},
};

}  // namespace

// Points at the first entry of a static array with no end marker, so loops need
// builtinShaderCount().
const BuiltinShader* builtinShaders() { return kShaders; }

// Follows the table when entries are added; it works because kShaders is visible here as an array,
// not a pointer.
size_t builtinShaderCount() { return sizeof(kShaders) / sizeof(kShaders[0]); }

}  // namespace shaders
}  // namespace cocos2d
