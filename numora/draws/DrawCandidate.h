#pragma once

#include <string>

namespace numora {

// The days the update asks the draw server for. Draws take place on Monday,
// Wednesday and Saturday (and once were on Thursday); a candidate without a
// draw simply gets no line back.
class DrawCandidate {
public:
    // After Wednesday comes Thursday, after Thursday and Saturday the day after
    // next, after any other day two days later.
    static int next(int day);
    // The first candidate after the newest stored draw (0 for an empty file):
    // the stepping starts at that draw, or at the earliest selectable date
    // when there is none or it lies before that date.
    static int first(int newestDay);
    // The request for `day`: the server's base address, then the fixed path
    // and query with the date as "yyyymmdd".
    static std::string url(const std::string& serverAddress, int day);
};

} // namespace numora
