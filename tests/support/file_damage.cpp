/*
 * Puts one damaged entry in place of a whole document and says what the reader is to find there.
 * The rows of the table that change bytes go through Content, which asks the reader itself for the
 * verdict; the others (permissions, pipe, folder, links, size) state NotRead. Random choices come
 * from a generator seeded inside the row, so a failure can be repeated from its seed.
 * EntryStateOf, taken before and after a run, and EntryChange then show whether the entry was
 * touched.
 */
#include "support/file_damage.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "base/document.h"

namespace testing_support {

namespace fs = std::filesystem;

namespace {

void Put(const fs::path& path, const std::string& bytes) {
    std::error_code ec;
    // Whatever stands at the path goes first: opening a link would write into its target, opening
    // a pipe would wait for a reader, and a folder cannot be opened for writing.
    fs::remove_all(path, ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where the records of the document lie: the places of their marks. No mark of a record
// (* ^ / $) occurs in the document's header or its end, so these are the records' own.
std::vector<std::size_t> MarksOf(const DamageInput& in) {
    std::vector<std::size_t> marks;
    for (std::size_t at = in.whole.find(in.mark); at != std::string::npos; at = in.whole.find(in.mark, at + 1))
        marks.push_back(at);
    return marks;
}

// A record with room inside it: the first byte after its opening mark and its closing
// mark, chosen by `gen`, after the first when there are more, so that a whole record comes
// before it; the middle of the document when it has no two marks.
std::pair<std::size_t, std::size_t> SomeRecord(const DamageInput& in, std::mt19937& gen) {
    const std::vector<std::size_t> marks = MarksOf(in);
    std::vector<std::pair<std::size_t, std::size_t>> records;
    // Marks at 10 and 13 give the pair (11, 13), and a cut drawn from begin + 1 to end - 1 can
    // then only be 12. A gap of 2 would leave that range empty, hence the least gap of 3.
    for (std::size_t k = 1; k < marks.size(); ++k)
        if (marks[k] - marks[k - 1] >= 3) records.emplace_back(marks[k - 1] + 1, marks[k]);
    if (records.empty()) return {in.whole.size() / 2, in.whole.size() / 2 + 1};
    const std::size_t first = records.size() > 1 ? 1 : 0;
    return records[std::uniform_int_distribution<std::size_t>(first, records.size() - 1)(gen)];
}

// Writes the bytes and lets the reader judge them, so a random damage that happens to decode is
// reported as it reads and not as its row's `meant` expects.
MadeDamage Content(const DamageInput& in, std::string bytes, std::string what) {
    Put(in.path, bytes);
    return {FoundInBytes(bytes, in.whole), std::move(what), {}};
}

MadeDamage Made(Found found, std::string what) { return {found, std::move(what), {}}; }

std::string Of(std::size_t at, std::size_t size) {
    return "at byte " + std::to_string(at) + " of " + std::to_string(size);
}

}  // namespace

const char* FoundName(Found found) {
    switch (found) {
        case Found::Whole: return "whole";
        case Found::Other: return "whole, but not the document";
        case Found::InPart: return "read in part";
        case Found::NotRead: return "not to be read";
    }
    // Reached only by a value outside the enumerators; without a default case the compiler can
    // warn when a new one is not named here.
    return "?";
}

Found FoundInBytes(const std::string& bytes, const std::string& whole) {
    const base::DocumentReading reading = base::ReadDocumentBytes(bytes);
    if (!reading.whole) return Found::InPart;
    // The decoded texts are compared, not the bytes: padding after the end that leaves the text
    // alone still counts as Whole. Bytes that read without fault to another text are Other.
    return reading.text == base::ReadDocumentBytes(whole).text ? Found::Whole : Found::Other;
}

// Each row gives name, random, unprivileged, meant and make, in that order. The table is built at
// the first call and kept until the program ends, so references to its rows stay valid.
const std::vector<FileDamage>& FileDamages() {
    static const std::vector<FileDamage> damages = {
        {"empty", false, false, Found::Other, [](const DamageInput& in) { return Content(in, "", "0 bytes"); }},
        {"cut at a random byte", true, false, Found::InPart,
         [](const DamageInput& in) {
             std::mt19937 gen(in.seed);
             // From 1 to size - 1: a document of 431 bytes keeps between 1 and 430 of them, so it
             // is neither empty nor whole. It must hold at least 2 bytes.
             const std::size_t at = std::uniform_int_distribution<std::size_t>(1, in.whole.size() - 1)(gen);
             return Content(in, in.whole.substr(0, at), "cut " + Of(at, in.whole.size()));
         }},
        {"cut inside a record", true, false, Found::InPart,
         [](const DamageInput& in) {
             std::mt19937 gen(in.seed);
             const auto [begin, end] = SomeRecord(in, gen);
             // For the record (11, 13) the cut is 12: bytes 0 to 11 stay, so the record has begun
             // but its closing mark is gone.
             const std::size_t at = std::uniform_int_distribution<std::size_t>(begin + 1, end - 1)(gen);
             return Content(in, in.whole.substr(0, at), "cut " + Of(at, in.whole.size()));
         }},
        {"text after the document's end", false, false, Found::InPart,
         [](const DamageInput& in) {
             return Content(in, in.whole + "more text {\\b after} the end", "after the end");
         }},
        {"blanks after the document's end", false, false, Found::Whole,
         [](const DamageInput& in) { return Content(in, in.whole + " \t\r\n  \r\n", "blanks after the end"); }},
        {"NULs after the document's end", false, false, Found::Whole,
         [](const DamageInput& in) { return Content(in, in.whole + std::string(64, '\0'), "64 NULs after the end"); }},
        {"a group left open", false, false, Found::InPart,
         [](const DamageInput& in) {
             std::mt19937 gen(in.seed);
             std::string bytes = in.whole;
             const std::size_t at = SomeRecord(in, gen).first;
             // Goes in right after a mark, at the start of a record; no brace is added to close
             // it, so the document ends one group too deep.
             bytes.insert(at, "{\\b ");
             return Content(in, bytes, "\"{\\b \" " + Of(at, in.whole.size()));
         }},
        {"an undecodable byte", false, false, Found::InPart,
         [](const DamageInput& in) {
             std::mt19937 gen(in.seed);
             std::string bytes = in.whole;
             const std::size_t at = SomeRecord(in, gen).first;
             // Four characters of text, a backslash, a quote and two hex digits, and not one raw
             // byte: the reader meets the bad value only when it decodes the escape.
             bytes.insert(at, "\\'ff");
             return Content(in, bytes, "\\'ff " + Of(at, in.whole.size()));
         }},
        {"random bytes", true, false, Found::InPart,
         [](const DamageInput& in) {
             std::mt19937 gen(in.seed);
             std::string bytes(std::uniform_int_distribution<std::size_t>(16, 4096)(gen), '\0');
             for (char& c : bytes) c = static_cast<char>(gen() & 0xFF);
             return Content(in, bytes, std::to_string(bytes.size()) + " random bytes");
         }},
        {"no read permission", false, true, Found::NotRead,
         [](const DamageInput& in) {
             Put(in.path, in.whole);
             // The bits go after the write, which needs them. Root reads the file all the same,
             // which is why this row is marked unprivileged.
             fs::permissions(in.path, fs::perms::none);
             return Made(Found::NotRead, "mode 000");
         }},
        {"a named pipe", false, false, Found::NotRead,
         [](const DamageInput& in) {
             std::error_code ec;
             fs::remove_all(in.path, ec);
             // Opening a pipe to read normally waits for a writer, so a program that does not look
             // at the file's type first would hang here.
             if (::mkfifo(in.path.c_str(), 0644) != 0) throw std::runtime_error("mkfifo " + in.path.string());
             return Made(Found::NotRead, "a named pipe");
         }},
        {"a folder", false, false, Found::NotRead,
         [](const DamageInput& in) {
             std::error_code ec;
             fs::remove_all(in.path, ec);
             fs::create_directory(in.path);
             return Made(Found::NotRead, "an empty folder");
         }},
        {"a link to /dev/zero", false, false, Found::NotRead,
         [](const DamageInput& in) {
             std::error_code ec;
             fs::remove_all(in.path, ec);
             // Reading it never meets an end of file, and its reported size is 0, so a check of
             // the size alone would let it through.
             fs::create_symlink("/dev/zero", in.path);
             return Made(Found::NotRead, "a link to /dev/zero");
         }},
        {"a link out of the folder", false, false, Found::NotRead,
         [](const DamageInput& in) {
             // A sibling of the program folder: the root /tmp/a gives /tmp/a-outside. The root
             // must come without a trailing slash, or its filename is empty and the folder lands
             // inside it.
             const fs::path away = in.root.parent_path() / (in.root.filename().string() + "-outside");
             fs::create_directories(away);
             const fs::path target = away / in.path.filename();
             Put(target, in.whole);
             std::error_code ec;
             fs::remove_all(in.path, ec);
             fs::create_symlink(target, in.path);
             // The folder is handed back in `outside`, since removing the program folder does not
             // reach it; RemoveOutside does.
             return MadeDamage{Found::NotRead, "a link to " + target.string(), {away}};
         }},
        {"larger than its bound", false, false, Found::NotRead,
         [](const DamageInput& in) {
             Put(in.path, in.whole);
             fs::resize_file(in.path, in.bound + 1);  // NULs after the document, which is whole
             return Made(Found::NotRead, std::to_string(in.bound + 1) + " bytes");
         }},
    };
    return damages;
}

void RemoveOutside(const MadeDamage& made) {
    for (const fs::path& p : made.outside) {
        std::error_code ec;
        fs::remove_all(p, ec);
    }
}

// Looks without disturbing: lstat does not follow a link, and bytes are read from regular files
// only, so neither a pipe nor a link to /dev/zero can hold the test up.
EntryState EntryStateOf(const fs::path& path) {
    EntryState state;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        state.kind = "missing";
        return state;
    }
    state.mode = st.st_mode & 07777;
    if (S_ISLNK(st.st_mode)) {
        state.kind = "link";
        // A link's own permission bits play no part in access on Linux, so they are kept out of
        // the comparison.
        state.mode = 0;
        std::error_code ec;
        state.linkTarget = fs::read_symlink(path, ec).string();
        // This check follows the link: a target that is missing, a folder or a device leaves
        // targetBytes empty.
        if (fs::is_regular_file(path, ec)) state.targetBytes = Slurp(path);
    } else if (S_ISREG(st.st_mode)) {
        state.kind = "file";
        state.bytes = Slurp(path);
    } else if (S_ISDIR(st.st_mode)) {
        state.kind = "folder";
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(path, ec))
            state.names.push_back(entry.path().filename().string());
    } else if (S_ISFIFO(st.st_mode)) {
        state.kind = "pipe";
    } else {
        state.kind = "other";
    }
    return state;
}

// Names the first difference only, from the coarsest to the finest: kind, mode, link target,
// target's bytes, names, then bytes. A change of kind therefore hides the others that come with
// it.
std::string EntryChange(const EntryState& before, const EntryState& after) {
    if (before == after) return "";
    if (before.kind != after.kind) return "a " + before.kind + " became a " + after.kind;
    if (before.mode != after.mode) return "its mode changed";
    if (before.linkTarget != after.linkTarget) return "the link leads to " + after.linkTarget + " now";
    if (before.targetBytes != after.targetBytes) return "the file the link leads to changed";
    if (before.names != after.names) return "the folder's entries changed";
    // Counts the bytes both begin with: "abcd" against "abXd" gives 2, and "abc" against "abcd"
    // gives 3, the shorter size, where one text simply goes on.
    std::size_t at = 0;
    while (at < before.bytes.size() && at < after.bytes.size() && before.bytes[at] == after.bytes[at]) ++at;
    return "its bytes changed from byte " + std::to_string(at) + " (" + std::to_string(before.bytes.size()) +
           " bytes before, " + std::to_string(after.bytes.size()) + " after)";
}

}  // namespace testing_support
