#pragma once

#include "base/Types.h"
#include "math/Mat4.h"

namespace cocos2d {
class GLProgram;
}

// One triangle strip of coloured vertices from client memory with the given program, blended
// premultiplied, as the map's outline and border bands draw inside their render commands.
void drawColorStrip(cocos2d::GLProgram* program, const cocos2d::Mat4& modelView, const cocos2d::V2F_C4B* vertices,
                    int count);
