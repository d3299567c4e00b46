/*
 * Builds the script editor with the template button grid in a splitter below it, and tracks
 * whether the text was changed by hand. Every text change marks the text as the user's unless
 * showing_ is set. Only showLines and removeFirstLines set showing_ around their own change, and
 * both clear the mark afterwards. So a loaded script, or a run dropping its first lines, never
 * counts as an edit, while typing, template insertions and the recorder's clear, append and remove
 * do. Lines pass in and out as std::string, split at '\n'.
 */
#include "klickrun/app/ScriptPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextBlock>
#include <QVBoxLayout>

namespace klickrun {

namespace {

// name becomes the button's object name, caption its visible text, and lines are what a click
// inserts, in this order.
struct TemplateButton {
    const char* name;
    const char* caption;
    std::vector<const char*> lines;
};

const char* const kConditionHint =
    "Bedingung vergleicht Zahl1 und Zahl2 mit möglichen Operatoren > < = <=  >= <>";

// The editor's command templates in the panel's order, with the lines each inserts.
const std::vector<TemplateButton>& templateButtons() {
    // Built once, on the first call, and shared by every panel made afterwards.
    static const std::vector<TemplateButton> buttons = {
        {"Button12", "Get T1", {"SUCHETEXT1: TEXT", "Zeichen vor der TEXT", "Zeichen nach der TEXT"}},
        {"Button13", "Get T2", {"SUCHETEXT2: TEXT", "Zeichen vor der TEXT", "Zeichen nach der TEXT"}},
        {"Button10", "Get Z1", {"SUCHEZAHL1: TEXT", "TEXT vor der Zahl", "TEXT nach der Zahl"}},
        {"Button11", "Get Z2", {"SUCHEZAHL2: TEXT", "TEXT vor der Zahl", "TEXT nach der Zahl"}},
        {"Button8", "Warten", {"WARTEZEIT:30"}},
        {"Button22", "Exec", {"EXECFUNC:Auszuführende Scriptfunction,javascript"}},
        {"Button14", "Z1", {"SETZAHL1="}},
        {"Button15", "Z2", {"SETZAHL2="}},
        {"Button17", "T1", {"SETTEXT1="}},
        {"Button16", "T2", {"SETTEXT2="}},
        {"Button18", "Fehler", {"ERROR: Script wird abgebrochen!"}},
        {"Button19", "Mittelung", {"MELDUNG: [TEXT1] gefunden weiter gehts"}},
        {"Button9", "Suche", {"SUCHE: TEXT", "Anweisung TEXT gefunden", "Anweisung TEXT nicht gefunden"}},
        {"Button20",
         "Bedingung Zahl",
         {"BEDINGUNG:>", "Anweisung oder Script Vergleich Zahl1 und Zahl2 richtig",
          "Anweisung oder Script Vergleich Zahl1 und Zahl2 falsch"}},
        {"Button21",
         "Bedingung Text",
         {"BEDINGUNGTEXT:>", "Anweisung oder Script Vergleich TEXT1 und TEXT2 richtig",
          "Anweisung oder Script Vergleich TEXT1 und TEXT2 falsch"}},
    };
    return buttons;
}

QPushButton* smallButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setMinimumWidth(20);
    return button;
}

} // namespace

ScriptPanel::ScriptPanel(QWidget* parent) : QWidget(parent), Memo1_(new QPlainTextEdit) {
    setObjectName("Panel6");
    Memo1_->setObjectName("Memo1");
    Memo1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Fires on every change of the text, including changes made by code, so showing_ is the only
    // way to tell them apart.
    connect(Memo1_, &QPlainTextEdit::textChanged, this, [this] {
        if (!showing_)
            editedByUser_ = true;
    });
    auto* title = new QLabel("Script");
    title->setAlignment(Qt::AlignCenter);
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(Memo1_);
    // Stretch factor 1 on the editor gives it all the height the button grid does not need.
    splitter->addWidget(buildButtonPanel());
    splitter->setStretchFactor(0, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(title);
    layout->addWidget(splitter, 1);
}

QWidget* ScriptPanel::buildButtonPanel() {
    auto* panel = new QWidget;
    panel->setObjectName("Panel8");
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    int cell = 0;
    for (const TemplateButton& entry : templateButtons()) {
        QPushButton* button = smallButton(entry.name, entry.caption, panel);
        if (QString(entry.name) == "Button20" || QString(entry.name) == "Button21")
            button->setToolTip(kConditionHint);
        // The lines are copied into strings that the click handler holds by value, so each button
        // keeps its own copy.
        std::vector<std::string> lines(entry.lines.begin(), entry.lines.end());
        connect(button, &QPushButton::clicked, this, [this, lines] { insertLines(lines); });
        // The two condition buttons carry long captions: each gets a row of its own.
        const bool wide = QString(entry.name) == "Button20" || QString(entry.name) == "Button21";
        if (wide) {
            // cell counts half-rows: the row is cell/2, the column cell%2. A wide button first
            // rounds cell up to even so that it starts a fresh row, then takes both columns. Here
            // the thirteen narrow buttons end at cell 13, so 'Bedingung Zahl' moves to cell 14,
            // row 7, and 'Bedingung Text' takes row 8.
            cell += cell % 2;
            grid->addWidget(button, cell / 2, 0, 1, 2);
            cell += 2;
        } else {
            grid->addWidget(button, cell / 2, cell % 2);
            ++cell;
        }
    }
    Button6_ = smallButton("Button6", "Laden", panel);
    Button7_ = smallButton("Button7", "Speichern", panel);
    Button5_ = smallButton("Button5", "Test", panel);
    // Laden and Speichern share the next row; Test is placed below them across both columns.
    grid->addWidget(Button6_, cell / 2, cell % 2);
    ++cell;
    grid->addWidget(Button7_, cell / 2, cell % 2);
    ++cell;
    grid->addWidget(Button5_, cell / 2 + 1, 0, 1, 2);
    return panel;
}

std::vector<std::string> ScriptPanel::lines() const {
    std::vector<std::string> result;
    // An empty editor gives no lines at all; otherwise every '\n' splits, so 'a\n' gives two
    // lines, 'a' and an empty one.
    const QString text = Memo1_->toPlainText();
    if (text.isEmpty())
        return result;
    for (const QString& line : text.split('\n'))
        result.push_back(line.toStdString());
    return result;
}

void ScriptPanel::showLines(const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& line : lines)
        text << QString::fromStdString(line);
    // showing_ keeps textChanged from marking this as the user's edit, and the mark is cleared
    // after it.
    showing_ = true;
    Memo1_->setPlainText(text.join('\n'));
    showing_ = false;
    editedByUser_ = false;
}

std::size_t ScriptPanel::lineCount() const {
    return static_cast<std::size_t>(Memo1_->document()->blockCount());
}

void ScriptPanel::removeFirstLines(std::size_t count) {
    QTextCursor cursor(Memo1_->document());
    cursor.movePosition(QTextCursor::Start);
    const bool all = count >= static_cast<std::size_t>(Memo1_->document()->blockCount());
    if (all)
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    else
        cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor,
                            static_cast<int>(count));
    showing_ = true;
    cursor.removeSelectedText();
    showing_ = false;
    // Like showLines, this clears the edit mark even when the user had typed before.
    editedByUser_ = false;
}

void ScriptPanel::insertLines(const std::vector<std::string>& lines) {
    QTextCursor cursor = Memo1_->textCursor();
    // The caret goes to the start of its line so the block lands above that line; each inserted
    // line ends in '\n', which pushes the old line down.
    cursor.movePosition(QTextCursor::StartOfBlock);
    const bool emptyDocument = Memo1_->document()->isEmpty();
    QString block;
    for (const std::string& line : lines)
        block += QString::fromStdString(line) + '\n';
    // In an empty document there is no line to push down, so the last break is dropped; without
    // this an empty line would follow the inserted ones.
    if (emptyDocument)
        block.chop(1);
    cursor.insertText(block);
    // The caret ends after the inserted block, at the start of the line that held it.
    Memo1_->setTextCursor(cursor);
}

void ScriptPanel::clearLines() {
    Memo1_->clear();
}

void ScriptPanel::appendLine(const std::string& line) {
    QTextCursor cursor(Memo1_->document());
    cursor.movePosition(QTextCursor::End);
    const QString text = QString::fromStdString(line);
    // A line break goes before the new line except in an empty document, so the first appended
    // line leaves no empty line above it.
    cursor.insertText(Memo1_->document()->isEmpty() ? text : '\n' + text);
}

void ScriptPanel::removeLastLine() {
    QTextCursor cursor(Memo1_->document());
    cursor.movePosition(QTextCursor::End);
    // From the end, the selection reaches back to the start of the last line.
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    // The line break before the last line goes with it.
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    // With a single line the step back finds no previous character and does not move, so only that
    // line's text goes and the editor is left empty.
    cursor.removeSelectedText();
}

void ScriptPanel::setEditorVisible(bool visible) {
    Memo1_->setVisible(visible);
}

bool ScriptPanel::editorVisible() const {
    // isHidden reflects only the editor's own hide, so this stays true while the panel itself is
    // not on screen.
    return !Memo1_->isHidden();
}

} // namespace klickrun
