#pragma once

#include "numora/draws/DrawFile.h"
#include "numora/draws/TZiehung.h"
#include "numora/shell/ui/TForm1.h"
#include "support/FixedToday.h"
#include "support/FakeRegistryStore.h"
#include "support/RecordingSoundPlayer.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace testsupport {

// Numora's main window over a fresh program folder holding the given draws,
// created as the program creates it at start: its sounds recorded, its
// settings read from memory, its calendar day fixedToday(). Window tests
// derive from it and open a window in each test's init; what a test put into
// the settings before is read.
class NumoraWindowFixture {
protected:
    std::unique_ptr<TempFolder> folder;
    std::unique_ptr<numora::DrawFile> file;
    std::vector<std::filesystem::path> played;
    FakeRegistryStore settings;
    std::unique_ptr<numora::TForm1> window;

    // The program folder comes first, so that a test can put files into it
    // before the window reads them.
    void prepareFolder(const std::vector<numora::TZiehung>& draws) {
        folder = std::make_unique<TempFolder>();
        file = std::make_unique<numora::DrawFile>(folder->path());
        file->rewrite(draws, numora::DrawFile::kEntryTemporary);
    }
    void openWindow() {
        window = std::make_unique<numora::TForm1>(folder->path(),
                                                  std::make_unique<RecordingSoundPlayer>(played),
                                                  numora::RandomGenerator::Clock{}, fixedTodayClock());
        window->FormCreate(settings);
    }
    void openWindow(const std::vector<numora::TZiehung>& draws) {
        prepareFolder(draws);
        openWindow();
    }
    void closeWindow() {
        window.reset();
        file.reset();
        folder.reset();
    }
};

} // namespace testsupport
