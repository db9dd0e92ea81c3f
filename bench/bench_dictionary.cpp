// Word lookups in a generated dictionary of 100,000 entries: through the index and by
// the plain search from the start of the text. Both answer the same 10,000 queries
// (half of them words the dictionary lacks, in mixed letter case); a run whose two
// answers differ reports an error instead of a time.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "dictionary/dictionary_text.h"
#include "generated_dictionary.h"

namespace bench_dictionary {

using dictionary::DictionaryText;
using dictionary::EntrySpan;

struct LookupFixture {
    DictionaryText words;
    std::vector<std::string> queries;
    std::vector<EntrySpan> indexed;
    std::vector<EntrySpan> linear;
};

const LookupFixture& Fixture() {
    static const LookupFixture fixture = [] {
        LookupFixture f;
        std::mt19937 rng(2024);
        std::vector<std::string> heads;
        std::string text = bench::GeneratedDictionary(100000, rng, heads);
        f.words.Assign(std::move(text));
        for (int i = 0; i < 10000; ++i) {
            std::string q = i % 2 ? heads[rng() % heads.size()] : bench::RandomWord(rng) + "q";
            if (i % 3 == 0 && !q.empty()) q[0] = static_cast<char>(q[0] - 'a' + 'A');
            f.queries.push_back(q);
        }
        for (const auto& q : f.queries) {
            f.indexed.push_back(f.words.Find(q));
            f.linear.push_back(f.words.FindLinear(q));
        }
        return f;
    }();
    return fixture;
}

template <typename Lookup>
void RunLookups(benchmark::State& state, Lookup lookup) {
    const LookupFixture& f = Fixture();
    if (f.indexed != f.linear) {
        state.SkipWithError("indexed and linear lookups disagree");
        return;
    }
    std::size_t found = 0;
    for (auto _ : state) {
        found = 0;
        for (const auto& q : f.queries) {
            EntrySpan span = lookup(f.words, q);
            benchmark::DoNotOptimize(span);
            found += span.Found();
        }
    }
    state.counters["found"] = static_cast<double>(found);
    state.counters["lookups"] = static_cast<double>(f.queries.size());
}

void BM_DictionaryLookupIndexed(benchmark::State& state) {
    RunLookups(state, [](const DictionaryText& d, const std::string& q) { return d.Find(q); });
}
BENCHMARK(BM_DictionaryLookupIndexed)->Unit(benchmark::kMillisecond);

void BM_DictionaryLookupLinear(benchmark::State& state) {
    RunLookups(state, [](const DictionaryText& d, const std::string& q) { return d.FindLinear(q); });
}
BENCHMARK(BM_DictionaryLookupLinear)->Unit(benchmark::kMillisecond);

}  // namespace bench_dictionary
