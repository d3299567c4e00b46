// The answer of the operator's archive server to the draw update: a zip with
// CSV files, read into draws and payouts and stored in a draw file of a
// scratch folder. The oldest era answers with the input, the next one with
// "404", so the run ends after one archive.
#include "FuzzScratch.h"
#include "common/IoError.h"
#include "numora/draws/ArchiveUpdate.h"
#include "numora/draws/DayCount.h"
#include "numora/draws/DrawFile.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"

#include <cstdint>

namespace {

class OneAnswer : public quellmar::HttpClient {
public:
    explicit OneAnswer(std::string body) : body_(std::move(body)) {}
    quellmar::HttpResponse get(const quellmar::HttpRequest&) override {
        if (answered_)
            return {404, "Not Found", {}};
        answered_ = true;
        return {200, "OK", body_};
    }

private:
    std::string body_;
    bool answered_ = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& scratch = quellmar::fuzz::FuzzScratch::instance();
    scratch.clear();
    OneAnswer http{std::string(quellmar::fuzz::asText(data, size))};
    const numora::DrawFile drawFile(scratch.folder());
    const numora::DrawArchiveAddresses::Addresses addresses = {
        "http://127.0.0.1:9/0", "http://127.0.0.1:9/1", "http://127.0.0.1:9/2",
        "http://127.0.0.1:9/3"};
    try {
        numora::ArchiveUpdate update(drawFile, http, addresses);
        update.run(numora::DayCount::fromCivil(2026, 8, 22));
    } catch (const quellmar::IoError&) {
    }
    return 0;
}
