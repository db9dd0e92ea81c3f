#include "alpha/alpha.h"
#include "alpha/alpha_rules.h"
