/*
 * Builds the draw-source panel: a combo box choosing the archive or the server, and one line edit
 * per archive era. The panel writes directly into the referenced window settings. show copies the
 * settings into the fields. Each field's editingFinished, or take for all fields at once, checks
 * the typed address and stores it or refuses it. retranslate sets the combo items' words and can
 * be called again whenever the language changes.
 */
#include "numora/shell/ui/DrawSourceWidgets.h"

#include "numora/draws/DayCount.h"
#include "numora/shell/ui/LanguageWalk.h"
#include "numora/texts/MessageTable.h"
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

// Message table lines.
constexpr int kArchiveSourceLine = 83;
constexpr int kServerSourceLine = 84;
constexpr int kUnusableAddressLine = 85;
constexpr int kAddressStaysLine = 86;

} // namespace

DrawSourceWidgets::DrawSourceWidgets(QWidget& page, QBoxLayout& layout,
                                     FensterEinstellungen& fenster, const MessageTable& messages)
    : page_(page), fenster_(fenster), messages_(messages) {
    panel_ = new QWidget(&page);
    panel_->setObjectName("ZiehungsquellePanel");
    panel_->setProperty(LanguageWalk::kOwnSectionProperty, true);
    auto& form = *new QFormLayout(panel_);
    form.setContentsMargins(0, 0, 0, 0);
    layout.addWidget(panel_);
    source_ = new QComboBox(panel_);
    source_->setObjectName("ZiehungsquelleBox");
    // Index 0 is the archive and index 1 is the server. Their texts come from retranslate.
    source_->addItem(QString());
    source_->addItem(QString());
    retranslate();
    source_->setToolTip("Woher \"Datenbank aktualisieren\" die Ziehungen lädt");
    form.addRow("Ziehungsquelle", source_);
    // The connection is made only after the items exist. Adding the first item already selects
    // index 0, which would otherwise overwrite a stored server choice.
    QObject::connect(source_, &QComboBox::currentIndexChanged, panel_, [this](int index) {
        // Any index but 1, including -1 for no selection, means the archive.
        fenster_.Quelle = index == 1 ? Quelle::Server : Quelle::Archiv;
    });
    for (std::size_t era = 0; era < archives_.size(); ++era) {
        auto* edit = new QLineEdit(panel_);
        edit->setObjectName(QString("ZiehungsArchiv%1Edit").arg(era + 1));
        edit->setToolTip("Adresse des ZIP-Archivs des Lotteriebetreibers (https://)");
        const std::string first = DayCount::format(DrawArchiveAddresses::eras()[era].firstDay);
        form.addRow(QString("Archiv ab %1").arg(QString::fromStdString(first)), edit);
        QObject::connect(edit, &QLineEdit::editingFinished, panel_,
                         [this, era] { takeArchive(era); });
        archives_[era] = edit;
    }
}

void DrawSourceWidgets::retranslate() {
    source_->setItemText(0, meldung(kArchiveSourceLine));
    source_->setItemText(1, meldung(kServerSourceLine));
}

QString DrawSourceWidgets::meldung(int line) const {
    return QString::fromStdString(messages_.Meldung(line));
}

void DrawSourceWidgets::show() {
    // This emits currentIndexChanged, which writes back the same value that was read.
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
    // Surrounding spaces alone do not count as a change, and the stored address is the trimmed
    // one.
    const QString typed = edit->text().trimmed();
    const QString inUse = QString::fromStdString(fenster_.ZiehungsArchive[era]);
    // This makes a second check harmless. A take after editingFinished, or after a refusal put the
    // old text back, does nothing and shows no second warning.
    if (typed == inUse)
        return;
    const std::optional<std::string> problem =
        DrawArchiveAddresses::problem(typed.toStdString(), QtWording());
    if (!problem) {
        // Only a text that DrawArchiveAddresses::problem accepts reaches the settings.
        fenster_.ZiehungsArchive[era] = typed.toStdString();
        return;
    }
    // Put back first: the message box takes the focus, and the field must not
    // report the same text a second time.
    edit->setText(inUse);
    QMessageBox::warning(&page_, QCoreApplication::applicationName(),
                         meldung(kUnusableAddressLine).arg(typed) + "\n" +
                             QString::fromStdString(*problem) + "\n" +
                             meldung(kAddressStaysLine).arg(inUse));
}

} // namespace numora
