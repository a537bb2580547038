#pragma once

#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/Ref.h"
#include "qzinternal/ModuleDescriptor.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzinternal/NativeMessageReceiverInterface.h"
#include "qzutil/CCSingleton.h"
#include "qzutil/Framework.h"

namespace qzinternal {

// The shape every service manager shares: named modules declared by the generated
// configuration, one connector per module built at init (falling back to the manager's dummy),
// module lookup for every request, and delivery of platform results to delegates.
template <class Manager, class Connector, class Delegate>
class AbstractManager : public qzutil::CCSingleton<Manager, false>,
                        public cocos2d::Ref,
                        public NativeMessageReceiverInterface {
 public:
  using Descriptor = ModuleDescriptor<Manager, Connector, Delegate>;
  using Settings = std::map<std::string, std::string>;
  using ConfigurationReader = std::function<void(Manager*)>;

  static constexpr int kEveryPlatform = 9;
  static constexpr int kRunningPlatform = 2;

  ~AbstractManager() override {
    if (receiverId_ > 0) NativeMessageHandler::unregisterMessageReceiver(receiverId_);
    removeAllDelegates();
    // In module order, so platform backends are disposed of in a predictable sequence.
    for (auto& entry : modules_) entry.second.reset();
    modules_.clear();
    backendData_.clear();
    configuredModules_.clear();
  }

  // Backend types of this manager, by name; the first registration of a type stays.
  static std::map<std::string, std::shared_ptr<Descriptor>>& getModuleTypes() {
    static std::map<std::string, std::shared_ptr<Descriptor>> types;
    return types;
  }
  static void registerModuleType(const std::shared_ptr<Descriptor>& descriptor) {
    if (!descriptor) return;
    getModuleTypes().emplace(descriptor->backendType, descriptor);
  }

  // The generated configuration installs the function that declares this manager's modules;
  // every new manager runs it at the end of its construction.
  static void setConfigurationReader(ConfigurationReader reader) { configurationReader() = std::move(reader); }

  void createModule(const std::string& moduleId, const std::string& backendType, int platform) {
    if (initialized_ || !appliesHere(platform)) return;
    configuredModules_.emplace(moduleId, backendType);
    backendData_[moduleId] = std::make_unique<Settings>();
  }

  void setBackendData(const std::string& moduleId, const std::string& key, const std::string& value, int platform) {
    if (initialized_) {
      warnInitialized(key);
      return;
    }
    if (!appliesHere(platform)) return;
    auto found = backendData_.find(moduleId);
    if (found == backendData_.end()) {
      const std::string text = "Warning: no module has been configured for the identifier " + moduleId;
      cocos2d::log("Warning: %s", text.c_str());
      return;
    }
    (*found->second)[key] = value;
  }

  // "module.<id>" declares a module of the given type; "[platform.]<id>.<key>" sets one value.
  void setBackendData(const std::string& combinedKey, const std::string& value) {
    if (initialized_) {
      warnInitialized(combinedKey);
      return;
    }
    static const std::string kModulePrefix = "module.";
    if (combinedKey.compare(0, kModulePrefix.size(), kModulePrefix) == 0) {
      createModule(combinedKey.substr(kModulePrefix.size()), value, kEveryPlatform);
      return;
    }
    static const std::pair<const char*, int> kPlatformPrefixes[] = {
        {"android.", 1}, {"ios.", 2}, {"wp8.", 3}, {"winrt.", 4}, {"linux.", 5}};
    std::string rest = combinedKey;
    int platform = kEveryPlatform;
    for (const auto& [prefix, code] : kPlatformPrefixes) {
      const std::string p = prefix;
      if (rest.compare(0, p.size(), p) == 0) {
        rest = rest.substr(p.size());
        platform = code;
        break;
      }
    }
    const size_t point = rest.find('.');
    if (point == std::string::npos) {
      cocos2d::log("Warning: Setting %s names no key and is ignored", combinedKey.c_str());
      return;
    }
    setBackendData(rest.substr(0, point), rest.substr(point + 1), value, platform);
  }

  Settings getBackendData(const std::string& moduleId) const {
    auto found = backendData_.find(moduleId);
    return found == backendData_.end() ? Settings() : *found->second;
  }

  virtual void init() {
    if (initialized_) return;
    if (!name_.empty()) receiverId_ = NativeMessageHandler::registerMessageReceiver(this);

    std::list<std::unique_ptr<Connector>> creation;
    for (const auto& [moduleId, backendType] : configuredModules_) {
      std::unique_ptr<Connector> connector = makeConnector(moduleId, backendType);
      // A meta backend combines the others, so it is created after every other module is live.
      if (connector->getBackendType() == "metaconfig") {
        creation.push_back(std::move(connector));
      } else {
        creation.push_front(std::move(connector));
      }
    }
    for (auto& connector : creation) {
      const std::string moduleId = connector->getModuleIdentifier();
      if (connector->create()) {
        modules_[moduleId] = std::move(connector);
        continue;
      }
      std::unique_ptr<Connector> dummy(createDummyConnector(moduleId));
      dummy->create();
      modules_[moduleId] = std::move(dummy);
      connector.reset();
    }
    if (modules_.empty()) {
      std::unique_ptr<Connector> dummy(createDummyConnector("DummyModule"));
      dummy->create();
      modules_["DummyModule"] = std::move(dummy);
    }
    for (auto& [moduleId, connector] : modules_) connector->init();
    initialized_ = true;
  }

  virtual Connector* getModule(const std::string& moduleId, bool logErrors) {
    if (!moduleId.empty()) {
      auto found = modules_.find(moduleId);
      if (found != modules_.end()) return found->second.get();
      if (logErrors) {
        const std::string text = "Module " + moduleId + " not found in module list";
        cocos2d::log("Error: %s", text.c_str());
      }
      return nullptr;
    }
    if (modules_.size() == 1) return modules_.begin()->second.get();
    if (logErrors) {
      cocos2d::log("Error: %s", "No module identifier given , but module list has more than on entry");
    }
    return nullptr;
  }

  std::string getModuleType(const std::string& moduleId) {
    Connector* connector = getModule(moduleId, false);
    return connector ? connector->getBackendType() : std::string("null");
  }

  void addDelegate(Delegate* delegate, const std::string& moduleId) {
    if (!delegate) return;
    std::vector<Delegate*>& list = moduleId.empty() ? delegates_ : moduleDelegates_[moduleId];
    if (std::find(list.begin(), list.end(), delegate) != list.end()) return;
    list.push_back(delegate);
    if (cocos2d::Ref* ref = asRef(delegate)) ref->retain();
  }

  void removeDelegate(Delegate* delegate, const std::string& moduleId) {
    if (moduleId.empty()) {
      removeFrom(delegates_, delegate);
      return;
    }
    auto found = moduleDelegates_.find(moduleId);
    if (found == moduleDelegates_.end()) return;
    removeFrom(found->second, delegate);
    if (found->second.empty()) moduleDelegates_.erase(found);
  }

  void removeAllDelegates() {
    auto perModule = std::move(moduleDelegates_);
    auto everyModule = std::move(delegates_);
    moduleDelegates_.clear();
    delegates_.clear();
    for (auto& [moduleId, list] : perModule) {
      for (Delegate* delegate : list) releaseDelegate(delegate);
    }
    for (Delegate* delegate : everyModule) releaseDelegate(delegate);
  }

  std::vector<Delegate*> getDelegates(const std::string& moduleId) const { return delegateList(moduleId); }

  bool isInitialized() const { return initialized_; }
  int getReceiverId() const { return receiverId_; }
  const std::string& getName() const { return name_; }
  std::vector<std::string> getModuleIdentifiers() const {
    std::vector<std::string> ids;
    for (const auto& entry : modules_) ids.push_back(entry.first);
    return ids;
  }

  virtual Connector* createDummyConnector(const std::string& moduleId) = 0;

 protected:
  explicit AbstractManager(const std::string& name) : name_(name) {}

  // Concrete managers call this last in their constructor, once their own fields exist.
  void readConfiguration() {
    if (configurationReader()) configurationReader()(static_cast<Manager*>(this));
  }

  // The connector a request goes to, or null (with the lookup's log line) when the request
  // must be dropped.
  Connector* moduleForRequest(const std::string& moduleId) {
    if (!initialized_) return nullptr;
    return getModule(moduleId, true);
  }

  // The list getDelegates copies, for a caller that copies it into storage of its own.
  const std::vector<Delegate*>& delegateList(const std::string& moduleId) const {
    if (!moduleId.empty()) {
      auto found = moduleDelegates_.find(moduleId);
      if (found != moduleDelegates_.end()) return found->second;
    }
    return delegates_;
  }

  // Calls every delegate registered for moduleId. Static and working on a copy, so a delegate
  // may remove itself or purge the manager; Ref delegates are held for the whole delivery so
  // that a purge cannot free one that is still to be called. The held references are released
  // as taken: a delegate that is no Ref may be gone by the end and is not looked at again.
  template <class Call>
  static void deliverToDelegates(std::vector<Delegate*> delegates, Call call) {
    std::vector<cocos2d::Ref*> held;
    for (Delegate* delegate : delegates) {
      if (cocos2d::Ref* ref = asRef(delegate)) {
        ref->retain();
        held.push_back(ref);
      }
    }
    for (Delegate* delegate : delegates) call(delegate);
    for (cocos2d::Ref* ref : held) ref->release();
  }

 private:
  static ConfigurationReader& configurationReader() {
    static ConfigurationReader reader;
    return reader;
  }

  static bool appliesHere(int platform) {
    return platform == kEveryPlatform || platform == qzutil::Framework::getPlatform();
  }

  static void warnInitialized(const std::string& key) {
    const std::string text = "Cannot set item data for key " + key + ": Backend is already initialized.";
    cocos2d::log("Warning: %s", text.c_str());
  }

  static cocos2d::Ref* asRef(Delegate* delegate) { return dynamic_cast<cocos2d::Ref*>(delegate); }

  static void releaseDelegate(Delegate* delegate) {
    if (cocos2d::Ref* ref = asRef(delegate)) ref->release();
  }

  static void removeFrom(std::vector<Delegate*>& list, Delegate* delegate) {
    auto found = std::find(list.begin(), list.end(), delegate);
    if (found == list.end()) return;
    list.erase(found);
    releaseDelegate(delegate);
  }

  std::unique_ptr<Connector> makeConnector(const std::string& moduleId, const std::string& backendType) {
    auto& types = getModuleTypes();
    auto found = types.find(backendType);
    Connector* made = nullptr;
    if (found != types.end() && found->second->factory) made = found->second->factory(moduleId, backendType);
    if (!made) made = createDummyConnector(moduleId);
    return std::unique_ptr<Connector>(made);
  }

  bool initialized_ = false;
  std::map<std::string, std::unique_ptr<Settings>> backendData_;
  std::map<std::string, std::string> configuredModules_;
  std::string name_;
  int receiverId_ = 0;
  std::map<std::string, std::unique_ptr<Connector>> modules_;
  std::map<std::string, std::vector<Delegate*>> moduleDelegates_;
  std::vector<Delegate*> delegates_;
};

}  // namespace qzinternal
