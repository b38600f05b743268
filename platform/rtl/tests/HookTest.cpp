// Named hooks: a set hook calls through, an unset one raises an error naming it, and the
// list of live hooks tells which are still unset.
#include "platform/rtl/Hook.h"

#include <gtest/gtest.h>
#include <memory>

using rtl::Hook;

TEST(Hook, CallsWhatWasSetAndFailsWithItsNameWhenUnset) {
    Hook<int(int, const QString&)> h("Probe::Zbroji");
    EXPECT_FALSE(h);
    try {
        h(1, "x");
        FAIL() << "an unset hook must raise";
    } catch (const rtl::EHookNotSet& e) {
        EXPECT_EQ(e.hook(), "Probe::Zbroji");
        EXPECT_STREQ(e.what(), "hook Probe::Zbroji is not set");
    }
    h = [](int a, const QString& s) { return a + int(s.size()); };
    EXPECT_TRUE(h);
    EXPECT_EQ(h(40, "ab"), 42);
    h = nullptr;
    EXPECT_THROW(h(1, ""), rtl::EHookNotSet);
}

TEST(Hook, CopyingCopiesTheFunctionAndKeepsTheName) {
    Hook<int()> a("Probe::A");
    Hook<int()> b("Probe::B");
    a = [] { return 7; };
    b = a;
    EXPECT_EQ(b(), 7);
    EXPECT_EQ(b.name(), "Probe::B");
    Hook<int()> c(a);
    EXPECT_EQ(c.name(), "Probe::A");
    EXPECT_EQ(c(), 7);
}

TEST(Hook, LiveHooksListTheUnsetOnesAndResetUnsetsAll) {
    auto x = std::make_unique<Hook<void()>>("Probe::X");
    Hook<QString()> y("Probe::Y");
    y = [] { return QString("y"); };
    QStringList unset = rtl::unsetHooks();
    EXPECT_TRUE(unset.contains("Probe::X"));
    EXPECT_FALSE(unset.contains("Probe::Y"));
    x.reset(); // a destroyed hook leaves the list
    EXPECT_FALSE(rtl::unsetHooks().contains("Probe::X"));
    rtl::resetHooks();
    EXPECT_TRUE(rtl::unsetHooks().contains("Probe::Y"));
    EXPECT_THROW(y(), rtl::EHookNotSet);
}
