// The embedded phonetic font "pron": the family resolves to it, and each stored character
// draws the symbol DejaVu Sans has for it, in both weights.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdlib>

#include "qt/fonts.h"
#include "qt/phonetic_font.h"
#include "qt_test_app.h"
#include "support/build_paths.h"

namespace qt_test {
namespace phonetic_font_test {

class PhoneticFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        if (!QFile::exists(QStringLiteral(":/fonts/pron.ttf")))
            GTEST_SKIP() << "built without fontTools: no embedded phonetic font";
        if (!qt::RegisterPhoneticFont()) GTEST_SKIP() << "an installed font \"pron\" is in use";
    }

    static QFont Font(const QString& family, bool bold) {
        QFont f(family);
        f.setPixelSize(40);
        f.setBold(bold);
        f.setKerning(true);
        // The light hinter fits a glyph to the zones of its script's letters, which the
        // ASCII-only font lacks for θ and the marks; unhinted, the same outlines paint the same.
        f.setHintingPreference(QFont::PreferNoHinting);
        return f;
    }

    static QImage Draw(const QFont& font, const QString& text) {
        QImage img(600, 80, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(5, 60), text);
        return img;
    }
};

TEST_F(PhoneticFontTest, TheFamilyPronIsTheEmbeddedFontInBothWeights) {
    EXPECT_EQ(qt::ResolveFamily(QStringLiteral("pron")), QStringLiteral("pron"));
    for (bool bold : {false, true}) {
        const QFontInfo info(Font(QStringLiteral("pron"), bold));
        EXPECT_EQ(info.family(), QStringLiteral("pron")) << bold;
        EXPECT_EQ(info.bold(), bold);
        // The program's labels ask for it through the font cache.
        EXPECT_EQ(QFontInfo(qt::QFontFor({"pron", 9.75, bold})).family(), QStringLiteral("pron"));
    }
    EXPECT_TRUE(QFontDatabase::styles(QStringLiteral("pron")).contains(QStringLiteral("Bold")));
}

TEST_F(PhoneticFontTest, EachStoredCharacterDrawsTheGlyphDejaVuHasForItsSymbol) {
    struct Case {
        char stored;
        char16_t symbol;
    };
    const Case table[] = {{'1', u'æ'}, {'2', u'ɑ'}, {'3', u'ʒ'}, {'4', u'ŋ'},  {'5', u'ə'}, {'6', u'ʃ'}, {'7', u'θ'},
                          {'8', u'ɔ'}, {'9', u'ð'}, {'0', u'ʌ'}, {'\'', u'ˈ'}, {':', u'ː'}, {'a', u'a'}, {'w', u'w'}};
    for (bool bold : {false, true}) {
        const QRawFont ours = QRawFont::fromFont(Font(QStringLiteral("pron"), bold));
        const QRawFont dejavu = QRawFont::fromFont(Font(QStringLiteral("DejaVu Sans"), bold));
        ASSERT_TRUE(ours.isValid() && dejavu.isValid());
        ASSERT_EQ(ours.familyName(), QStringLiteral("pron"));
        ASSERT_EQ(dejavu.familyName(), QStringLiteral("DejaVu Sans"));
        for (const Case& c : table) {
            const auto mine = ours.glyphIndexesForString(QString(QChar(c.stored)));
            const auto theirs = dejavu.glyphIndexesForString(QString(QChar(c.symbol)));
            ASSERT_EQ(mine.size(), 1);
            ASSERT_EQ(theirs.size(), 1);
            ASSERT_NE(mine[0], 0u) << c.stored << " has no glyph";
            const QPainterPath drawn = ours.pathForGlyph(mine[0]);
            EXPECT_FALSE(drawn.isEmpty() && c.stored != ' ') << c.stored;
            EXPECT_EQ(drawn, dejavu.pathForGlyph(theirs[0])) << c.stored << " bold " << bold;
            EXPECT_EQ(ours.advancesForGlyphIndexes(mine), dejavu.advancesForGlyphIndexes(theirs)) << c.stored;
        }
    }
}

TEST_F(PhoneticFontTest, AStoredPhoneticIsPaintedAsTheIpaText) {
    for (bool bold : {false, true}) {
        const QImage stored = Draw(Font(QStringLiteral("pron"), bold), QStringLiteral("h5'l5u w8t k8:l 71k"));
        const QImage ipa = Draw(Font(QStringLiteral("DejaVu Sans"), bold), QStringLiteral("həˈləu wɔt kɔːl θæk"));
        EXPECT_EQ(stored, ipa) << "bold " << bold;
        // and not as the plain characters
        EXPECT_NE(stored, Draw(Font(QStringLiteral("DejaVu Sans"), bold), QStringLiteral("h5'l5u w8t k8:l 71k")));
    }
}

// An installed "pron" (here one made from the monospaced face, in a folder added to
// fontconfig's) is used and the embedded one is not registered. Fontconfig reads its
// configuration once, so the check runs in a fresh process of this test binary.
constexpr const char* kInstalledChild = "TAVRILO_PRON_INSTALLED_CHILD";

TEST(PhoneticFontInstalled, AnInstalledPronWinsOverTheEmbeddedOne) {
    App();
    if (std::getenv(kInstalledChild) != nullptr) {
        EXPECT_FALSE(qt::RegisterPhoneticFont());
        EXPECT_EQ(qt::ResolveFamily(QStringLiteral("pron")), QStringLiteral("pron"));
        QFont font(QStringLiteral("pron"));
        font.setPixelSize(40);
        const QFontInfo info(font);
        EXPECT_EQ(info.family(), QStringLiteral("pron"));
        EXPECT_TRUE(info.fixedPitch());
        const QRawFont raw = QRawFont::fromFont(font);
        EXPECT_EQ(raw.advancesForGlyphIndexes(raw.glyphIndexesForString(QStringLiteral("i"))),
                  raw.advancesForGlyphIndexes(raw.glyphIndexesForString(QStringLiteral("m"))));
        return;
    }
    const QString installed = QString::fromStdString((testing_support::BinaryDir() / "fonts" / "installed").string());
    if (!QFile::exists(installed + QStringLiteral("/pron.ttf"))) GTEST_SKIP() << "no stand-in font was made";
    if (!qt::RegisterPhoneticFont()) GTEST_SKIP() << "an installed font \"pron\" is in use";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile conf(dir.filePath(QStringLiteral("fonts.conf")));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly | QIODevice::Text));
    // The cache folder comes first, so the scan of the added folder is written only there.
    QTextStream(&conf) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                       << "  <cachedir>" << dir.filePath(QStringLiteral("cache")) << "</cachedir>\n"
                       << "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                       << "  <dir>" << installed << "</dir>\n</fontconfig>\n";
    conf.close();

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FONTCONFIG_FILE"), conf.fileName());
    env.insert(QString::fromLatin1(kInstalledChild), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=PhoneticFontInstalled.AnInstalledPronWinsOverTheEmbeddedOne")});
    ASSERT_TRUE(child.waitForFinished(120'000)) << "the child test did not end";
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

}  // namespace phonetic_font_test
}  // namespace qt_test
