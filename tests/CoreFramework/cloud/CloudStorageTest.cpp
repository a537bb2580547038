/*
 * Tests the cloud-storage manager by feeding it native messages and watching its two outputs.
 * Messages go in through deliver(), the delegate records the events the manager raises, and the
 * recording bridge records the requests it sends. The manager is created on first use through
 * manager(), which lets a test change the configuration beforehand. Everything is static or shared
 * below that point, so TearDown purges the manager and puts the shipped configuration back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "2d/Sprite.h"
#include "LogCapture.h"
#include "RecordingBridge.h"
#include "TempDir.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "platform/FileUtils.h"
#include "platform/Image.h"
#include "qzinternal/CloudStorageConnectorObjC.h"
#include "qzinternal/ManagerConfiguration.h"
#include "qzinternal/NativeMessageHandler.h"
#include "qzinternal/PluginConfiguration.h"
#include "qzutil/CCData.h"
#include "qzutil/CloudStorageConflictData.h"
#include "qzutil/CloudStorageManager.h"
#include "qzutil/Framework.h"

namespace dftest {
namespace {

using Manager = qzutil::CloudStorageManager;
using qzutil::CloudStorageSnapshot;
using Lines = std::vector<std::string>;

// Turns each event into one line of text, so a test can compare a whole sequence, order included,
// in a single check. It is reference counted, and the fixture holds the reference from new.
class RecordingCloudDelegate : public qzutil::CloudStorageDelegate, public cocos2d::Ref {
 public:
  void onLoginSuccess(const std::string& m) override { add("onLoginSuccess " + m); }
  void onLoginFailure(const std::string& m) override { add("onLoginFailure " + m); }
  void onLogoutSuccess(const std::string& m) override { add("onLogoutSuccess " + m); }
  // Each id brings its own leading space, so an empty list gives "onLoadSnapshotsSuccess Cloud"
  // with nothing after it.
  void onLoadSnapshotsSuccess(const std::string& m, const std::vector<CloudStorageSnapshot*>& list) override {
    std::string ids;
    for (auto* s : list) ids += " " + s->getSnapshotIdentifier();
    add("onLoadSnapshotsSuccess " + m + ids);
  }
  void onLoadSnapshotsFailure(const std::string& m) override { add("onLoadSnapshotsFailure " + m); }
  // The snapshot is dereferenced, so this also relies on the manager reporting success only for a
  // snapshot it knows.
  void onOpenSnapshotSuccess(const std::string& m, CloudStorageSnapshot* s, bool f) override {
    add("onOpenSnapshotSuccess " + m + " " + s->getSnapshotIdentifier() + (f ? " true" : " false"));
  }
  void onOpenSnapshotFailure(const std::string& m, const std::string& t) override {
    add("onOpenSnapshotFailure " + m + " " + t);
  }
  void onOpenSnapshotConflict(const std::string& m, CloudStorageSnapshot* s) override {
    add("onOpenSnapshotConflict " + m + " " + s->getSnapshotIdentifier());
  }
  void onSaveSnapshotSuccess(const std::string& m, CloudStorageSnapshot* s) override {
    add("onSaveSnapshotSuccess " + m + " " + s->getSnapshotIdentifier());
  }
  void onSaveSnapshotFailure(const std::string& m, const std::string& t) override {
    add("onSaveSnapshotFailure " + m + " " + t);
  }
  void onDeleteSnapshotSuccess(const std::string& m, CloudStorageSnapshot* s) override {
    add("onDeleteSnapshotSuccess " + m + " " + s->getSnapshotIdentifier());
  }
  void onDeleteSnapshotFailure(const std::string& m, const std::string& t) override {
    add("onDeleteSnapshotFailure " + m + " " + t);
  }
  void onSnapshotSelected(const std::string& m, CloudStorageSnapshot* s, bool f) override {
    add("onSnapshotSelected " + m + " " + s->getSnapshotIdentifier() + (f ? " true" : " false"));
  }
  void onSnapshotUIClosed(const std::string& m) override { add("onSnapshotUIClosed " + m); }
  Lines events;

 private:
  void add(const std::string& line) { events.push_back(line); }
};

// The cloud-storage manager on a stepped director. Its module "Cloud" is a bridge connector
// over the recording bridge, unless a test keeps the shipped dummy.
class CloudStorageTest : public ::testing::Test {
 protected:
  static constexpr const char* kModule = "Cloud";

  void SetUp() override {
    driver_ = std::make_unique<cocos2d::HeadlessDriver>(480.0f, 320.0f, cocos2d::HeadlessDriver::DEFAULT_DT, false);
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
    qzinternal::NativeMessageHandler::startup();
    // Installed before any manager exists, so that the connector's first calls are already
    // recorded.
    bridge.install<qzinternal::CloudStorageBridge>();
    // Adds a module type "recorded" whose factory builds the bridge connector with a made-up
    // backend name.
    Manager::registerModuleType(std::make_shared<Manager::Descriptor>(
        "recorded", [](const std::string& id, const std::string& type) -> qzinternal::CloudStorageConnector* {
          return new qzinternal::CloudStorageConnectorObjC(id, type, "CloudStorageBackendRecorded");
        }));
    // Declares the one module, "Cloud", of that type. A test can still replace this reader as long
    // as it has not called manager().
    Manager::setConfigurationReader(
        [](Manager* m) { qzinternal::applyDeclarations(m, {{kModule, "recorded", {}}}); });
  }
  void TearDown() override {
    // The manager goes first, while the driver can still run a frame for work left behind and the
    // delegate is still alive.
    Manager::purgeInstance();
    driver_->step(1);
    // Null when the test never called manager().
    if (delegate) delegate->release();
    // The reader is kept statically, so this test's module would otherwise be declared for later
    // tests as well.
    qzinternal::installConfigurationReaders();
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
    driver_.reset();
  }
  // Only the call that creates the instance adds the delegate and runs init(). Later calls return
  // the same manager untouched, so events are not recorded twice.
  Manager* manager() {
    // Has to be asked before sharedInstance(), after which an instance exists in any case.
    const bool fresh = !Manager::hasInstance();
    Manager* m = Manager::sharedInstance();
    if (fresh) {
      if (!delegate) delegate = new RecordingCloudDelegate();
      // Added before init(), so events raised during initialisation would be recorded too.
      m->addDelegate(delegate, "");
      m->init();
    }
    return m;
  }
  // A message as the handler delivers it: bytes not taken are freed here.
  bool deliver(int message, const std::vector<std::string>& arguments, const std::string& bytes = "") {
    char* data = nullptr;
    // Empty text is sent as a null pointer with size 0, which stands for a message without a
    // buffer.
    if (!bytes.empty()) {
      data = new char[bytes.size()];
      std::copy(bytes.begin(), bytes.end(), data);
    }
    // True means the manager took over the buffer. Freeing it here as well would be a double
    // delete.
    const bool kept = manager()->onNativeCallback(message, kModule, arguments, bytes.size(), data);
    if (!kept) delete[] data;
    return kept;
  }
  // Reports a snapshot as the native side would, then looks it up. The arguments are id,
  // description, playtime and modification time, so "slot" gets "about slot", 60 and 1000.
  CloudStorageSnapshot* snapshot(const std::string& id, const std::string& bytes = "") {
    deliver(Manager::kCreateSnapshot, {id, "about " + id, "60", "1000"}, bytes);
    return manager()->getSnapshot(id, "");
  }
  Lines ids() {
    Lines out;
    for (auto* s : manager()->getSnapshots("")) out.push_back(s->getSnapshotIdentifier());
    return out;
  }
  // Leaves out the configure and module set-up calls, so tests compare only the requests they
  // caused. The filter searches the whole line, so test data should not contain "Module".
  Lines requests() const {
    Lines out;
    for (const std::string& line : bridge.lines("CloudStorageManager_")) {
      if (line.find("_configure") == std::string::npos && line.find("Module") == std::string::npos) {
        out.push_back(line);
      }
    }
    return out;
  }
  void step(int frames = 1) { driver_->step(frames); }

  RecordingBridge bridge;
  RecordingCloudDelegate* delegate = nullptr;

 private:
  std::unique_ptr<cocos2d::HeadlessDriver> driver_;
};

TEST_F(CloudStorageTest, TheShippedDummyIsUnavailableAndNeverAnswers) {
  // Has to come before manager(), because the fixture's reader would otherwise declare the
  // recorded module.
  qzinternal::installConfigurationReaders();
  Manager* m = manager();
  ASSERT_EQ(m->getModuleType(""), "dummy");
  m->login("");
  m->loadSnapshots(true, "");
  m->openSnapshot("slot", "");
  // Several frames give a delayed answer the chance to show up before the checks.
  step(3);
  EXPECT_FALSE(m->isCloudStorageAvailable(""));
  EXPECT_TRUE(m->getSnapshots("").empty());
  EXPECT_EQ(m->getPendingSnapshot(), nullptr);
  EXPECT_TRUE(delegate->events.empty());
  // Looks at the unfiltered lines: the dummy must not even configure the bridge.
  EXPECT_TRUE(bridge.lines("CloudStorageManager_").empty());
}

TEST_F(CloudStorageTest, TheListHidesConflictCopiesAndFollowsByteOrder) {
  for (const char* id : {"a", "conflict://a", "a-conflict://", "B"}) snapshot(id);
  EXPECT_EQ(ids(), (Lines{"B", "a", "a-conflict://"}));
  // Hidden from the list only: a direct lookup still finds the copy.
  EXPECT_NE(manager()->getSnapshot("conflict://a", ""), nullptr);
  const std::vector<CloudStorageSnapshot*>* first = &manager()->getSnapshots("");
  EXPECT_EQ(&manager()->getSnapshots(""), first) << "the module's own cached list";
}

TEST_F(CloudStorageTest, ALoadKeepsOnlyTheListedKnownSnapshots) {
  for (const char* id : {"a", "b", "c"}) snapshot(id);
  // Of a, b and c the message names c and a, so b is dropped. The result follows the list's own
  // order, not the message's.
  deliver(Manager::kLoadSnapshotsSuccess, {"c", "a", "zz"});
  EXPECT_EQ(ids(), (Lines{"a", "c"})) << "unknown ids are ignored";
  // A load that lists nothing is a valid answer and empties the list.
  deliver(Manager::kLoadSnapshotsSuccess, {});
  EXPECT_TRUE(ids().empty());
  EXPECT_EQ(delegate->events, (Lines{"onLoadSnapshotsSuccess Cloud a c", "onLoadSnapshotsSuccess Cloud"}));
}

TEST_F(CloudStorageTest, ASnapshotReportedAgainIsUpdatedInPlaceWithoutItsConflict) {
  CloudStorageSnapshot* first = snapshot("slot", "old bytes");
  // The arguments start with the conflict id, then the snapshot id. The record is attached here so
  // that its removal by the next report can be seen.
  deliver(Manager::kCreateConflictDataLocal, {"c1", "slot", "mine", "5", "6"}, "local");
  ASSERT_NE(first->getConflictData(), nullptr);
  EXPECT_TRUE(deliver(Manager::kCreateSnapshot, {"slot", "new", "70", "2000"}, "new bytes"));
  // The same object must survive, since callers may hold a pointer to it.
  EXPECT_EQ(manager()->getSnapshot("slot", ""), first);
  EXPECT_EQ(first->getDescription(), "new");
  EXPECT_EQ(first->getPlaytime(), 70);
  EXPECT_EQ(first->getLastModificationTimestamp(), 2000);
  EXPECT_EQ(first->getConflictData(), nullptr);
  EXPECT_EQ(std::string(first->getDataObject()->getData(), first->getDataObject()->getSize()), "new bytes");
  // No bytes are sent, so there is no buffer to keep and the result is false. The old data is
  // emptied as well, not left in place.
  EXPECT_FALSE(deliver(Manager::kCreateSnapshot, {"slot", "none", "x", "1 "}));
  EXPECT_EQ(first->getDataObject()->getSize(), 0u);
  EXPECT_EQ(first->getPlaytime(), 0) << "a number that is not one reads as 0";
}

TEST_F(CloudStorageTest, ConflictRecordsAndTheirReport) {
  CloudStorageSnapshot* slot = snapshot("slot");
  EXPECT_TRUE(deliver(Manager::kCreateConflictDataLocal, {"c1", "slot", "mine", "5", "6"}, "local"));
  // The same conflict id makes this the remote half of the existing record, not a second one.
  EXPECT_TRUE(deliver(Manager::kCreateConflictDataRemote, {"c1", "slot", "theirs", "7", "8"}, "remote"));
  qzutil::CloudStorageConflictData* record = slot->getConflictData();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->getLocalDescription(), "mine");
  EXPECT_EQ(record->getRemoteTimestamp(), 8);
  EXPECT_EQ(std::string(record->getRemoteData()->getData(), record->getRemoteData()->getSize()), "remote");
  EXPECT_EQ(std::string(record->getLocalData()->getData(), record->getLocalData()->getSize()), "local");

  // The snapshot is known but the conflict id does not match its record, so only the next message
  // raises an event.
  deliver(Manager::kOpenSnapshotConflict, {"slot", "other"});
  deliver(Manager::kOpenSnapshotConflict, {"slot", "c1"});
  EXPECT_EQ(delegate->events, Lines{"onOpenSnapshotConflict Cloud slot"});

  // A new conflict id starts a fresh record, so the remote half from c1 must not carry over. The
  // old pointer is only compared from here on, not followed.
  deliver(Manager::kCreateConflictDataLocal, {"c2", "slot", "again", "1", "1"});
  ASSERT_NE(slot->getConflictData(), record);
  EXPECT_EQ(slot->getConflictData()->getConflictIdentifier(), "c2");
  EXPECT_EQ(slot->getConflictData()->getRemoteData(), nullptr);
  EXPECT_EQ(slot->getConflictData()->getLocalData(), nullptr) << "no bytes, no data";
  // The snapshot is unknown, so the manager leaves the buffer and deliver() frees it.
  EXPECT_FALSE(deliver(Manager::kCreateConflictDataRemote, {"c2", "nobody", "x", "1", "1"}, "dropped"));
}

TEST_F(CloudStorageTest, OnlyASnapshotWithConflictDataIsResolved) {
  CloudStorageSnapshot* slot = snapshot("slot", "keep");
  // Neither a null snapshot nor one without a conflict record may send a request.
  manager()->resolveSnapshotConflict(nullptr, "");
  manager()->resolveSnapshotConflict(slot, "");
  EXPECT_TRUE(requests().empty());
  deliver(Manager::kCreateConflictDataLocal, {"c1", "slot", "mine", "5", "6"});
  manager()->resolveSnapshotConflict(slot, "");
  // The request carries the snapshot's own description, playtime and data, not those of the local
  // record: "about slot", 60 and the 4 bytes of "keep", not "mine".
  EXPECT_EQ(requests(), Lines{"CloudStorageManager_resolveSnapshotConflict Cloud slot c1 about slot 60 4 bytes:4"});
}

TEST_F(CloudStorageTest, MessagesNamingSnapshotsFindOnlyKnownOnes) {
  snapshot("slot");
  deliver(Manager::kOpenSnapshotSuccess, {"slot", "1"});
  // The unknown id raises no event, which is why the expected list has a single open line.
  deliver(Manager::kOpenSnapshotSuccess, {"nobody", "1"});
  deliver(Manager::kSaveSnapshotSuccess, {"slot"});
  deliver(Manager::kSnapshotSelected, {"slot", "0"});
  // Sets the pending snapshot without telling the delegate.
  deliver(Manager::kPendingSnapshotReceived, {"slot", "1"});
  EXPECT_EQ(manager()->getPendingSnapshot(), manager()->getSnapshot("slot", ""));
  deliver(Manager::kDeleteSnapshotSuccess, {"slot"});
  EXPECT_EQ(manager()->getSnapshot("slot", ""), nullptr);
  EXPECT_NE(manager()->getPendingSnapshot(), nullptr) << "the pending field still holds it";
  // The id is unknown after the deletion, so the same message now clears the pending snapshot.
  deliver(Manager::kPendingSnapshotReceived, {"slot", "1"});
  EXPECT_EQ(manager()->getPendingSnapshot(), nullptr);
  // The text is an error message, not an id, and is passed on without a lookup.
  deliver(Manager::kOpenSnapshotFailure, {"no network"});
  deliver(Manager::kLogoutSuccess, {});
  EXPECT_EQ(delegate->events,
            (Lines{"onOpenSnapshotSuccess Cloud slot true", "onSaveSnapshotSuccess Cloud slot",
                   "onSnapshotSelected Cloud slot false", "onDeleteSnapshotSuccess Cloud slot",
                   "onOpenSnapshotFailure Cloud no network", "onLogoutSuccess Cloud"}));
}

TEST_F(CloudStorageTest, RequestsReachTheBridge) {
  bridge.answer("CloudStorageManager_isCloudStorageAvailable", 1);
  // Five bytes, which come back as the length 5 and "bytes:5" in the save line.
  CloudStorageSnapshot* slot = snapshot("slot", "12345");
  Manager* m = manager();
  EXPECT_TRUE(m->isCloudStorageAvailable(""));
  m->showSnapshots("Saves", true, false, "");
  m->loadSnapshots(true, "");
  // Creating goes out as an open request with a trailing 1, and opening a known snapshot sends 0.
  m->createSnapshot("new", "");
  m->openSnapshot(slot, "");
  m->saveSnapshot(slot, "");
  m->deleteSnapshot(slot, "");
  // No module has this name, so the call must leave no line.
  m->login("Elsewhere");
  EXPECT_EQ(requests(), (Lines{"CloudStorageManager_isCloudStorageAvailable Cloud",
                               "CloudStorageManager_showSnapshots Cloud Saves 1 0",
                               "CloudStorageManager_loadSnapshots Cloud 1", "CloudStorageManager_openSnapshot Cloud new 1",
                               "CloudStorageManager_openSnapshot Cloud slot 0",
                               "CloudStorageManager_saveSnapshot Cloud slot about slot 60 5 bytes:5",
                               "CloudStorageManager_deleteSnapshot Cloud slot"}));
}

TEST_F(CloudStorageTest, TheCoverFileNameNeverLeavesTheWritableDirectory) {
  // Both kinds of slash become underscores. Dots stay, but with no separator left "../up" is only
  // part of a file name.
  EXPECT_EQ(snapshot("a/b\\c")->getOutputFilename(), "_snapshot_a_b_c.png");
  EXPECT_EQ(snapshot("../up")->getOutputFilename(), "_snapshot_.._up.png");
}

TEST_F(CloudStorageTest, CoversAreAskedForOnceAndAFailureKeepsThePlaceholder) {
  CloudStorageSnapshot* slot = snapshot("slot");
  cocos2d::Sprite* placeholderA = cocos2d::Sprite::create();
  placeholderA->setContentSize(cocos2d::Size(20, 20));
  // A node comes back at once with the indicator on it, and the picture is filled in when it
  // arrives.
  cocos2d::Node* a = slot->loadImage(placeholderA, cocos2d::Sprite::create());
  cocos2d::Node* b = slot->loadImage(nullptr, cocos2d::Sprite::create());
  // The nodes have no parent, so the test holds its own reference while it goes on using them.
  a->retain();
  b->retain();
  // The second node joins the request already under way, so one line covers both.
  EXPECT_EQ(requests(), Lines{"CloudStorageManager_requestCoverImage Cloud slot"});
  EXPECT_NE(a->getChildByTag(CloudStorageSnapshot::kIndicatorTag), nullptr);
  // Bytes that cannot be decoded count as a failed cover: the indicators go and nothing is put in
  // their place.
  deliver(Manager::kCreateCoverImage, {"slot"}, "not a picture");
  EXPECT_EQ(a->getChildByTag(CloudStorageSnapshot::kIndicatorTag), nullptr);
  ASSERT_EQ(a->getChildrenCount(), 1);
  EXPECT_EQ(a->getChildren().at(0), placeholderA);
  // This node was given no placeholder, so it ends up empty.
  EXPECT_EQ(b->getChildrenCount(), 0);
  // Nobody waits any more: the next node asks again.
  slot->loadImage(nullptr, nullptr);
  EXPECT_EQ(requests().size(), 2u);
  a->release();
  b->release();
}

TEST_F(CloudStorageTest, AnArrivingCoverFillsEveryWaitingNode) {
  TempDir dir;
  // 4 by 4 pixels of 4 bytes each, 64 bytes in all, saved as a real PNG so that decoding succeeds.
  std::vector<unsigned char> pixels(4 * 4 * 4, 0x40);
  auto* image = new cocos2d::Image();
  image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), 4, 4, 8, false);
  ASSERT_TRUE(image->saveToFile(dir.file("cover.png"), false));
  image->release();
  CloudStorageSnapshot* slot = snapshot("slot");
  cocos2d::Node* a = slot->loadImage(nullptr, cocos2d::Sprite::create());
  // Waits without an indicator, to show that the cover reaches such a node too.
  cocos2d::Node* b = slot->loadImage(nullptr, nullptr);
  a->retain();
  b->retain();
  deliver(Manager::kCreateCoverImage, {"slot"}, cocos2d::FileUtils::getInstance()->getStringFromFile(dir.file("cover.png")));
  for (cocos2d::Node* node : {a, b}) {
    // The picture is the single child left, as the indicator has been removed.
    ASSERT_EQ(node->getChildrenCount(), 1);
    EXPECT_EQ(node->getChildByTag(CloudStorageSnapshot::kIndicatorTag), nullptr);
  }
  // The decoded cover is kept, so a later node is filled without another request.
  EXPECT_EQ(slot->loadImage(nullptr, nullptr)->getChildrenCount(), 1) << "shown at once now";
  EXPECT_EQ(requests().size(), 1u);
  a->release();
  b->release();
}

TEST_F(CloudStorageTest, WithoutARendererNoCoverIsWritten) {
  CloudStorageSnapshot* slot = snapshot("slot");
  cocos2d::Node* node = cocos2d::Node::create();
  node->setContentSize(cocos2d::Size(8, 8));
  // Opened before the first setImage call, or the message it counts would be missed.
  LogCapture log;
  // Covers negative sizes, explicit sizes and a null node in turn. None may write a file, and the
  // three calls together log one line.
  slot->setImage(node, -1, -1);
  slot->setImage(node, 4, 4);
  slot->setImage(nullptr, 4, 4);
  const std::string path = cocos2d::FileUtils::getInstance()->getWritablePath() + "/" + slot->getOutputFilename();
  EXPECT_FALSE(cocos2d::FileUtils::getInstance()->isFileExist(path));
  EXPECT_EQ(log.lines().size(), 1u) << "told once per run";
}

}  // namespace
}  // namespace dftest
