#pragma once
// Form4: a hidden window loaded at start-up that owns the "更多" menu of the title bar's
// link label.
#include "ui/form.h"
#include "ui/menu.h"

namespace menus {

class Form4 : public ui::Form {
public:
    explicit Form4(ui::Environment& env) : ui::Form(env, "Form4") {}

    ui::Menu& MoreSoftware = AddMenu("MoreSoftware", "更多");
    ui::Menu& tsn = AddMenu("tsn", "常见问题", &MoreSoftware);
    ui::Menu& DownLoadLesson = AddMenu("DownLoadLesson", "下载离线语音包", &MoreSoftware);
    ui::Menu& WebSite = AddMenu("WebSite", "访问主页", &MoreSoftware);
};

}  // namespace menus
