#pragma once

#include <QString>
#include <QWidget>

namespace numora {

// One line of text the program computes (a row's prize, the slip's total).
// Contents margins keep room around the text.
// It is drawn, not a label: the language files hold the designed captions of
// the windows, and this text is translated where it is made.
class ResultText : public QWidget {
    Q_OBJECT

public:
    explicit ResultText(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return text_; }
    // What the width shows: the text in the widget's font, else in a
    // smaller one, else shortened with "…" (the tooltip holds it whole).
    QString shownText() const;
    QFont shownFont() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The width the text may take: the contents, less the room left of it.
    int textRoom() const;

    QString text_;
    // The smallest font tried before the text is shortened, as a share of
    // the widget's font.
    static constexpr double kSmallestShare = 0.75;
};

} // namespace numora
