/*
 * Gives scripts read access to an order record: each getter takes the record from the method
 * call's receiver, asks it for one value and pushes that as a number or boolean.
 */
#include "gameobjects/components/ai/OrderMessageData.h"
#include "scripts/ObjectBindings.h"

namespace dunefront {
namespace {

// The receiver is not one of the script's arguments, so those start at index 2, as getError shows.
OrderMessageData* self(lua_State* L) { return argSelf<OrderMessageData>(L); }

int getOrderType(lua_State* L) { return pushInt(L, self(L)->getOrderType()); }
int getOrderId(lua_State* L) { return pushInt(L, self(L)->getOrderId()); }
int getIsCompleted(lua_State* L) { return pushBool(L, self(L)->getIsCompleted()); }
int getErrorCount(lua_State* L) { return pushInt(L, self(L)->getErrorCount()); }
// -1 outside the list of codes, as the record answers.
int getError(lua_State* L) { return pushInt(L, self(L)->getError(argInt(L, 2))); }

constexpr BindingCall kMethod = BindingCall::Method;
constexpr BindingExtras kRefused = BindingExtras::Refused;

// The third field is independent text: four rows say "Order." although the type is registered as
// OrderMessageData, so renaming the type does not update it.
const BindingRow kRows[] = {
    {"OrderMessageData", "getOrderType", "Order.getOrderType()", kMethod, "", kRefused, false, getOrderType},
    {"OrderMessageData", "getOrderId", "Order.getOrderId()", kMethod, "", kRefused, false, getOrderId},
    {"OrderMessageData", "getIsCompleted", "Order.getIsCompleted()", kMethod, "", kRefused, false, getIsCompleted},
    {"OrderMessageData", "getErrorCount", "Order.getErrorCount()", kMethod, "", kRefused, false, getErrorCount},
    {"OrderMessageData", "getError", "OrderMessageData.getError", kMethod, "N", kRefused, false, getError},
};

}  // namespace

// Visible to other files through the extern declaration in ObjectBindings.h.
const BindingRows kOrderMessageDataBindings = {kRows, sizeof kRows / sizeof kRows[0]};

}  // namespace dunefront
