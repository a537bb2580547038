// The model-view, projection and texture matrix stacks.
#include "base/Director.h"

#include "base/Log.h"

namespace cocos2d {

std::vector<Mat4>& Director::stack(MATRIX_STACK_TYPE type) {
  switch (type) {
    case MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION:
      return _projectionStack;
    case MATRIX_STACK_TYPE::MATRIX_STACK_TEXTURE:
      return _textureStack;
    case MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW:
      break;
  }
  return _modelViewStack;
}

const std::vector<Mat4>& Director::stack(MATRIX_STACK_TYPE type) const {
  return const_cast<Director*>(this)->stack(type);
}

// Duplicates the top, so later loads and multiplies change the copy and popMatrix brings the
// former matrix back.
void Director::pushMatrix(MATRIX_STACK_TYPE type) {
  auto& matrices = stack(type);
  matrices.push_back(matrices.back());
}

void Director::popMatrix(MATRIX_STACK_TYPE type) {
  auto& matrices = stack(type);
  // The bottom entry stays, so "empty" here means that just one matrix is left.
  if (matrices.size() <= 1) {
    log("Director: popMatrix on an empty matrix stack");
    return;
  }
  matrices.pop_back();
}

void Director::loadIdentityMatrix(MATRIX_STACK_TYPE type) { stack(type).back() = Mat4::IDENTITY; }

void Director::loadMatrix(MATRIX_STACK_TYPE type, const Mat4& mat) { stack(type).back() = mat; }

void Director::multiplyMatrix(MATRIX_STACK_TYPE type, const Mat4& mat) { stack(type).back() *= mat; }

// The reference points into the stack's vector. A push may reallocate it, so copy the matrix if it
// is needed beyond the next push or pop.
const Mat4& Director::getMatrix(MATRIX_STACK_TYPE type) const { return stack(type).back(); }

void Director::resetMatrixStack() {
  // Copied first because assign must not be given a reference into the vector it overwrites. The
  // bottom projection, the one setProjection stored, survives the reset.
  const Mat4 projection = _projectionStack.front();
  _modelViewStack.assign(1, Mat4::IDENTITY);
  _projectionStack.assign(1, projection);
  _textureStack.assign(1, Mat4::IDENTITY);
}

}  // namespace cocos2d
