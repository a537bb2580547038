/*
 * Tests the 4x4 matrix: storage order, inversion, point and direction transforms, multiplication
 * and the projection and camera builders. Small helpers wrap the builders that write through a
 * pointer, so matrices can be composed inside expressions and tables. Two tables feed
 * parameterized tests, one for inverses and one for transformed points. Results of rotation,
 * inversion and projection are compared with a tolerance, while plain stored values are compared
 * exactly.
 */
#include <gtest/gtest.h>

#include "math/Mat4.h"

using cocos2d::Mat4;
using cocos2d::Vec3;
using cocos2d::Vec4;

namespace {

constexpr float kPi = 3.14159265f;

void expectNear(const Mat4& actual, const Mat4& expected, float tolerance = 1e-5f) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << "element " << i;
}

void expectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Returns by value what the builder writes through its pointer, so calls can be chained with * and
// used in table entries.
Mat4 translation(float x, float y, float z) {
  Mat4 m;
  Mat4::createTranslation(x, y, z, &m);
  return m;
}

Mat4 scale(float x, float y, float z) {
  Mat4 m;
  Mat4::createScale(x, y, z, &m);
  return m;
}

Mat4 rotationZ(float angle) {
  Mat4 m;
  Mat4::createRotationZ(angle, &m);
  return m;
}

// The constructor takes its arguments row by row but the array is filled by columns: the 7 written
// as the fourth argument ends up in m[12].
TEST(Mat4, StoresColumnMajorWithTheTranslationLast) {
  const Mat4 t = translation(7, 8, 9);
  EXPECT_EQ(t.m[12], 7.0f);
  EXPECT_EQ(t.m[13], 8.0f);
  EXPECT_EQ(t.m[14], 9.0f);
  const Mat4 rowMajorWritten(1, 0, 0, 7, 0, 1, 0, 8, 0, 0, 1, 9, 0, 0, 0, 1);
  EXPECT_EQ(rowMajorWritten, t);
  EXPECT_TRUE(Mat4().isIdentity());
  EXPECT_EQ(Mat4::IDENTITY, Mat4());
}

struct InverseCase {
  const char* name;
  Mat4 matrix;
};

class Mat4Inverse : public testing::TestWithParam<InverseCase> {};

TEST_P(Mat4Inverse, UndoesTheMatrixOnBothSides) {
  const Mat4& m = GetParam().matrix;
  // The inversion overwrites its object, so it works on a copy and m stays available for the
  // products below.
  Mat4 inv = m;
  ASSERT_TRUE(inv.inverse());
  expectNear(m * inv, Mat4::IDENTITY);
  expectNear(inv * m, Mat4::IDENTITY);
  expectNear(m.getInversed(), inv);
}

// The last row of the General matrix is 0, 2, 0, 1 and not the 0, 0, 0, 1 of an affine transform,
// so a shortcut that inverts only affine matrices would fail on it.
const InverseCase kInverses[] = {
    {"Identity", Mat4::IDENTITY},
    {"Translation", translation(12, -3, 4)},
    {"Scale", scale(2, 0.5f, 4)},
    {"Rotation", rotationZ(0.7f)},
    {"NodeTransform", translation(240, 160, 0) * rotationZ(-0.17453292f) * scale(1.5f, 1.5f, 1)},
    {"Orthographic",
     [] {
       Mat4 m;
       Mat4::createOrthographicOffCenter(0, 480, 0, 320, -1024, 1024, &m);
       return m;
     }()},
    {"General", Mat4(2, 1, 0, 3, 0, 1, 4, 1, 1, 0, 1, 2, 0, 2, 0, 1)},
};

INSTANTIATE_TEST_SUITE_P(Mat4, Mat4Inverse, testing::ValuesIn(kInverses),
                         [](const testing::TestParamInfo<InverseCase>& info) { return std::string(info.param.name); });

TEST(Mat4, ASingularMatrixIsLeftAloneByInverse) {
  // A y scale of 0 makes the determinant 0. The in-place inversion then reports false and changes
  // nothing, and getInversed returns the matrix as it was.
  Mat4 singular = scale(1, 0, 1);
  const Mat4 before = singular;
  EXPECT_FALSE(singular.inverse());
  EXPECT_EQ(singular, before);
  EXPECT_EQ(Mat4::ZERO.getInversed(), Mat4::ZERO);
}

// The same coordinates are transformed twice, once as a position and once as a direction, and the
// two results differ where the matrix has a translation.
struct PointCase {
  const char* name;
  Mat4 matrix;
  Vec3 point;
  Vec3 asPoint;
  Vec3 asVector;
};

class Mat4Transform : public testing::TestWithParam<PointCase> {};

TEST_P(Mat4Transform, TranslationMovesPointsButNotDirections) {
  const PointCase& c = GetParam();
  Vec3 p = c.point;
  c.matrix.transformPoint(&p);
  expectNear(p, c.asPoint);
  Vec3 v = c.point;
  c.matrix.transformVector(&v);
  expectNear(v, c.asVector);
  // Multiplying by a three-component vector treats it as a position, so the translation applies.
  expectNear(c.matrix * c.point, c.asPoint);
}

// In ScaleTurnMove, 1,0,0 is scaled to 2,0,0, turned to 0,2,0 and moved to 100,2,0. As a direction
// it skips the move and stays at 0,2,0.
const PointCase kPoints[] = {
    {"Identity", Mat4::IDENTITY, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
    {"Translate", translation(10, 20, 30), {1, 2, 3}, {11, 22, 33}, {1, 2, 3}},
    {"Scale", scale(2, 3, 4), {1, 1, 1}, {2, 3, 4}, {2, 3, 4}},
    {"QuarterTurn", rotationZ(kPi / 2), {1, 0, 0}, {0, 1, 0}, {0, 1, 0}},
    // The right-hand factor applies first: scale, then turn, then move.
    {"ScaleTurnMove", translation(100, 0, 0) * rotationZ(kPi / 2) * scale(2, 2, 1), {1, 0, 0}, {100, 2, 0}, {0, 2, 0}},
};

INSTANTIATE_TEST_SUITE_P(Mat4, Mat4Transform, testing::ValuesIn(kPoints),
                         [](const testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

// The x range 0 to 480 maps to -1 to 1, so 240 lands on 0. The centred form takes a width and
// height instead of edges and puts the origin in the middle, so 240 is its right edge.
TEST(Mat4, OrthographicMapsTheScreenOntoClipSpace) {
  Mat4 ortho;
  Mat4::createOrthographicOffCenter(0, 480, 0, 320, -1024, 1024, &ortho);
  expectNear(ortho * Vec3(0, 0, 0), Vec3(-1, -1, 0));
  expectNear(ortho * Vec3(480, 320, 0), Vec3(1, 1, 0));
  expectNear(ortho * Vec3(240, 160, 0), Vec3(0, 0, 0));

  Mat4 centred;
  Mat4::createOrthographic(480, 320, -1, 1, &centred);
  expectNear(centred * Vec3(240, 160, 0), Vec3(1, 1, 0));
}

TEST(Mat4, InPlaceHelpersMultiplyOnTheRight) {
  Mat4 m = translation(5, 0, 0);
  m.scale(2);
  m.translate(1, 0, 0);
  // The last helper called acts first on the point: 0 moves to 1, doubles to 2 and shifts to 7.
  // Multiplying on the left would give (0 + 5) * 2 + 1 = 11.
  expectNear(m * Vec3(0, 0, 0), Vec3(7, 0, 0));
  const Vec4 h = m * Vec4(0, 0, 0, 1);
  EXPECT_FLOAT_EQ(h.x, 7.0f);
  EXPECT_FLOAT_EQ(h.w, 1.0f);
}

TEST(Mat4, MultiplyMayWriteIntoAnOperand) {
  Mat4 a = translation(1, 2, 3);
  const Mat4 b = scale(2, 2, 2);
  // Computed before the call, because a is both operand and destination there. The multiplication
  // must finish reading a before it overwrites it.
  const Mat4 expected = a * b;
  Mat4::multiply(a, b, &a);
  EXPECT_EQ(a, expected);
}

TEST(Mat4, LookAtAndPerspectiveFrameTheScreenLikeACamera) {
  // A camera on +z looking at the middle of a 480x320 screen, as a 2D director places it.
  const float distance = 277.128f;
  Mat4 view;
  Mat4::createLookAt(Vec3(240, 160, distance), Vec3(240, 160, 0), Vec3(0, 1, 0), &view);
  // In view space the camera sits at the origin and looks down -z, so the screen plane lies at z =
  // -distance and its centre at x = y = 0.
  expectNear(view * Vec3(240, 160, 0), Vec3(0, 0, -distance), 1e-3f);
  expectNear(view * Vec3(480, 160, 0), Vec3(240, 0, -distance), 1e-3f);

  Mat4 projection;
  // The camera distance equals 160 / tan(30 degrees), so half the 320 height exactly fills half of
  // the 60 degree field of view. With the 1.5 aspect ratio the screen corner lands on 1, 1 after
  // division by w.
  Mat4::createPerspective(60, 480.0f / 320.0f, 10, distance + 1000, &projection);
  const Vec4 corner = projection * view * Vec4(480, 320, 0, 1);
  EXPECT_NEAR(corner.x / corner.w, 1.0f, 1e-3f);
  EXPECT_NEAR(corner.y / corner.w, 1.0f, 1e-3f);
  // A point on the near plane, 10 in front of the camera, must map to depth -1, the near end of
  // OpenGL's clip range.
  const Vec4 nearPlane = projection * Vec4(0, 0, -10, 1);
  EXPECT_NEAR(nearPlane.z / nearPlane.w, -1.0f, 1e-5f);
}

}  // namespace
