/*
 * Defines the plain value types that describe what is drawn: colours in bytes or floats, texture
 * coordinates, the vertices built from them, and blend factors. The vertex structs nest, so a
 * triangle is three vertices and a quad four, laid out back to back. The static_asserts pin sizes
 * and offsets, so adding, reordering or widening a vertex field stops the build instead of
 * silently shifting the data.
 */
#pragma once

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>

#include "math/Vec2.h"
#include "math/Vec3.h"

namespace cocos2d {

// Color3B declares conversions from both types before they are defined; a reference parameter
// needs only the name.
struct Color4B;
struct Color4F;

struct Color3B {
  GLubyte r = 0;
  GLubyte g = 0;
  GLubyte b = 0;

  constexpr Color3B() = default;
  constexpr Color3B(GLubyte red, GLubyte green, GLubyte blue) : r(red), g(green), b(blue) {}
  explicit Color3B(const Color4B& color);
  explicit Color3B(const Color4F& color);

  bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const Color3B& o) const { return !(*this == o); }

  static const Color3B WHITE;
  static const Color3B YELLOW;
  static const Color3B BLUE;
  static const Color3B GREEN;
  static const Color3B RED;
  static const Color3B MAGENTA;
  static const Color3B BLACK;
  static const Color3B ORANGE;
  static const Color3B GRAY;
};

struct Color4B {
  GLubyte r = 0;
  GLubyte g = 0;
  GLubyte b = 0;
  // Zero by default, so a default-constructed colour is transparent black, not opaque black.
  GLubyte a = 0;

  constexpr Color4B() = default;
  constexpr Color4B(GLubyte red, GLubyte green, GLubyte blue, GLubyte alpha) : r(red), g(green), b(blue), a(alpha) {}
  // Alpha must be given, so a Color3B never turns into a Color4B by itself. The initialisers read
  // color.r, so Color3B has to be fully defined above this struct.
  constexpr Color4B(const Color3B& color, GLubyte alpha) : r(color.r), g(color.g), b(color.b), a(alpha) {}
  // Each channel rounded to the nearest of 0..255, out-of-range floats clamped.
  explicit Color4B(const Color4F& color);

  bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  bool operator!=(const Color4B& o) const { return !(*this == o); }

  static const Color4B WHITE;
  static const Color4B YELLOW;
  static const Color4B BLUE;
  static const Color4B GREEN;
  static const Color4B RED;
  static const Color4B MAGENTA;
  static const Color4B BLACK;
  static const Color4B ORANGE;
  static const Color4B GRAY;
};

struct Color4F {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color4F() = default;
  constexpr Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
  // Alpha defaults to 1.0 because a Color3B carries none; Color4F() by contrast starts with alpha
  // 0.0.
  explicit Color4F(const Color3B& color, float alpha = 1.0f);
  explicit Color4F(const Color4B& color);

  // Compares floats exactly, with no tolerance, so colours that went through different arithmetic
  // may differ in the last bit. A NaN channel makes a colour unequal even to itself.
  bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  bool operator!=(const Color4F& o) const { return !(*this == o); }

  static const Color4F WHITE;
  static const Color4F YELLOW;
  static const Color4F BLUE;
  static const Color4F GREEN;
  static const Color4F RED;
  static const Color4F MAGENTA;
  static const Color4F BLACK;
  static const Color4F ORANGE;
  static const Color4F GRAY;
};

struct Tex2F {
  GLfloat u = 0.0f;
  GLfloat v = 0.0f;

  constexpr Tex2F() = default;
  constexpr Tex2F(float uu, float vv) : u(uu), v(vv) {}
  bool operator==(const Tex2F& o) const { return u == o.u && v == o.v; }
  bool operator!=(const Tex2F& o) const { return !(*this == o); }
};

// Position and colour: the vertex of flat-coloured meshes.
struct V2F_C4B {
  Vec2 vertices;
  Color4B colors;
};

struct V2F_C4B_T2F {
  Vec2 vertices;
  Color4B colors;
  Tex2F texCoords;
};

// Three vertices of 20 bytes without padding, 60 in all, so an array of triangles has the same
// layout as a run of vertices.
struct V2F_C4B_T2F_Triangle {
  V2F_C4B_T2F a;
  V2F_C4B_T2F b;
  V2F_C4B_T2F c;
};

struct V3F_C4B_T2F {
  Vec3 vertices;
  Color4B colors;
  Tex2F texCoords;
};

// A sprite's four corners. Code walks quads with a fixed stride, so the corner order is part
// of the contract: top-left, bottom-left, top-right, bottom-right.
struct V3F_C4B_T2F_Quad {
  V3F_C4B_T2F tl;
  V3F_C4B_T2F bl;
  V3F_C4B_T2F tr;
  V3F_C4B_T2F br;
};

// The figures follow from the fields: V3F_C4B_T2F is 12 bytes of position, 4 of colour and 8 of
// texture coordinates, so colors begins at 12, texCoords at 16 and the next vertex at 24. The
// corners of a quad therefore start at 0, 24, 48 and 72. An extra member or a virtual method in
// Vec2 or Vec3 would break these checks too.
static_assert(sizeof(Color3B) == 3, "Color3B is three bytes");
static_assert(sizeof(Color4B) == 4, "Color4B is four bytes");
static_assert(sizeof(Color4F) == 16, "Color4F is four floats");
static_assert(sizeof(Tex2F) == 8, "Tex2F is two floats");
static_assert(sizeof(V2F_C4B) == 12, "V2F_C4B layout");
static_assert(offsetof(V2F_C4B, colors) == 8, "V2F_C4B layout");
static_assert(sizeof(V2F_C4B_T2F) == 20, "V2F_C4B_T2F layout");
static_assert(offsetof(V2F_C4B_T2F, vertices) == 0, "V2F_C4B_T2F layout");
static_assert(offsetof(V2F_C4B_T2F, colors) == 8, "V2F_C4B_T2F layout");
static_assert(offsetof(V2F_C4B_T2F, texCoords) == 12, "V2F_C4B_T2F layout");
static_assert(sizeof(V2F_C4B_T2F_Triangle) == 60, "V2F_C4B_T2F_Triangle layout");
static_assert(sizeof(V3F_C4B_T2F) == 24, "V3F_C4B_T2F layout");
static_assert(offsetof(V3F_C4B_T2F, vertices) == 0, "V3F_C4B_T2F layout");
static_assert(offsetof(V3F_C4B_T2F, colors) == 12, "V3F_C4B_T2F layout");
static_assert(offsetof(V3F_C4B_T2F, texCoords) == 16, "V3F_C4B_T2F layout");
static_assert(sizeof(V3F_C4B_T2F_Quad) == 96, "V3F_C4B_T2F_Quad layout");
static_assert(offsetof(V3F_C4B_T2F_Quad, tl) == 0, "V3F_C4B_T2F_Quad corner order");
static_assert(offsetof(V3F_C4B_T2F_Quad, bl) == 24, "V3F_C4B_T2F_Quad corner order");
static_assert(offsetof(V3F_C4B_T2F_Quad, tr) == 48, "V3F_C4B_T2F_Quad corner order");
static_assert(offsetof(V3F_C4B_T2F_Quad, br) == 72, "V3F_C4B_T2F_Quad corner order");

// Source and destination factors of glBlendFunc.
struct BlendFunc {
  // Neither field has an initial value, so a plain local BlendFunc holds indeterminate factors;
  // brace-initialise it, source first.
  GLenum src;
  GLenum dst;

  // Agrees with operator<: two blend functions are unequal exactly when one orders before the
  // other, so a sorted container merges only identical pairs.
  bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
  bool operator!=(const BlendFunc& o) const { return !(*this == o); }
  // Orders blend functions so the renderer can key batches by them.
  bool operator<(const BlendFunc& o) const { return src < o.src || (src == o.src && dst < o.dst); }

  // GL_ONE, GL_ZERO: blending off.
  static const BlendFunc DISABLE;
  // GL_ONE, GL_ONE_MINUS_SRC_ALPHA: for textures whose colour is already multiplied by alpha.
  static const BlendFunc ALPHA_PREMULTIPLIED;
  // GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA.
  static const BlendFunc ALPHA_NON_PREMULTIPLIED;
  // GL_SRC_ALPHA, GL_ONE.
  static const BlendFunc ADDITIVE;
};

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

}  // namespace cocos2d
