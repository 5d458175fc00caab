#include "tests/sanitizer/probe/object_size_probe.h"

namespace
{
struct Base {
    int a;
};

struct Derived : Base {
    int b;
};

// A function of its own, as an accessor is: the check sees the object's
// size here only once the call is inlined.
int second_member(Base* base) { return static_cast<Derived*>(base)->b; }
} // namespace

int read_past_base_object()
{
    Base* base = new Base{1};
    const int value = second_member(base);
    delete base;
    return value;
}
