#include "platform/registry/RegFile.h"

#include "common/TextFile.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>

using quellmar::RegFile;
using quellmar::RegistryBinary;
using quellmar::RegistryHive;
using quellmar::RegistryValue;

namespace {

const std::string kKey = "SOFTWARE\\Quellmar\\Numora";

RegistryHive sampleHive() {
    RegistryHive hive;
    hive.setValue(kKey, "Chekcbox1", std::uint32_t{0x1e});
    hive.setValue(kKey, "Zero", std::uint32_t{0});
    hive.setValue(kKey, "AllBits", std::uint32_t{0xffffffff});
    hive.setValue(kKey, "Empty", std::string());
    hive.setValue(kKey, "Path", std::string("C:\\Programme\\Klickrun\\"));
    hive.setValue(kKey, "Quoted \"name\" \\", std::string("er sagte \"Stopp\""));
    hive.setValue(kKey, "Umlaute", std::string("Grüße aus Köln – Ä Ö Ü ß € 𝄞"));
    hive.setValue(kKey, "Lines", std::string("first\r\nsecond\nthird"));
    hive.setValue(kKey, "", std::string("the default value"));
    hive.setValue(kKey, "NoBytes", RegistryBinary{});
    hive.setValue(kKey, "Date", RegistryBinary{0x00, 0x00, 0x00, 0x00, 0x00, 0x66, 0xe3, 0x40});
    RegistryBinary many(200);
    for (std::size_t i = 0; i < many.size(); ++i)
        many[i] = static_cast<std::uint8_t>(i * 7);
    hive.setValue(kKey, "Long", many);
    hive.setValue("SOFTWARE\\Quellmar\\Surfwerk\\Settings", "Path", std::string("/opt/klickrun"));
    return hive;
}

std::string utf16le(std::u16string_view text) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

} // namespace

TEST(RegFile, EveryKindOfValueSurvivesTheRoundTrip) {
    const RegistryHive hive = sampleHive();
    const RegFile::Parsed parsed = RegFile::parse(RegFile::format(hive));
    EXPECT_TRUE(parsed.problems.empty()) << parsed.problems.front();
    EXPECT_EQ(parsed.hive, hive);
}

TEST(RegFile, WritesTheRegeditExportForm) {
    const std::string text = RegFile::format(sampleHive());
    EXPECT_EQ(text.rfind("\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n\r\n", 0), 0u);
    for (const char* line : {
             "[HKEY_CURRENT_USER\\SOFTWARE\\Quellmar\\Numora]\r\n",
             "\r\n\"Chekcbox1\"=dword:0000001e\r\n",
             "\r\n\"AllBits\"=dword:ffffffff\r\n",
             "\r\n\"Empty\"=\"\"\r\n",
             "\r\n\"Path\"=\"C:\\\\Programme\\\\Klickrun\\\\\"\r\n",
             "\r\n\"Quoted \\\"name\\\" \\\\\"=\"er sagte \\\"Stopp\\\"\"\r\n",
             "\r\n\"Umlaute\"=\"Grüße aus Köln – Ä Ö Ü ß € 𝄞\"\r\n",
             "\r\n@=\"the default value\"\r\n",
             "\r\n\"NoBytes\"=hex:\r\n",
             "\r\n\"Date\"=hex:00,00,00,00,00,66,e3,40\r\n",
             "\r\n\"Lines\"=hex(1):66,00,69,00,72,00",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST(RegFile, LongBinaryValuesAreWrappedAsRegeditDoes) {
    const std::string text = RegFile::format(sampleHive());
    std::size_t continuations = 0;
    for (const std::string& line : quellmar::TextFile::splitLines(text)) {
        EXPECT_LE(line.size(), 80u) << line;
        if (!line.empty() && line.back() == '\\') {
            ++continuations;
            EXPECT_EQ(line[line.size() - 2], ',') << line;
        }
    }
    EXPECT_GT(continuations, 5u);
}

TEST(RegFile, ReadsRegeditsOwnUtf16Export) {
    const std::u16string text = u"Windows Registry Editor Version 5.00\r\n\r\n"
                                u"[HKEY_CURRENT_USER\\SOFTWARE\\Quellmar\\Numora]\r\n"
                                u"\"Land\"=dword:00000001\r\n"
                                u"\"ZWEIPREIS\"=\"0,50 \u20ac f\u00fcr zwei\"\r\n"
                                u"\"Hex\"=hex:01,02,\\\r\n  03\r\n";
    const RegFile::Parsed parsed = RegFile::parse(utf16le(text));
    EXPECT_TRUE(parsed.problems.empty());
    EXPECT_EQ(*parsed.hive.value(kKey, "Land"), RegistryValue(std::uint32_t{1}));
    EXPECT_EQ(*parsed.hive.value(kKey, "zweipreis"), RegistryValue(std::string("0,50 € für zwei")));
    EXPECT_EQ(*parsed.hive.value(kKey, "Hex"), RegistryValue(RegistryBinary{1, 2, 3}));
}

// One level more than a key may have.
const std::string kTooDeepKey = [] {
    std::string line = "[HKEY_CURRENT_USER";
    for (std::size_t level = 0; level <= RegistryHive::kMaxDepth; ++level)
        line += "\\k";
    return line + "]";
}();

struct DamagedCase {
    const char* what;
    const char* line;
};

void PrintTo(const DamagedCase& damaged, std::ostream* out) {
    *out << damaged.what;
}

class RegFileDamaged : public ::testing::TestWithParam<DamagedCase> {};

// Each bad line stands between two good values; the good ones stay readable,
// the bad one is left out and reported with its line number.
TEST_P(RegFileDamaged, KeepsTheReadableEntries) {
    const std::string text = std::string("Windows Registry Editor Version 5.00\r\n\r\n"
                                         "[HKEY_CURRENT_USER\\SOFTWARE\\Quellmar\\Numora]\r\n"
                                         "\"Before\"=dword:00000001\r\n") +
                             GetParam().line +
                             "\r\n[HKEY_CURRENT_USER\\SOFTWARE\\Quellmar\\Numora]\r\n"
                             "\"After\"=\"2\"\r\n";
    const RegFile::Parsed parsed = RegFile::parse(text);
    ASSERT_FALSE(parsed.problems.empty());
    EXPECT_EQ(parsed.problems.front().rfind("line 5: ", 0), 0u) << parsed.problems.front();
    EXPECT_EQ(*parsed.hive.value(kKey, "Before"), RegistryValue(std::uint32_t{1}));
    EXPECT_EQ(*parsed.hive.value(kKey, "After"), RegistryValue(std::string("2")));
    EXPECT_EQ(parsed.hive.valueNames(kKey).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RegFileDamaged,
    ::testing::Values(DamagedCase{"unknownType", "\"Big\"=hex(b):01,00,00,00,00,00,00,00"},
                      DamagedCase{"openQuote", "\"Text\"=\"no end"},
                      DamagedCase{"textBehindTheQuote", "\"Text\"=\"a\"b"},
                      DamagedCase{"loneBackslash", "\"Path\"=\"C:\\Programme\""},
                      DamagedCase{"badDword", "\"Number\"=dword:xyz"},
                      DamagedCase{"dwordTooLong", "\"Number\"=dword:123456789"},
                      DamagedCase{"badHexByte", "\"Bytes\"=hex:01,zz"},
                      DamagedCase{"oddHex1", "\"Text\"=hex(1):41"},
                      DamagedCase{"noEqualsSign", "\"Name\" dword:00000001"},
                      DamagedCase{"deletionEntry", "\"Gone\"=-"},
                      DamagedCase{"junk", "@@@ \x01\x02 junk"},
                      DamagedCase{"otherRoot", "[HKEY_LOCAL_MACHINE\\SOFTWARE]"},
                      DamagedCase{"tooDeep", kTooDeepKey.c_str()}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(RegFile, ValuesUnderAKeyOfAnotherRootAreLeftOut) {
    const RegFile::Parsed parsed =
        RegFile::parse("Windows Registry Editor Version 5.00\r\n"
                       "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quellmar\\Numora]\r\n"
                       "\"Land\"=dword:00000001\r\n");
    EXPECT_EQ(parsed.problems.size(), 2u);
    EXPECT_FALSE(parsed.hive.keyExists(kKey));
}

TEST(RegFile, AFileWithoutHeaderIsReportedButStillRead) {
    const RegFile::Parsed parsed =
        RegFile::parse("[HKEY_CURRENT_USER\\SOFTWARE\\Quellmar\\Numora]\n\"Land\"=dword:2\n");
    ASSERT_EQ(parsed.problems.size(), 1u);
    EXPECT_NE(parsed.problems.front().find("Windows Registry Editor"), std::string::npos);
    EXPECT_EQ(*parsed.hive.value(kKey, "Land"), RegistryValue(std::uint32_t{2}));
}

TEST(RegFile, BinaryJunkIsReportedWithoutHarm) {
    std::string junk;
    for (int i = 0; i < 4096; ++i)
        junk += static_cast<char>((i * 131 + 7) % 256);
    const RegFile::Parsed parsed = RegFile::parse(junk);
    EXPECT_FALSE(parsed.problems.empty());
}

TEST(RegFile, AKeyNestedFarTooDeepIsOneDamagedEntryAndCostsNoStack) {
    // 100,000 levels once overflowed the stack and took gigabytes.
    std::string text = "Windows Registry Editor Version 5.00\r\n[HKEY_CURRENT_USER";
    for (int level = 0; level < 100000; ++level)
        text += "\\k";
    text += "]\r\n\"Inside\"=dword:00000001\r\n"
            "[HKEY_CURRENT_USER\\SOFTWARE\\Quellmar\\Numora]\r\n\"Land\"=dword:00000002\r\n";
    const RegFile::Parsed parsed = RegFile::parse(text);
    ASSERT_EQ(parsed.problems.size(), 2u);
    EXPECT_NE(parsed.problems[0].find("line 2: damaged key"), std::string::npos)
        << parsed.problems[0];
    EXPECT_EQ(*parsed.hive.value(kKey, "Land"), RegistryValue(std::uint32_t{2}));
}

TEST(RegistryHive, AKeyAtTheDepthLimitIsCreatedWithAllItsParents) {
    std::string path;
    for (std::size_t level = 0; level < RegistryHive::kMaxDepth; ++level)
        path += "\\k" + std::to_string(level);
    RegistryHive hive;
    EXPECT_TRUE(hive.createKey(path));
    EXPECT_TRUE(hive.keyExists(path));
    EXPECT_EQ(hive.keys().size(), RegistryHive::kMaxDepth + 1);
    EXPECT_EQ(hive.subKeys("k0"), std::vector<std::string>{"k1"});
    EXPECT_FALSE(hive.createKey(path));
    EXPECT_THROW(hive.createKey(path + "\\one-more"), std::invalid_argument);
}
