// The Click handlers of the reading modes' menus.
#include "app/main_form.h"
#include "menus/form2.h"
#include "reading/reading.h"

namespace reading {

void Reading::BindHandlers() {
    m.form2.Entry("MiniBack").Click = [this] { MiniBack_Click(); };
    m.form2.MiniNext.Click = [this] { MiniNext_Click(); };
    m.form2.Entry("MiniPlay").Click = [this] { MiniPlay_Click(); };
    m.form2.MiniPause.Click = [this] { MiniPause_Click(); };
    m.form2.MiniChinese.Click = [this] { MiniChinese_Click(); };
    m.form2.MiniExit.Click = [this](int) { MiniClose(); };
    m.form2.SenModeChinese.Click = [this] { SenModeChinese_Click(); };
    m.form2.Entry("CopySen").Click = [this] { CopySen_Click(); };
    m.form2.bms.Click = [this](int i) { bms_Click(i); };
    m.form2.PointSen.Click = [this] { PointSen_Click(); };
    m.form2.ShowIndex.Click = [this] { ShowIndex_Click(); };
    m.form2.SetSenColor.Click = [this] { SetSenColor_Click(); };
    m.form2.Entry("KeyWordColor").Click = [this] { KeyWordColor_Click(); };
}

}  // namespace reading
