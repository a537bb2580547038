#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qzbridge {

// A module's settings as its connector handed them over, key to text value.
using BackendData = std::map<std::string, std::string>;
// Bytes that cross a bridge (turn data, snapshots, images, request payloads).
using Data = std::vector<char>;

// What every platform backend is: built from its module id and settings, set up once the
// bridge has stored it, disposed once before it goes. Each bridge adds its own requests in an
// interface of its kind (AdBackend, BillingBackend, ...).
class Backend {
 public:
  virtual ~Backend() = default;
  virtual void setup() = 0;
  virtual void dispose() = 0;
};

}  // namespace qzbridge
