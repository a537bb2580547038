#pragma once

namespace cocos2d {

// Standard alphabet with '=' padding. Both return the length of *out, a malloc'd block the
// caller frees; on bad input they return 0 and set *out to null. Whitespace between groups is
// skipped, since encoded blocks are often wrapped over lines.
int base64Decode(const unsigned char* in, unsigned int inLength, unsigned char** out);
int base64Encode(const unsigned char* in, unsigned int inLength, char** out);

}  // namespace cocos2d
