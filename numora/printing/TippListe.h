#pragma once

#include "numora/slip/TTippSchein.h"

#include <filesystem>
#include <string>
#include <vector>

namespace numora {

class MessageTable;

// "Tipp ausdrucken": the slip as a short text list. A header with message 28
// and the target date, a line of 46 tildes, an empty line, then one line per
// row whose first number cell is not empty, keeping the grid's row number:
// " 1. " + message 28 + ": " + the five numbers "%2d" three blanks apart +
// "   n° CHANCE: " + the chance number "%2d". A slip that plays the option
// "2nd tirage" ends with an empty line and kSecondDrawLine.
class TippListe {
public:
    static constexpr const char* kFileName = "Tipp.txt";
    static constexpr const char* kSecondDrawLine = "+ 2nd tirage";

    // The list's lines. A printed row whose number or n° CHANCE cell holds no
    // integer throws ConversionError: nothing is to be saved then.
    static std::vector<std::string> lines(const TTippSchein& slip, const MessageTable& messages,
                                          int targetDay);
    // The date the list is for: the shown draw's day moved to the next draw
    // day, three days when Enddatum is a Wednesday, two otherwise.
    static int targetDay(int shownDrawDay, int enddatum);
    // Writes the lines as "Tipp.txt" in the program folder (Windows-1252, CR
    // LF, replacing the file) and returns its path.
    static std::filesystem::path save(const std::filesystem::path& programmordner,
                                      const std::vector<std::string>& lines);

private:
    static std::string rowPrefix(int r);
};

} // namespace numora
