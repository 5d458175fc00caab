/*
 * Checks the yasper reference-counted pointer: shared ownership across a derived-to-base
 * conversion, use counts and equality, a dynamic cast that fails to an empty pointer, exceptions
 * when an empty pointer is dereferenced, that a raw pointer converts only explicitly, and that
 * make_ptr forwards constructor arguments and destroys the object with its last owner.
 */
#include "kit/yasper/yasper.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace
{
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
    // A plain Base is not a Derived, so the cast gives an empty pointer, which tests false.
    EXPECT_FALSE(yasper::dynamic_ptr_cast<Derived>(yasper::ptr<Base>(new Base)));
}

TEST(Yasper, EmptyDereferenceThrowsStandardException)
{
    yasper::ptr<Base> p;
    EXPECT_THROW(p->id(), std::exception);
    EXPECT_THROW(*p, yasper::NullPointerException);
}

// A raw pointer must be handed over on purpose: were it implicit, passing
// `this` or a borrowed pointer would make a second owner and delete twice.
static_assert(!std::is_convertible_v<Derived*, yasper::ptr<Base>>);
static_assert(!std::is_convertible_v<Base*, yasper::ptr<Base>>);
static_assert(std::is_constructible_v<yasper::ptr<Base>, Derived*>);
static_assert(std::is_convertible_v<yasper::ptr<Derived>, yasper::ptr<Base>>);

namespace
{
struct Counted {
    Counted(int a, std::string b) : a(a), b(std::move(b)) { ++alive; }
    ~Counted() { --alive; }
    int a;
    std::string b;
    // Counts live instances, so the moment of destruction can be observed from outside.
    static int alive;
};
int Counted::alive = 0;
} // namespace

TEST(Yasper, MakePtrForwardsArgumentsAndFreesWithTheLastOwner)
{
    {
        yasper::ptr<Counted> p = yasper::make_ptr<Counted>(7, "seven");
        EXPECT_EQ(p->a, 7);
        EXPECT_EQ(p->b, "seven");
        EXPECT_EQ(p.use_count(), 1);
        yasper::ptr<Counted> q = p;
        EXPECT_EQ(Counted::alive, 1);
        // After p.reset() q still owns the object, so alive stays 1 until q leaves the inner
        // scope.
        p.reset();
        EXPECT_EQ(Counted::alive, 1);
        EXPECT_EQ(q->a, 7);
    }
    EXPECT_EQ(Counted::alive, 0);
}
