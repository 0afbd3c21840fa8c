// Moved to tests/support/sanitizer_build.h; this forward goes once its last user includes that.
#pragma once
#include "tests/support/sanitizer_build.h"
