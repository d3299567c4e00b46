#include "numora/shell/ui/DrawSourceWidgets.h"

#include "numora/draws/DayCount.h"
#include "numora/shell/ui/LanguageWalk.h"
#include "numora/texts/ui/QtWording.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QBoxLayout>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>

namespace numora {

namespace {

using Quelle = FensterEinstellungen::Ziehungsquelle;

} // namespace

DrawSourceWidgets::DrawSourceWidgets(QWidget& page, QBoxLayout& layout,
                                     FensterEinstellungen& fenster)
    : page_(page), fenster_(fenster) {
    auto* panel = new QWidget(&page);
    panel->setObjectName("ZiehungsquellePanel");
    panel->setProperty(LanguageWalk::kQtTranslatedProperty, true);
    auto& form = *new QFormLayout(panel);
    form.setContentsMargins(0, 0, 0, 0);
    layout.addWidget(panel);
    source_ = new QComboBox(panel);
    source_->setObjectName("ZiehungsquelleBox");
    source_->addItem(
        QCoreApplication::translate("DrawSourceWidgets", "Archiv des Lotteriebetreibers"));
    source_->addItem(QCoreApplication::translate("DrawSourceWidgets", "Ziehungs-Server"));
    source_->setToolTip(QCoreApplication::translate(
        "DrawSourceWidgets", "Woher \"Datenbank aktualisieren\" die Ziehungen lädt"));
    form.addRow(QCoreApplication::translate("DrawSourceWidgets", "Ziehungsquelle"), source_);
    QObject::connect(source_, &QComboBox::currentIndexChanged, panel, [this](int index) {
        fenster_.Quelle = index == 1 ? Quelle::Server : Quelle::Archiv;
    });
    for (std::size_t era = 0; era < archives_.size(); ++era) {
        auto* edit = new QLineEdit(panel);
        edit->setObjectName(QString("ZiehungsArchiv%1Edit").arg(era + 1));
        edit->setToolTip(QCoreApplication::translate(
            "DrawSourceWidgets", "Adresse des ZIP-Archivs des Lotteriebetreibers (https://)"));
        const std::string first = DayCount::format(DrawArchiveAddresses::eras()[era].firstDay);
        form.addRow(QCoreApplication::translate("DrawSourceWidgets", "Archiv ab %1")
                        .arg(QString::fromStdString(first)),
                    edit);
        QObject::connect(edit, &QLineEdit::editingFinished, panel,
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
                         QCoreApplication::translate(
                             "DrawSourceWidgets",
                             "„%1“ ist keine brauchbare Archiv-Adresse.\n%2\nEs bleibt bei „%3“.")
                             .arg(typed, QString::fromStdString(*problem), inUse));
}

} // namespace numora
