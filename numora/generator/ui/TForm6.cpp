/*
 * Shows a Zahlenwahl model as a modal dialog of numbered check boxes and hands the user's clicks
 * back to the model. A box toggle writes straight into model_->box(n).checked. The Zufall button,
 * each timer tick and loading or saving a value list each call the model first and then
 * showModel(), which repaints the whole dialog from it. showModal must set model_ before anything
 * is shown, because the box handlers and showModel dereference it. The timer drives the draw:
 * BitBtn4Click starts or stops it to match the model's timerRunning(), and showModal stops it when
 * the dialog closes.
 */
#include "numora/generator/ui/TForm6.h"

#include "common/IoError.h"
#include "common/TextFile.h"
#include "numora/draws/DayCount.h"
#include "numora/generator/RandomGenerator.h"
#include "numora/slip/ui/ColourMapping.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

namespace numora {

namespace {

constexpr int kColumns = 7;
// done() codes beside Accepted and Rejected.
constexpr int kRechnenResult = 2;

QPushButton* namedButton(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

TForm6::TForm6(RandomGenerator& random, std::filesystem::path folder, QWidget* parent)
    : QDialog(parent), random_(random), folder_(std::move(folder)) {
    setObjectName("Form6");
    auto* grid = new QGridLayout;
    for (int n = 1; n <= Zahlenwahl::kBoxes; ++n) {
        auto* box = new QCheckBox(QString::number(n), this);
        box->setObjectName(QString("CheckBox%1").arg(n));
        // The toggle goes straight into the model. showModel blocks the box's signals while it
        // sets the check state, so a repaint never writes back.
        connect(box, &QCheckBox::toggled, this,
                [this, n](bool on) { model_->box(n).checked = on; });
        // Box n sits at row (n-1)/7, column (n-1)%7. Box 8 starts row 1 at column 0, and box 15
        // starts row 2.
        grid->addWidget(box, (n - 1) / kColumns, (n - 1) % kColumns);
        boxes_[static_cast<std::size_t>(n - 1)] = box;
    }
    auto* ok = namedButton("BitBtn1", "OK", this);
    auto* cancel = namedButton("BitBtn2", "Abbrechen", this);
    BitBtn3 = namedButton("BitBtn3", "&Rechnen", this);
    // The caption stays empty here; showModel sets it from the model's zufallCaption.
    BitBtn4 = namedButton("BitBtn4", QString(), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Rechnen closes the dialog with its own result code, and showModal maps that code to
    // Ergebnis::Rechnen.
    connect(BitBtn3, &QPushButton::clicked, this, [this] { done(kRechnenResult); });
    connect(BitBtn4, &QPushButton::clicked, this, &TForm6::BitBtn4Click);
    Timer1 = new QTimer(this);
    Timer1->setInterval(kTimerIntervalMs);
    connect(Timer1, &QTimer::timeout, this, &TForm6::Timer1Timer);

    auto* buttons = new QHBoxLayout;
    // Both tool buttons come from one table of object name, tooltip, standard icon and handler.
    // The handler is a member-function pointer, connected to this dialog.
    for (const auto& [name, hint, icon, handler] :
         {std::tuple{"SpeedButton1", "Speichern der Liste", QStyle::SP_DialogSaveButton,
                     &TForm6::SpeedButton1Click},
          std::tuple{"SpeedButton2", "Laden der Liste", QStyle::SP_DialogOpenButton,
                     &TForm6::SpeedButton2Click}}) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setToolTip(hint);
        button->setIcon(style()->standardIcon(icon));
        connect(button, &QToolButton::clicked, this, handler);
        buttons->addWidget(button);
    }
    for (QPushButton* button : {ok, cancel, BitBtn3, BitBtn4}) {
        // A button that had the focus would otherwise take Enter over from OK
        // the next time the dialog opens.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    // OK is the only default button, so Enter accepts the dialog.
    ok->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

// exec() runs the dialog's own event loop until it closes. Accepted maps to OK and kRechnenResult
// maps to Rechnen. Any other code, including Rejected from Abbrechen or from closing the window,
// maps to Abbruch.
Zahlenwahl::Ergebnis TForm6::showModal(Zahlenwahl& model) {
    model_ = &model;
    showModel();
    const int result = exec();
    // However the dialog closes, a running draw ends with it.
    Timer1->stop();
    // The model gets formClose before the last repaint, so the boxes show whatever state that call
    // leaves.
    model_->formClose();
    showModel();
    if (result == QDialog::Accepted)
        return Zahlenwahl::Ergebnis::OK;
    return result == kRechnenResult ? Zahlenwahl::Ergebnis::Rechnen : Zahlenwahl::Ergebnis::Abbruch;
}

void TForm6::showModel() {
    setWindowTitle(QString::fromStdString(model_->caption));
    BitBtn3->setVisible(model_->rechnenVisible);
    BitBtn4->setVisible(model_->zufallVisible);
    BitBtn4->setText(QString::fromStdString(model_->zufallCaption));
    for (int n = 1; n <= Zahlenwahl::kBoxes; ++n) {
        QCheckBox* box = boxes_[static_cast<std::size_t>(n - 1)];
        const Zahlenwahl::Box& state = model_->box(n);
        // Without the blocker, setChecked would fire toggled and write the value back into the
        // model.
        const QSignalBlocker blocker(box);
        box->setChecked(state.checked);
        box->setToolTip(QString::fromStdString(state.hint));
        // Only the first boxesInUse boxes are shown; the rest stay built but hidden.
        box->setVisible(n <= model_->boxesInUse);
        // The style paints no palette background behind a check box.
        const QColor colour = ColourMapping::toQColor(state.colour, box->palette());
        box->setStyleSheet(QString("QCheckBox { background-color: %1; }").arg(colour.name()));
    }
}

// The model decides whether the draw runs after the click. The timer only mirrors timerRunning(),
// so the model alone can start or end the draw.
void TForm6::BitBtn4Click() {
    model_->zufallClick();
    if (model_->timerRunning())
        Timer1->start();
    else
        Timer1->stop();
    showModel();
}

// The value list dialogs: extension "qlw", filter "Werteliste|*.qlw", today's
// date as the proposed name.
std::optional<std::filesystem::path> TForm6::askValueList(bool save) {
    // The dialog opens in folder_ and proposes today's name there. When loading, it accepts only
    // an existing file.
    QFileDialog dialog(this, QString(), QString::fromStdString(folder_.string()),
                       "Werteliste (*.qlw)");
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (!save)
        dialog.setFileMode(QFileDialog::ExistingFile);
    // A name typed without an extension gets ".qlw" appended.
    dialog.setDefaultSuffix("qlw");
    dialog.selectFile(QString::fromStdString(
        (folder_ / Zahlenwahl::proposedFileName(DayCount::today())).string()));
    // A cancelled dialog or an empty selection yields nothing, and the callers then skip the file
    // operation.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

void TForm6::SpeedButton1Click() {
    if (const auto file = askValueList(true))
        reportIoError([&] { quellmar::TextFile::writeLines(*file, model_->saveLines()); });
    showModel();
}

void TForm6::SpeedButton2Click() {
    if (const auto file = askValueList(false))
        reportIoError([&] { model_->loadLines(quellmar::TextFile::readLines(*file)); });
    showModel();
}

// Shows an IoError in a message box titled with the dialog's caption. Any other exception passes
// on to the caller.
void TForm6::reportIoError(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const quellmar::IoError& error) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(error.what()));
    }
}

void TForm6::Timer1Timer() {
    // On each tick the model draws with random_, and the dialog then shows the result.
    model_->timerTick(random_);
    showModel();
}

} // namespace numora
