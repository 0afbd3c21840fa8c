// SKIRMORA_TEST_SANITIZED is defined in a build with AddressSanitizer, whose
// long tests play fewer games.
#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SKIRMORA_TEST_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(SKIRMORA_TEST_SANITIZED)
#define SKIRMORA_TEST_SANITIZED 1
#endif
