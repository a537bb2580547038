/*
 * Fills in the rating dialog's default texts and carries the state of an older "rateme.cfg" over
 * into the settings. The import runs only while the settings hold no rated flag, and storing that
 * flag ends it for later runs. The file's fields are decoded byte by byte, then stored as text.
 */
#include "qzinternal/RateMeDialog.h"

#include <cstdint>

#include "qzinternal/LegacyDialogFile.h"
#include "qzutil/Convert.h"
#include "qzutil/Language.h"

namespace qzinternal {

namespace {

// "rateme.cfg", little-endian: 4 unused bytes, the rated flag, the next prompt time (signed
// 64 bits) and the timeout index (signed 32 bits).
constexpr size_t kRatedOffset = 4;
// The fields are packed without padding, each starting where the last one ends: 4 + 1 = 5, 5 + 8 =
// 13, 13 + 4 = 17.
constexpr size_t kTimeOffset = 5;
constexpr size_t kIndexOffset = 13;
constexpr size_t kFileSize = 17;

// The field's bytes that the file holds; those past its end read as 0.
uint64_t littleEndian(const std::string& bytes, size_t offset, size_t size) {
  uint64_t value = 0;
  for (size_t k = 0; k < size && offset + k < bytes.size(); ++k) {
    // The bytes 0x2C 0x01 give 44 + 256 = 300. Going through unsigned char matters: a negative
    // char such as 0xFF would be sign-extended and set all the higher bits as well.
    value |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[offset + k])) << (8 * k);
  }
  return value;
}

}  // namespace

const std::string RateMeDialog::BACKEND_KEY_TITLE = "rateme.title";
const std::string RateMeDialog::BACKEND_KEY_MESSAGE = "rateme.message";
const std::string RateMeDialog::BACKEND_KEY_RATE_NOW_BUTTON = "rateme.rate.button";
const std::string RateMeDialog::BACKEND_KEY_RATE_LATER_BUTTON = "rateme.later.button";
const std::string RateMeDialog::BACKEND_KEY_PROPERTY_HAS_RATED = "rateme.has.rated";
const std::string RateMeDialog::BACKEND_KEY_PROPERTY_NEXT_NOTIFICATION_TIME = "rateme.next.notification.time";
const std::string RateMeDialog::BACKEND_KEY_PROPERTY_TIMEOUT_INDEX = "rateme.timeout.index";
const std::string RateMeDialog::BACKEND_KEY_ENABLE_DEBUG_LOGS = "rateme.debug.logs";
const std::string RateMeDialog::BACKEND_KEY_APPLICATION_ID = "rateme.application.identifier";
const std::string RateMeDialog::BACKEND_KEY_RATE_URL = "rateme.url";
const std::string RateMeDialog::BACKEND_KEY_RATE_TIMEOUT = "rateme.timeout";
const char* const RateMeDialog::LEGACY_FILE_NAME = "rateme.cfg";

std::string RateMeDialog::defaultTitle;
std::string RateMeDialog::defaultMessage;
std::string RateMeDialog::defaultRateNowButton;
std::string RateMeDialog::defaultRateLaterButton;

void RateMeDialog::generateDefaultValues() {
  // A title that is already set keeps all four texts, so they are looked up once and do not follow
  // a later language change.
  if (!defaultTitle.empty()) return;
  using qzutil::Language;
  defaultTitle = Language::getString("T_RATING_HEADER");
  defaultMessage = Language::getString("T_RATING_TEXT");
  defaultRateNowButton = Language::getString("T_RATING_YES");
  defaultRateLaterButton = Language::getString("T_RATING_LATER");
}

void RateMeDialog::updateBackendData() {
  generateDefaultValues();
  const Settings settings = currentSettings();
  fillMissing(settings, {{BACKEND_KEY_TITLE, defaultTitle},
                         {BACKEND_KEY_MESSAGE, defaultMessage},
                         {BACKEND_KEY_RATE_NOW_BUTTON, defaultRateNowButton},
                         {BACKEND_KEY_RATE_LATER_BUTTON, defaultRateLaterButton}});
  // The presence of the key counts, not its value: a stored "0" also stops the import, so old data
  // can't overwrite newer state.
  if (settings.count(BACKEND_KEY_PROPERTY_HAS_RATED) != 0) return;
  const auto bytes = takeLegacyDialogFile(LEGACY_FILE_NAME, kFileSize);
  if (!bytes) return;
  const bool rated = littleEndian(*bytes, kRatedOffset, 1) != 0;
  const auto time = static_cast<int64_t>(littleEndian(*bytes, kTimeOffset, 8));
  // Narrowing to 32 bits before the signed cast restores negative values: four 0xFF bytes read as
  // 4294967295 and become -1.
  const auto index = static_cast<int32_t>(static_cast<uint32_t>(littleEndian(*bytes, kIndexOffset, 4)));
  // A file with nothing but zeros in these fields holds no state worth keeping, so the three keys
  // stay unset.
  if (!rated && time == 0 && index == 0) return;
  // Any non-zero flag byte is stored as "1".
  store(BACKEND_KEY_PROPERTY_HAS_RATED, rated ? "1" : "0");
  store(BACKEND_KEY_PROPERTY_NEXT_NOTIFICATION_TIME, qzutil::toString(time));
  store(BACKEND_KEY_PROPERTY_TIMEOUT_INDEX, qzutil::toString(index));
}

}  // namespace qzinternal
