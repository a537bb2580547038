/*
 * Returns the wrapper's process-wide state to a known start around each test, and routes its
 * deferred calls and answers into the fixture's own vectors.
 */
#include "WrapperFixture.h"

#include "wrapper/SystemDialog.h"
#include "wrapper/UrlOpener.h"
#include "wrapper/UserDefaults.h"

namespace dftest {

void WrapperFixture::SetUp() {
  dfplatform::UserDefaults::resetStandard();
  dfplatform::SystemDialog::clearScript();
  dfplatform::UrlOpener::clearRecorded();
  dfplatform::WrapperHooks::setMainQueue([this](std::function<void()> f) { queued.push_back(std::move(f)); });
  dfplatform::WrapperHooks::setAnswerSink([this](const dfplatform::NativeAnswer& a) { answers.push_back(a); });
}

void WrapperFixture::TearDown() {
  // The hooks hold this, so they must go before the fixture does.
  dfplatform::WrapperHooks::reset();
  dfplatform::UserDefaults::resetStandard();
}

void WrapperFixture::runFrame() {
  std::vector<std::function<void()>> frame;
  // Swapped out first, so work queued by a running callback waits for the next frame.
  frame.swap(queued);
  for (auto& f : frame) f();
}

}  // namespace dftest
