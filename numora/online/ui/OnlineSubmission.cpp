/*
 * Carries out the online submission. It archives the slip, then either finds Klickrun or offers
 * the installer page. It shows the dialog prefilled from the registry and the secret store, saves
 * the answers, fills the chosen template with the slip, and starts Klickrun. The constructor sets
 * the replaceable members to the real dialog, keychain, starter and clock.
 */
#include "numora/online/ui/OnlineSubmission.h"

#include "common/IoError.h"
#include "common/TextFile.h"
#include "numora/draws/DayCount.h"
#include "numora/online/KlickrunLaunch.h"
#include "numora/online/ScriptPlaceholders.h"
#include "numora/online/SubmissionFiles.h"
#include "numora/online/SubmissionSettings.h"
#include "numora/online/ui/KlickrunStarter.h"
#include "numora/online/ui/TQKSForm.h"
#include "numora/online/ui/TemplateUpdateCheck.h"
#include "platform/secrets/KeychainSecretStore.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace numora {

namespace {

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

std::string toStd(const QString& text) {
    return text.toStdString();
}

} // namespace

// The form gets `parent` as its Qt parent; form_ is a plain pointer, and the default destructor
// does not delete it.
OnlineSubmission::OnlineSubmission(std::filesystem::path programmordner, QWidget* parent)
    : numoraFolder(QCoreApplication::applicationDirPath().toStdString()),
      secrets(std::make_unique<quellmar::KeychainSecretStore>("Quellmar Numora")),
      start(&KlickrunStarter::start), today(&DayCount::today),
      programmordner_(std::move(programmordner)), form_(new TQKSForm(programmordner_, parent)) {
    // The install question counts as yes only when the Yes button is pressed.
    askInstall = [parent] {
        return QMessageBox::question(parent, QString::fromUtf8(kInstallCaption),
                                     QString::fromUtf8(kInstallQuestion),
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    openAddress = [](const std::string& address) {
        QDesktopServices::openUrl(QUrl(fromStd(address)));
    };
}

OnlineSubmission::~OnlineSubmission() = default;

void OnlineSubmission::OnlineTippClick(quellmar::RegistryStore& registry, const TTippSchein& slip,
                                       int enddatum) {
    SubmissionFiles(programmordner_).writeTipFile(slip, enddatum);
    KlickrunScript(registry, slip);
}

void OnlineSubmission::KlickrunScript(quellmar::RegistryStore& registry, const TTippSchein& slip) {
    SubmissionSettings settings = SubmissionSettings::load(registry);
    const std::optional<std::filesystem::path> program =
        KlickrunLaunch::find(settings.path, numoraFolder);
    // When Klickrun is not found, the call ends without submitting anything, whether or not the
    // installer page is opened.
    if (!program) {
        if (askInstall())
            openAddress(installerAddress);
        return;
    }
    // TEXT2 is prefilled from the stored secret, else the legacy registry value, else left empty.
    const std::optional<std::string> stored = secrets->read(kSecretName);
    form_->setValues({fromStd(settings.script), fromStd(settings.zahl1), fromStd(settings.text1),
                      fromStd(settings.zahl2),
                      fromStd(stored.value_or(settings.legacyText2.value_or("")))});
    const TemplateUpdateCheck update(settings.scriptsAddress);
    // The check runs inside exec() below, when OK is clicked, while `update` is still in scope.
    form_->setUpdateCheck([&update](const QString& chosen) { update.run(toStd(chosen)); });
    if (form_->exec() != QDialog::Accepted)
        return;

    const TQKSForm::Values values = form_->values();
    settings.script = toStd(values.script);
    settings.zahl1 = toStd(values.zahl1);
    settings.text1 = toStd(values.text1);
    settings.zahl2 = toStd(values.zahl2);
    // Only the four plain values go to the registry; the password is written only to the secret
    // store.
    settings.save(registry);
    // Without an answering secret store the password is simply not kept,
    // and the dialog asks for it again next time.
    secrets->write(kSecretName, toStd(values.text2));

    // The template is read from the path just saved, so a browsed file is the one filled. The
    // filled script is written under today's day number.
    const std::string filled =
        ScriptPlaceholders::fill(quellmar::TextFile::read(settings.script), slip);
    const std::filesystem::path script =
        SubmissionFiles(programmordner_).writeScript(filled, today());
    // A failed start throws after the settings and script files have already been written.
    if (!start(*program,
               KlickrunLaunch::arguments(script, settings.zahl1, settings.text1, settings.zahl2),
               toStd(values.text2)))
        throw quellmar::IoError(*program, "Klickrun cannot be started");
}

} // namespace numora
