/*
 * Builds the modal message window: a read-only plain-text edit in tooltip colours fills everything
 * above a full-width OK button, with no margins or spacing. zeigen puts the text in, centres every
 * paragraph, restores the fixed geometry and blocks in exec until OK accepts.
 */
#include "klickrun/app/TMsgBox.h"

#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace klickrun {

namespace {

constexpr int kPanelHeight = 33;

} // namespace

TMsgBox::TMsgBox(QWidget* parent)
    : QDialog(parent), RichEdit1_(new QTextEdit(this)), OK_(new QPushButton("OK", this)) {
    setObjectName("TMsgBox");
    // The window has no caption.
    setWindowTitle(QString());
    setFont(QFont("Tahoma", 8));
    RichEdit1_->setObjectName("RichEdit1");
    RichEdit1_->setAcceptRichText(false);
    RichEdit1_->setReadOnly(true);
    QPalette colours = RichEdit1_->palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::Text, colours.color(QPalette::ToolTipText));
    RichEdit1_->setPalette(colours);
    OK_->setObjectName("OK");
    OK_->setDefault(true);
    OK_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    OK_->setFixedHeight(kPanelHeight);
    connect(OK_, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(RichEdit1_, 1);
    layout->addWidget(OK_);
    setGeometry(kClientArea);
}

void TMsgBox::zeigen(const QString& text) {
    RichEdit1_->setPlainText(text);
    centreText();
    // Set again on each showing, so a window the user moved or resized comes back at kClientArea.
    setGeometry(kClientArea);
    exec();
}

void TMsgBox::centreText() {
    // This runs after setPlainText, which replaces the content with default-aligned blocks.
    // Merging one centred format into a selection of the whole document centres every paragraph.
    QTextCursor all(RichEdit1_->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
}

} // namespace klickrun
