#pragma once

#include <cstddef>
#include <string>

namespace cocos2d {

// Receives the events of an XML document in document order. `ctx` is the parser.
class SAXDelegator {
 public:
  virtual ~SAXDelegator() = default;
  // atts holds name, value, name, value, … and ends with a null pointer.
  virtual void startElement(void* ctx, const char* name, const char** atts) = 0;
  virtual void endElement(void* ctx, const char* name) = 0;
  // One call per run of text between two tags, entities already replaced.
  virtual void textHandler(void* ctx, const char* s, int len) = 0;
};

// Event-style reading of an XML document. The whole document is checked before any event
// is sent, so a malformed file produces no events at all, only a log line and false.
class SAXParser {
 public:
  SAXParser();
  ~SAXParser();

  // Only UTF-8 documents are read; any other encoding is refused.
  bool init(const char* encoding);
  void setDelegator(SAXDelegator* delegator);

  // Reads the file through FileUtils (search paths apply).
  bool parse(const std::string& filename);
  bool parse(const char* xmlData, size_t dataLength);

 private:
  bool parse(const char* xmlData, size_t dataLength, const std::string& source);

  SAXDelegator* delegator_ = nullptr;
};

}  // namespace cocos2d
