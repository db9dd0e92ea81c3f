#pragma once
// Everything of the ui layer in one include.
//
// The ui layer stands in for the windowing platform: forms own their controls
// (see form.h for the declaration pattern), control arrays grow by Load
// (control_array.h), timers and posted work run on the event loop's clock
// (event_loop.h), the desktop's boxes and dialogs are ui::Services
// (services.h), text is measured by ui::TextMetrics (text_metrics.h), and a
// ui::Environment bundles the three for every form. Tests use the stand-ins of
// headless/ (ui::HeadlessEnvironment, ui::Driver); the Qt front end mirrors
// each form through ui::FormObserver (form_observer.h).
//
// Units: geometry in twips (15 per pixel at 96 dpi), colours as RGB(r, g, b) =
// r + 256*g + 65536*b, classic virtual key codes, shift bits 1/2/4, mouse
// buttons 1/2/4. A value the platform would refuse throws ui::Error and leaves
// the form as it was.
#include "ui/button.h"
#include "ui/choice.h"
#include "ui/containers.h"
#include "ui/control.h"
#include "ui/control_array.h"
#include "ui/environment.h"
#include "ui/error.h"
#include "ui/event_loop.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/lists.h"
#include "ui/menu.h"
#include "ui/range_controls.h"
#include "ui/rich_text_box.h"
#include "ui/services.h"
#include "ui/shapes.h"
#include "ui/text_box.h"
#include "ui/text_metrics.h"
#include "ui/timer.h"
#include "ui/tree_view.h"
#include "ui/types.h"
