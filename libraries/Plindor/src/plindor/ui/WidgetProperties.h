/*
 * Gives widgets their settable values as small interfaces to derive from, each with a setter, a
 * getter and a protected change hook that does nothing unless overridden. A setter stores first
 * and calls the hook second, so an override can react, for example by invalidating the layout, and
 * already read the new value back. The property objects at the end wrap these setters for
 * declarative use. Value properties and the shader skip a set that changes nothing; the action
 * does not.
 */
#pragma once

#include <functional>
#include <string>

#include "base/Types.h"
#include "math/Size.h"
#include "plindor/ui/CCPtr.h"
#include "plindor/ui/WidgetTypes.h"
#include "plindor/ui/declarative/Property.h"
#include "renderer/GLProgramState.h"

namespace plindor {
namespace ui {

// Whether a property's new value counts as a change. Float equality, so a NaN width always does.
inline bool propertyValueDiffers(const cocos2d::Size& stored, const cocos2d::Size& value) {
  // One differing dimension is enough and there is no tolerance: 100 x 40 against 100 x 40.5 is a
  // change.
  return stored.width != value.width || stored.height != value.height;
}
// Serves the types other than Size, for which the plain overload above wins. T needs an
// operator!=.
template <class T>
bool propertyValueDiffers(const T& stored, const T& value) {
  return stored != value;
}

// One typed property a widget carries by deriving from it: the setter stores only a changed
// value (moved in) and then tells the carrier through on<Name>Changed, which sees the new value.
#define PLINDOR_VALUE_PROPERTY(Name, Type, Default)     \
  class I##Name##Property {                             \
   public:                                              \
    virtual ~I##Name##Property() = default;             \
    void set##Name(Type value) {                        \
      if (!propertyValueDiffers(_value, value)) return; \
      _value = std::move(value);                        \
      on##Name##Changed(_value);                        \
    }                                                   \
    const Type& get##Name() const { return _value; }    \
                                                        \
   protected:                                           \
    virtual void on##Name##Changed(const Type&) {}      \
                                                        \
   private:                                             \
    Type _value = Default;                              \
  }

// The third argument is the value a new carrier starts with, and setting that same value is no
// change, so the hook stays silent. A carrier that must act on its defaults has to do so without
// waiting for the hook.
PLINDOR_VALUE_PROPERTY(Size, cocos2d::Size, cocos2d::Size::ZERO);
PLINDOR_VALUE_PROPERTY(MinSize, cocos2d::Size, cocos2d::Size::ZERO);
PLINDOR_VALUE_PROPERTY(MaxSize, cocos2d::Size, cocos2d::Size::ZERO);
PLINDOR_VALUE_PROPERTY(ForegroundColor, cocos2d::Color4B, cocos2d::Color4B(0, 0, 0, 255));
PLINDOR_VALUE_PROPERTY(BackgroundColor, cocos2d::Color4B, cocos2d::Color4B(0, 0, 0, 255));
PLINDOR_VALUE_PROPERTY(Font, std::string, std::string());
// On a new carrier setFontSize(18) returns at the comparison, while setFontSize(20) stores 20 and
// calls onFontSizeChanged with it.
PLINDOR_VALUE_PROPERTY(FontSize, int32_t, 18);
PLINDOR_VALUE_PROPERTY(Text, std::string, std::string());
PLINDOR_VALUE_PROPERTY(MaxLines, int32_t, 1);
PLINDOR_VALUE_PROPERTY(ID, std::string, std::string());
PLINDOR_VALUE_PROPERTY(Title, std::string, std::string());
PLINDOR_VALUE_PROPERTY(Icon, std::string, std::string());
PLINDOR_VALUE_PROPERTY(Image, std::string, std::string());
// Vertical is the starting value, so creating a LinearLayoutWidget with Vertical does not pass
// through onOrientationChanged.
PLINDOR_VALUE_PROPERTY(Orientation, Orientation, Orientation::Vertical);

#undef PLINDOR_VALUE_PROPERTY

// Every set replaces the function and notifies: functions cannot be compared.
class IOnActionProperty {
 public:
  using Action = std::function<void()>;

  virtual ~IOnActionProperty() = default;
  // An empty function is accepted and clears the action, also with a notification.
  void setOnAction(Action action) {
    _value = std::move(action);
    onOnActionChanged(_value);
  }
  // May be empty, and calling an empty std::function throws, so test it before the call.
  const Action& getOnAction() const { return _value; }

 protected:
  virtual void onOnActionChanged(const Action&) {}

 private:
  Action _value;
};

// Written out by hand because the stored type differs from the passed one: a CCPtr inside, a raw
// pointer in the setter, getter and hook.
class IShaderProperty {
 public:
  virtual ~IShaderProperty() = default;
  void setShader(cocos2d::GLProgramState* shader);
  // Borrowed pointer, null until a shader is set; hold it in a CCPtr if it must outlive the next
  // setShader.
  cocos2d::GLProgramState* getShader() const { return _value.get(); }

 protected:
  virtual void onShaderChanged(cocos2d::GLProgramState*) {}

 private:
  CCPtr<cocos2d::GLProgramState> _value;
};

// The global property objects, one per interface.
extern const declarative::Property<ISizeProperty, cocos2d::Size> size;
extern const declarative::Property<IMinSizeProperty, cocos2d::Size> min_size;
extern const declarative::Property<IMaxSizeProperty, cocos2d::Size> max_size;
extern const declarative::Property<IForegroundColorProperty, cocos2d::Color4B> foreground_color;
extern const declarative::Property<IBackgroundColorProperty, cocos2d::Color4B> background_color;
extern const declarative::Property<IFontProperty, std::string> font;
extern const declarative::Property<IFontSizeProperty, int32_t> font_size;
extern const declarative::Property<ITextProperty, std::string> text;
extern const declarative::Property<IMaxLinesProperty, int32_t> max_lines;
extern const declarative::Property<IIDProperty, std::string> id;
extern const declarative::Property<ITitleProperty, std::string> title;
extern const declarative::Property<IIconProperty, std::string> icon;
extern const declarative::Property<IImageProperty, std::string> image;
extern const declarative::Property<IOnActionProperty, IOnActionProperty::Action> on_action;
extern const declarative::Property<IShaderProperty, cocos2d::GLProgramState*> shader;
extern const declarative::Property<IOrientationProperty, Orientation> orientation;

}  // namespace ui
}  // namespace plindor
