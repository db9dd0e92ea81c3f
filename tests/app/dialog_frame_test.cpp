/*
 * Checks that picture sizes are read from bare header bytes, and that a dialog frame scales,
 * shows, drags, centres and backs a small form. The PNG and JPEG builders serve both halves, as
 * strings for the size table and as files on disk for the form. The fixture owns a temporary
 * program folder and one headless environment, whose dpi is set before a form is built. Designs
 * are in twips, 15 to a pixel at 96 dpi and 12 at 120, so the scaled values expected are 0.8 of
 * the design.
 */
#include "app/dialog_frame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "app/picture_size.h"
#include "audio/audio_elements.h"
#include "ui/button.h"
#include "ui/headless/headless_environment.h"
#include "ui/rich_text_box.h"
#include "ui/shapes.h"

namespace app {
namespace dialog_frame_test {

// Width and height are big-endian, four bytes each, at offsets 16 to 23. Nothing follows the IHDR
// fields, neither checksum nor image data, so the size must come from the header alone.
std::string PngHeader(unsigned w, unsigned h) {
    std::string b = "\x89PNG\r\n\x1a\n";
    // The explicit length keeps the leading NUL bytes, at which a plain literal would end as an
    // empty string.
    b += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (unsigned v : {w, h})
        for (int shift : {24, 16, 8, 0}) b += static_cast<char>((v >> shift) & 0xFF);
    return b + std::string(5, '\0');
}

// Sizes are little-endian, two bytes each, the reverse of PNG: a width of 300 becomes 2C 01.
// Values above 65535 lose their high bits.
std::string GifHeader(unsigned w, unsigned h) {
    std::string b = "GIF89a";
    b += static_cast<char>(w & 0xFF);
    b += static_cast<char>(w >> 8);
    b += static_cast<char>(h & 0xFF);
    b += static_cast<char>(h >> 8);
    return b + std::string(3, '\0');
}

// SOI, an APP0 segment, then a baseline frame header.
std::string JpegHeader(unsigned w, unsigned h, char frameMarker = '\xC0') {
    std::string b = "\xFF\xD8";
    // The segment length 0x10 counts its own two bytes, so skipping by it from offset 4 lands on
    // the frame header at offset 20.
    b += std::string("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
    b += std::string("\xFF", 1) + frameMarker + std::string("\x00\x11\x08", 3);
    // Height precedes width in a JPEG frame header, unlike in the other two formats.
    b += static_cast<char>(h >> 8);
    b += static_cast<char>(h & 0xFF);
    b += static_cast<char>(w >> 8);
    b += static_cast<char>(w & 0xFF);
    return b + std::string(12, '\0');
}

TEST(PictureSize, HeadersOfTheThreeFormats) {
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<PixelSize> size;
    };
    const std::string jpeg = JpegHeader(640, 480);
    // The cuts fall inside the size fields: 18 bytes of PNG keep two of the four width bytes, and
    // 26 bytes of JPEG keep only the high byte of the height. Marker C4 lies among the frame
    // markers' values, so a test of the range alone would wrongly accept it.
    const Case cases[] = {
        {"png", PngHeader(20, 16), PixelSize{20, 16}},
        {"gif", GifHeader(300, 2), PixelSize{300, 2}},
        {"jpeg after APP0", jpeg, PixelSize{640, 480}},
        {"progressive jpeg", JpegHeader(33, 44, '\xC2'), PixelSize{33, 44}},
        {"jpeg huffman table is not a frame", JpegHeader(33, 44, '\xC4'), std::nullopt},
        {"jpeg cut in its frame header", jpeg.substr(0, 26), std::nullopt},
        {"png cut before its size", PngHeader(20, 16).substr(0, 18), std::nullopt},
        {"zero width", PngHeader(0, 16), std::nullopt},
        {"empty", "", std::nullopt},
        {"text", "hello, not a picture", std::nullopt},
        {"jpeg garbled after SOI", std::string("\xFF\xD8garbage here", 14), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(PictureSizeFromHeader(c.bytes), c.size) << c.what;
}

// A dialog with one control of each kind the screen step tells apart.
class TestDialog : public ui::Form {
public:
    TestDialog(ui::Environment& env, const base::ProgramFolder& folder, ScalingRule rule)
        : ui::Form(env, "TestDialog"), frame(*this, folder, {"\\Bitmap\\face05.jpg", 9630, 6585, rule}) {
        BuildDialogTitle(IconImage, Label1, "语音制作");
        Command1.Move(300, 400, 1380, 390);
        Command1.SetFontSize(9);
        Command1.SetEnabled(false);
        Line1.SetX1(100), Line1.SetX2(1100), Line1.SetY1(50), Line1.SetY2(50);
        // Edge is a line by type but not by name, which is what separates the scaling rules.
        Edge.SetX1(100), Edge.SetX2(1100);
        Picture.Move(1500, 1500, 900, 900);
        Picture.SetStretch(true);
        Picture.SetPicture(pictureFile.string());
        PlaceCloseButton(ExitCommand, 8970);
    }
    std::filesystem::path pictureFile;
    ui::ControlArray<ui::Image> IconImage{*this, "IconImage"};
    ui::ControlArray<ui::Label> Label1{*this, "Label1"};
    ui::Button& Command1 = Add<ui::Button>("Command1");
    ui::Line& Line1 = Add<ui::Line>("Line1");
    ui::Line& Edge = Add<ui::Line>("Edge");
    // The control's name starts with "Image" although the member's does not, so the name rules
    // count it as an image. The member also hides Form::Picture, which therefore has to be called
    // qualified.
    ui::Image& Picture = Add<ui::Image>("ImagePicture");
    ui::Button& ExitCommand = Add<ui::Button>("ExitCommand");
    // Declared last, so the controls above already exist when the frame is constructed with this
    // form.
    DialogFrame frame;
};

class DialogFrameTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's folders.
    DialogFrameTest() : root_(std::filesystem::temp_directory_path() / ("frame_test_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_ / "Bitmap");
        std::ofstream(root_ / "Bitmap" / "icon.png", std::ios::binary) << PngHeader(20, 16);
        folder_ = base::ProgramFolder(root_);
    }
    ~DialogFrameTest() override { std::filesystem::remove_all(root_); }

    // The environment is shared, so a second call in one test changes the dpi for the earlier
    // dialog too.
    std::unique_ptr<TestDialog> Make(ScalingRule rule, int dpi) {
        env_.services.dpi = dpi;
        auto d = std::make_unique<TestDialog>(env_, folder_, rule);
        d->IconImage[24].SetPicture((root_ / "Bitmap" / "icon.png").string());
        d->Picture.SetPicture((root_ / "Bitmap" / "icon.png").string());
        return d;
    }

    std::filesystem::path root_;
    base::ProgramFolder folder_;
    ui::HeadlessEnvironment env_;
};

TEST_F(DialogFrameTest, TheTitleRowShowsOnlyItsIconAndWholeCaptionAndTheCloseButtonAFace) {
    auto d = Make(ScalingRule::TypeBased, 96);
    EXPECT_FALSE(d->IconImage[0].Visible()) << "a template lies over the title";
    EXPECT_FALSE(d->Label1[0].Visible()) << "a template lies over the title";
    EXPECT_TRUE(d->IconImage[24].Visible());
    const ui::Label& title = d->Label1[111];
    EXPECT_TRUE(title.Visible());
    EXPECT_TRUE(title.AutoSize());
    EXPECT_GT(title.Width(), 0);
    EXPECT_EQ(d->ExitCommand.Caption(), audio::AudioElements::kCloseButtonFace);
}

// The close button stands in the background's title band (30 pixels), from its top to its
// foot, beside the title row; none of it stands above the band.
TEST_F(DialogFrameTest, TheCloseButtonFillsTheTitleBandsHeightBesideTheTitle) {
    auto d = Make(ScalingRule::TypeBased, 96);
    // 30 pixels at 15 twips each.
    constexpr double kBand = 450;
    EXPECT_EQ(d->ExitCommand.Top(), 0);
    EXPECT_EQ(d->ExitCommand.Height(), kBand);
    EXPECT_EQ(d->ExitCommand.Left(), 8970);
    const ui::Label& title = d->Label1[111];
    EXPECT_LE(title.Top() + title.Height(), kBand);
}

TEST_F(DialogFrameTest, At96DpiTheDesignStaysAndTheDialogWaitsForItsOpener) {
    auto d = Make(ScalingRule::TypeBased, 96);
    EXPECT_FALSE(d->frame.ScaleForScreen());
    EXPECT_EQ(d->Width(), 9630);
    EXPECT_EQ(d->Command1.Left(), 300);
    EXPECT_FALSE(d->Visible());
    EXPECT_EQ(d->BorderStyle(), 0);
    EXPECT_FALSE(d->ShowInTaskbar());
}

TEST_F(DialogFrameTest, At120DpiEverythingKeepsItsPixels) {
    auto d = Make(ScalingRule::TypeBased, 120);
    EXPECT_TRUE(d->frame.ScaleForScreen());
    EXPECT_EQ(d->Width(), 7704);  // 642 pixels, as at 96 dpi
    EXPECT_EQ(d->Command1.Width(), 1104);
    // 9 points times 0.8; compared as float because 7.2 has no exact binary form.
    EXPECT_FLOAT_EQ(static_cast<float>(d->Command1.Font().Size), 7.2f);
    EXPECT_FALSE(d->Command1.Enabled());  // the font refresh leaves it as it was
    EXPECT_EQ(d->Line1.X2(), 880);
    EXPECT_EQ(d->ExitCommand.Left(), 7176);
    // The unstretched icon takes its picture's own size (20 x 16 pixels) at its scaled place.
    EXPECT_EQ(d->IconImage[24].Left(), 72);
    EXPECT_EQ(d->IconImage[24].Width(), 20 * 12);
    EXPECT_EQ(d->IconImage[24].Height(), 16 * 12);
    // A stretched image keeps its scaled size.
    EXPECT_EQ(d->Picture.Width(), 720);
    // Scaling also shows the dialog, whereas at 96 dpi it stays hidden.
    EXPECT_TRUE(d->Visible());
}

TEST_F(DialogFrameTest, ADialogLoadedAgainIsNotScaledTwice) {
    auto d = Make(ScalingRule::TypeBased, 120);
    d->frame.ScaleForScreen();
    d->Unload();
    d->frame.ScaleForScreen();
    // A second scaling would give 6163.2 here, and 192 for the button's left edge.
    EXPECT_EQ(d->Width(), 7704);
    EXPECT_EQ(d->Command1.Left(), 240);
    EXPECT_TRUE(d->Visible());
}

TEST_F(DialogFrameTest, TheTwoTellingRules) {
    auto typed = Make(ScalingRule::TypeBased, 120);
    // With the button put in front first, a line found above it later can only have been raised by
    // the scaling.
    typed->Command1.ZOrder(0);
    typed->frame.ScaleForScreen();
    EXPECT_EQ(typed->Edge.X2(), 880);                       // a line by its kind
    EXPECT_GT(typed->Edge.ZKey(), typed->Command1.ZKey());  // and brought to the front

    auto named = Make(ScalingRule::NameBased, 120);
    named->Command1.ZOrder(0);
    named->frame.ScaleForScreen();
    EXPECT_EQ(named->Line1.X2(), 880);
    EXPECT_EQ(named->Edge.X2(), 1100);  // not named "Line...": not a line
    // The name rule scales Line1 but leaves the stacking order alone.
    EXPECT_LT(named->Line1.ZKey(), named->Command1.ZKey());
    EXPECT_TRUE(named->Picture.Stretch());

    auto always = Make(ScalingRule::NameBasedAllImages, 120);
    always->frame.ScaleForScreen();
    EXPECT_FALSE(always->Picture.Stretch());  // switched on and off whatever it was
    // With stretching off, the image takes its picture's 20 pixels, 240 twips, instead of the
    // scaled 720.
    EXPECT_EQ(always->Picture.Width(), 20 * 12);
    EXPECT_EQ(always->IconImage[24].Width(), 192);  // not named "Image...": scaled only
}

TEST_F(DialogFrameTest, OnlyTheLeftButtonAloneDrags) {
    auto d = Make(ScalingRule::NameBased, 96);
    d->Move(1000, 2000);
    d->MouseDown(2, 0, 100, 100);  // the right button also sets the origin
    d->MouseMove(2, 0, 400, 500);
    EXPECT_EQ(d->Left(), 1000);
    d->MouseMove(3, 0, 400, 500);  // left and right together
    EXPECT_EQ(d->Left(), 1000);
    // The origin is still the right button's press at 100, 100, so the form moves by 300 and 400
    // twips.
    d->MouseMove(1, 0, 400, 500);
    EXPECT_EQ(d->Left(), 1300);
    EXPECT_EQ(d->Top(), 2400);
    EXPECT_EQ(d->Width(), 9630);
}

TEST_F(DialogFrameTest, BackgroundPictureAndCentring) {
    auto d = Make(ScalingRule::TypeBased, 96);
    d->frame.LoadPicture();
    EXPECT_EQ(d->Form::Picture(), "");  // missing: no background, no failure
    // The file appears only after the first load, so the second call must look at the disk again.
    std::ofstream(root_ / "Bitmap" / "face05.jpg", std::ios::binary) << JpegHeader(642, 439);
    d->frame.LoadPicture();
    EXPECT_EQ(std::filesystem::path(d->Form::Picture()), root_ / "Bitmap" / "face05.jpg");
    d->frame.CentreOnScreen();
    const ui::Services& desk = env_.Desktop();
    EXPECT_EQ(d->Left(), (desk.ScreenWidth() - 9630) / 2);
    EXPECT_EQ(d->Top(), (desk.ScreenHeight() - 6585) / 2);
}

}  // namespace dialog_frame_test
}  // namespace app
