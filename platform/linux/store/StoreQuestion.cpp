#include "store/StoreQuestion.h"

#include <utility>

namespace dfplatform {

namespace {

StoreQuestion::Presenter& installed() {
  static StoreQuestion::Presenter presenter;
  return presenter;
}

}  // namespace

void StoreQuestion::setPresenter(Presenter presenter) { installed() = std::move(presenter); }

bool StoreQuestion::hasPresenter() { return static_cast<bool>(installed()); }

bool StoreQuestion::ask(const std::string& text, Answered answered) {
  if (!installed() || !answered) return false;
  // A copy: the presenter may replace itself while it shows the question.
  const Presenter presenter = installed();
  return presenter(text, std::move(answered));
}

}  // namespace dfplatform
