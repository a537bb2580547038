/*
 * Passes each service request to the wrapper as C strings, and answers a few itself. Requests that
 * expect a result carry a receiver and message pair, which the answer uses to find its way back
 * through NativeMessageHandler. Permission requests skip the wrapper and fire that answer
 * directly. Saving a picture registers a lambda as the message, and that lambda keeps the picture
 * until the answer arrives.
 */
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "platform/Image.h"
#include "qzinternal/LambdaReceiver.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzinternal/Platform.h"
#include "qzutil/Framework.h"
#include "wrapper/FrameworkWrapper.h"

namespace qzinternal {

namespace {

// TimePoint counts microseconds, and the division drops the fraction toward zero: 1500000 gives 1,
// and -1500000, before the epoch, gives -1.
int64_t wholeSeconds(Platform::TimePoint when) { return when.time_since_epoch().count() / 1000000; }

// Text that does not start with a number reads as 0, so an empty or malformed answer can't be
// mistaken for the success value 1.
int readInteger(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }

}  // namespace

void Platform::setKeepScreenOn(bool keepOn) { FrameworkWrapper_setKeepScreenOn(keepOn); }

void Platform::displaySystemDialog(int receiver, int message, const std::string& title, const std::string& text,
                                   const std::string& button1, const std::string& button2) {
  FrameworkWrapper_displaySystemDialog(receiver, message, title.c_str(), text.c_str(), button1.c_str(),
                                       button2.c_str());
}

void Platform::displayToast(const std::string& text, int duration) {
  FrameworkWrapper_displayToast(text.c_str(), duration);
}

void Platform::openURL(const std::string& link) { FrameworkWrapper_openURL(link.c_str()); }

void Platform::openRateMe(const std::string& storeApplicationId) {
  FrameworkWrapper_openRateMe(storeApplicationId.c_str());
}

void Platform::httpGetRequest(int receiver, int message, const std::string& link) {
  FrameworkWrapper_httpGetRequest(receiver, message, link.c_str());
}

void Platform::requestNotificationPermission() { FrameworkWrapper_requestNotificationPermission(); }

void Platform::scheduleNotification(const std::string& text1, const std::string& alertText,
                                    const std::string& soundName, const std::string& text4, bool badge,
                                    int delaySeconds, const std::string& data) {
  FrameworkWrapper_scheduleSystemNotification(text1.c_str(), alertText.c_str(), soundName.c_str(), text4.c_str(), badge,
                                              delaySeconds, data.c_str());
}

void Platform::removeAllNotifications() { FrameworkWrapper_removeAllSystemNotifications(); }

void Platform::vibrate(float seconds) { FrameworkWrapper_vibrate(seconds); }

void Platform::showNewsPage(int receiver, int message, std::string platformName, std::string baseAddress) {
  FrameworkWrapper_showNewsPage(receiver, message, platformName.c_str(), baseAddress.c_str());
}

void Platform::checkNewsItems(int receiver, int message, std::string platformName, std::string baseAddress) {
  FrameworkWrapper_checkNewsItems(receiver, message, platformName.c_str(), baseAddress.c_str());
}

void Platform::share(const std::string& title, const std::string& text, const std::string& picturePath) {
  // Receiver identifiers start at 1, so the zeros mean that nobody is waiting for a result of
  // sharing.
  FrameworkWrapper_share(0, 0, title.c_str(), text.c_str(), picturePath.c_str());
}

void Platform::requestTrackingAuth() { FrameworkWrapper_requestTrackingAuth(); }

std::string Platform::formatTimestampToLocalizedDate(TimePoint when) {
  return FrameworkWrapper_formatTimestampToLocalizedDate(wholeSeconds(when));
}

std::string Platform::formatTimestampToLocalizedDateLong(TimePoint when) {
  return FrameworkWrapper_formatTimestampToLocalizedDateLong(wholeSeconds(when));
}

void Platform::requestPermission(int receiver, int message, const std::string& permission, const std::string&) {
  // The rationale is ignored because no prompt is shown. There is no data block, hence length 0
  // and null.
  NativeMessageHandler::fireNativeCallback(receiver, message, "", {permission, "1"}, 0, nullptr);
}

void Platform::saveToGallery(const std::string& name, const std::string& description, cocos2d::Image* image,
                             const GalleryCallback& callback) {
  // Receiver 0 stands for native messages that are not running yet, since no registered receiver
  // has that identifier.
  const int receiver = LambdaReceiver::hasInstance() ? LambdaReceiver::sharedInstance()->getReceiverId() : 0;
  if (!image || receiver == 0) {
    // Without a picture, or before native messages are running, no answer could ever arrive:
    // report the failure on the next frame instead of leaving the caller waiting.
    if (image) image->release();
    // The callback is captured by value because the caller's reference may be gone by the time the
    // queued function runs. Deferring it also means the caller never sees its callback run inside
    // saveToGallery.
    if (callback) qzutil::Framework::runOnGLThread([callback]() { callback(false, ""); });
    return;
  }
  // The lambda is registered before the wrapper is called because its message number is part of
  // that call. It captures the raw image pointer and a copy of the callback, as both are needed
  // after this function has returned.
  const int message = LambdaReceiver::createReceiver(
      [image, callback](std::vector<std::string> arguments, unsigned long, char*) {
        // The first argument is the result and the optional second one the text. {"1", "a.png"}
        // reports true with "a.png"; an empty list reports false with empty text.
        const bool saved = !arguments.empty() && readInteger(arguments[0]) == 1;
        const std::string text = arguments.size() > 1 ? arguments[1] : "";
        if (callback) callback(saved, text);
        // Gives back the reference that saveToGallery took over from its caller; the image must
        // not be used after this.
        image->release();
        return false;
      },
      true);
  // The depth argument is 32 for a picture with alpha and 24 for one without.
  FrameworkWrapper_saveToGalleryWithRawData(receiver, message, image->getData(), image->getDataLen(), image->getWidth(),
                                            image->getHeight(), image->hasAlpha() ? 32 : 24, name.c_str(),
                                            description.c_str());
}

bool Platform::createDictory(const std::string& path) {
  // Each slash ends one prefix, so parents are made before their children: "a/b/c.txt" creates
  // "a", then "a/b". The leading slash of an absolute path gives an empty prefix, which is
  // skipped. A path without a slash creates nothing and returns true.
  for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    const std::string directory = path.substr(0, slash);
    if (directory.empty() || directory == "/") continue;
    // A directory that already exists is no failure, so repeated calls succeed. Another error
    // stops the walk, and the directories made up to then stay.
    if (mkdir(directory.c_str(), 0775) != 0 && errno != EEXIST) return false;
  }
  return true;
}

}  // namespace qzinternal
