#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

namespace klickrun {

// Panel6: the script editor Memo1 (it shows the pending lines of a run) and
// below it the editor button panel Panel8.
class ScriptPanel : public QWidget {
    Q_OBJECT

public:
    explicit ScriptPanel(QWidget* parent = nullptr);

    std::vector<std::string> lines() const;
    // Shows `lines` without counting it as the user's edit.
    void showLines(const std::vector<std::string>& lines);
    // The first `count` lines go, the rest stays as it is shown.
    void removeFirstLines(std::size_t count);
    // The lines the editor shows (an empty editor shows one empty line).
    std::size_t lineCount() const;
    // Inserts `lines` in their order at the caret's line, above the line that held the caret.
    void insertLines(const std::vector<std::string>& lines);
    // The recorder's edits; like the user's, a run takes them over.
    void clearLines();
    void appendLine(const std::string& line);
    void removeLastLine();
    // True once the user changed the text since the last showLines.
    bool editedByUser() const { return editedByUser_; }
    void setEditorVisible(bool visible);
    bool editorVisible() const;

    QPlainTextEdit* Memo1() const { return Memo1_; }
    QPushButton* Button5() const { return Button5_; }
    QPushButton* Button6() const { return Button6_; }
    QPushButton* Button7() const { return Button7_; }

private:
    QWidget* buildButtonPanel();

    QPlainTextEdit* Memo1_;
    QPushButton* Button5_ = nullptr;
    QPushButton* Button6_ = nullptr;
    QPushButton* Button7_ = nullptr;
    bool editedByUser_ = false;
    bool showing_ = false;
};

} // namespace klickrun
