#pragma once
// The desktop's style with one change: a group box's frame is drawn with
// two lines instead of from an image, which the style would first read
// through every image plugin on the system (a cost the first frame pays).

#include <QProxyStyle>

namespace platform::qt {

class FormStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// Puts FormStyle over the application's style, once.
void useFormStyle();

}  // namespace platform::qt
