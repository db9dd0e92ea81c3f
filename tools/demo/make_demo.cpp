// Builds the demo program folder from the project's own material:
//   Book/<course>/<n>.dat            lesson files (RTF, through the shared document writer)
//   SETTING/BookList/<course>.dat    course lists
//   SETTING/lib.dll                  the word dictionary
//   Sound/<course>/<n>.mp3           recordings spoken by espeak-ng, encoded by lame
//   Sound/<video course>/<n>.wmv     the same speech over a coloured card per sentence, by ffmpeg
//   Bitmap/*.gif                     the icons start-up loads, drawn by demo_icons.cpp
//   Bitmap/*.jpg                     the check pictures and the dialogs' backgrounds, drawn by demo_checks.cpp
//   SETTING/Results/<course>.dat     the dictation results, every lesson not yet finished
//   SETTING/Sound/*.wav              the feedback sounds, short tones made by sox
//   Book/我的笔记本/1.dat            notebook 1: the sentences the material files there
//   SETTING/Grammar/*.txt, SETTING/*.rtf, 1.txt, 2.txt, question.htm   the tutorials' pages
//   SETTING/Sound/pron/*.mp3         the phonetic chart's sounds, by espeak-ng and lame
//   Bitmap/yb.jpg                    the phonetic chart, drawn by demo_chart.cpp (Qt)
// Each sentence is synthesised on its own, so its start and end in the lesson recording
// are known exactly from the sample counts.
//
// usage: tavrilo_make_demo <material folder> <output folder>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/document.h"
#include "demo_checks.h"
#include "demo_icons.h"
#include "demo_tutorials.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct Sentence {
    std::string english;  // as written in the material, with {headword} notes
    std::string chinese;
    std::string note;       // "注释:<text>" after the Chinese
    bool key = false;       // "重点句" after the Chinese: a key sentence
    bool notebook = false;  // "笔记本" after the Chinese: also filed in notebook 1
};

struct Lesson {
    std::string title;
    std::vector<Sentence> sentences;
};

struct Course {
    std::string title;
    std::vector<Lesson> lessons;
    bool video = false;  // its recordings are videos
};

std::string Trimmed(std::string s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    const auto e = s.find_last_not_of(" \t\r\n");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

std::vector<std::string> MaterialLines(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        line = Trimmed(line);
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    }
    return lines;
}

std::pair<std::string, std::string> SplitBar(const std::string& line) {
    const auto bar = line.find('|');
    if (bar == std::string::npos) throw std::runtime_error("missing '|' in: " + line);
    return {Trimmed(line.substr(0, bar)), Trimmed(line.substr(bar + 1))};
}

constexpr std::string_view kKeyMark = "◆";
constexpr std::string_view kNoteFlag = "注释:";
constexpr const char* kNoteBook = "我的笔记本";
constexpr size_t kNoteBookCount = 10;

std::string Replaced(std::string text, std::string_view piece, std::string_view with) {
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + with.size()))
        text.replace(at, piece.size(), with);
    return text;
}

// The record format escapes nothing, so the material must not hold its markers.
void CheckNoMarkers(const std::string& text) {
    for (const char* mark : {"*", "#", "^", "$", "◆", "@"}) {
        if (text.find(mark) != std::string::npos) {
            throw std::runtime_error(std::string("marker '") + mark + "' in: " + text);
        }
    }
}

std::vector<Course> ReadCourses(const fs::path& file) {
    std::vector<Course> courses;
    for (const auto& line : MaterialLines(file)) {
        if (line.rfind("==", 0) == 0) {
            courses.push_back({Trimmed(line.substr(2)), {}, true});
        } else if (line[0] == '=') {
            courses.push_back({Trimmed(line.substr(1)), {}});
        } else if (line[0] == '-') {
            if (courses.empty()) throw std::runtime_error("lesson before any course: " + line);
            courses.back().lessons.push_back({Trimmed(line.substr(1)), {}});
        } else {
            if (courses.empty() || courses.back().lessons.empty()) {
                throw std::runtime_error("sentence before any lesson: " + line);
            }
            auto [english, rest] = SplitBar(line);
            Sentence sentence{english, {}};
            // After the Chinese, "|" and a flag each: 重点句, 笔记本, 注释:<note>.
            std::vector<std::string> fields;
            for (size_t bar; (bar = rest.find('|')) != std::string::npos; rest = Trimmed(rest.substr(bar + 1)))
                fields.push_back(Trimmed(rest.substr(0, bar)));
            fields.push_back(rest);
            sentence.chinese = fields[0];
            for (size_t k = 1; k < fields.size(); ++k) {
                const std::string& flag = fields[k];
                if (flag == "重点句") sentence.key = true;
                else if (flag == "笔记本") sentence.notebook = true;
                else if (flag.rfind(kNoteFlag, 0) == 0) sentence.note = flag.substr(kNoteFlag.size());
                else throw std::runtime_error("unknown flag '" + flag + "' in: " + line);
            }
            // A key word carries the key mark right after it (after its braces).
            CheckNoMarkers(Replaced(english, kKeyMark, "") + sentence.chinese + sentence.note);
            courses.back().lessons.back().sentences.push_back(sentence);
        }
    }
    return courses;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '\''; }

std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

struct DictionaryEntry {
    std::string word, phonetic, meaning;
};

std::vector<DictionaryEntry> ReadDictionary(const fs::path& file) {
    std::vector<DictionaryEntry> entries;
    for (const auto& line : MaterialLines(file)) {
        const auto [word, rest] = SplitBar(line);
        const auto [phonetic, meaning] = SplitBar(rest);
        if ((word + phonetic + meaning).find_first_of("$[]") != std::string::npos) {
            throw std::runtime_error("'$', '[' or ']' in dictionary line: " + line);
        }
        entries.push_back({word, phonetic, meaning});
    }
    return entries;
}

// "$" word "[" phonetic "]" meaning ... "$".
std::string DictionaryText(const std::vector<DictionaryEntry>& entries) {
    std::string text = "$";
    for (const auto& e : entries) text += e.word + "[" + e.phonetic + "]" + e.meaning + "$";
    return text;
}

// The dictionary's spelling of a word (names and "I" keep their capitals), else lower case.
std::string HeadWordOf(const std::string& word, const std::vector<DictionaryEntry>& dictionary) {
    const std::string lower = Lower(word);
    for (const auto& e : dictionary) {
        if (Lower(e.word) == lower) return e.word;
    }
    return lower;
}

// English as the editing dialogs store it: "^" token "^" ..., word tokens carrying
// surface$headword$mark$$$$ (the mark "◆" for a key word) and every separator character a
// token of its own. "[look after]" is a phrase: one word token for the words in brackets.
// Also returns the plain sentence for the speech engine.
std::pair<std::string, std::string> EncodeEnglish(const std::string& text,
                                                  const std::vector<DictionaryEntry>& dictionary) {
    std::string field = "^";
    std::string plain;
    size_t i = 0;
    while (i < text.size()) {
        const bool phrase = text[i] == '[';
        if (phrase || IsWordChar(text[i])) {
            size_t j = i;
            std::string word;
            if (phrase) {
                const size_t close = text.find(']', i);
                if (close == std::string::npos) throw std::runtime_error("unclosed [ in: " + text);
                word = text.substr(i + 1, close - i - 1);
                j = close + 1;
            } else {
                while (j < text.size() && IsWordChar(text[j])) ++j;
                word = text.substr(i, j - i);
            }
            std::string head = HeadWordOf(word, dictionary);
            if (j < text.size() && text[j] == '{') {
                const size_t close = text.find('}', j);
                if (close == std::string::npos) throw std::runtime_error("unclosed { in: " + text);
                head = text.substr(j + 1, close - j - 1);
                j = close + 1;
            }
            std::string mark;
            if (text.compare(j, kKeyMark.size(), kKeyMark) == 0) {
                mark = kKeyMark;
                j += kKeyMark.size();
            }
            field += word + "$" + head + "$" + mark + "$$$$^";
            plain += word;
            i = j;
        } else {
            if (text.compare(i, kKeyMark.size(), kKeyMark) == 0)
                throw std::runtime_error("key mark after no word in: " + text);
            field += std::string(1, text[i]) + "^";
            plain += text[i];
            ++i;
        }
    }
    return {field, plain};
}

// ---- running the two tools, never through a shell ----------------------------------

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::stringstream dirs(path);
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (!dir.empty() && access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

bool Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// ---- WAV -----------------------------------------------------------------------------

struct Pcm {
    uint32_t rate = 22050;
    uint16_t channels = 1;
    uint16_t bits = 16;
    std::string data;
    double Seconds() const { return double(data.size()) / (double(rate) * channels * (bits / 8)); }
};

uint32_t Le32(const std::string& s, size_t at) {
    return uint32_t(uint8_t(s[at])) | uint32_t(uint8_t(s[at + 1])) << 8 | uint32_t(uint8_t(s[at + 2])) << 16 |
           uint32_t(uint8_t(s[at + 3])) << 24;
}
uint16_t Le16(const std::string& s, size_t at) { return uint16_t(uint8_t(s[at]) | uint8_t(s[at + 1]) << 8); }

Pcm ReadWav(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        throw std::runtime_error("not a WAV file: " + file.string());
    }
    Pcm pcm;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        uint32_t size = Le32(bytes, at + 4);
        if (id == "fmt " && at + 24 <= bytes.size()) {
            pcm.channels = Le16(bytes, at + 10);
            pcm.rate = Le32(bytes, at + 12);
            pcm.bits = Le16(bytes, at + 22);
        } else if (id == "data") {
            // Streamed output may leave the size unset; take what is there.
            size = uint32_t(std::min<size_t>(size, bytes.size() - at - 8));
            pcm.data = bytes.substr(at + 8, size);
            return pcm;
        }
        at += 8 + size + (size & 1);
    }
    throw std::runtime_error("WAV without data: " + file.string());
}

void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& s, uint16_t v) {
    s += char(v & 0xFF);
    s += char(v >> 8);
}

void WriteWav(const fs::path& file, const Pcm& pcm) {
    std::string out = "RIFF";
    Put32(out, uint32_t(36 + pcm.data.size()));
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, pcm.channels);
    Put32(out, pcm.rate);
    Put32(out, pcm.rate * pcm.channels * (pcm.bits / 8));
    Put16(out, uint16_t(pcm.channels * (pcm.bits / 8)));
    Put16(out, pcm.bits);
    out += "data";
    Put32(out, uint32_t(pcm.data.size()));
    out += pcm.data;
    std::ofstream(file, std::ios::binary) << out;
}

void AppendSilence(Pcm& pcm, double seconds) {
    const size_t frame = size_t(pcm.channels) * (pcm.bits / 8);
    pcm.data.append(size_t(seconds * pcm.rate) * frame, '\0');
}

// Seconds as the record stores them: decimal text with a point, no trailing zeros.
std::string SecondsText(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", s);
    std::string t = buf;
    while (t.back() == '0') t.pop_back();
    if (t.back() == '.') t.pop_back();
    return t;
}

// ---- the folder ----------------------------------------------------------------------

constexpr double kLeadIn = 0.3;
constexpr double kGap = 0.6;

struct Timing {
    std::string start = "0";
    std::string end = "0";
};

// The cards of a video lesson, one colour per sentence in turn ("0xRRGGBB").
const char* const kCardColours[] = {"0x3A6EA5", "0xC0504D", "0x4E9A54", "0xD08A2E", "0x7D5BA6", "0x2E8C8C"};

// A video of the lesson's speech: each sentence's card shows from its start (the first from
// the beginning) to the next sentence's start (the last to the end).
bool EncodeVideo(const fs::path& wav, double total, const std::vector<double>& starts, const fs::path& wmv) {
    std::vector<std::string> args = {"ffmpeg", "-nostdin", "-y", "-loglevel", "error"};
    std::string graph;
    for (size_t i = 0; i < starts.size(); ++i) {
        const double from = i == 0 ? 0 : starts[i];
        const double to = i + 1 < starts.size() ? starts[i + 1] : total;
        const std::string colour = kCardColours[i % std::size(kCardColours)];
        args.insert(args.end(),
                    {"-f", "lavfi", "-i", "color=c=" + colour + ":s=480x360:r=25:d=" + SecondsText(to - from)});
        graph += "[" + std::to_string(i) + ":v]";
    }
    graph += "concat=n=" + std::to_string(starts.size()) + ":v=1:a=0[v]";
    args.insert(args.end(), {"-i", wav.string(), "-filter_complex", graph, "-map", "[v]", "-map",
                             std::to_string(starts.size()) + ":a", "-c:v", "wmv2", "-b:v", "600k", "-c:a", "wmav2",
                             "-b:a", "64k", "-f", "asf", wmv.string()});
    return Run(args);
}

// Speaks each sentence, joins them with pauses and encodes the lesson as MP3, or for a
// video course as WMV.
std::optional<std::vector<Timing>> RecordLesson(const Lesson& lesson, const std::vector<DictionaryEntry>& dictionary,
                                                const fs::path& recording, const fs::path& work, bool video = false) {
    Pcm joined;
    std::vector<Timing> timings;
    std::vector<double> starts;
    bool first = true;
    for (size_t i = 0; i < lesson.sentences.size(); ++i) {
        const fs::path wav = work / ("s" + std::to_string(i) + ".wav");
        const std::string plain = EncodeEnglish(lesson.sentences[i].english, dictionary).second;
        if (!Run({"espeak-ng", "-v", "en-us", "-s", "150", "-w", wav.string(), plain})) return std::nullopt;
        const Pcm part = ReadWav(wav);
        if (first) {
            joined.rate = part.rate;
            joined.channels = part.channels;
            joined.bits = part.bits;
            AppendSilence(joined, kLeadIn);
            first = false;
        }
        const double start = joined.Seconds();
        starts.push_back(start);
        joined.data += part.data;
        timings.push_back({SecondsText(start), SecondsText(joined.Seconds())});
        AppendSilence(joined, kGap);
    }
    const fs::path full = work / "lesson.wav";
    WriteWav(full, joined);
    fs::create_directories(recording.parent_path());
    if (video) {
        if (!EncodeVideo(full, joined.Seconds(), starts, recording)) return std::nullopt;
    } else if (!Run({"lame", "--quiet", "-b", "64", full.string(), recording.string()})) {
        return std::nullopt;
    }
    return timings;
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    if (!base::WriteDocumentText(file, text)) throw std::runtime_error("cannot write " + file.string());
}

// The feedback sounds of the dictations and the practice panels: a short tone each, told
// apart by pitch and length.
void WriteFeedbackSounds(const fs::path& out) {
    struct Tone {
        const char* file;
        const char* synth;  // sox synth arguments: length, wave, frequency
    };
    const Tone tones[] = {{"type.wav", "0.03 sine 1800"},           {"wrong.wav", "0.25 square 220"},
                          {"WordRight.wav", "0.12 sine 880"},       {"SenDone.wav", "0.35 sine 660:990"},
                          {"SenWrong.wav", "0.4 sawtooth 330:160"}, {"MouDown.wav", "0.04 sine 1200"},
                          {"MouUp.wav", "0.04 sine 1500"}};
    const fs::path folder = out / "SETTING" / "Sound";
    fs::create_directories(folder);
    for (const Tone& t : tones) {
        if (fs::exists(folder / t.file)) continue;
        std::vector<std::string> args = {"sox",  "-n", "-r", "22050", "-c", "1", "-b", "16", (folder / t.file).string(),
                                         "synth"};
        std::istringstream words(t.synth);
        for (std::string w; words >> w;) args.push_back(w);
        args.insert(args.end(), {"vol", "0.4"});
        if (!Run(args)) std::cerr << "demo: sox could not make " << t.file << "\n";
    }
}

}  // namespace

constexpr size_t kCustomBookLessons = 100;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tavrilo_make_demo <material folder> <output folder>\n";
        return 2;
    }
    try {
        const fs::path material = argv[1];
        const fs::path out = argv[2];
        const bool canSpeak = OnPath("espeak-ng") && OnPath("lame");
        const bool canFilm = OnPath("ffmpeg");
        if (!canSpeak) {
            std::cerr << "demo: espeak-ng or lame is not installed; the demo lessons get no recordings "
                         "(install both and rebuild to hear them)\n";
        }
        const fs::path work = fs::temp_directory_path() / ("tavrilo-demo-" + std::to_string(getpid()));
        fs::create_directories(work);

        const auto dictionary = ReadDictionary(material / "dictionary.txt");
        std::string noteBook = "*";
        for (const auto& course : ReadCourses(material / "courses.txt")) {
            std::string bookList = "^", results = "^";
            for (size_t n = 1; n <= course.lessons.size(); ++n) {
                const Lesson& lesson = course.lessons[n - 1];
                bookList += lesson.title + "^";
                results += "☆" + lesson.title + "^";
                std::vector<Timing> timings(lesson.sentences.size());
                // A custom book's sentences are untimed ("#0#0#"): the English voice reads them.
                // From its second lesson on a custom lesson has a recording of its own,
                // still untimed, for the voice timing dialog.
                const bool customBook = course.title.rfind("[自建]", 0) == 0;
                if (canSpeak && customBook && n >= 2) {
                    const fs::path mp3 = out / "Sound" / course.title / (std::to_string(n) + ".mp3");
                    if (!RecordLesson(lesson, dictionary, mp3, work))
                        std::cerr << "demo: recording " << course.title << " " << n << " failed; left without sound\n";
                } else if (canSpeak && !customBook && course.video && !canFilm) {
                    std::cerr << "demo: ffmpeg is not installed; " << course.title << " gets no video\n";
                } else if (canSpeak && !customBook) {
                    const std::string name = std::to_string(n) + (course.video ? ".wmv" : ".mp3");
                    const fs::path file = out / "Sound" / course.title / name;
                    if (auto recorded = RecordLesson(lesson, dictionary, file, work, course.video)) {
                        timings = *recorded;
                    } else {
                        std::cerr << "demo: recording " << course.title << " " << n << " failed; left without sound\n";
                    }
                }
                std::string text = "*";
                for (size_t i = 0; i < lesson.sentences.size(); ++i) {
                    const auto& s = lesson.sentences[i];
                    const std::string record = EncodeEnglish(s.english, dictionary).first + "#" + s.chinese + "#" +
                                               timings[i].start + "#" + timings[i].end + "#" + s.note + "####";
                    text += record + (s.key ? "@#" : "") + "*";
                    // A notebook record as the import writes it: the record, "#", its source
                    // course and lesson, then "#" (or "#@#" for a key sentence).
                    if (s.notebook)
                        noteBook += record + "#" + course.title + "~" + std::to_string(n) + (s.key ? "#@#" : "#") + "*";
                }
                Write(out / "Book" / course.title / (std::to_string(n) + ".dat"), text);
            }
            // A custom book always has its 100 lessons; those not written yet are empty.
            if (course.title.rfind("[自建]", 0) == 0) {
                for (size_t n = course.lessons.size() + 1; n <= kCustomBookLessons; ++n) {
                    bookList += "第" + std::to_string(n) + "课^";
                    results += "☆第" + std::to_string(n) + "课^";
                }
            }
            Write(out / "SETTING" / "BookList" / (course.title + ".dat"), bookList);
            Write(out / "SETTING" / "Results" / (course.title + ".dat"), results);
        }
        // The notebook course: ten notebooks, the first with the sentences filed there.
        std::string noteList = "^", noteResults = "^";
        for (size_t n = 1; n <= kNoteBookCount; ++n) {
            noteList += "笔记本" + std::to_string(n) + "^";
            noteResults += "☆笔记本" + std::to_string(n) + "^";
        }
        Write(out / "SETTING" / "BookList" / (std::string(kNoteBook) + ".dat"), noteList);
        Write(out / "SETTING" / "Results" / (std::string(kNoteBook) + ".dat"), noteResults);
        Write(out / "Book" / kNoteBook / "1.dat", noteBook);
        Write(out / "SETTING" / "lib.dll", DictionaryText(dictionary));
        // The grammar texts, the help pages with the bulk import's samples, the question page.
        WriteDemoTutorialPages(out);
        if (canSpeak) WriteDemoPhoneticRecordings(out, work, Run);
        // The element the first recording engine opens: one silent second at 11025 Hz, mono, 16 bits.
        Pcm silence;
        silence.rate = 11025;
        silence.channels = 1;
        silence.bits = 16;
        AppendSilence(silence, 1.0);
        WriteWav(out / "Recorder.wav", silence);
        WriteDemoIcons(out);
        WriteDemoCheckPictures(out);
        WriteDemoDialogBackgrounds(out);
        if (OnPath("sox")) WriteFeedbackSounds(out);
        else std::cerr << "demo: sox is not installed; the dictations play no feedback sounds\n";
        fs::remove_all(work);
    } catch (const std::exception& e) {
        std::cerr << "demo: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
