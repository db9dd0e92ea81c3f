/*
 * Adds the "smaller" item to the video size array at construction.
 */
#include "menus/form4.h"

namespace menus {

Form4::Form4(ui::Environment& env) : ui::Form(env, "Form4") { VideoSize.Load(kSmallerVideo).SetCaption("缩小视频"); }

}  // namespace menus
