/*
 * Drives OnlineSubmission::OnlineTippClick through its whole flow. It writes the tip file, asks
 * for a template and login values in a modal TQKSForm, fills the chosen template into the day's
 * script and starts the klickrun program. The Submission fixture replaces every outside step with
 * fakes: a registry, a secret store, a fixed today, and recorders for program starts, the install
 * question and opened addresses. Each test arms answerDialog before calling OnlineTippClick,
 * because exec blocks until a button is clicked. BitBtn2 acts as OK and BitBtn3 as cancel.
 */
#include "numora/online/ui/OnlineSubmission.h"

#include "common/IoError.h"
#include "common/TextFile.h"
#include "numora/draws/DayCount.h"
#include "numora/online/SubmissionSettings.h"
#include "numora/online/ui/KlickrunStarter.h"
#include "numora/online/ui/TQKSForm.h"
#include "platform/secrets/PrivateHandOver.h"
#include "support/FakeRegistryStore.h"
#include "support/FakeSecretStore.h"
#include "support/ModalHandler.h"
#include "support/TempFolder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QtTest>
#include <fstream>

namespace fs = std::filesystem;
using numora::OnlineSubmission;
using numora::TQKSForm;

namespace {

constexpr const char* kKey = numora::SubmissionSettings::kKey;
// kToday names the day's .qks script; the .qlt tip file the tests expect is named seven days after
// kEnddatum.
const int kToday = numora::DayCount::fromCivil(2026, 12, 13);
const int kEnddatum = numora::DayCount::fromCivil(2026, 12, 12);

// One recorded start: the program, its argument list, and text2, the value handed over outside the
// arguments.
struct Started {
    fs::path program;
    std::vector<std::string> arguments;
    std::string text2;
};

// A program folder with a Klickrun beside Numora, a template in "Script",
// and every outside part of the submission recorded instead of done.
struct Submission {
    testsupport::TempFolder folder;
    testsupport::FakeRegistryStore registry;
    // Kept as a plain pointer so tests can inspect the store; the constructor takes it before
    // ownership moves into online.secrets.
    testsupport::FakeSecretStore* secrets = nullptr;
    QWidget parent;
    OnlineSubmission online{folder.path(), &parent};
    std::vector<Started> started;
    int questions = 0;
    bool answerYes = false;
    std::vector<std::string> opened;

    Submission() {
        auto store = std::make_unique<testsupport::FakeSecretStore>();
        secrets = store.get();
        online.secrets = std::move(store);
        online.numoraFolder = folder.path();
        online.installerAddress = "file:///klickrun-install";
        // These lambdas stand in for the outside steps, so no process starts and no address is
        // opened; start always reports success.
        online.today = [] { return kToday; };
        online.start = [this](const fs::path& program, const std::vector<std::string>& arguments,
                              const std::string& text2) {
            started.push_back({program, arguments, text2});
            return true;
        };
        online.askInstall = [this] {
            ++questions;
            return answerYes;
        };
        online.openAddress = [this](const std::string& address) { opened.push_back(address); };
    }
    void installKlickrun() {
        // An owner-executable file in the program folder is enough for the launcher to find
        // klickrun.
        std::ofstream(folder / "klickrun") << "#!/bin/sh\n";
        fs::permissions(folder / "klickrun", fs::perms::owner_all);
    }
    // Templates live in the Script subfolder; the returned path is the one the dialog lists.
    fs::path addTemplate(const std::string& name, const std::vector<std::string>& lines) {
        fs::create_directories(folder / "Script");
        quellmar::TextFile::writeLines(folder / "Script" / name, lines);
        return folder / "Script" / name;
    }
    fs::path tipps(const std::string& name) const { return folder / "Tipps" / name; }
};

// Row r holds base+r+1+9k in cell k and the chance r%10+1; with base 0, the fifth row's fifth
// number is 4+1+36 = 41.
numora::TTippSchein slipOfRows(int rows, int base = 0) {
    numora::TTippSchein slip;
    for (int r = 0; r < rows; ++r) {
        for (int k = 0; k < 5; ++k)
            slip.setCellRaw(r, k, std::to_string(base + r + 1 + 9 * k));
        slip.setCellRaw(r, numora::TTippSchein::kChanceCell, std::to_string(r % 10 + 1));
    }
    return slip;
}

// Runs `edit` on the dialog when it shows, then clicks `button`.
void answerDialog(std::function<void(TQKSForm*)> edit, const char* button) {
    // The handler has to be registered before the modal dialog opens, since exec does not return
    // until it clicks; QVERIFY fails the test if the modal is not a TQKSForm.
    testsupport::whenModal([edit = std::move(edit), button](QWidget* modal) {
        auto* form = qobject_cast<TQKSForm*>(modal);
        QVERIFY(form);
        edit(form);
        form->findChild<QPushButton*>(button)->click();
    });
}

// Collects the template choices the dialog's combo box offers.
QStringList listed(TQKSForm* form) {
    QStringList items;
    for (int i = 0; i < form->LabeledEdit1->count(); ++i)
        items << form->LabeledEdit1->itemText(i);
    return items;
}

} // namespace

class OnlineSubmissionTest : public QObject {
    Q_OBJECT
private slots:
    void withoutKlickrunTheTipFileIsWrittenTheQuestionAskedAndNoScript();
    void cancellingStartsNothingAndKeepsTheStoredValues();
    void okFillsTheTemplateRemembersTheValuesAndStartsKlickrun();
    void aSecondSubmissionShowsTheRememberedValuesAndReplacesTheDaysScript();
    void withoutASecretStoreThePasswordIsAskedForEachTime();
    void anOldClearTextPasswordMovesToTheSecretStore();
    void withNoTemplateTheTextIsTheFolderAndOkFailsWithoutStarting();
    void theUpdateCheckNeverAsksAPlainHttpAddress();
    void cancellingDuringTheUpdateCheckWins();
    void anUntakenHandOverFileIsRemoved();
};

void OnlineSubmissionTest::withoutKlickrunTheTipFileIsWrittenTheQuestionAskedAndNoScript() {
    // Both answers to the install question: only yes opens the installer address, and either way
    // the tip file is written while no script is filled and nothing starts.
    for (const bool yes : {false, true}) {
        Submission s;
        s.answerYes = yes;
        s.addTemplate("demo.qks", {"[Z1_1]"});
        s.online.OnlineTippClick(s.registry, slipOfRows(2), kEnddatum);
        QCOMPARE(s.questions, 1);
        QCOMPARE(s.opened, yes ? std::vector<std::string>{"file:///klickrun-install"}
                               : std::vector<std::string>{});
        QVERIFY(fs::exists(s.tipps("20261219.qlt")));
        QVERIFY(!fs::exists(s.tipps("20261213.qks")));
        QVERIFY(s.started.empty());
    }
}

void OnlineSubmissionTest::cancellingStartsNothingAndKeepsTheStoredValues() {
    Submission s;
    s.installKlickrun();
    s.addTemplate("demo.qks", {"[Z1_1]"});
    s.registry.setValue(kKey, "NumoraText1", std::string("anna"));
    // The edited name must not reach the registry when the dialog is cancelled.
    answerDialog([](TQKSForm* form) { form->LabeledEdit4->setText("changed"); }, "BitBtn3");
    s.online.OnlineTippClick(s.registry, slipOfRows(1), kEnddatum);
    QVERIFY(s.started.empty());
    QVERIFY(fs::exists(s.tipps("20261219.qlt")));
    QVERIFY(!fs::exists(s.tipps("20261213.qks")));
    QCOMPARE(s.registry.readString(kKey, "NumoraText1"), std::optional<std::string>("anna"));
}

void OnlineSubmissionTest::okFillsTheTemplateRemembersTheValuesAndStartsKlickrun() {
    Submission s;
    s.installKlickrun();
    const fs::path demo = s.addTemplate(
        "demo.qks", {"FORM:login,password,[TEXT2]", "[Z1_1] [Z1_1] [z1_1] [CHANCE1]",
                     "[Z5_5]|[Z1_6]|[CHANCE12]", "[MISA] [MI] [SA]", "MELDUNG:[MELDUNGFERTIG]"});
    const QString password = QString::fromUtf8("Pa ss\"wört Ä");
    answerDialog(
        [&](TQKSForm* form) {
            QCOMPARE(listed(form), QStringList{QString::fromStdString(demo.string())});
            QCOMPARE(form->LabeledEdit1->currentText(), QString::fromStdString(demo.string()));
            QCOMPARE(form->LabeledEdit5->echoMode(), QLineEdit::Password);
            form->LabeledEdit2->setText("1");
            form->LabeledEdit4->setText("anna \"x\"");
            // The comma decimal is kept exactly as typed, both in the arguments and in the
            // registry.
            form->LabeledEdit3->setText("2,5");
            form->LabeledEdit5->setText(password);
        },
        "BitBtn2");
    s.online.OnlineTippClick(s.registry, slipOfRows(5), kEnddatum);

    QCOMPARE(s.started.size(), std::size_t{1});
    const fs::path script = s.tipps("20261213.qks");
    QCOMPARE(s.started[0].program, s.folder / "klickrun");
    // Arguments are START, the script, then the values of edits 2, 4 and 3; the password travels
    // only as text2.
    QCOMPARE(s.started[0].arguments,
             (std::vector<std::string>{"START", script.string(), "1", "anna \"x\"", "2,5"}));
    QCOMPARE(s.started[0].text2, password.toStdString());
    QCOMPARE(quellmar::TextFile::readLines(script),
             (std::vector<std::string>{
                 "FORM:login,password,[TEXT2]", "1 1 [z1_1] 1", "41||", "NEIN NEIN NEIN",
                 "MELDUNG:Bitte überprüfen Sie jetzt den Tipp und dann können Sie ihn abgeben!"}));
    QCOMPARE(s.registry.readString(kKey, "NumoraScript"), std::optional(demo.string()));
    QCOMPARE(s.registry.readString(kKey, "NumoraText1"), std::optional<std::string>("anna \"x\""));
    QCOMPARE(s.registry.readString(kKey, "NumoraZahl2"), std::optional<std::string>("2,5"));
    // The password is kept in the secret store under kSecretName and never in the registry.
    QVERIFY(!s.registry.value(kKey, "NumoraText2"));
    QCOMPARE(s.secrets->secrets.at(OnlineSubmission::kSecretName), password.toStdString());
}

void OnlineSubmissionTest::aSecondSubmissionShowsTheRememberedValuesAndReplacesTheDaysScript() {
    Submission s;
    s.installKlickrun();
    s.addTemplate("a.qks", {"a [Z1_1]"});
    const fs::path b = s.addTemplate("b.qks", {"b [Z1_1]"});
    answerDialog(
        [&](TQKSForm* form) {
            // Picks the second template by its text; the next dialog must show it selected again.
            form->LabeledEdit1->setEditText(QString::fromStdString(b.string()));
            form->LabeledEdit4->setText("anna");
            form->LabeledEdit5->setText("geheim");
        },
        "BitBtn2");
    s.online.OnlineTippClick(s.registry, slipOfRows(1), kEnddatum);
    answerDialog(
        [&](TQKSForm* form) {
            QCOMPARE(listed(form).size(), 2);
            QCOMPARE(form->LabeledEdit1->currentText(), QString::fromStdString(b.string()));
            QCOMPARE(form->LabeledEdit4->text(), QString("anna"));
            QCOMPARE(form->LabeledEdit5->text(), QString("geheim"));
        },
        "BitBtn2");
    // Base 3 puts 4 in the first cell, and the day's script is overwritten using template b.
    s.online.OnlineTippClick(s.registry, slipOfRows(1, 3), kEnddatum);
    QCOMPARE(s.started.size(), std::size_t{2});
    QCOMPARE(quellmar::TextFile::readLines(s.tipps("20261213.qks")),
             std::vector<std::string>{"b 4"});
}

void OnlineSubmissionTest::withoutASecretStoreThePasswordIsAskedForEachTime() {
    Submission s;
    // With answers set to false, the typed password is still used for this start, but it is not
    // kept and not shown next time.
    s.secrets->answers = false;
    s.installKlickrun();
    s.addTemplate("demo.qks", {"x"});
    answerDialog([](TQKSForm* form) { form->LabeledEdit5->setText("geheim"); }, "BitBtn2");
    s.online.OnlineTippClick(s.registry, slipOfRows(1), kEnddatum);
    QCOMPARE(s.started.at(0).text2, std::string("geheim"));
    QString shown = "not shown";
    answerDialog([&](TQKSForm* form) { shown = form->LabeledEdit5->text(); }, "BitBtn3");
    s.online.OnlineTippClick(s.registry, slipOfRows(1), kEnddatum);
    QCOMPARE(shown, QString());
    QVERIFY(!s.registry.value(kKey, "NumoraText2"));
}

void OnlineSubmissionTest::anOldClearTextPasswordMovesToTheSecretStore() {
    Submission s;
    s.installKlickrun();
    s.addTemplate("demo.qks", {"x"});
    // A password left in the registry as clear text is shown in the dialog; after OK it sits in
    // the secret store and is gone from the registry.
    s.registry.setValue(kKey, "NumoraText2", std::string("alt"));
    QString shown;
    answerDialog([&](TQKSForm* form) { shown = form->LabeledEdit5->text(); }, "BitBtn2");
    s.online.OnlineTippClick(s.registry, slipOfRows(1), kEnddatum);
    QCOMPARE(shown, QString("alt"));
    QVERIFY(!s.registry.value(kKey, "NumoraText2"));
    QCOMPARE(s.secrets->secrets.at(OnlineSubmission::kSecretName), std::string("alt"));
}

void OnlineSubmissionTest::withNoTemplateTheTextIsTheFolderAndOkFailsWithoutStarting() {
    Submission s;
    s.installKlickrun();
    QString shown;
    answerDialog(
        [&](TQKSForm* form) {
            // With no templates, the list is empty and the edit text is the Script folder; OK then
            // throws IoError, after the tip file has already been written.
            QVERIFY(listed(form).isEmpty());
            shown = form->LabeledEdit1->currentText();
        },
        "BitBtn2");
    QVERIFY_THROWS_EXCEPTION(quellmar::IoError,
                             s.online.OnlineTippClick(s.registry, slipOfRows(1), kEnddatum));
    QCOMPARE(shown, QString::fromStdString((s.folder / "Script").string()));
    QVERIFY(s.started.empty());
    QVERIFY(fs::exists(s.tipps("20261219.qlt")));
}

void OnlineSubmissionTest::theUpdateCheckNeverAsksAPlainHttpAddress() {
    Submission s;
    s.installKlickrun();
    s.addTemplate("demo.qks", {"x"});
    int requests = 0;
    QTcpServer server;
    // A local server counts connections; the script address in the registry points at it over
    // plain http.
    QVERIFY(server.listen(QHostAddress::LocalHost));
    connect(&server, &QTcpServer::newConnection, [&] { ++requests; });
    s.registry.setValue(
        numora::SubmissionSettings::kNumoraKey, "Scriptadresse",
        QString("http://127.0.0.1:%1/scripts/").arg(server.serverPort()).toStdString());
    answerDialog([](TQKSForm*) {}, "BitBtn2");
    s.online.OnlineTippClick(s.registry, slipOfRows(1), kEnddatum);
    // Lets any pending connection reach the server before the count is read.
    QCoreApplication::processEvents();
    QCOMPARE(requests, 0);
    QCOMPARE(s.started.size(), std::size_t{1});
}

// Abbrechen, or closing the window, while the template check still runs
// is the answer: the check's end does not accept the dialog.
void OnlineSubmissionTest::cancellingDuringTheUpdateCheckWins() {
    // Covers both ways of ending the dialog during the check: the callback either clicks BitBtn3
    // or closes the window.
    for (const bool close : {false, true}) {
        testsupport::TempFolder folder;
        TQKSForm form(folder.path());
        form.setUpdateCheck([&form, close](const QString&) {
            if (close)
                form.close();
            else
                form.findChild<QPushButton*>("BitBtn3")->click();
        });
        // OK is also clicked by the modal handler, yet exec still returns Rejected.
        answerDialog([](TQKSForm*) {}, "BitBtn2");
        QCOMPARE(form.exec(), int(QDialog::Rejected));
    }
}

// Klickrun never read the password: its file does not stay in the folder.
void OnlineSubmissionTest::anUntakenHandOverFileIsRemoved() {
    testsupport::TempFolder folder;
    const fs::path file = quellmar::PrivateHandOver::write("geheim", folder.path());
    // The file is not removed right away; QTRY_VERIFY polls until the deferred removal has
    // happened.
    numora::KlickrunStarter::removeUntaken(file, 50);
    QVERIFY(fs::exists(file));
    QTRY_VERIFY(!fs::exists(file));
}

// The moc output is included here because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(OnlineSubmissionTest)
#include "OnlineSubmissionTest.moc"
