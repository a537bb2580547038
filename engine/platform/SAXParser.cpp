/*
 * Parses a whole XML document into a tinyxml2 tree, then walks that tree and replays it as start,
 * text and end calls on the delegator. Both public parse overloads end in the private one, whose
 * extra argument only names the input in log lines. The calls run inside parse on the caller's
 * thread, so the delegator has to be set beforehand and stay alive until parse returns.
 */
#include "platform/SAXParser.h"

#include <strings.h>
#include <tinyxml2.h>

#include <string_view>
#include <vector>

#include "base/Log.h"
#include "platform/FileUtils.h"

namespace cocos2d {

namespace {

// Each visit returns true, which keeps tinyxml2 descending into children and on to siblings. The
// strings handed out belong to the document, and attributes_ is refilled for every element, so a
// delegator must copy what it wants to keep.
class EventForwarder : public tinyxml2::XMLVisitor {
 public:
  EventForwarder(SAXParser* parser, SAXDelegator* delegator) : parser_(parser), delegator_(delegator) {}

  bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* attribute) override {
    attributes_.clear();
    for (; attribute; attribute = attribute->Next()) {
      attributes_.push_back(attribute->Name());
      attributes_.push_back(attribute->Value());
    }
    // An element with x="1" y="2" gives x, 1, y, 2, null; one without attributes gives just the
    // null, so the array is never empty.
    attributes_.push_back(nullptr);
    delegator_->startElement(parser_, element.Name(), attributes_.data());
    return true;
  }

  bool VisitExit(const tinyxml2::XMLElement& element) override {
    delegator_->endElement(parser_, element.Name());
    return true;
  }

  bool Visit(const tinyxml2::XMLText& text) override {
    const char* value = text.Value();
    const std::string_view run(value ? value : "");
    delegator_->textHandler(parser_, run.data(), static_cast<int>(run.size()));
    return true;
  }

 private:
  SAXParser* parser_;
  SAXDelegator* delegator_;
  std::vector<const char*> attributes_;
};

}  // namespace

SAXParser::SAXParser() = default;

SAXParser::~SAXParser() = default;

bool SAXParser::init(const char* encoding) {
  // Case is ignored, so "utf-8" passes, but "UTF8" without the hyphen is refused.
  if (encoding == nullptr || ::strcasecmp(encoding, "UTF-8") != 0) {
    log("SAXParser: unsupported encoding %s", encoding ? encoding : "(none)");
    return false;
  }
  return true;
}

void SAXParser::setDelegator(SAXDelegator* delegator) { delegator_ = delegator; }

bool SAXParser::parse(const std::string& filename) {
  FileUtils* files = FileUtils::getInstance();
  std::string text;
  if (files == nullptr || files->getContents(filename, &text) != FileUtils::Status::OK) {
    log("SAXParser: cannot read %s", filename.c_str());
    return false;
  }
  return parse(text.data(), text.size(), filename);
}

bool SAXParser::parse(const char* xmlData, size_t dataLength) { return parse(xmlData, dataLength, "XML data"); }

bool SAXParser::parse(const char* xmlData, size_t dataLength, const std::string& source) {
  if (xmlData == nullptr || dataLength == 0) {
    log("SAXParser: %s is empty", source.c_str());
    return false;
  }
  tinyxml2::XMLDocument document;
  if (document.Parse(xmlData, dataLength) != tinyxml2::XML_SUCCESS) {
    log("SAXParser: %s is not well-formed XML (%s)", source.c_str(), document.ErrorStr());
    return false;
  }
  if (document.RootElement() == nullptr) {
    log("SAXParser: %s has no root element", source.c_str());
    return false;
  }
  // With no delegator a well-formed document still returns true, so parse then acts as a plain
  // syntax check.
  if (delegator_ == nullptr) return true;
  EventForwarder forwarder(this, delegator_);
  document.Accept(&forwarder);
  return true;
}

}  // namespace cocos2d
