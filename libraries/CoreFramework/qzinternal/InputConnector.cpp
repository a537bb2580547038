/*
 * Keeps an input module's key maps and controllers and answers button and axis queries per player.
 * create() loads the maps, may start a download of newer ones and makes a default device; backends
 * then report controllers, which are cached by identifier and announced through InputManager. A
 * download answer is handled on the GL thread, where it adds maps and re-maps the cached devices.
 * deviceLock_ guards the device cache and keyMapLock_ the maps and their reference counts; code
 * that needs both takes deviceLock_ first.
 */
#include "qzinternal/InputConnector.h"

#include <cmath>

#include "base/Log.h"
#include "platform/AtomicFile.h"
#include "platform/FileUtils.h"
#include "qzinternal/GenericKeyMap.h"
#include "qzinternal/KeyMapParser.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzutil/Framework.h"
#include "qzutil/HttpRequest.h"
#include "qzutil/InputManager.h"

namespace qzinternal {

namespace {

// create() reads this path and takeRemoteKeyMaps() writes it, so a map downloaded in one run is
// loaded from disk in the next.
std::string remoteKeyMapPath() {
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  return (files ? files->getWritablePath() : std::string()) + "/" + REMOTE_KEYMAP_FILE;
}

}  // namespace

InputConnector::InputConnector(const std::string& moduleId, const std::string& backendType,
                               const std::string& backendClassName, const PlatformData& platformData)
    : AbstractBackendConnector(moduleId, backendType, backendClassName, platformData) {}

// Both locks are needed: a device holds a reference to its key map, so releasing the device can
// change a count that keyMapLock_ guards.
InputConnector::~InputConnector() {
  std::lock_guard<std::mutex> devices(deviceLock_);
  std::lock_guard<std::mutex> maps(keyMapLock_);
  if (defaultDevice_) defaultDevice_->release();
  for (auto& entry : devices_) entry.second->release();
  devices_.clear();
  for (qzutil::KeyMap* map : keyMaps_) map->release();
  keyMaps_.clear();
}

bool InputConnector::create() {
  addKeyMapFromFile("keymap.xml");
  addKeyMapFromFile(remoteKeyMapPath());
  {
    std::lock_guard<std::mutex> lock(keyMapLock_);
    // From here on the list has at least one entry, which findKeyMapLocked() needs for its
    // fallback.
    if (keyMaps_.empty()) keyMaps_.push_back(createGenericKeyMap());
  }
  const auto settings = qzutil::InputManager::sharedInstance()->getBackendData(getModuleIdentifier());
  auto url = settings.find(qzutil::InputTypes::BACKEND_KEY_REMOTE_KEYMAP);
  if (url != settings.end() && !url->second.empty()) startRemoteKeyMapDownload(url->second);
  {
    std::lock_guard<std::mutex> lock(keyMapLock_);
    // Made after the maps are loaded so that it gets one. Unless a file defines 0000/0001, that is
    // the first map in the list. The device is held outside devices_, so lookups have to test for
    // it separately.
    defaultDevice_ = makeDeviceLocked(kDefaultDeviceId, kDefaultDeviceId, "0000", "0001");
  }
  return AbstractBackendConnector::create();
}

void InputConnector::addKeyMapFromFile(const std::string& path) {
  std::lock_guard<std::mutex> lock(keyMapLock_);
  KeyMapParser::addFromFile(path, keyMaps_);
}

qzutil::KeyMap* InputConnector::getKeyMap(const std::string& vendorId, const std::string& productId) {
  std::lock_guard<std::mutex> lock(keyMapLock_);
  return findKeyMapLocked(vendorId, productId);
}

std::vector<qzutil::KeyMap*> InputConnector::getKeyMaps() {
  std::lock_guard<std::mutex> lock(keyMapLock_);
  return keyMaps_;
}

// Vendor and product must both match; a map that shares only the vendor is passed over. Without a
// match the first map serves, and null comes back only from an empty list. The caller holds
// keyMapLock_.
qzutil::KeyMap* InputConnector::findKeyMapLocked(const std::string& vendorId, const std::string& productId) const {
  for (qzutil::KeyMap* map : keyMaps_) {
    if (map->getVendorId() == vendorId && map->getProductId() == productId) return map;
  }
  return keyMaps_.empty() ? nullptr : keyMaps_.front();
}

qzutil::InputDevice* InputConnector::makeDeviceLocked(const std::string& identifier, const std::string& name,
                                                      const std::string& vendorId, const std::string& productId) {
  // The device retains its map here, under the lock that guards the maps' counts.
  return new qzutil::InputDevice(getModuleIdentifier(), identifier, name, vendorId, productId,
                                 findKeyMapLocked(vendorId, productId));
}

// The caller holds deviceLock_ but must not hold keyMapLock_: it is taken here, and a std::mutex
// locked twice by one thread can deadlock.
void InputConnector::releaseDeviceLocked(qzutil::InputDevice* device) {
  std::lock_guard<std::mutex> maps(keyMapLock_);
  device->release();
}

// The pointer comes back without an added reference. A caller that must keep the device while
// others may remove it uses retainDevice().
qzutil::InputDevice* InputConnector::getDeviceForIdentifier(const std::string& identifier) {
  {
    std::lock_guard<std::mutex> lock(deviceLock_);
    auto found = devices_.find(identifier);
    if (found != devices_.end()) return found->second;
  }
  return defaultDevice_ && defaultDevice_->getIdentifier() == identifier ? defaultDevice_ : nullptr;
}

// Lookup and retain happen under one lock, so removeDevice() cannot drop the last reference
// between them. Give a non-null result back through releaseDevice(), which takes the locks that a
// plain release() would bypass.
qzutil::InputDevice* InputConnector::retainDevice(const std::string& identifier) {
  std::lock_guard<std::mutex> lock(deviceLock_);
  auto found = devices_.find(identifier);
  qzutil::InputDevice* device = found != devices_.end() ? found->second : nullptr;
  if (!device && defaultDevice_ && defaultDevice_->getIdentifier() == identifier) device = defaultDevice_;
  if (device) device->retain();
  return device;
}

void InputConnector::releaseDevice(qzutil::InputDevice* device) {
  if (!device) return;
  std::lock_guard<std::mutex> lock(deviceLock_);
  releaseDeviceLocked(device);
}

void InputConnector::refreshLists() {
  if (!cacheChanged_) return;
  identifiers_.clear();
  deviceList_.clear();
  // The default device comes first in both lists, ahead of the controllers.
  if (defaultDevice_) {
    identifiers_.push_back(defaultDevice_->getIdentifier());
    deviceList_.push_back(defaultDevice_);
  }
  std::lock_guard<std::mutex> lock(deviceLock_);
  for (const auto& [identifier, device] : devices_) {
    identifiers_.push_back(identifier);
    deviceList_.push_back(device);
  }
}

std::vector<std::string> InputConnector::getConnectedDevices() {
  refreshLists();
  return identifiers_;
}

std::vector<std::string> InputConnector::getDeviceForPlayer(int playerIndex) {
  std::vector<std::string> identifiers;
  if (defaultDevice_ && defaultDevice_->getPlayerIndex() == playerIndex) {
    identifiers.push_back(defaultDevice_->getIdentifier());
  }
  std::lock_guard<std::mutex> lock(deviceLock_);
  for (const auto& [identifier, device] : devices_) {
    if (device->getPlayerIndex() == playerIndex) identifiers.push_back(identifier);
  }
  return identifiers;
}

bool InputConnector::isButtonPressed(int playerIndex, qzutil::InputTypes::KeyCodes key) {
  refreshLists();
  for (qzutil::InputDevice* device : deviceList_) {
    if (device->getPlayerIndex() == playerIndex && device->isButtonPressed(key)) return true;
  }
  return false;
}

float InputConnector::getAxisState(int playerIndex, qzutil::InputTypes::Axes axis) {
  refreshLists();
  float strongest = 0.0f;
  for (qzutil::InputDevice* device : deviceList_) {
    if (device->getPlayerIndex() != playerIndex) continue;
    const float value = device->getAxisValue(axis);
    // Compares by magnitude but keeps the sign: with 0.5 on one device and -0.8 on another the
    // result is -0.8. On a tie the earlier device wins, and a player without devices reads 0.
    if (std::fabs(value) > std::fabs(strongest)) strongest = value;
  }
  return strongest;
}

// Used by backends that only know a controller's data. The device built here is a new object, so
// it replaces any cached one with the same identifier and the connection is announced each time.
// The announcement runs after the locks are released, so code it reaches may call back into this
// connector.
void InputConnector::fireOnDeviceConnected(const std::string& identifier, const std::string& name,
                                           const std::string& vendorId, const std::string& productId) {
  if (identifier.empty()) return;
  {
    std::lock_guard<std::mutex> devices(deviceLock_);
    qzutil::InputDevice* device = nullptr;
    {
      // Made and cached in one step, so that a download answer re-mapping the cache meanwhile
      // cannot miss the new device.
      std::lock_guard<std::mutex> maps(keyMapLock_);
      device = makeDeviceLocked(identifier, name, vendorId, productId);
    }
    // The cache takes over the new device's reference, so a backend thread never touches the
    // main thread's release pool.
    cacheLocked(device, true);
  }
  qzutil::InputManager::sharedInstance()->fireOnDeviceConnected(getModuleIdentifier(), identifier);
}

// For a device the caller already owns: the cache adds its own reference. Reporting the object
// that is already cached under its identifier announces nothing.
void InputConnector::fireOnDeviceConnected(qzutil::InputDevice* device) {
  if (!device || device->getIdentifier().empty()) return;
  const std::string identifier = device->getIdentifier();
  bool connected = false;
  {
    std::lock_guard<std::mutex> lock(deviceLock_);
    connected = cacheLocked(device, false);
  }
  if (connected) qzutil::InputManager::sharedInstance()->fireOnDeviceConnected(getModuleIdentifier(), identifier);
}

// Returns true when the cache changed. With adopt the caller's reference passes to the cache;
// without it the cache retains its own. The caller holds deviceLock_ and must have let go of
// keyMapLock_, because releaseDeviceLocked() takes it.
bool InputConnector::cacheLocked(qzutil::InputDevice* device, bool adopt) {
  auto found = devices_.find(device->getIdentifier());
  if (found != devices_.end() && found->second == device) {
    // The cache already has its reference to this object, so the one handed over is surplus.
    if (adopt) releaseDeviceLocked(device);
    return false;
  }
  if (!adopt) device->retain();
  if (found != devices_.end()) {
    releaseDeviceLocked(found->second);
    found->second = device;
  } else {
    devices_.emplace(device->getIdentifier(), device);
  }
  cacheChanged_ = true;
  return true;
}

// Announces the loss of a cached device and ignores unknown identifiers. The entry stays in the
// cache until removeDevice() is called, so the device can still be looked up during the
// announcement.
void InputConnector::fireOnDeviceDisconnected(const std::string& identifier) {
  {
    std::lock_guard<std::mutex> lock(deviceLock_);
    if (devices_.find(identifier) == devices_.end()) return;
  }
  qzutil::InputManager::sharedInstance()->fireOnDeviceDisconnected(getModuleIdentifier(), identifier);
}

void InputConnector::fireOnPauseButtonPressed(const std::string& identifier) {
  qzutil::InputManager::sharedInstance()->fireOnPauseButtonPressed(getModuleIdentifier(), identifier);
}

void InputConnector::fireOnResetKeys(const std::string& identifier) {
  if (qzutil::InputDevice* device = getDeviceForIdentifier(identifier)) device->resetDevice();
}

// Gives back only the cache's reference; a holder from retainDevice() keeps the object alive. The
// default device is not in the cache and cannot be removed this way.
void InputConnector::removeDevice(const std::string& identifier) {
  std::lock_guard<std::mutex> lock(deviceLock_);
  auto found = devices_.find(identifier);
  if (found == devices_.end()) return;
  releaseDeviceLocked(found->second);
  devices_.erase(found);
  cacheChanged_ = true;
}

InputConnector* InputConnector::getModule(const std::string& moduleId) {
  return qzutil::InputManager::sharedInstance()->getModule(moduleId, true);
}

void InputConnector::startRemoteKeyMapDownload(const std::string& url) {
  // Held until the answer has been handled, whatever happens to the manager meanwhile.
  retain();
  // The answer is passed on to the GL thread with its own copy of the result.
  // onRemoteKeyMapAnswer() gives back the reference taken above.
  qzutil::HttpRequest::get(url).limitBody(kMaxRemoteKeyMapSize).send([this](qzutil::HttpResult result) {
    qzutil::Framework::runOnGLThread(
        [this, result] { onRemoteKeyMapAnswer(result.getHttpStatusCode(), result.getData()); });
  });
}

void InputConnector::onRemoteKeyMapAnswer(int status, const std::vector<char>& body) {
  // A purged manager let this connector go (or a failed create replaced it): only the
  // download's reference is left to give back.
  const bool live = qzutil::InputManager::hasInstance() &&
                    qzutil::InputManager::sharedInstance()->getModule(getModuleIdentifier(), false) == this;
  // The new maps must be in the list before the devices look theirs up again, and the game is told
  // only if at least one device changed from the default map to another.
  if (live && status == 200 && takeRemoteKeyMaps(body)) {
    const std::vector<std::string> replaced = remapDevices();
    if (!replaced.empty()) notifyKeyMapsReplaced(replaced);
  } else if (live && status != 200 && status != 0) {  // 0 is no answer at all: the transfer said why
    cocos2d::log("InputConnector: the key-map download answered %d; the key maps stay as they are", status);
  }
  // This may be the last reference and destroy the connector, so nothing may touch a member after
  // it.
  release();
}

bool InputConnector::takeRemoteKeyMaps(const std::vector<char>& body) {
  if (body.empty()) {
    cocos2d::log("InputConnector: the key-map download sent no body; the key maps stay as they are");
    return false;
  }
  // A body of exactly the limit is accepted; one byte more is refused.
  if (body.size() > kMaxRemoteKeyMapSize) {
    cocos2d::log("InputConnector: the downloaded key map has %zu bytes, more than %zu; refused", body.size(),
                 kMaxRemoteKeyMapSize);
    return false;
  }
  // An error page served with 200 must not replace a good kept copy: the body is read first.
  std::vector<qzutil::KeyMap*> downloaded;
  // A body the XML reader refuses has been logged by the reader.
  if (!KeyMapParser::addFromBuffer(body.data(), body.size(), downloaded)) return false;
  if (downloaded.empty()) {
    cocos2d::log("InputConnector: the downloaded key-map file holds no key map; refused");
    return false;
  }
  if (!cocos2d::AtomicFile::write(remoteKeyMapPath(), body.data(), body.size())) {
    cocos2d::log("InputConnector: the downloaded key map could not be kept; it is used for this run only");
  }
  // Taken only now, so parsing and writing the file do not hold up threads that connect a device.
  // The downloaded maps join the existing list and do not clear it.
  std::lock_guard<std::mutex> lock(keyMapLock_);
  KeyMapParser::insertMaps(keyMaps_, downloaded);
  return true;
}

// Gives each cached device the map that now fits its vendor and product, and returns the
// identifiers of those that left the default map. A device that already had a map of its own is
// refreshed too but not reported.
std::vector<std::string> InputConnector::remapDevices() {
  std::vector<std::string> replaced;
  std::lock_guard<std::mutex> devices(deviceLock_);
  std::lock_guard<std::mutex> maps(keyMapLock_);
  for (const auto& [identifier, device] : devices_) {
    const bool wasGeneric = device->hasDefaultKeymap();
    device->refreshKeymap(findKeyMapLocked(device->getVendorId(), device->getProductId()));
    if (wasGeneric && !device->hasDefaultKeymap()) replaced.push_back(identifier);
  }
  return replaced;
}

// Sends one message for the whole batch, with the device identifiers as its values.
void InputConnector::notifyKeyMapsReplaced(const std::vector<std::string>& deviceIds) {
  NativeMessageHandler::fireNativeCallback(qzutil::InputManager::sharedInstance()->getReceiverId(),
                                           kMessageKeyMapsReplaced, getModuleIdentifier(), deviceIds, 0, nullptr);
}

}  // namespace qzinternal
