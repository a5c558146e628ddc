/*
 * Checks Stimora::Exception's text, formed as thrower type name, bracketed kind and message, that
 * copies own their strings, and that the shared dummy holds nothing.
 */
#include <gtest/gtest.h>

#include "stimora.h"

using Stimora::Exception;
using Stimora::platformTypeName;

namespace {
// A type whose only use is to give the thrower a name distinct from Exception's own.
struct Thrower {};
}  // namespace

TEST(Exception, TextJoinsTypeKindAndMessage) {
    const std::string exception = platformTypeName(typeid(Exception));
    const std::string thrower = platformTypeName(typeid(Thrower));
    struct Case {
        const char* name;
        Exception error;
        std::string text;
    } cases[] = {
        {"default", Exception(), exception + " [] "},
        {"type only", Exception(typeid(Thrower)), thrower + " [] "},
        {"message only", Exception("x"), exception + " [] x"},
        {"message string", Exception(std::string("x y")), exception + " [] x y"},
        {"type and kind", Exception(typeid(Thrower), "SIZE ERROR"), thrower + " [SIZE ERROR] "},
        {"kind string", Exception(typeid(Thrower), std::string("K")), thrower + " [K] "},
        {"all three", Exception(typeid(Thrower), "ARGUMENT ERROR", "frame duration must be more than zero."),
         thrower + " [ARGUMENT ERROR] frame duration must be more than zero."},
        {"all three strings", Exception(typeid(Thrower), std::string("A"), std::string("m")), thrower + " [A] m"},
    };
    // The case name is streamed into each failure, so a failing case is named.
    for (const Case& c : cases) EXPECT_EQ(c.error.to_s(), c.text) << c.name;
}

TEST(Exception, CopiesAreIndependent) {
    // Made on the heap and deleted before the checks, so copy and assigned pass only if they hold
    // their own copies of the strings.
    Exception* source = new Exception(typeid(Thrower), "KIND", "message");
    source->spare = "spare";
    Exception copy(*source);
    Exception assigned;
    assigned = *source;
    const std::string text = source->to_s();
    delete source;
    EXPECT_EQ(copy.to_s(), text);
    EXPECT_EQ(assigned.to_s(), text);
    EXPECT_EQ(copy.spare, "spare");
    // The thrower is compared by address, since it points at the type_info object itself.
    EXPECT_EQ(copy.thrower, &typeid(Thrower));
}

TEST(Exception, DummyIsEmpty) {
    EXPECT_EQ(Exception::dummy_.thrower, &typeid(Exception));
    EXPECT_TRUE(Exception::dummy_.kind.empty());
    EXPECT_TRUE(Exception::dummy_.message.empty());
}
