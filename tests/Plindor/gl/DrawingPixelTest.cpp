/*
 * Draws scissor nodes and meshes into a 96 by 64 window and reads single pixels back to see what
 * was clipped, dropped or drawn. Scissor tests send a node tree through the engine's renderer,
 * while mesh tests bind a shader and draw at once. Sample points are picked on both sides of an
 * expected edge, so a black pixel tells as much as a coloured one. Mesh::globalVBO is shared by
 * all meshes, so a test that changes it has to put it back.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "2d/LayerColor.h"
#include "RenderFixtures.h"
#include "base/Director.h"
#include "plindor/cocos/Mesh.h"
#include "plindor/cocos/ScissorNode.h"
#include "plindor/ui/CCPtr.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/Renderer.h"

namespace plindortest {
namespace {

using plindor::Mesh;
using plindor::ScissorNode;
using plindor::ui::CCPtr;
using rendertest::colorNear;

const cocos2d::Color4B kBlack(0, 0, 0, 255);
const cocos2d::Color4B kRed(255, 0, 0, 255);

class PlindorDrawingPixels : public rendertest::PixelTest {
 protected:
  // Visiting only queues render commands; flush has them carried out, so pixels may be read only
  // after it. With the identity as parent transform, the node's own position is its place in the
  // window.
  void draw(cocos2d::Node* node) {
    clearTo(cocos2d::Color4F(0, 0, 0, 1));
    node->visit(cocos2d::Director::getInstance()->getRenderer(), cocos2d::Mat4::IDENTITY,
                cocos2d::Node::FLAGS_TRANSFORM_DIRTY);
    flush();
  }

  // A red layer over the whole window.
  cocos2d::LayerColor* fill() { return cocos2d::LayerColor::create(cocos2d::Color4B(255, 0, 0, 255), 96, 64); }
};

// The outer clip covers 10..50 in both directions and the inner one 30..70 by 20..40, which leaves
// 30..50 by 20..40 in common. Blue and green layers then check that closing a node restores the
// clip that held before it.
TEST_F(PlindorDrawingPixels, NestedScissorsClipToTheirIntersection) {
  CCPtr<cocos2d::Node> root = cocos2d::Node::create();
  ScissorNode* outer = ScissorNode::create(cocos2d::Size(40, 40));
  outer->setPosition(10, 10);
  ScissorNode* inner = ScissorNode::create(cocos2d::Size(40, 20));
  inner->setPosition(20, 10);  // world 30..70 x 20..40: beyond the outer on the right
  inner->addChild(fill());
  outer->addChild(inner);
  root->addChild(outer);
  // Drawn after the inner node closes: the outer clip must hold again.
  cocos2d::LayerColor* after = fill();
  after->setColor(cocos2d::Color3B(0, 0, 255));
  // Local order 1 puts the blue layer behind the inner node in the drawing sequence, so it is
  // drawn once the inner clip has been closed.
  after->setLocalZOrder(1);
  outer->addChild(after);
  // Drawn after the outer closes: nothing clips it.
  cocos2d::LayerColor* outside = cocos2d::LayerColor::create(cocos2d::Color4B(0, 255, 0, 255), 4, 4);
  outside->setPosition(90, 58);
  outside->setLocalZOrder(2);
  root->addChild(outside);

  draw(root.get());
  EXPECT_TRUE(colorNear(pixel(35, 30), cocos2d::Color4B(0, 0, 255, 255)));  // inner, then covered by outer's blue
  EXPECT_TRUE(colorNear(pixel(15, 15), cocos2d::Color4B(0, 0, 255, 255)));  // outer clip only
  EXPECT_TRUE(colorNear(pixel(55, 30), kBlack));                            // outside the outer
  EXPECT_TRUE(colorNear(pixel(92, 60), cocos2d::Color4B(0, 255, 0, 255)));
  // Both the GL state and the node's own stack must be back at rest, or the clip would leak into
  // whatever is drawn next.
  EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
  EXPECT_TRUE(ScissorNode::getScissorStack().empty());
}

// Without a later layer on top, the red itself shows the common area of 30..50 by 20..40. The
// samples at x = 35 and 45 lie inside it, 55 is past the outer edge at 50, and 25 is short of the
// inner edge at 30.
TEST_F(PlindorDrawingPixels, TheInnerClipIsTheIntersection) {
  ScissorNode* outer = ScissorNode::create(cocos2d::Size(40, 40));
  outer->setPosition(10, 10);
  ScissorNode* inner = ScissorNode::create(cocos2d::Size(40, 20));
  inner->setPosition(20, 10);
  inner->addChild(fill());
  outer->addChild(inner);
  CCPtr<cocos2d::Node> keep(outer);
  draw(outer);
  EXPECT_TRUE(colorNear(pixel(35, 30), kRed));
  EXPECT_TRUE(colorNear(pixel(45, 30), kRed));
  EXPECT_TRUE(colorNear(pixel(55, 30), kBlack));  // inner node, outside the outer
  EXPECT_TRUE(colorNear(pixel(25, 30), kBlack));  // outer node, left of the inner
}

// The clip is 40..60 by 20..40 with its left side open. A sample at x = 5 is therefore painted,
// while those to the right, above and below stay black.
TEST_F(PlindorDrawingPixels, ExceptionOneOpensTheLeftEdge) {
  ScissorNode* node = ScissorNode::create(cocos2d::Size(20, 20));
  node->setPosition(40, 20);
  node->setScissorException(ScissorNode::EXCEPTION_LEFT);
  node->addChild([this] {
    cocos2d::LayerColor* l = fill();
    // Undoes the node's position, so the layer covers the whole window again and only the clip can
    // keep a sample black.
    l->setPosition(-40, -20);
    return l;
  }());
  CCPtr<cocos2d::Node> keep(node);
  draw(node);
  EXPECT_TRUE(colorNear(pixel(5, 30), kRed));
  EXPECT_TRUE(colorNear(pixel(70, 30), kBlack));
  EXPECT_TRUE(colorNear(pixel(50, 50), kBlack));
  EXPECT_TRUE(colorNear(pixel(50, 10), kBlack));
}

TEST_F(PlindorDrawingPixels, AnInvisibleScissorQueuesNothing) {
  ScissorNode* node = ScissorNode::create(cocos2d::Size(20, 20));
  node->addChild(fill());
  // The node sits at the origin, so its red would reach the sample at (5, 5) if the child were
  // still visited.
  node->setVisible(false);
  CCPtr<cocos2d::Node> keep(node);
  draw(node);
  EXPECT_TRUE(colorNear(pixel(5, 5), kBlack));
}

// Two red triangles covering the window's left and right halves.
void writeHalves(Mesh& mesh, bool right) {
  // One call writes one triangle with the corners (x0, 0), (x0 + 48, 0) and (x0, 64). The samples
  // (5, 10) and (70, 10) fall inside the left and the right one.
  const float x0 = right ? 48.0f : 0.0f;
  mesh.color(1, 0, 0, 1);
  mesh.vertex(x0, 0, 0);
  mesh.color(1, 0, 0, 1);
  mesh.vertex(x0 + 48, 0, 0);
  mesh.color(1, 0, 0, 1);
  mesh.normal(0, 0, 1);
  mesh.vertex(x0, 64, 0);
}

class PlindorMeshPixels : public PlindorDrawingPixels {
 protected:
  // The mesh is drawn directly and not through the renderer's queue, so the program and its
  // matrices must be set first and no flush follows.
  void renderMesh(Mesh& mesh) {
    clearTo(cocos2d::Color4F(0, 0, 0, 1));
    cocos2d::GLProgram* program =
        cocos2d::GLProgramCache::getInstance()->getGLProgram(cocos2d::GLProgram::SHADER_NAME_POSITION_COLOR);
    program->use();
    program->setUniformsForBuiltins(cocos2d::Mat4::IDENTITY);
    mesh.render(GL_TRIANGLES);
  }
};

TEST_F(PlindorMeshPixels, DrawsWhatTheLastUpdateCommitted) {
  for (bool vbo : {true, false}) {
    SCOPED_TRACE(vbo);
    // Set before the mesh is created, because the buffers are expected to exist, or not, straight
    // after creation.
    Mesh::globalVBO = vbo;
    CCPtr<Mesh> mesh = Mesh::createWithData(6, true, false, true);
    EXPECT_EQ(mesh->getPositionBuffer() != Mesh::kNoBuffer, vbo);
    EXPECT_EQ(mesh->getNormalBuffer() != Mesh::kNoBuffer, vbo);
    writeHalves(*mesh, false);
    renderMesh(*mesh);
    // The mesh has room for six vertices but three were written, and only those count as drawn.
    EXPECT_EQ(mesh->getDrawnCount(), 3);
    EXPECT_TRUE(colorNear(pixel(5, 10), kRed));
    EXPECT_TRUE(colorNear(pixel(70, 10), kBlack));
    // No new vertex: the same three again.
    renderMesh(*mesh);
    EXPECT_TRUE(colorNear(pixel(5, 10), kRed));
    EXPECT_EQ(mesh->getDrawnCount(), 3);
    // Normals never reach attribute 3 or anywhere else the shader would read.
    GLint enabled = 1;
    // The variable starts at 1, so the zero expected below has to come from the query.
    glGetVertexAttribiv(3, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
    EXPECT_EQ(enabled, 0);
  }
  Mesh::globalVBO = true;
}

// The first triangle uses up the capacity of three. The next three vertices change neither the
// index nor the picture, so the right half stays black.
TEST_F(PlindorMeshPixels, VerticesPastTheCapacityAreDropped) {
  CCPtr<Mesh> mesh = Mesh::createWithData(3, true, false, false);
  writeHalves(*mesh, false);
  writeHalves(*mesh, true);
  EXPECT_EQ(mesh->getCurrentIndex(), 3);
  renderMesh(*mesh);
  EXPECT_EQ(mesh->getDrawnCount(), 3);
  EXPECT_TRUE(colorNear(pixel(5, 10), kRed));
  EXPECT_TRUE(colorNear(pixel(70, 10), kBlack));
}

}  // namespace
}  // namespace plindortest
