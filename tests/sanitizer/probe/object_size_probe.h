#pragma once
// Code with a fault that only a sanitizer check reports, built as a library
// is (kelvaro_library), so that a test sees whether a library's flags keep
// that check.

// Reads a member of a derived class through a pointer to a base object that
// was made alone, 4 bytes past its end: the object-size check reports
// "insufficient space for an object" before the read.
int read_past_base_object();
