#include "numora/shell/ui/DrawSourceWidgets.h"

#include "numora/draws/DayCount.h"
#include "numora/texts/ui/QtWording.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>

namespace numora {

namespace {

using Quelle = FensterEinstellungen::Ziehungsquelle;

QString tr(const char* text) {
    return QCoreApplication::translate("DrawSourceWidgets", text);
}

} // namespace

DrawSourceWidgets::DrawSourceWidgets(QWidget& page, QFormLayout& form,
                                     FensterEinstellungen& fenster)
    : page_(page), fenster_(fenster) {
    source_ = new QComboBox(&page);
    source_->setObjectName("ZiehungsquelleBox");
    source_->addItem(tr("Archiv des Lotteriebetreibers"));
    source_->addItem(tr("Ziehungs-Server"));
    source_->setToolTip(tr("Woher \"Datenbank aktualisieren\" die Ziehungen lädt"));
    form.addRow(tr("Ziehungsquelle"), source_);
    QObject::connect(source_, &QComboBox::currentIndexChanged, &page, [this](int index) {
        fenster_.Quelle = index == 1 ? Quelle::Server : Quelle::Archiv;
    });
    for (std::size_t era = 0; era < archives_.size(); ++era) {
        auto* edit = new QLineEdit(&page);
        edit->setObjectName(QString("ZiehungsArchiv%1Edit").arg(era + 1));
        edit->setToolTip(tr("Adresse des ZIP-Archivs des Lotteriebetreibers (https://)"));
        const std::string first = DayCount::format(DrawArchiveAddresses::eras()[era].firstDay);
        form.addRow(tr("Archiv ab %1").arg(QString::fromStdString(first)), edit);
        QObject::connect(edit, &QLineEdit::editingFinished, &page,
                         [this, era] { takeArchive(era); });
        archives_[era] = edit;
    }
}

void DrawSourceWidgets::show() {
    source_->setCurrentIndex(fenster_.Quelle == Quelle::Server ? 1 : 0);
    for (std::size_t era = 0; era < archives_.size(); ++era)
        archives_[era]->setText(QString::fromStdString(fenster_.ZiehungsArchive[era]));
}

void DrawSourceWidgets::take() {
    for (std::size_t era = 0; era < archives_.size(); ++era)
        takeArchive(era);
}

void DrawSourceWidgets::takeArchive(std::size_t era) {
    QLineEdit* edit = archives_[era];
    const QString typed = edit->text().trimmed();
    const QString inUse = QString::fromStdString(fenster_.ZiehungsArchive[era]);
    if (typed == inUse)
        return;
    const std::optional<std::string> problem =
        DrawArchiveAddresses::problem(typed.toStdString(), QtWording());
    if (!problem) {
        fenster_.ZiehungsArchive[era] = typed.toStdString();
        return;
    }
    // Put back first: the message box takes the focus, and the field must not
    // report the same text a second time.
    edit->setText(inUse);
    QMessageBox::warning(&page_, QCoreApplication::applicationName(),
                         tr("„%1“ ist keine brauchbare Archiv-Adresse.\n%2\nEs bleibt bei „%3“.")
                             .arg(typed, QString::fromStdString(*problem), inUse));
}

} // namespace numora
