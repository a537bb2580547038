/*
 * Builds news addresses from application facts and the stored last visit, and runs HTTP exchanges
 * for the framework. Results return through WrapperHooks::answer, tagged with the receiver and
 * message of the request, which the callbacks capture by value. Showing the news page updates the
 * stored visit; checking for items only reads it.
 */
#include <ctime>

#include "wrapper/BackendDictionary.h"
#include "wrapper/FrameworkWrapper.h"
#include "wrapper/NewsPage.h"
#include "wrapper/StandInSettings.h"
#include "wrapper/UrlOpener.h"
#include "wrapper/UserDefaultKeys.h"
#include "wrapper/UserDefaults.h"
#include "wrapper/WrapperHooks.h"

using dfplatform::HttpExchange;
using dfplatform::NewsPage;
using dfplatform::UserDefaults;
using dfplatform::WrapperHooks;

namespace {

std::string text(const char* value) { return value ? value : ""; }

std::string withScheme(const std::string& address, const char* scheme) {
  return address.find("://") == std::string::npos ? scheme + address : address;
}

// Reads the last-viewed values at the time of the call, so the result depends on whether the visit
// has already been recorded.
std::string newsAddress(const char* platformName, const char* baseAddress) {
  UserDefaults& defaults = UserDefaults::standard();
  NewsPage::Query query;
  query.baseAddress = text(baseAddress);
  query.platformName = text(platformName);
  query.locale = FrameworkWrapper_getCurrentLocale();
  query.packageName = FrameworkWrapper_getPackageName();
  query.currentVersion = FrameworkWrapper_getVersionNumber();
  query.lastViewedVersion = defaults.getString(dfplatform::kNewsLastViewedVersionKey);
  query.lastViewedSeconds = defaults.getString(dfplatform::kNewsLastViewedKey);
  return NewsPage::address(query);
}

// The status travels as decimal text, the first and only text parameter; the body goes along as
// raw bytes.
void answerHttp(int receiver, int message, int status, std::vector<char> body) {
  WrapperHooks::answer({receiver, message, {std::to_string(status)}, std::move(body)});
}

}  // namespace

// The news page opens in the desktop's browser, so the in-game page is closed as soon as it
// has been handed over.
void FrameworkWrapper_showNewsPage(int receiver, int message, const char* platformName, const char* baseAddress) {
  // Must be built before the defaults below are overwritten. The address then carries the previous
  // visit's time and version, not the ones being stored now.
  const std::string address = newsAddress(platformName, baseAddress);
  UserDefaults& defaults = UserDefaults::standard();
  defaults.setString(dfplatform::kNewsLastViewedKey, std::to_string(static_cast<long long>(std::time(nullptr))));
  defaults.setString(dfplatform::kNewsLastViewedVersionKey, FrameworkWrapper_getVersionNumber());
  defaults.synchronize();
  // Everything is captured by value, because the lambda runs after this function and its pointer
  // arguments may be gone.
  WrapperHooks::later([receiver, message, address]() {
    if (!dfplatform::StandInSettings::fails(dfplatform::StandInSettings::Service::News)) {
      dfplatform::UrlOpener::open(address);
    }
    // Sent even when the news service is set to fail and no browser opens; otherwise the in-game
    // page would wait for its answer.
    WrapperHooks::answer({receiver, message, {}, {}});
  });
}

void FrameworkWrapper_checkNewsItems(int receiver, int message, const char* platformName, const char* baseAddress) {
  HttpExchange exchange;
  // The suffix starts with "&", so it relies on NewsPage::address having already begun a query
  // string.
  exchange.url = withScheme(newsAddress(platformName, baseAddress) + "&itemCount", "https://");
  // A failing service is answered as zero news and zero updates, in the same two-text form as a
  // real count, and no exchange is started.
  if (dfplatform::StandInSettings::fails(dfplatform::StandInSettings::Service::News)) {
    WrapperHooks::answer({receiver, message, {"0", "0"}, {}});
    return;
  }
  WrapperHooks::http(exchange, [receiver, message](int status, std::vector<char> body) {
    const dfplatform::NewsCount count = NewsPage::parseCount(status, body);
    WrapperHooks::answer({receiver, message, {std::to_string(count.news), std::to_string(count.updates)}, {}});
  });
}

void FrameworkWrapper_httpGetRequest(int receiver, int message, const char* address) {
  HttpExchange exchange;
  exchange.url = withScheme(text(address), "https://");
  WrapperHooks::http(exchange, [receiver, message](int status, std::vector<char> body) {
    answerHttp(receiver, message, status, std::move(body));
  });
}

void FrameworkWrapper_httpRequest(int receiver, int message, const char* address, const char* method,
                                  int64_t bodyLength, const char* body, bool useDictionary) {
  HttpExchange exchange;
  // An address without a scheme gets http here, unlike the GET entry above, which uses https.
  exchange.url = withScheme(text(address), "http://");
  exchange.method = text(method);
  // The body is copied by length, not up to a zero byte, so binary content survives. It stays
  // empty when the length is not positive or the pointer is null.
  if (bodyLength > 0 && body) exchange.body.assign(body, body + bodyLength);
  if (useDictionary) {
    // The dictionary's entries become the request headers and are copied now, so it must be filled
    // before this call and may be cleared right after. Without a dictionary no headers are added.
    for (const auto& [key, value] : dfplatform::BackendDictionary::current()) exchange.headers.emplace_back(key, value);
  }
  WrapperHooks::http(exchange, [receiver, message](int status, std::vector<char> answer) {
    // Status 0 is answered with the text "0" and no bytes, dropping whatever body came with it.
    // The GET entry passes the body on in this case.
    if (status == 0) {
      WrapperHooks::answer({receiver, message, {"0"}, {}});
      return;
    }
    answerHttp(receiver, message, status, std::move(answer));
  });
}
