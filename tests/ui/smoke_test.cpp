/*
 * Checks that controls declared as form members are the very objects the form finds by name, or by
 * name and index for an array.
 */
#include <gtest/gtest.h>

#include "ui/ui.h"

namespace {

class SampleForm : public ui::Form {
public:
    explicit SampleForm(ui::Environment& env) : ui::Form(env, "SampleForm") {}
    ui::Label& BasicLabel = Add<ui::Label>("BasicLabel");
    ui::ControlArray<ui::Label> Label1{*this, "Label1"};
    ui::Timer& Timer1 = Add<ui::Timer>("Timer1");
    ui::Menu& RightMenu = AddMenu("RightMenu", "右键菜单");
    // Members initialise in declaration order, so RightMenu must stand above this line.
    ui::ControlArray<ui::Menu> PlaySpeedSet{*this, "PlaySpeedSet", &RightMenu, "常速"};
};

TEST(UiDeclarationPattern, MembersAreCreatedThroughTheForm) {
    ui::HeadlessEnvironment env;
    SampleForm f(env);
    EXPECT_EQ(f.Find("BasicLabel"), &f.BasicLabel);
    EXPECT_EQ(f.Find("Label1", 0), &f.Label1[0]);
    EXPECT_EQ(f.PlaySpeedSet[0].ParentMenu(), &f.RightMenu);
    EXPECT_EQ(env.Forms().size(), 1u);
}

}  // namespace
