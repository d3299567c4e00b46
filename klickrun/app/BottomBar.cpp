/*
 * Builds the bottom bar of the main window: speed buttons, the address box, Go and Stop, the
 * Record, Execute and Automat buttons, an info panel, a status frame with two labels and a
 * progress bar. Positions come from BottomBarLayout::layout for the current width rather than from
 * a Qt layout, and are applied on each resize and on collapsing. Collapsing shrinks the bar and
 * hides each direct child except SpeedButton1. A left-button release on the info panel is reported
 * as panel1Clicked through an event filter.
 */
#include "klickrun/app/BottomBar.h"

#include "klickrun/app/AddressBox.h"
#include "klickrun/app/SpeedButton.h"
#include "klickrun/host/BottomBarLayout.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>

namespace klickrun {

namespace {

// The parent takes ownership under Qt's parent-child rule, so the bar deletes its buttons with
// itself.
QPushButton* button(const QString& name, const QString& caption, QWidget* parent) {
    auto* result = new QPushButton(caption, parent);
    result->setObjectName(name);
    return result;
}

// The fields map one for one onto QRect's left, top, width and height constructor; for example
// {10, 2, 80, 22} gives a rectangle from x 10 to x 89.
QRect toQRect(const BottomBarLayout::Rect& rect) {
    return QRect(rect.left, rect.top, rect.width, rect.height);
}

} // namespace

// StatusText and Label1 belong to Status, not to the bar, so setCollapsed hides them along with
// Status, and layOut places only Status.
BottomBar::BottomBar(QWidget* parent)
    : QWidget(parent), SpeedButton1(button("SpeedButton1", {}, this)),
      SpeedButton2(button("SpeedButton2", QString::fromUtf8("\u2605"), this)),
      Address(new AddressBox(this)), Go(button("Go", "Go", this)), Stop(button("Stop", "Stop", this)),
      BitBtn1(button("BitBtn1", "Record", this)), BitBtn2(button("BitBtn2", "Execute", this)),
      BitBtn3(button("BitBtn3", "Automat", this)),
      SpeedButton3(new SpeedButton("SpeedButton3", "M", this)),
      SpeedButton4(new SpeedButton("SpeedButton4", "P", this)),
      SpeedButton5(new SpeedButton("SpeedButton5", "L", this)), Panel1(new QFrame(this)),
      Status(new QFrame(this)), StatusText(new QLabel(Status)), Label1(new QLabel(Status)),
      WebProgress(new QProgressBar(this)) {
    setObjectName("Panel");
    setFixedHeight(kExpandedHeight);
    SpeedButton1->setFlat(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton2->setToolTip("Favorit speichern");
    BitBtn1->setToolTip("Aufzeichnen einer Scriptdatei  / record script ");
    BitBtn2->setToolTip("ausführen einer Script-Dateien  / exceute one script");
    SpeedButton4->setToolTip("Popup ins aktuelle Fenster laden oder blockeren / allow Popup");
    SpeedButton5->setToolTip(QString::fromUtf8("Linksh\u00e4nder-Mouse"));
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setToolTip("Element an der Mouse-Position");
    auto* panel1Caption = new QLabel("Info", Panel1);
    panel1Caption->setAlignment(Qt::AlignCenter);
    auto* panel1Layout = new QHBoxLayout(Panel1);
    panel1Layout->setContentsMargins(0, 0, 0, 0);
    panel1Layout->addWidget(panel1Caption);
    // A QFrame has no click signal of its own, so its mouse events are watched here and turned
    // into panel1Clicked.
    Panel1->installEventFilter(this);
    Status->setObjectName("Status");
    Status->setFrameShape(QFrame::Panel);
    Status->setFrameShadow(QFrame::Sunken);
    StatusText->setObjectName("StatusText");
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* statusLayout = new QHBoxLayout(Status);
    statusLayout->setContentsMargins(4, 0, 4, 0);
    statusLayout->addWidget(StatusText, 1);
    statusLayout->addWidget(Label1);
    WebProgress->setObjectName("WebProgress");
    // The bar shows no text, only a fill between 0 and 100, starting empty.
    WebProgress->setRange(0, 100);
    WebProgress->setValue(0);
    WebProgress->setTextVisible(false);
}

void BottomBar::setCollapsed(bool collapsed) {
    // A fixed height keeps the parent's layout from stretching or squeezing the bar.
    setFixedHeight(collapsed ? kCollapsedHeight : kExpandedHeight);
    // Only direct children are walked; children of Status follow it.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != SpeedButton1)
            child->setVisible(!collapsed);
    // BottomBarLayout::layout takes only the width, so the collapsed and expanded bars share the
    // same positions.
    layOut();
}

// The event's sizes go unused; layOut reads width() afresh.
void BottomBar::resizeEvent(QResizeEvent*) {
    layOut();
}

bool BottomBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Panel1 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        emit panel1Clicked();
    // The event is always passed on, so the filter never swallows the panel's own handling.
    return QWidget::eventFilter(watched, event);
}

void BottomBar::layOut() {
    // One call gives every rectangle for this width, so the children are always placed as one
    // consistent set.
    const BottomBarLayout::Geometry g = BottomBarLayout::layout(width());
    SpeedButton1->setGeometry(toQRect(g.SpeedButton1));
    SpeedButton2->setGeometry(toQRect(g.SpeedButton2));
    Address->setGeometry(toQRect(g.Address));
    Go->setGeometry(toQRect(g.Go));
    Stop->setGeometry(toQRect(g.Stop));
    BitBtn1->setGeometry(toQRect(g.BitBtn1));
    BitBtn2->setGeometry(toQRect(g.BitBtn2));
    BitBtn3->setGeometry(toQRect(g.BitBtn3));
    SpeedButton3->setGeometry(toQRect(g.SpeedButton3));
    SpeedButton4->setGeometry(toQRect(g.SpeedButton4));
    SpeedButton5->setGeometry(toQRect(g.SpeedButton5));
    Panel1->setGeometry(toQRect(g.Panel1));
    Status->setGeometry(toQRect(g.Status));
    WebProgress->setGeometry(toQRect(g.WebProgress));
}

} // namespace klickrun
