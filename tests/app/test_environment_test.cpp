// The window tests' environment: a GTK critical warning, which the program
// would only print on the standard error, fails the test that caused it.

#include <dlfcn.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/support/wx_test_environment.h"

TEST(WindowTestEnvironment, AGtkCriticalWarningFailsTheTest)
{
    // GTK's own check of its argument: no widget.
    using ScaleFactor = int (*)(void*);
    const auto scale = reinterpret_cast<ScaleFactor>(dlsym(RTLD_DEFAULT, "gtk_widget_get_scale_factor"));
    ASSERT_NE(scale, nullptr);
    EXPECT_NONFATAL_FAILURE(scale(nullptr), "toolkit critical warning (Gtk): gtk_widget_get_scale_factor");
}

TEST(WindowTestEnvironment, AStructuredCriticalWarningFailsTheTest)
{
    // How GTK logs the warnings of its layout (a widget given less than its
    // least size): GLib's structured form, which no default handler sees.
    using LogStructured = void (*)(const char*, int, ...);
    const auto log = reinterpret_cast<LogStructured>(dlsym(RTLD_DEFAULT, "g_log_structured"));
    ASSERT_NE(log, nullptr);
    EXPECT_NONFATAL_FAILURE(log("Gtk", wx_test::kGLogCritical, "MESSAGE", "%s", "a size it cannot take"),
                            "toolkit critical warning (Gtk): a size it cannot take");
}
