#pragma once

// The game's side of the ad and service libraries. The default interstitial between turns goes
// through the dummy backend in this build, so one is never ready to be shown.
class LibraryDelegate {
 public:
  static LibraryDelegate* sharedInstance();

  bool canShowDefaultInterstitial() const { return false; }
  // Would show the ready interstitial and send EVENT_INTERSTITIAL_DONE once it is dismissed.
  void showDefaultInterstitial() {}
  void requestDefaultInterstitial() {}

 private:
  LibraryDelegate() = default;
};
