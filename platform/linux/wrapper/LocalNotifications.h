#pragma once

#include <string>
#include <vector>

namespace dfplatform {

// Local notifications as this desktop offers them: there is no notification centre to hand
// them to, so they are kept as scheduled and never shown; the rules that shape them (sound
// file, badge number) are those of the phone.
class LocalNotifications {
 public:
  struct Notification {
    std::string body;
    std::string sound;
    int badge = 0;
    long long fireAtSeconds = 0;
    std::string data;
  };

  // A sound name without an extension plays the ".aiff" file of that name; "" plays none.
  static std::string soundFile(const std::string& soundName);
  // The current badge, plus every scheduled notification that carries one, plus this one.
  static int nextBadge(int currentBadge, const std::vector<Notification>& scheduled);

  static void schedule(const std::string& alertText, const std::string& soundName, bool badge, int delaySeconds,
                       const std::string& data);
  static void removeAll();
  static const std::vector<Notification>& scheduled();
  static int applicationBadge();
};

}  // namespace dfplatform
