#include "tests/sanitizer/probe/object_size_probe.h"

#include <gtest/gtest.h>

// The object-size check needs optimisation, which GCC's -O0 turns off
// without a word; ASan alone reports the same read as a heap overflow, so
// the text tells the two apart.
TEST(SanitizerFlags, ALibraryReportsAReadPastAnObjectThroughABadDowncast)
{
    EXPECT_DEATH(read_past_base_object(), "insufficient space for an object of type 'int'");
}
