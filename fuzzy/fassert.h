#pragma once
// The fuzzy engine's assertion: always on, whatever NDEBUG says. It guards
// against programming errors only; input from files or users never reaches it.

[[noreturn]] void fuzzy_assert_fail(const char* condition, const char* file, int line);

#define FUZZY_ASSERT(cond) ((cond) ? static_cast<void>(0) : fuzzy_assert_fail(#cond, __FILE__, __LINE__))

// For the few checks whose reported text must differ from the code that
// performs them (the text names a call that, written as such, would read
// through a null pointer).
#define FUZZY_ASSERT_TEXT(cond, text)                                                                        \
    ((cond) ? static_cast<void>(0) : fuzzy_assert_fail(text, __FILE__, __LINE__))
