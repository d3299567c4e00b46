#include "BenchBrowser.h"

#include <QElapsedTimer>
#include <QThread>
#include <benchmark/benchmark.h>

// What the waits before a page line cost on a page of more than 5,000
// elements: the settle check (one look at the page's own report) next to
// the cheapest bridge request as the measure of one round trip into the
// page, and the FORM:/INDEX: requests that wait for a usable element next
// to the plain ones (both walk the element list with its open shadow roots).

namespace {

constexpr std::size_t kMinimumElements = 5000;
constexpr long long kQuietMs = 300;

BenchBrowser* browser = nullptr;
// The form's last field, behind all the rows.
int lastField = 0;

void BM_SettleCheck(benchmark::State& state) {
    for (auto _ : state) {
        const klickrun::PageActivity activity = browser->web().activity();
        if (!activity.settled(kQuietMs)) {
            state.SkipWithError("the page did not stay settled");
            return;
        }
    }
}

void BM_BridgeRoundTrip(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(browser->web().domain());
}

void BM_FormElementWhenReady(benchmark::State& state) {
    for (auto _ : state)
        if (browser->web().setFormElementsWhenReady("", "grande", "dernier", "x") !=
            klickrun::ElementReadiness::Ready) {
            state.SkipWithError("the field was not ready");
            return;
        }
}

void BM_FormElementPlain(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(browser->web().setFormElements("", "grande", "dernier", "x"));
}

void BM_IndexedElementWhenReady(benchmark::State& state) {
    for (auto _ : state)
        if (browser->web().setIndexedElementWhenReady("", lastField, "x") !=
            klickrun::ElementReadiness::Ready) {
            state.SkipWithError("the element was not ready");
            return;
        }
}

void BM_IndexedElementPlain(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(browser->web().setIndexedElement("", lastField, "x"));
}

// Wall-clock time: the work happens in the browser's processes, not in this thread.
BENCHMARK(BM_SettleCheck)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BridgeRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FormElementWhenReady)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FormElementPlain)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IndexedElementWhenReady)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IndexedElementPlain)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The page has loaded, built its rows and stayed still for the quiet interval.
bool openLargeSettledPage(BenchBrowser& theBrowser) {
    if (!theBrowser.load("many-elements.html"))
        return false;
    const std::vector<klickrun::PageElement> elements = theBrowser.web().allElements("");
    if (elements.size() < kMinimumElements)
        return false;
    for (const klickrun::PageElement& element : elements)
        if (element.name == "dernier")
            lastField = element.index;
    QElapsedTimer waited;
    waited.start();
    while (!theBrowser.web().activity().settled(kQuietMs)) {
        if (waited.elapsed() > BenchBrowser::kLoadWaitMs)
            return false;
        QThread::msleep(50);
        QCoreApplication::processEvents();
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    return runBrowserBenchmarks(argc, argv, browser, openLargeSettledPage,
                                "the page of 5,000 elements of the local test site did not settle");
}
