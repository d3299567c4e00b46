#include "numora/analysis/BacktestReport.h"

#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using numora::BacktestReport;

// A rich text document: the euro sign and the umlauts as Windows-1252
// escapes, other characters as Unicode escapes, tabs and braces escaped.
TEST(BacktestReport, IsARichTextDocumentWithEscapedCharacters) {
    const std::string document =
        BacktestReport::rtf({"Preis je Reihe: 2,20 €", "Rückfluss\t{50} \\ %", "Ряд"});
    EXPECT_EQ(document,
              "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}\\f0\\fs20\r\n"
              "Preis je Reihe: 2,20 \\'80\\par\r\n"
              "R\\'fcckfluss\\tab \\{50\\} \\\\ %\\par\r\n"
              "\\u1056?\\u1103?\\u1076?\\par\r\n"
              "}\r\n");
    EXPECT_EQ(document.find('\x80'), std::string::npos);

    testsupport::TempFolder folder;
    const std::filesystem::path saved = BacktestReport::save(folder.path(), {"1 €"});
    EXPECT_EQ(saved, folder / "Test.rtf");
    std::ifstream file(saved, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}),
              BacktestReport::rtf({"1 €"}));
}
