#pragma once

namespace qzinternal {

// The analytics bridge's entry functions, as AnalyticsConnectorObjC calls them (module id
// first). The bridge reports nothing back, so it ignores the receiver id it is configured with.
struct AnalyticsBridge {
  void (*configure)(int receiverId) = nullptr;
  bool (*createModule)(const char* moduleId, const char* backendClassName) = nullptr;
  void (*initModule)(const char* moduleId) = nullptr;
  void (*disposeModule)(const char* moduleId) = nullptr;
  void (*logEvent)(const char* moduleId, const char* event) = nullptr;
  void (*logEventWithValue)(const char* moduleId, const char* event, int value) = nullptr;
  void (*logEventWithStringParameter)(const char* moduleId, const char* event, const char* parameter,
                                      const char* parameterValue) = nullptr;
  void (*logEventWithIntegerParameter)(const char* moduleId, const char* event, const char* parameter,
                                       int parameterValue) = nullptr;
  void (*logEventWithStringParameterAndValue)(const char* moduleId, const char* event, const char* parameter,
                                              const char* parameterValue, int value) = nullptr;
  void (*enterView)(const char* moduleId, const char* view) = nullptr;

  // The table new connectors are built with.
  static AnalyticsBridge& current();
  bool isBound() const;
};

}  // namespace qzinternal
