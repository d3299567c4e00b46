#include "numora/printing/ui/TippListePreview.h"

#include "numora/printing/ui/TippListePainter.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

namespace numora {

namespace {

const QSize kSize(900, 760);

} // namespace

QPrintPreviewDialog* TippListePreview::open(QWidget* parent,
                                            const std::vector<std::string>& lines) {
    const TippListePainter painter(lines);
    const QString title = painter.lines().value(0);
    auto* dialog = new QPrintPreviewDialog(parent);
    dialog->setObjectName("TippListePreview");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    dialog->printer()->setDocName(title);
    // Large enough for the page to be read and the whole tool bar to show.
    dialog->resize(kSize.boundedTo(dialog->screen()->availableGeometry().size()));
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [painter](QPrinter* printer) { painter.print(*printer); });
    // Not exec(): the window keeps its event loop, and a click that opens the
    // preview does not block whoever clicked.
    dialog->open();
    return dialog;
}

} // namespace numora
