#include "alpha/face.h"
#include "alpha/panel_controls.h"
#include "alpha/alpha.h"
#include "alpha/alpha_rules.h"
