#pragma once

// Templates of the shipped unit table that the unit tests build, by what each stands for.
namespace shipped {

constexpr int kInfantry = 4;  // camouflage, sight 3
constexpr int kSpotter = 7;   // sight 5
constexpr int kTank = 10;     // health 180 / 45, fuel 30 / 10, ammunition 10 / 5
constexpr int kTransporter = 18;
constexpr int kSupplyTruck = 20;  // load 6, 50 per package
constexpr int kFighter = 27;      // airplane, sight 4
constexpr int kBase = 32;
constexpr int kCapturable = 64;  // an object unit
constexpr int kMine = 65;
constexpr int kBarrier = 66;  // no movement record
constexpr int kMgNest = 68;   // carries infantry, sight 3

}  // namespace shipped
