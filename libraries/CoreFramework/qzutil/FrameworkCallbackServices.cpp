/*
 * Wraps a caller's typed callback in a handler over text arguments and a raw data block, then
 * starts the platform operation that will answer it. When the answer arrives, the handler reads
 * its arguments by position with readInteger and argument and calls the caller's function. Without
 * a callback the platform operation still runs, with both identifiers 0; only the GDPR call then
 * does nothing. saveToGallery takes another path and hands the function itself to the platform
 * layer.
 */
#include <cstdlib>

#include "2d/RenderTexture.h"
#include "platform/Image.h"
#include "qzinternal/LambdaReceiver.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzinternal/Platform.h"
#include "qzutil/CCData.h"
#include "qzutil/Framework.h"
#include "qzutil/Language.h"
#include "qzutil/PluginRegistry.h"

// The facade's services with a result: the callback waits at the lambda receiver for one
// delivery and the platform layer gets the receiver's and the callback's identifiers.
namespace qzutil {

namespace {

using Handler = std::function<bool(std::vector<std::string>, unsigned long, char*)>;

// Two zeros stand for "nobody waits for an answer".
struct Address {
  int receiver = 0;
  int message = 0;
};

// Answers the two zeros when no lambda receiver exists. The true flag asks for a single delivery.
// Braced initialisation runs left to right, so the receiver's id is read before the handler is
// registered.
Address registerHandler(const Handler& handler) {
  if (!qzinternal::LambdaReceiver::hasInstance()) return {};
  return {qzinternal::LambdaReceiver::sharedInstance()->getReceiverId(),
          qzinternal::LambdaReceiver::createReceiver(handler, true)};
}

// Text that is not a whole decimal number reads as 0.
int readInteger(const std::vector<std::string>& arguments, size_t index) {
  if (index >= arguments.size() || arguments[index].empty()) return 0;
  const std::string& text = arguments[index];
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  // The number counts only if it reaches the end of the text: "12" gives 12, while "12x" stops at
  // the x and gives 0.
  return end && *end == '\0' ? static_cast<int>(value) : 0;
}

// A missing argument reads as an empty string, so handlers need no length check of their own.
std::string argument(const std::vector<std::string>& arguments, size_t index) {
  return index < arguments.size() ? arguments[index] : "";
}

}  // namespace

void Framework::displaySystemDialog(const std::string& title, const std::string& message, const std::string& button1,
                                    const Function& function1, const std::string& button2, const Function& function2) {
  Address address;
  if (function1 || function2) {
    // Both functions are captured by copy, because the answer comes after the caller's references
    // may be gone.
    address = registerHandler([function1, function2](std::vector<std::string> arguments, unsigned long, char*) {
      // Without this check an answer with no arguments would read as 0 and run function2.
      if (arguments.empty()) return false;
      const int pressed = readInteger(arguments, 0);
      // 1 stands for the first button and 0 for the second; any other number runs neither
      // function.
      if (pressed == 1 && function1) function1();
      if (pressed == 0 && function2) function2();
      return false;
    });
  }
  qzinternal::Platform::displaySystemDialog(address.receiver, address.message, title, message, button1, button2);
}

void Framework::displaySystemDialog(const std::string& title, const std::string& message) {
  // With two empty functions no handler is registered, and the second button's label is left
  // empty.
  displaySystemDialog(title, message, Language::getString("T_INFO_OK"), Function(), "", Function());
}

void Framework::displaySystemDialog(const std::string& title, const std::string& message, const std::string& button,
                                    const Function& function) {
  displaySystemDialog(title, message, button, function, "", Function());
}

void Framework::httpGetRequest(const std::string& link, const std::function<void(int, CCData*)>& function) {
  Address address;
  if (function) {
    address = registerHandler([function](std::vector<std::string> arguments, unsigned long length, char* data) {
      // The delivered block is adopted without a copy, so the handler keeps it.
      CCData* body = CCData::create(length, data, false);
      function(readInteger(arguments, 0), body);
      // True reports that the block was kept, since body now uses it; the other handlers here
      // return false because they leave the block alone.
      return true;
    });
  }
  qzinternal::Platform::httpGetRequest(address.receiver, address.message, link);
}

void Framework::checkNewsItems(const std::function<void(int, int)>& function, const std::string& platformName,
                               const std::string& baseAddress) {
  Address address;
  if (function) {
    address = registerHandler([function](std::vector<std::string> arguments, unsigned long, char*) {
      function(readInteger(arguments, 0), readInteger(arguments, 1));
      return false;
    });
  }
  qzinternal::Platform::checkNewsItems(address.receiver, address.message, platformName, baseAddress);
}

void Framework::showNewsPage(const Function& function, const std::string& platformName,
                             const std::string& baseAddress) {
  Address address;
  if (function) {
    address = registerHandler([function](std::vector<std::string>, unsigned long, char*) {
      function();
      return false;
    });
  }
  qzinternal::Platform::showNewsPage(address.receiver, address.message, platformName, baseAddress);
}

void Framework::requestPermission(const std::string& permission, const std::string& rationale,
                                  const std::function<void(const std::string&, bool)>& function) {
  Address address;
  if (function) {
    address = registerHandler([function](std::vector<std::string> arguments, unsigned long, char*) {
      // Only a second argument of exactly 1 counts as granted; a missing or unreadable one reads
      // as 0 and so as refused.
      function(argument(arguments, 0), readInteger(arguments, 1) == 1);
      return false;
    });
  }
  qzinternal::Platform::requestPermission(address.receiver, address.message, permission, rationale);
}

// Shows no dialog and ignores both flags. It registers the handler as the other services do, then
// fires the native callback itself with the argument "1", so the function receives true.
void Framework::displayGDPRDialog(bool, bool, const std::function<void(bool)>& function) {
  if (!function) return;
  const Address address = registerHandler([function](std::vector<std::string> arguments, unsigned long, char*) {
    function(readInteger(arguments, 0) == 1);
    return false;
  });
  qzinternal::NativeMessageHandler::fireNativeCallback(address.receiver, address.message, "", {"1"}, 0, nullptr);
}

void Framework::saveToGallery(cocos2d::RenderTexture* texture, const std::string& name, const std::string& description,
                              const std::function<void(bool, const std::string&)>& function) {
  cocos2d::Image* image = texture ? texture->newImage(true) : nullptr;
  if (!image) {
    // The failure is queued rather than called here, so the caller gets it in a later frame and
    // not in the middle of its own call. The lambda holds a copy of the function until then.
    if (function) runOnGLThread([function]() { function(false, ""); });
    return;
  }
  qzinternal::Platform::saveToGallery(name, description, image, function);
}

// Builds the text in a fixed order: four localized lines, the version, the caller's text if there
// is one, then the plug-ins' disclaimers.
std::string Framework::getDefaultInfoText(const std::string& customText) {
  std::string text;
  for (const char* key : {"T_INFO_COPYRIGHT", "T_INFO_VENDOR", "T_APPNAME", "T_INFO_SUPPORT_EMAIL"}) {
    text += Language::getString(key) + "\n";
  }
  text += "v." + qzinternal::Platform::getVersionNumber() + "\n\n";
  if (!customText.empty()) text += customText + "\n\n";
  bool first = true;
  for (const PluginDescriptor* plugin : PluginRegistry::getRegisteredPlugins()) {
    if (plugin->getDisclaimerMacro().empty()) continue;
    // The separator goes in front of each disclaimer but the first, so none trails at the end: A
    // and B give "A\n\n\nB\n". Plug-ins without a disclaimer are skipped before this point and
    // leave no gap.
    if (!first) text += "\n\n";
    text += Language::getString(plugin->getDisclaimerMacro()) + "\n";
    first = false;
  }
  return text;
}

}  // namespace qzutil
