#pragma once

#include <optional>
#include <string>

namespace qzinternal {

// Older versions of the game kept a dialog's answer in a small binary file of the writable
// directory; the dialog takes it over once. Answers the first bytes of writable/name (at most
// wanted of them) and deletes the file. Nothing when there is no file to take: none at all,
// or a directory or an unreadable file, which stay in place with a log line. A file larger
// than any such answer could be is deleted unread and answers no bytes.
std::optional<std::string> takeLegacyDialogFile(const std::string& name, size_t wanted);

// Beyond this size a legacy file cannot be one the game wrote.
constexpr long long kLegacyDialogFileLimit = 1024 * 1024;

}  // namespace qzinternal
