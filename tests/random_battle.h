// Moved to tests/support/random_battle.h; this forward goes once its last user includes that.
#pragma once
#include "tests/support/random_battle.h"
