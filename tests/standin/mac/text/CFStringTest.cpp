// CFString's Unicode conversions: text arrives as 32-bit wide characters (UTF-32LE), lives as
// UTF-16, and leaves in either form.
#include <CoreFoundation/CoreFoundation.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each code point becomes four bytes, lowest first: U+00E9 gives E9 00 00 00.
std::vector<UInt8> utf32Bytes(const std::u32string& text) {
    std::vector<UInt8> bytes;
    for (char32_t code : text) {
        for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<UInt8>(code >> (8 * k)));
    }
    return bytes;
}

// Each UTF-16 unit, surrogates included, becomes two bytes, low byte first.
std::vector<UInt8> utf16Bytes(const std::u16string& text) {
    std::vector<UInt8> bytes;
    for (char16_t unit : text) {
        bytes.push_back(static_cast<UInt8>(unit & 0xFF));
        bytes.push_back(static_cast<UInt8>(unit >> 8));
    }
    return bytes;
}

CFStringRef fromUtf32(const std::vector<UInt8>& bytes) {
    // The final false means the bytes are not an external representation.
    return CFStringCreateWithBytes(kCFAllocatorDefault, bytes.data(), static_cast<CFIndex>(bytes.size()),
                                   kCFStringEncodingUTF32LE, false);
}

std::u16string charactersOf(CFStringRef string) {
    // The length counts UTF-16 units, not characters.
    std::u16string characters(static_cast<size_t>(CFStringGetLength(string)), u'\0');
    CFStringGetCharacters(string, CFRangeMake(0, CFStringGetLength(string)), reinterpret_cast<UniChar*>(&characters[0]));
    return characters;
}

std::vector<UInt8> bytesOf(CFStringRef string, CFStringEncoding encoding) {
    CFRange all = CFRangeMake(0, CFStringGetLength(string));
    CFIndex needed = 0;
    // The first call, with no buffer, only reports the bytes needed. The second converts into a
    // buffer of exactly that size.
    CFStringGetBytes(string, all, encoding, 0, false, nullptr, 0, &needed);
    std::vector<UInt8> bytes(static_cast<size_t>(needed));
    CFIndex used = 0;
    CFIndex converted = CFStringGetBytes(string, all, encoding, 0, false, bytes.data(), needed, &used);
    // The converted count is in UTF-16 units, so it must equal the whole range's length.
    EXPECT_EQ(converted, all.length);
    EXPECT_EQ(used, needed);
    return bytes;
}

struct RoundTrip {
    const char* name;
    std::u32string utf32;
    std::u16string utf16;
};

// Each entry gives the same text as UTF-32 and as UTF-16. U+1F600 becomes the pair D83D DE00. The
// "b" is a separate literal because a hex escape would otherwise swallow it as a hex digit.
const RoundTrip roundTrips[] = {
    {"empty", U"", u""},
    {"ascii", U"HiraKakuPro-W3", u"HiraKakuPro-W3"},
    {"latin", U"caf\u00E9", u"caf\u00E9"},
    {"kana", U"\u30D2\u30E9\u30AE\u30CE", u"\u30D2\u30E9\u30AE\u30CE"},
    {"astral", U"a\U0001F600b", u"a\xD83D\xDE00" u"b"},
    {"highest", U"\U0010FFFF", u"\xDBFF\xDFFF"},
};

TEST(CFStringUnicode, RoundTripsThroughUtf16AndUtf32) {
    for (const RoundTrip& trip : roundTrips) {
        SCOPED_TRACE(trip.name);
        CFStringRef fromWide = fromUtf32(utf32Bytes(trip.utf32));
        ASSERT_NE(fromWide, nullptr);
        // The astral case "a\U0001F600b" has length 4: a, two surrogates, b.
        EXPECT_EQ(CFStringGetLength(fromWide), static_cast<CFIndex>(trip.utf16.size()));
        EXPECT_EQ(charactersOf(fromWide), trip.utf16);
        EXPECT_EQ(bytesOf(fromWide, kCFStringEncodingUTF16LE), utf16Bytes(trip.utf16));

        // This is the reverse direction: from UTF-16 units out to UTF-32 bytes.
        CFStringRef fromCharacters = CFStringCreateWithCharacters(
            kCFAllocatorDefault, reinterpret_cast<const UniChar*>(trip.utf16.data()), static_cast<CFIndex>(trip.utf16.size()));
        EXPECT_EQ(bytesOf(fromCharacters, kCFStringEncodingUTF32LE), utf32Bytes(trip.utf32));

        std::vector<UInt8> utf16 = utf16Bytes(trip.utf16);
        CFStringRef fromUtf16 = CFStringCreateWithBytes(kCFAllocatorDefault, utf16.data(), static_cast<CFIndex>(utf16.size()),
                                                        kCFStringEncodingUTF16LE, false);
        EXPECT_EQ(charactersOf(fromUtf16), trip.utf16);
        // Every string made in an iteration is released before the next one.
        CFRelease(fromUtf16);
        CFRelease(fromCharacters);
        CFRelease(fromWide);
    }
}

// The Mac text layer hands a std::wstring's buffer over as it stands.
TEST(CFStringUnicode, ReadsAWideStringAsUtf32) {
    std::wstring family = L"HiraKakuPro-W3";
    // The byte count family.size() * 4 holds only when wchar_t is 4 bytes.
    static_assert(sizeof(wchar_t) == 4, "wide characters are 32 bits, as on the Mac");
    CFStringRef string = CFStringCreateWithBytes(kCFAllocatorDefault, reinterpret_cast<const UInt8*>(family.c_str()),
                                                 static_cast<CFIndex>(family.size() * 4), kCFStringEncodingUTF32LE, false);
    ASSERT_NE(string, nullptr);
    // For pure ASCII text, a MacRoman C string pointer is available directly.
    EXPECT_STREQ(CFStringGetCStringPtr(string, kCFStringEncodingMacRoman), "HiraKakuPro-W3");
    CFRelease(string);
}

TEST(CFStringUnicode, GivesNoMacRomanPointerForTextBeyondAscii) {
    CFStringRef string = fromUtf32(utf32Bytes(U"caf\u00E9"));
    EXPECT_EQ(CFStringGetCStringPtr(string, kCFStringEncodingMacRoman), nullptr);
    CFRelease(string);
}

TEST(CFStringUnicode, RefusesBytesThatAreNoText) {
    struct Case {
        const char* name;
        std::vector<UInt8> bytes;
        CFStringEncoding encoding;
        Boolean external;
    };
    // The truncated cases are 6 and 3 bytes long: not a whole number of 4-byte or 2-byte units.
    const Case cases[] = {
        {"code point above U+10FFFF", {0x61, 0x00, 0x00, 0x00, 0x00, 0x00, 0x11, 0x00}, kCFStringEncodingUTF32LE, false},
        {"surrogate in UTF-32", {0x00, 0xD8, 0x00, 0x00}, kCFStringEncodingUTF32LE, false},
        {"UTF-32 cut short", {0x41, 0x00, 0x00, 0x00, 0x42, 0x00}, kCFStringEncodingUTF32LE, false},
        {"UTF-16 cut short", {0x41, 0x00, 0x42}, kCFStringEncodingUTF16LE, false},
        {"external representation", utf32Bytes(U"a"), kCFStringEncodingUTF32LE, true},
        {"encoding without a byte form here", {0x41}, kCFStringEncodingMacRoman, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CFStringCreateWithBytes(kCFAllocatorDefault, c.bytes.data(), static_cast<CFIndex>(c.bytes.size()),
                                          c.encoding, c.external),
                  nullptr);
    }
}

TEST(CFStringUnicode, ConvertsAsFarAsTheBufferAndRangeAllow) {
    // The string has three characters but four UTF-16 units.
    CFStringRef string = fromUtf32(utf32Bytes(U"a\U0001F600b"));  // UTF-16: a, high, low, b
    struct Case {
        const char* name;
        CFRange range;
        CFStringEncoding encoding;
        CFIndex bufferLength;
        CFIndex converted;
        CFIndex used;
    };
    // Eight bytes hold a and the emoji, which are three units. A 4-byte UTF-16 buffer takes a but
    // not the pair, so the pair is never split. A range ending or starting between the halves
    // stops conversion before that half.
    const Case cases[] = {
        {"pair fits in UTF-32", CFRangeMake(0, 4), kCFStringEncodingUTF32LE, 8, 3, 8},
        {"pair does not fit in UTF-16", CFRangeMake(0, 4), kCFStringEncodingUTF16LE, 4, 1, 2},
        {"range ends inside the pair", CFRangeMake(0, 2), kCFStringEncodingUTF32LE, 16, 1, 4},
        {"range starts inside the pair", CFRangeMake(2, 2), kCFStringEncodingUTF32LE, 16, 0, 0},
        {"range beyond the string", CFRangeMake(3, 2), kCFStringEncodingUTF32LE, 16, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The buffer is prefilled with 0xEE, so the check below can see any byte written beyond
        // the count reported.
        std::vector<UInt8> buffer(16, 0xEE);
        // The -1 shows that the call always sets used, even when it converts nothing.
        CFIndex used = -1;
        EXPECT_EQ(CFStringGetBytes(string, c.range, c.encoding, '?', false, buffer.data(), c.bufferLength, &used),
                  c.converted);
        EXPECT_EQ(used, c.used);
        EXPECT_EQ(buffer[static_cast<size_t>(c.used)], 0xEE) << "wrote past the bytes it reports";
    }
    CFRelease(string);
}

}  // namespace
