// Lesson loads must never be felt: reading and decoding a 1 MB RTF lesson.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "base/atomic_file.h"
#include "base/document.h"
#include "base/encoding.h"

namespace bench_document {

// A lesson text of about `bytes` bytes of RTF: English tokens, Chinese,
// timings and the marks of a real lesson.
std::string LessonText(size_t rtfBytes) {
    // One sentence as a lesson stores it: the tokens, the Chinese, the start and end in seconds, a
    // note, and 1 for passed.
    const std::string record = "^Would$would$$$$$^ ^you$you$$$$$^ ^like$like$◆$$$$^ ^some$some$$$$$^ ^tea$tea$$$$$^?^"
                               "#您想喝点茶吗？价格￥5，约＄1。#12.25#14.5#注意语调#1#*";
    std::string text = "*";
    // The length is measured on the RTF form, but the plain text is returned. Records go in by the
    // hundred, so the result passes the wanted size by less than one such batch.
    while (base::MakeRtf(text).size() < rtfBytes) {
        for (int i = 0; i < 100; ++i) text += record;
    }
    return text;
}

struct LessonFile {
    std::filesystem::path path;
    size_t size = 0;
    LessonFile() {
        path = std::filesystem::temp_directory_path() / "tavrilo-bench-lesson.dat";
        const std::string rtf = base::MakeRtf(LessonText(1u << 20));
        size = rtf.size();
        base::AtomicWriteFile(path, rtf);
    }
    // The error_code overload reports a failed removal instead of throwing, and an exception
    // leaving a destructor would end the program.
    ~LessonFile() {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
};

void BM_DocumentReadRtf1MB(benchmark::State& state) {
    // Static, because the library may call this function several times while it settles the number
    // of passes; the file is written once and removed at program exit.
    static const LessonFile file;
    for (auto _ : state) {
        auto text = base::ReadDocumentText(file.path);
        benchmark::DoNotOptimize(text);
    }
    // The rate counts RTF bytes as stored: at the goal of 100 MB/s, a file of 1,048,576 bytes
    // takes about 10.5 ms.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size));
}
BENCHMARK(BM_DocumentReadRtf1MB)->Unit(benchmark::kMillisecond);

void BM_DocumentMakeRtf1MB(benchmark::State& state) {
    const std::string text = LessonText(1u << 20);
    for (auto _ : state) {
        auto rtf = base::MakeRtf(text);
        benchmark::DoNotOptimize(rtf);
    }
    // Here the rate counts the plain text going in, not the RTF coming out, so it does not compare
    // directly with the reading figure.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_DocumentMakeRtf1MB)->Unit(benchmark::kMillisecond);

void BM_GbkToUtf8_1MB(benchmark::State& state) {
    const std::string gbk = base::Utf8ToGbk(LessonText(1u << 20));
    for (auto _ : state) {
        auto text = base::GbkToUtf8(gbk);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(gbk.size()));
}
BENCHMARK(BM_GbkToUtf8_1MB)->Unit(benchmark::kMillisecond);

}  // namespace bench_document
