#pragma once

#include "numora/generator/ui/LinkLabel.h"

namespace numora {

// A link label whose text runs from bottom to top, for the narrow side panels.
class VerticalLabel : public LinkLabel {
    Q_OBJECT

public:
    using LinkLabel::LinkLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace numora
