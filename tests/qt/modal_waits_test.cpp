// The test helpers that answer a dialog the program opens: they answer the dialog they wait
// for, whatever box comes up over it meanwhile.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QFontDialog>
#include <QMessageBox>

#include "qt_test_app.h"

namespace qt_test {
namespace modal_waits_test {

// On a loaded machine the program's box saying the recording did not open in time can come
// up over a font dialog a test waits to answer; the font dialog is still answered, and the
// box fails the test, saying why.
TEST(ModalWaits, TheFontDialogIsAnsweredWhenTheRecordingNoticeComesUpOverIt) {
    App();
    bool answered = false;
    QFontDialog dialog;
    QMessageBox notice(QMessageBox::Information, QStringLiteral("提示"),
                       QString::fromUtf8("无法打开本课的语音文件，本课的文字照常可用，但没有语音：\r\nx.mp3"));
    EXPECT_NONFATAL_FAILURE(
        {
            AnswerTheNextFontDialog(21, answered);
            dialog.open();
            notice.open();  // the box over it, before the helper has looked
            SettleUntil([&] { return answered && !dialog.isVisible(); });
        },
        "could not open the lesson's recording in time");
    EXPECT_TRUE(answered) << "the font dialog was left open";
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.currentFont().pointSizeF(), 21);
    EXPECT_FALSE(notice.isVisible());
}

}  // namespace modal_waits_test
}  // namespace qt_test
