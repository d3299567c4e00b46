// A script group (.qsg), the scheduler's slots: read over the current slots,
// then the automat started over it and ticked through a day.
#include "FuzzScratch.h"
#include "common/IoError.h"
#include "klickrun/host/Scheduler.h"
#include "klickrun/host/ScriptGroupFile.h"
#include "klickrun/script/Clock.h"

#include <cstdint>

namespace {

class StillClock : public klickrun::Clock {
public:
    std::chrono::milliseconds now() const override { return std::chrono::milliseconds(0); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& scratch = quellmar::fuzz::FuzzScratch::instance();
    const std::filesystem::path file =
        scratch.write("Gruppe.qsg", quellmar::fuzz::asText(data, size));
    try {
        const klickrun::ScriptGroup group =
            klickrun::ScriptGroupFile::read(file, klickrun::ScriptGroup());
        StillClock clock;
        klickrun::Scheduler scheduler(clock);
        scheduler.start(group);
        for (int second = 0; second < 2000; ++second)
            scheduler.tick(false);
    } catch (const quellmar::IoError&) {
    }
    return 0;
}
