#pragma once

#include <QObject>
#include <vector>

class QAbstractButton;
class QWidget;

namespace numora {

// Some captions leave runs of blanks where an edit sits on the text ("Tipp
// darf keinen ___er aus den letzten ___ Ziehungen sein"). This keeps each such
// edit over its gap, so the caption stays one text that language files can
// replace as a whole.
class CaptionGaps : public QObject {
    Q_OBJECT

public:
    explicit CaptionGaps(QAbstractButton* button);

    // Puts `widget` over the gap-th run of blanks (0 = the first).
    void place(QWidget* widget, int gap);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placement {
        QWidget* widget;
        int gap;
    };
    void arrange();

    QAbstractButton* button_;
    std::vector<Placement> placements_;
};

} // namespace numora
