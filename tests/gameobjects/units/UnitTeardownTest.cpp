#include <gtest/gtest.h>

#include "ShippedTemplates.h"
#include "UnitWorld.h"
#include "base/AutoreleasePool.h"
#include "gameobjects/components/ObjectComponent.h"
#include "gameobjects/units/Unit.h"

namespace {

using namespace shipped;

// Notes what its owner was when it was taken away.
class OwnerProbe : public ObjectComponent {
 public:
  bool removed = false;
  bool ownerWasUnit = false;
  int ownerId = -1;

  void removeThisComponent() override {
    removed = true;
    auto* unit = dynamic_cast<Unit*>(getOwner());
    ownerWasUnit = unit != nullptr;
    ownerId = unit ? unit->getID() : -1;
  }

 protected:
  OwnerProbe() = default;
  friend class ObjectComponent;
};

class UnitTeardownTest : public battlefield::UnitWorld {};

// A component's teardown reaches back into its unit (its socket, its links, its actions): the unit
// must still be whole when its last reference goes.
TEST_F(UnitTeardownTest, ComponentsGoWhileTheUnitIsWhole) {
  Unit* unit = Unit::create();
  ASSERT_NE(unit, nullptr);
  unit->retain();
  unit->setID(77);
  OwnerProbe* probe = ObjectComponent::createComponentForObject<OwnerProbe>(unit, 0, "probe", 0);
  ASSERT_NE(probe, nullptr);
  unit->addObjectComponent(probe);
  probe->retain();
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();

  unit->release();
  EXPECT_TRUE(probe->removed);
  EXPECT_TRUE(probe->ownerWasUnit) << "the unit's part was gone when its components went";
  EXPECT_EQ(probe->ownerId, 77);
  probe->release();
}

}  // namespace
