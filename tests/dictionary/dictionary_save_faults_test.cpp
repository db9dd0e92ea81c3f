// Dictionary saves that the disk fails part way: the dictionary file stays byte for
// byte, the learner is told, and the change, kept in memory, reaches the file with the
// next save that succeeds.
#include <gtest/gtest.h>

#include <functional>

#include "base/write_failure.h"
#include "dictionary/dictionary.h"
#include "support/disk_faults.h"
#include "support/program_fixture.h"

namespace dictionary {
namespace dictionary_save_faults_test {

using testing_support::ProgramFixture;

constexpr std::string_view kWords = "$what[w8t]什么$hope[h3up]希望$";

void Look(app::MainForm& m, const char* word) {
    m.dictionary.CurrentWord = word;
    m.dictionary.FindCurrentWord();
}

TEST(DictionarySaveFaults, TheFileStaysAsItWasAndTheLearnerIsTold) {
    struct Save {
        const char* name;
        std::function<void(app::MainForm&)> run;
        const char* change;  // what the file holds once the change is saved
    };
    const Save saves[] = {
        {"an unknown word appended", [](app::MainForm& m) { Look(m, "zebra"); }, "$zebra[]暂无解释$"},
        {"an edited entry saved",
         [](app::MainForm& m) {
             m.dictionary.WordData.Replace(m.dictionary.WordData.Text().find("希望") + 1, 6, "盼望");
             InsideOf(m.dictionary).SaveWordData();
         },
         "$hope[h3up]盼望$"},
    };
    for (const Save& save : saves) {
        for (const auto& kind : testing_support::DiskFaultKinds()) {
            SCOPED_TRACE(std::string(save.name) + ", " + kind.name);
            ProgramFixture fx;
            fx.WriteDocument(kDictionaryPath, kWords);
            app::MainForm& m = fx.Form();
            m.dictionary.LoadWordData();
            const std::string oldBytes = *fx.ReadBytes(kDictionaryPath);
            const auto folder = fx.Path(kDictionaryPath).parent_path();
            const size_t entries = testing_support::EntryCount(folder);
            {
                const auto fault = kind.start(folder);
                save.run(m);
            }
            EXPECT_EQ(fx.ReadBytes(kDictionaryPath), oldBytes);
            EXPECT_EQ(testing_support::EntryCount(folder), entries) << "a temporary file was left";
            ASSERT_EQ(fx.env.services.boxes.size(), 1u);
            EXPECT_EQ(fx.env.services.boxes[0].title, "提示");
            EXPECT_EQ(fx.env.services.boxes[0].prompt, base::UnsavedFileNotice(kDictionaryPath, kind.error));
            EXPECT_NE(fx.env.services.boxes[0].prompt.find("SETTING\\lib.dll"), std::string::npos);

            // The disk mended, the next save writes the change with its own.
            Look(m, "yak");
            const std::string saved = fx.ReadDocument(kDictionaryPath).value_or("");
            EXPECT_NE(saved.find(save.change), std::string::npos) << saved;
            EXPECT_NE(saved.find("$yak[]暂无解释$"), std::string::npos) << saved;
            // The backup is the file as the failed save left it, not a part of the new one.
            EXPECT_EQ(fx.ReadBytes(std::string(kDictionaryPath) + std::string(kBackupSuffix)), oldBytes);
            EXPECT_EQ(fx.env.services.boxes.size(), 1u);
        }
    }
}

}  // namespace dictionary_save_faults_test
}  // namespace dictionary
