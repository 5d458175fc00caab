#include "kit/yasper/yasper.h"

#include <gtest/gtest.h>

namespace {
struct Base {
    virtual ~Base() = default;
    virtual int id() const { return 1; }
};
struct Derived : Base {
    int id() const override { return 2; }
};
} // namespace

TEST(Yasper, SharesAndConverts)
{
    yasper::ptr<Derived> d(new Derived);
    yasper::ptr<Base> b = d;
    EXPECT_EQ(b->id(), 2);
    EXPECT_EQ(d.use_count(), 2);
    EXPECT_TRUE(b == d);
    EXPECT_FALSE(yasper::dynamic_ptr_cast<Derived>(yasper::ptr<Base>(new Base)));
}

TEST(Yasper, EmptyDereferenceThrowsStandardException)
{
    yasper::ptr<Base> p;
    EXPECT_THROW(p->id(), std::exception);
    EXPECT_THROW(*p, yasper::NullPointerException);
}
