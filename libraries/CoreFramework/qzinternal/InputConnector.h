#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "qzinternal/AbstractBackendConnector.h"
#include "qzutil/InputDevice.h"
#include "qzutil/InputTypes.h"
#include "qzutil/KeyMap.h"

namespace qzutil {
class InputManager;
}

namespace qzinternal {

// One input module: its connected devices (by identifier) and a default device that always
// exists, the key maps that translate the devices' native codes, and the way device events
// reach the input manager's queue. Reference counted: a running key-map download keeps the
// connector alive after its manager has let it go.
//
// Locks: the device lock guards the device cache, the key-map lock the key-map list. Where
// both are held the device lock is taken first; nothing takes them in the other order.
class InputConnector : public AbstractBackendConnector<qzutil::InputManager>, public cocos2d::Ref {
 public:
  // Bodies above this size are refused by the key-map download.
  static constexpr size_t kMaxRemoteKeyMapSize = 256 * 1024;
  // The native message that names the devices a downloaded map took off the generic map.
  static constexpr int kMessageKeyMapsReplaced = 7;
  static constexpr const char* kDefaultDeviceId = "<internal>";

  InputConnector(const std::string& moduleId, const std::string& backendType, const std::string& backendClassName,
                 const PlatformData& platformData);
  ~InputConnector() override;

  // Key maps from "keymap.xml", then from the kept download (the generic map when neither
  // gave one), the download when an address is configured, the default device, then the
  // platform module.
  bool create() override;
  // Once per frame, before the manager delivers the frame's events.
  virtual void update() = 0;

  // A missing file adds nothing and shows nothing.
  void addKeyMapFromFile(const std::string& path);
  // The first map with both ids, else the first map of the list.
  qzutil::KeyMap* getKeyMap(const std::string& vendorId, const std::string& productId);
  // The list in load order (tests and diagnostics); the maps stay owned by the connector.
  std::vector<qzutil::KeyMap*> getKeyMaps();

  qzutil::InputDevice* getDefaultDevice() const { return defaultDevice_; }
  qzutil::InputDevice* getDeviceForIdentifier(const std::string& identifier);
  // getDeviceForIdentifier with one more reference, taken under the device lock, so that a
  // backend thread replacing the device meanwhile cannot free it; give it back with
  // releaseDevice.
  qzutil::InputDevice* retainDevice(const std::string& identifier);
  void releaseDevice(qzutil::InputDevice* device);
  // The default device first, then the connected devices in identifier order.
  std::vector<std::string> getConnectedDevices();
  std::vector<std::string> getDeviceForPlayer(int playerIndex);
  bool isButtonPressed(int playerIndex, qzutil::InputTypes::KeyCodes key);
  // The value of largest magnitude among the player's devices; the earlier device wins a tie.
  float getAxisState(int playerIndex, qzutil::InputTypes::Axes axis);

  void fireOnDeviceConnected(const std::string& identifier, const std::string& name, const std::string& vendorId,
                             const std::string& productId);
  // The same device object again queues nothing; a new object under a known identifier
  // takes the place of the old one.
  void fireOnDeviceConnected(qzutil::InputDevice* device);
  // The device stays resolvable until the manager has delivered the disconnect.
  void fireOnDeviceDisconnected(const std::string& identifier);
  void fireOnPauseButtonPressed(const std::string& identifier);
  void fireOnResetKeys(const std::string& identifier);
  void removeDevice(const std::string& identifier);

  // The download's answer, on the main thread. A status 200 with a body that holds at least
  // one key map is kept as the remote key-map file and its maps are used; anything else
  // changes nothing. Releases the reference the download held.
  void onRemoteKeyMapAnswer(int status, const std::vector<char>& body);

  static InputConnector* getModule(const std::string& moduleId);

 protected:
  // Tells the manager's receiver which devices left the generic map (message 7).
  virtual void notifyKeyMapsReplaced(const std::vector<std::string>& deviceIds);

 private:
  void startRemoteKeyMapDownload(const std::string& url);
  // Whether a downloaded body was taken; logs why not.
  bool takeRemoteKeyMaps(const std::vector<char>& body);
  std::vector<std::string> remapDevices();
  // Under the device lock: caches the device (taking over its reference when adopt is set)
  // and answers whether a connected event is due.
  bool cacheLocked(qzutil::InputDevice* device, bool adopt);
  void refreshLists();
  // Under the device lock; the key-map lock guards the maps' reference counts.
  void releaseDeviceLocked(qzutil::InputDevice* device);
  // Under the key-map lock.
  qzutil::KeyMap* findKeyMapLocked(const std::string& vendorId, const std::string& productId) const;
  qzutil::InputDevice* makeDeviceLocked(const std::string& identifier, const std::string& name,
                                        const std::string& vendorId, const std::string& productId);

  std::mutex deviceLock_;
  std::mutex keyMapLock_;
  std::map<std::string, qzutil::InputDevice*> devices_;
  std::vector<qzutil::KeyMap*> keyMaps_;
  // Starts set so that the first query lists the default device.
  bool cacheChanged_ = true;
  std::vector<std::string> identifiers_;
  std::vector<qzutil::InputDevice*> deviceList_;
  qzutil::InputDevice* defaultDevice_ = nullptr;
};

}  // namespace qzinternal

// The manager holds its connectors as unique pointers; for an input connector, letting go
// means releasing its reference, so that an answer still on its way keeps it alive.
namespace std {
template <>
struct default_delete<qzinternal::InputConnector> {
  void operator()(qzinternal::InputConnector* connector) const {
    if (connector) connector->release();
  }
};
}  // namespace std
