#pragma once

#include <string>

#include "SkeletonRecipe.h"

namespace skeletons {

// Reads a skeleton recipe, one statement a line ('#' starts a comment):
//   bone NAME [parent=BONE] [x= y= rotation= scaleX= scaleY=]
//   slot NAME bone=BONE [show=ATTACHMENT] [colour=rrggbbaa]
//   attach SLOT REGION [x= y= rotation= scaleX= scaleY=]
//   box SLOT NAME X,Y X,Y X,Y …
//   event NAME [int=N] [float=F]
//   animation NAME
// and, below an animation, its timelines ("TIME:VALUE" keys, times in seconds):
//   translate BONE 0:0,0 1.5:40,10 …      rotate BONE 0:0 1:90 …      scale BONE 0:1,1 …
//   colour SLOT 0:ffffffff 2:ffffff00 …    attachment SLOT 0:REGION 1:none …
//   draworder TIME SLOT:OFFSET …           event TIME NAME [int=N] [float=F] (the key's own values)
// Whether the names refer to anything is checked when the file is written, not here.
class RecipeParser {
 public:
  // False with "line N: why" in error at the first statement it cannot read.
  static bool parse(const std::string& text, SkeletonRecipe& recipe, std::string& error);
};

}  // namespace skeletons
