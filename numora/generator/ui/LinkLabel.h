#pragma once

#include <QLabel>

namespace numora {

// A label that reacts to a click like a link: the hand cursor, and `clicked`
// when the mouse is released over it.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    LinkLabel(const char* name, const QString& text, QWidget* parent = nullptr);

    // Underlined in the link colour, as the labels that lead somewhere are designed.
    void showAsLink();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace numora
