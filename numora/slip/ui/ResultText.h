#pragma once

#include <QString>
#include <QWidget>

namespace numora {

// One line of text the program computes (a row's prize, the slip's total).
// It is drawn, not a label: the language files hold the designed captions of
// the windows, and this text is translated where it is made.
class ResultText : public QWidget {
    Q_OBJECT

public:
    explicit ResultText(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return text_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

} // namespace numora
