/*
 * Checks that the XML parser reports a document as a stream of start, text and end events, in
 * order, and refuses bad input before sending any. A recording delegate turns each event into a
 * line of text, so a test can compare a whole document with one expected list. The parser is fed
 * from memory and from files found through the search paths, and the delegate must be set before
 * parsing starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FileUtilsTestSupport.h"
#include "LogCapture.h"
#include "platform/SAXParser.h"

using cocos2d::SAXParser;

namespace {

// Writes every event as one line, so a whole document's events compare as one list.
class Recorder : public cocos2d::SAXDelegator {
 public:
  void startElement(void* ctx, const char* name, const char** atts) override {
    std::string line = std::string("start ") + name;
    // Attributes arrive as name and value in turn, ended by a null pointer, hence the step of 2.
    // The check on the array itself allows for an element that passes none.
    for (const char** a = atts; a && *a; a += 2) line += std::string(" ") + a[0] + "=" + a[1];
    events.push_back(line);
    contexts.push_back(ctx);
  }
  void endElement(void* ctx, const char* name) override {
    events.push_back(std::string("end ") + name);
    contexts.push_back(ctx);
  }
  void textHandler(void* ctx, const char* s, int len) override {
    // Uses the length given, so the text need not end in a zero byte. The brackets make leading
    // and trailing spaces visible in a comparison.
    events.push_back("text [" + std::string(s, static_cast<size_t>(len)) + "]");
    contexts.push_back(ctx);
  }

  std::vector<std::string> events;
  // One entry for each event, kept apart from the text so the pointer can be checked on its own.
  std::vector<void*> contexts;
};

const char kSheet[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<TextureAtlas imagePath=\"units.png\" width=\"64\">\n"
    "  <sprite n=\"tank&amp;gun\" x=\"0\" y=\"8\"/>\n"
    "  <label>Dune <![CDATA[<raw>]]> &lt;sea&gt;</label>\n"
    "  <!-- ignored -->\n"
    "  <empty></empty>\n"
    "</TextureAtlas>\n";

TEST(SAXParser, ReportsElementsAttributesAndTextInDocumentOrder) {
  SAXParser parser;
  ASSERT_TRUE(parser.init("UTF-8"));
  Recorder recorder;
  parser.setDelegator(&recorder);
  // The size leaves out the literal's terminating zero, which is not part of the document.
  ASSERT_TRUE(parser.parse(kSheet, sizeof(kSheet) - 1));
  // The label yields three text events because its CDATA section is reported separately from the
  // text on either side, so a delegate that needs the full text has to join them. The comment and
  // the whitespace between elements produce no event.
  const std::vector<std::string> expected = {
      "start TextureAtlas imagePath=units.png width=64",
      "start sprite n=tank&gun x=0 y=8",
      "end sprite",
      "start label",
      "text [Dune ]",
      "text [<raw>]",
      "text [ <sea>]",
      "end label",
      "start empty",
      "end empty",
      "end TextureAtlas",
  };
  EXPECT_EQ(recorder.events, expected);
  for (void* ctx : recorder.contexts) EXPECT_EQ(ctx, &parser);
}

class SAXParserFiles : public ResourceTreeTest {};

// Parses without calling init() first, and finds the bare name through the search path.
TEST_F(SAXParserFiles, ReadsAFileThroughTheSearchPaths) {
  res.write("shared/keys.xml", "<keymap><key code=\"13\">enter</key></keymap>");
  files->setSearchPaths({"shared"});
  SAXParser parser;
  Recorder recorder;
  parser.setDelegator(&recorder);
  ASSERT_TRUE(parser.parse(std::string("keys.xml")));
  EXPECT_EQ(recorder.events,
            (std::vector<std::string>{"start keymap", "start key code=13", "text [enter]", "end key", "end keymap"}));
}

// In <a><b></a> two elements open before the fault shows, yet no event may reach the delegate. The
// parser therefore has to check the whole document first, and a delegate never has to undo half a
// document.
TEST_F(SAXParserFiles, BadInputIsRefusedWithoutEvents) {
  const std::string unclosed = res.write("unclosed.xml", "<a><b></a>");
  const std::string empty = res.write("empty.xml", "");
  const std::string noRoot = res.write("comment.xml", "<!-- only a comment -->");
  for (const std::string& file : {unclosed, empty, noRoot, res.file("missing.xml")}) {
    dftest::LogCapture log;
    SAXParser parser;
    Recorder recorder;
    parser.setDelegator(&recorder);
    EXPECT_FALSE(parser.parse(file)) << file;
    EXPECT_TRUE(recorder.events.empty()) << file;
    EXPECT_FALSE(log.lines().empty()) << file;
  }
}

// The encoding name is matched without regard to case. A null name is refused like a foreign
// encoding, and the two refusals account for the two log lines.
TEST(SAXParser, OnlyUtf8IsAccepted) {
  SAXParser parser;
  dftest::LogCapture log;
  EXPECT_TRUE(parser.init("utf-8"));
  EXPECT_FALSE(parser.init("ISO-8859-1"));
  EXPECT_FALSE(parser.init(nullptr));
  EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
