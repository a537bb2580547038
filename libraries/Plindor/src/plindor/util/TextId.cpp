/*
 * Resolves the id anew at each str() through a temporary TextProcessor that refers to the
 * replacements without copying them. The text database is asked last, so a replacement hides a
 * database text of the same key.
 */
#include "plindor/util/TextId.h"

#include "plindor/util/TextProcessor.h"

namespace plindor {

TextId& TextId::operator=(const std::string& id) {
  // The old id's values go with it, so set() has to follow the assignment.
  replacements_.clear();
  id_ = id;
  return *this;
}

TextId& TextId::operator=(std::nullptr_t) {
  clear();
  return *this;
}

void TextId::clear() {
  id_.clear();
  replacements_.clear();
}

std::string TextId::str() const {
  TextProcessor processor;
  processor.addExternalRef(&replacements_);
  processor.addTextDbResolver();
  return processor.resolve(id_);
}

std::string TextId::str(const Properties& values) const {
  TextProcessor processor;
  processor.addExternalRef(&replacements_);
  processor.addExternalRef(&values);
  processor.addTextDbResolver();
  return processor.resolve(id_);
}

}  // namespace plindor
