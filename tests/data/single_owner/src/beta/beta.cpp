// Only the first use below is code: m.Solo in a comment and in a string do not count; nor
// does a group's include in a comment.
#include "app/controls/listed_panel.h"
#include "app/controls/shared_panel.h"
// #include "app/controls/solo_panel.h"

void Beta::Run(MainForm* p) {
    p->Shared = 2;
    Say("m.Solo");
    /* m.Listed */
}
