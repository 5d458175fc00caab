#pragma once
// The fuzzy engine's assertion: always on, whatever NDEBUG says. It guards
// against programming errors only; input from files or users never reaches it.

[[noreturn]] void fuzzy_assert_fail(const char* condition, const char* file, int line);

#define FUZZY_ASSERT(cond) ((cond) ? static_cast<void>(0) : fuzzy_assert_fail(#cond, __FILE__, __LINE__))
