/*
 * Tests CFNumber conversions and CFDictionary lookups on objects built by the helpers in
 * CFObject.h. A conversion that loses value or range returns false but still writes a result:
 * truncated for an int, the largest int64_t for a value out of range, the nearest float for a
 * double with no exact float. Dictionaries find string keys by their text rather than by object.
 * Reference counts are read directly to show what a dictionary releases.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "CFObject.h"

TEST(CFNumber, ConvertsAndTellsWhenItLoses) {
    CFNumberRef sixty = makeCFNumber(60.0);
    CFNumberRef fraction = makeCFNumber(59.94);
    // 2^40 is 1,099,511,627,776, beyond the int32_t range, so only the 64-bit read succeeds.
    CFNumberRef big = makeCFNumber(static_cast<long long>(1) << 40);
    CFNumberRef huge = makeCFNumber(1e300);

    double real = 0;
    EXPECT_TRUE(CFNumberGetValue(fraction, kCFNumberDoubleType, &real));
    EXPECT_EQ(real, 59.94);
    int whole = 0;
    EXPECT_TRUE(CFNumberGetValue(sixty, kCFNumberIntType, &whole));
    EXPECT_EQ(whole, 60);
    EXPECT_FALSE(CFNumberGetValue(fraction, kCFNumberIntType, &whole));
    EXPECT_EQ(whole, 59);  // stored truncated all the same
    int32_t narrow = 0;
    EXPECT_FALSE(CFNumberGetValue(big, kCFNumberSInt32Type, &narrow));
    int64_t wide = 0;
    EXPECT_TRUE(CFNumberGetValue(big, kCFNumberSInt64Type, &wide));
    EXPECT_EQ(wide, static_cast<int64_t>(1) << 40);
    EXPECT_FALSE(CFNumberGetValue(huge, kCFNumberSInt64Type, &wide));
    // 1e300 is out of range, and the value written is clamped to the largest int64_t.
    EXPECT_EQ(wide, INT64_MAX);
    float single = 0;
    // 59.94 has no exact float, so the read reports a loss and writes the nearest float.
    EXPECT_FALSE(CFNumberGetValue(fraction, kCFNumberFloatType, &single));
    EXPECT_FLOAT_EQ(single, 59.94f);
    // An unknown number type fails.
    EXPECT_FALSE(CFNumberGetValue(sixty, static_cast<CFNumberType>(99), &real));

    for (CFNumberRef number : {sixty, fraction, big, huge}) CFRelease(number);
}

TEST(CFDictionary, StringKeysMatchByTheirText) {
    CFStringRef key = makeCFString("RefreshRate");
    CFNumberRef value = makeCFNumber(60.0);
    // makeCFDictionary takes over the key and value references it is given, so this extra retain
    // keeps the value alive after the dictionary is released.
    CFRetain(value);
    CFDictionaryRef dictionary = makeCFDictionary({{key, value}});

    CFStringRef sameText = makeCFString("RefreshRate");
    CFStringRef otherText = makeCFString("Refresh");
    EXPECT_EQ(CFDictionaryGetValue(dictionary, key), value);
    // A separate string object with the same text finds the value.
    EXPECT_EQ(CFDictionaryGetValue(dictionary, sameText), value);
    EXPECT_EQ(CFDictionaryGetValue(dictionary, otherText), nullptr);
    EXPECT_EQ(CFDictionaryGetValue(dictionary, value), nullptr);  // a number is no string key

    // The dictionary let go of its value: only the test's reference is left.
    CFRelease(dictionary);
    // The count drops from 2 to 1: the dictionary's release gave up the reference it took over,
    // and the retain above is what is left.
    EXPECT_EQ(static_cast<const CFObject*>(static_cast<const void*>(value))->references.load(), 1);
    for (CFTypeRef object : {static_cast<CFTypeRef>(value), static_cast<CFTypeRef>(sameText),
                             static_cast<CFTypeRef>(otherText)}) {
        CFRelease(object);
    }
}
