#pragma once

namespace cocos2d {
class Director;
}

namespace dunefront {

// Puts the first scene on the director.
void startFirstScene(cocos2d::Director* director);

}  // namespace dunefront
