/*
 * Checks how label and pattern pairs split by bars become one Qt filter string.
 */
#include "qt/qt_services.h"

#include <gtest/gtest.h>

namespace file_filter_test {

TEST(FileFilter, ClassicPairsBecomeQtFilters) {
    EXPECT_EQ(qt::QtFileFilter("Text (*.txt)|*.txt|All (*.*)|*.*").toStdString(), "Text (*.txt);;All (*.*)");
    EXPECT_EQ(qt::QtFileFilter("文本文件|*.txt;*.rtf").toStdString(), "文本文件 (*.txt *.rtf)");
    EXPECT_EQ(qt::QtFileFilter("").toStdString(), "");
    // An empty pattern still gives an entry, with empty parentheses.
    EXPECT_EQ(qt::QtFileFilter("odd|").toStdString(), "odd ()");
}

}  // namespace file_filter_test
