#pragma once

#include "numora/shell/LanguageFiles.h"
#include "numora/shell/LanguageTexts.h"

#include <QObject>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace numora {

class MessageTable;

// Applies a language to the program's windows and writes the base list of
// their current texts. The windows come in the order they were created;
// a window shown later for the first time gets the current language then.
class LanguageSwitcher : public QObject {
    Q_OBJECT

public:
    using Windows = std::function<std::vector<QWidget*>()>;

    LanguageSwitcher(std::filesystem::path programmordner, MessageTable& messages, Windows windows,
                     QObject* parent = nullptr);
    ~LanguageSwitcher() override;

    // Gives every window the texts of `sprachdatei` and replaces the message
    // table with its ".meld" file. Without the base list or the language file
    // nothing changes, and the answer is false. Throws IoError when a file
    // cannot be read.
    bool apply(const std::filesystem::path& sprachdatei);
    // The same in two steps: the files read (throws IoError, worded in the
    // language shown now), then given to the windows.
    LanguageFiles::Loaded load(const std::filesystem::path& sprachdatei) const;
    bool apply(LanguageFiles::Loaded loaded);
    // Writes the base list of all windows to `file` and the caption and hint
    // pairs to `file` + ".trans". The pairs are written even when the base
    // list cannot be; the first failure is thrown as IoError afterwards.
    void save(const std::filesystem::path& file) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyTo(QWidget* window);

    std::filesystem::path programmordner_;
    MessageTable& messages_;
    Windows windows_;
    std::optional<LanguageTexts> texts_;
    // Counts the applications, so that a later window gets each language once.
    int generation_ = 0;
};

} // namespace numora
