/*
 * Builds a subtitle and tags it with the button and unit it explains.
 */
#include "util/InteractionButtonTooltip.h"

namespace {

constexpr float kFontSize = 9.0f;

}  // namespace

InteractionButtonTooltip* InteractionButtonTooltip::create(const std::string& text, InteractionCommand command,
                                                           int unitId) {
  auto* tooltip = new InteractionButtonTooltip();
  // Until autorelease the object is owned here alone, so a failed setup deletes it directly.
  // Callers must retain a returned tooltip to keep it.
  if (!tooltip->initTooltip(text, command, unitId)) {
    delete tooltip;
    return nullptr;
  }
  tooltip->autorelease();
  return tooltip;
}

bool InteractionButtonTooltip::initTooltip(const std::string& text, InteractionCommand command, int unitId) {
  if (!initWithText(text, SUBTITLE_TYPE_TOOLTIP, true, kFontSize, true, 0.0f)) return false;
  command_ = command;
  unitId_ = unitId;
  return true;
}
