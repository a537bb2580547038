#pragma once

#include <optional>
#include <string>

#include "2d/LayerColor.h"
#include "math/Rect.h"

namespace qzbridge {

class QZOfflineBanner;
class RemoveAdButton;

// The frame the ad banner lives in: anchored to a screen edge or the centre, optionally widened
// to the screen's width with a coloured border strip that carries the remove-ads button, and
// holding the offline house banner that shows while no ad is loaded. Its geometry is kept in
// screen points with y growing downwards, as the banner rules are written; the node itself sits
// on the window's top layer scaled to the design resolution. Touches on the frame and on the
// button report a press of the remove-ads button. Main thread only.
class AdBorder : public cocos2d::LayerColor {
 public:
  enum Alignment { kStart = 0, kEnd = 1, kCentre = 2 };
  // Phones' margin of the button from the strip's edges, in 160ths of a point.
  static constexpr float kButtonMargin = 815.0f / 160.0f;

  // Hidden and without touches until made visible.
  static AdBorder* createWithSize(const cocos2d::Size& bannerSize, const std::string& anchor, const std::string& color,
                                  int borderHeight, const std::optional<std::string>& offlineBannerUrl,
                                  const std::string& moduleId);
  ~AdBorder() override;

  // hidden := not visible, touches := visible.
  void setVisible(bool visible) override;
  void setAdView(cocos2d::Node* view);
  void adReceived();
  void adFailed();
  void startRemoveAdButtonAnimation();
  void stopRemoveAdButtonAnimation(bool reenable);
  // Where a banner of r's size sits in the frame; r's size stays.
  cocos2d::Rect getBannerPosition(const cocos2d::Rect& r) const;
  // "offline_banner_<w>x<h>.png" of the stocked size nearest to the banner's.
  static std::string getOfflineBannerImage(const cocos2d::Size& bannerSize);
  // The border strip's colour from an ARGB hexadecimal text (0 when it cannot be read).
  static cocos2d::Color4F colorFromText(const std::string& text);

  const cocos2d::Rect& getFrame() const { return mFrame; }
  int getHorizontalAlignment() const { return mHorizontalAlignment; }
  int getVerticalAlignment() const { return mVerticalAlignment; }
  const std::optional<cocos2d::Color4F>& getBackgroundColor() const { return mBackgroundColor; }
  RemoveAdButton* getRemoveAdButton() const { return mRemoveAdButton; }
  QZOfflineBanner* getOfflineBanner() const { return mOfflineBanner; }
  cocos2d::Node* getAdView() const { return mAdView; }
  // Where the button sits, in the frame's points (y down).
  cocos2d::Rect getRemoveAdButtonFrame() const;
  bool isTouchEnabled() const { return mTouchEnabled; }

  // The touch handlers, in the frame's points (y down); true when the touch is taken.
  bool touchBegan(const cocos2d::Vec2& point);
  void touchEnded(const cocos2d::Vec2& point);

 private:
  AdBorder(const std::string& moduleId, const cocos2d::Size& bannerSize)
      : mModuleIdentifier(moduleId), mBannerSize(bannerSize) {}
  bool build(const std::string& anchor, const std::string& color, int borderHeight,
             const std::optional<std::string>& offlineBannerUrl);
  // A child at a rectangle of the frame's points (y down).
  void place(cocos2d::Node* child, const cocos2d::Rect& frameRect);
  void addToRootView();
  bool showsTouchableAt(const cocos2d::Node* child, bool enabled, const cocos2d::Vec2& point) const;

  std::string mModuleIdentifier;
  cocos2d::Node* mAdView = nullptr;
  QZOfflineBanner* mOfflineBanner = nullptr;
  RemoveAdButton* mRemoveAdButton = nullptr;
  int mHorizontalAlignment = kCentre;
  int mVerticalAlignment = kStart;
  cocos2d::Size mBannerSize;
  cocos2d::Rect mFrame;
  std::optional<cocos2d::Color4F> mBackgroundColor;
  bool mTouchEnabled = false;
  bool mAdViewTouchEnabled = false;
};

}  // namespace qzbridge
