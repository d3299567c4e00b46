/*
 * Provides the shared test fixture for the analyses. FakeAnalysisWindow answers yes/no questions
 * through a replaceable callback, answers every input box with one preset text, and records each
 * question, input, error, status text and shown line. FakeReportOpener records each report it is
 * asked to open. syntheticHistory builds a draw history that is the same on every run.
 * AnalysisTest keeps a session in a temporary folder and provides helpers to write the draws, type
 * slip rows and read the report back.
 */
#pragma once

#include "numora/analysis/AnalysisWindow.h"
#include "numora/analysis/ReportOpener.h"
#include "numora/draws/DayCount.h"
#include "numora/shell/NumoraSession.h"
#include "support/DrawFixture.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace analysistest {

// The main window as the analyses see it: answers every question as told and
// records what it was asked and shown.
class FakeAnalysisWindow : public numora::AnalysisWindow {
public:
    struct Question {
        std::string text;
        std::string caption;
    };
    struct Input {
        std::string caption;
        std::string prompt;
        std::string preset;
    };

    // The question is recorded first, so the answer callback can inspect it, and earlier ones,
    // through `questions`.
    bool askYesNo(const std::string& text, const std::string& caption) override {
        questions.push_back({text, caption});
        return answer(questions.back());
    }
    // Every input box gets the same `typed` value, whatever its caption, prompt or preset.
    std::optional<std::string> askText(const std::string& caption, const std::string& prompt,
                                       const std::string& preset) override {
        inputs.push_back({caption, prompt, preset});
        return typed;
    }
    void showError(const std::string& text) override { errors.push_back(text); }
    // Texts are kept in order under their panel index.
    void showStatus(int panel, const std::string& text) override {
        statuses[static_cast<std::size_t>(panel)].push_back(text);
    }
    // onEvents lets a test act at the moment an analysis hands control back to the event loop,
    // such as answering or changing state mid-run.
    void processEvents() override {
        ++events;
        if (onEvents)
            onEvents();
    }
    void busy(bool on) override { busyNow = on; }
    void showTippTab() override { ++tippTabShown; }
    // Only the first label is kept; the second text is ignored.
    void showDrawLines(const std::string& label29, const std::string&) override {
        shownLines.push_back(label29);
    }
    void slipChanged() override {}
    void parametersChanged() override {}
    void drawChanged() override {}

    // By default, every question is answered yes.
    std::function<bool(const Question&)> answer = [](const Question&) { return true; };
    // What the user types into an input box; nothing: the box is cancelled.
    std::optional<std::string> typed;
    std::vector<Question> questions;
    std::vector<Input> inputs;
    std::vector<std::string> errors;
    std::array<std::vector<std::string>, 2> statuses;
    std::vector<std::string> shownLines;
    int events = 0;
    std::function<void()> onEvents;
    bool busyNow = false;
    int tippTabShown = 0;
};

class FakeReportOpener : public numora::ReportOpener {
public:
    // Setting viewerFound to false simulates having no viewer, while the request is still
    // recorded.
    bool open(const std::filesystem::path& report) override {
        opened.push_back(report);
        return viewerFound;
    }
    std::vector<std::filesystem::path> opened;
    bool viewerFound = true;
};

// Draws on Mondays, Wednesdays and Saturdays from `first` (a Monday) on, with
// numbers from a fixed sequence, so every run sees the same history.
inline std::vector<numora::TZiehung> syntheticHistory(int first, int count) {
    std::vector<numora::TZiehung> draws;
    std::uint32_t state = 12345;
    // The state is multiplied and incremented modulo 2^32, since unsigned arithmetic wraps. Then
    // the lowest 8 bits are dropped and the result is reduced modulo n, giving a value from 0 to
    // n-1.
    const auto next = [&state](int n) {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(n));
    };
    int day = first;
    // The steps 2, 3, 2 move Monday to Wednesday to Saturday and back to Monday, adding 7 days
    // over three draws. For example, first = d gives d, d+2, d+5, d+7 and so on.
    const int steps[] = {2, 3, 2};
    for (int i = 0; i < count; ++i) {
        numora::TZiehung draw;
        draw.Datum = day;
        // k advances only when the number is not among the first k already drawn, so the five
        // numbers are distinct values from 1 to 49.
        for (std::size_t k = 0; k < 5;) {
            const auto number = static_cast<std::uint8_t>(next(49) + 1);
            if (std::find(draw.Zahlen.begin(), draw.Zahlen.begin() + static_cast<std::ptrdiff_t>(k),
                          number) == draw.Zahlen.begin() + static_cast<std::ptrdiff_t>(k))
                draw.Zahlen[k++] = number;
        }
        std::sort(draw.Zahlen.begin(), draw.Zahlen.end());
        // Chance is drawn from 1 to 10, after the five numbers, from the same sequence.
        draw.Chance = static_cast<std::uint8_t>(next(10) + 1);
        draws.push_back(draw);
        day += steps[i % 3];
    }
    return draws;
}

class AnalysisTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    numora::NumoraSession session{folder.path()};
    FakeAnalysisWindow window;
    FakeReportOpener opener;

    // AutoPruefung is switched on for every test that uses this fixture.
    AnalysisTest() { session.AutoPruefung = true; }

    void writeDraws(const std::vector<numora::TZiehung>& draws) {
        session.drawFile.rewrite(draws, numora::DrawFile::kEntryTemporary);
    }
    // The cells are filled into row r from column 0 onward, in the order given.
    void typeRow(int r, const std::vector<std::string>& cells) {
        for (std::size_t c = 0; c < cells.size(); ++c)
            session.slip.setCell(r, static_cast<int>(c), cells[c]);
    }
    std::filesystem::path report() const { return folder / "Test.rtf"; }
    std::string reportBytes() const {
        std::ifstream file(report(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
};

// This converts a calendar date into the day count that draws hold in Datum, for use with
// syntheticHistory and writeDraws.
inline int day(int year, int month, int d) {
    return numora::DayCount::fromCivil(year, month, d);
}

} // namespace analysistest
