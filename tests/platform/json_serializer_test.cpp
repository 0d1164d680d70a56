// Reading rules of the engine and package forms, beyond the golden files.
#include "platform/serialization/json_serializer.hpp"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "fixtures/json_records.hpp"
#include "fixtures/platform_test.hpp"

namespace {

using Engine::FromJson;
using Engine::JsonError;
using Engine::JsonForm;
using Engine::ToJson;
using JsonRecords::Collections;
using JsonRecords::Derived;
using JsonRecords::Inner;
using JsonRecords::Mood;
using JsonRecords::Scalars;

// Reads into a default-made value, so what the text leaves out or the reader drops shows up as the
// initialiser of that field. A JsonError passes through to the caller.
template <class T>
T Read(const std::string& text, JsonForm form) {
    T value{};
    FromJson(text, value, form);
    return value;
}

TEST(JsonNumbersTest, AnyNumberTokenFitsANumericFieldWhenItFits) {
    for (JsonForm form : {JsonForm::Engine, JsonForm::Package}) {
        // An integral float written as 100 reads into a float field.
        EXPECT_EQ(Read<Scalars>(R"({"ratio":100})", form).ratio, 100.0f);
        // What counts is the value and not the spelling: 1e2 is the whole number 100 and fits an
        // integer field, while 2.5 in the next test does not.
        EXPECT_EQ(Read<Scalars>(R"({"count":1e2})", form).count, 100);
        EXPECT_EQ(Read<Scalars>(R"({"count":-7.0})", form).count, -7);
        EXPECT_EQ(Read<Scalars>(R"({"mood":1.0})", form).mood, Mood::Calm);
        EXPECT_EQ(Read<Scalars>(R"({"big":-9223372036854775808})", form).big, INT64_MIN);
        // The two 64-bit limits must not pass through a double on the way. As a double,
        // 18446744073709551615 rounds up to 2 to the power of 64, which no longer fits.
        EXPECT_EQ(Read<Scalars>(R"({"huge":18446744073709551615})", form).huge, UINT64_MAX);
        // A number too small for a double becomes zero without an error, whereas one that is too
        // large, such as 1e400, is refused.
        EXPECT_EQ(Read<Scalars>(R"({"precise":1e-400})", form).precise, 0.0);
    }
}

TEST(JsonNumbersTest, ANumberThatDoesNotFitItsFieldIsAnErrorInBothForms) {
    // Several values sit just past a limit: 2147483648 is one more than the largest 32-bit int,
    // 128 one more than the largest signed byte, and 18446744073709551616 one more than
    // UINT64_MAX. 1e39 is a valid double but exceeds the largest float, about 3.4e38.
    const char* texts[] = {
        R"({"count":2.5})",
        R"({"count":2147483648})",
        R"({"small":128})",
        R"({"large":-1})",
        R"({"huge":18446744073709551616})",
        R"({"ratio":1e39})",
        R"({"mood":3000000000})",
        R"({"precise":1e400})",
    };
    for (JsonForm form : {JsonForm::Engine, JsonForm::Package})
        for (const char* text : texts) EXPECT_THROW(Read<Scalars>(text, form), JsonError) << text;
}

TEST(JsonNumbersTest, ShortestFormsReadBackBitForBit) {
    // Includes the smallest denormal, both ends of the normal range and negative zero. The literal
    // 9007199254740993 is 2 to the power of 53 plus 1, which a double cannot hold, so the value
    // tested is its rounded neighbour.
    const double doubles[] = {0.1, 1.0 / 3.0, 5e-324, DBL_MAX, DBL_MIN, -0.0, 9007199254740993.0, 123456789.125};
    for (double d : doubles) {
        Scalars s;
        s.precise = d;
        double back = Read<Scalars>(ToJson(s, JsonForm::Package), JsonForm::Package).precise;
        // Compares the bytes because -0.0 == 0.0 is true, so an ordinary comparison would miss a
        // lost sign.
        EXPECT_EQ(std::memcmp(&back, &d, sizeof d), 0) << d;
    }
    const float floats[] = {0.1f, 1.0f / 3.0f, FLT_MIN, FLT_MAX, 1e-45f, -0.0f, 16777217.0f};
    for (float f : floats) {
        Scalars s;
        s.ratio = f;
        // A float has to be written with the shortest digits for a float: 0.1f should come back as
        // the same float without first being widened to a double's digits.
        float back = Read<Scalars>(ToJson(s, JsonForm::Engine), JsonForm::Engine).ratio;
        EXPECT_EQ(std::memcmp(&back, &f, sizeof f), 0) << f;
    }
}

TEST(JsonKindsTest, TheEngineFormRejectsAValueOfAnotherKindWhereThePackageFormDropsIt) {
    struct KindCase {
        const char* text;
    };
    const KindCase cases[] = {
        {R"({"count":"12"})"},
        {R"({"flag":1})"},
        {R"({"ratio":true})"},
        {R"({"mood":"Calm"})"},
    };
    for (const KindCase& c : cases) {
        EXPECT_THROW(Read<Scalars>(c.text, JsonForm::Engine), JsonError) << c.text;
        Scalars dropped = Read<Scalars>(c.text, JsonForm::Package);
        // Compares the whole record as text, which shows that the bad field kept its initial value
        // and that no other field was touched.
        EXPECT_EQ(ToJson(dropped, JsonForm::Package), ToJson(Scalars{}, JsonForm::Package)) << c.text;
    }
    EXPECT_THROW(Read<Derived>(R"({"label":["x"]})", JsonForm::Engine), JsonError);
    EXPECT_EQ(Read<Derived>(R"({"label":["x"]})", JsonForm::Package).label, "derived");
}

TEST(JsonKindsTest, NullKeepsTheFieldAsMadeAndEmptiesAnOptional) {
    for (JsonForm form : {JsonForm::Engine, JsonForm::Package}) {
        Scalars s = Read<Scalars>(R"({"count":null})", form);
        // -42 is the field's own initial value. For a plain field null means no change, while for
        // an optional it means empty, even if the record was made with a value.
        EXPECT_EQ(s.count, -42);
        JsonRecords::Optionals o = Read<JsonRecords::Optionals>(R"({"present":null,"record":null})", form);
        EXPECT_FALSE(o.present.has_value());
        EXPECT_FALSE(o.record.has_value());
    }
}

TEST(JsonKindsTest, AnElementOfTheWrongKindInsideAListIsAnError) {
    for (JsonForm form : {JsonForm::Engine, JsonForm::Package}) {
        // Dropping applies to a field of a record and not to an element of a list, so here even
        // the package form throws.
        EXPECT_THROW(Read<Collections>(R"({"numbers":[1,"two",3]})", form), JsonError);
        EXPECT_THROW(Read<Collections>(R"({"tags":[null]})", form), JsonError);
    }
}

TEST(JsonFieldsTest, PrivateMarkedFieldsAreReadByTheEngineFormOnly) {
    // Names every field of the record, including one that is not described, so each value left
    // unchanged shows a field that the form does not read.
    const std::string text = R"({"baseValue":1,"baseMarked":2,"label":"x","marked":3,"notDescribed":4})";
    Derived engine = Read<Derived>(text, JsonForm::Engine);
    EXPECT_EQ(engine.baseValue, 1);
    EXPECT_EQ(engine.Marked(), 3);
    // The text gives 4, but a field that is not described is treated like an unknown member and
    // keeps 99.
    EXPECT_EQ(engine.notDescribed, 99);
    Derived package = Read<Derived>(text, JsonForm::Package);
    EXPECT_EQ(package.baseValue, 1);
    EXPECT_EQ(package.label, "x");
    // 12 is the initial value: the package form passes over the marked field without an error,
    // although the text gives 3.
    EXPECT_EQ(package.Marked(), 12);
}

TEST(JsonFieldsTest, AbsentNestedFieldsKeepTheRecordsValuesInTheEngineFormButAreMadeAnewInThePackageForm) {
    // Derived's own initialiser makes inner {7, "nested"}; Inner's makes {1, "inner"}.
    Derived engine = Read<Derived>(R"({"inner":{"name":"read"}})", JsonForm::Engine);
    EXPECT_EQ(engine.inner.id, 7);
    EXPECT_EQ(engine.inner.name, "read");
    Derived package = Read<Derived>(R"({"inner":{"name":"read"}})", JsonForm::Package);
    // The nested record is replaced as a whole, so the 7 set by Derived is lost and Inner's own 1
    // appears.
    EXPECT_EQ(package.inner.id, 1);
    EXPECT_EQ(package.inner.name, "read");
}

TEST(JsonFieldsTest, UnknownMembersAreSkippedAndTheLastOfRepeatedMembersWins) {
    for (JsonForm form : {JsonForm::Engine, JsonForm::Package}) {
        // The unknown member holds nested values, which have to be skipped as one unit for the
        // reader to reach count.
        Scalars s = Read<Scalars>(R"({"unknown":{"deep":[1,2]},"count":1,"count":2})", form);
        EXPECT_EQ(s.count, 2);
    }
}

TEST(JsonCollectionsTest, AnEnumKeyedDictionaryRoundTripsThroughBareNumberKeys) {
    Collections c;
    c.byMood = {{Mood::Calm, {1, "calm"}}, {Mood::Sulky, {-3, "sulky"}}};
    std::string text = ToJson(c, JsonForm::Package);
    // Entries are written in the order of their numbers, so -3 comes before 1 although Calm is
    // listed first above. The keys carry no quotes, which standard JSON does not allow, so the
    // reader has to accept bare number keys in this form.
    EXPECT_NE(text.find(R"("byMood":{-3:{"id":-3,"name":"sulky"},1:{"id":1,"name":"calm"}})"), std::string::npos);
    Collections back = Read<Collections>(text, JsonForm::Package);
    ASSERT_EQ(back.byMood.size(), 2u);
    EXPECT_EQ(back.byMood.at(Mood::Calm).name, "calm");
    EXPECT_EQ(back.byMood.at(Mood::Sulky).id, -3);
    // Quoted number keys read too; a key that is no number is an error.
    EXPECT_EQ(Read<Collections>(R"({"byNumber":{"5":"five"}})", JsonForm::Package).byNumber.at(5), "five");
    EXPECT_THROW(Read<Collections>(R"({"byNumber":{"five":"5"}})", JsonForm::Package), JsonError);
}

TEST(JsonCollectionsTest, AnEnumKeyReadsAsItsNumberOrItsMemberName) {
    // Uses the three accepted spellings of a key: a member name, a number in quotes and a bare
    // number.
    Collections c = Read<Collections>(R"({"byMood":{"Calm":{"id":1},"25":{"id":25},-3:{"id":-3}}})", JsonForm::Package);
    ASSERT_EQ(c.byMood.size(), 3u);
    EXPECT_EQ(c.byMood.at(Mood::Calm).id, 1);
    EXPECT_EQ(c.byMood.at(Mood::Angry).id, 25);
    EXPECT_EQ(c.byMood.at(Mood::Sulky).id, -3);
    // A name that is no member, and a member name in a number-keyed
    // dictionary, are errors.
    EXPECT_THROW(Read<Collections>(R"({"byMood":{"Happy":{"id":1}}})", JsonForm::Package), JsonError);
    EXPECT_THROW(Read<Collections>(R"({"byNumber":{"Calm":"x"}})", JsonForm::Package), JsonError);
}

TEST(JsonCollectionsTest, TheEngineFormNeitherWritesNorReadsDictionariesAndRejectsBareKeys) {
    Collections engine = Read<Collections>(R"({"byName":{"z":26}})", JsonForm::Engine);
    // The dictionary in the text is passed over without an error, and the field keeps the content
    // it was made with.
    EXPECT_EQ(engine.byName, Collections{}.byName);
    // The bare key is refused while the text is parsed, so it fails although no field would have
    // taken it.
    EXPECT_THROW(Read<Collections>(R"({"numbers":[],5:1})", JsonForm::Engine), JsonError);
}

TEST(JsonCollectionsTest, ASetReadsFromAnArrayAndAnEmptySetFromAnEmptyObject) {
    for (JsonForm form : {JsonForm::Engine, JsonForm::Package}) {
        // A repeated element is not an error; the set keeps one of the two.
        EXPECT_EQ(Read<Collections>(R"({"tags":["b","a","b"]})", form).tags, (std::set<std::string>{"a", "b"}));
        EXPECT_TRUE(Read<Collections>(R"({"tags":{}})", form).tags.empty());
    }
    // Only an empty object stands for an empty set. One with members is a value of the wrong kind,
    // which the engine form refuses and the package form drops.
    EXPECT_THROW(Read<Collections>(R"({"tags":{"a":1}})", JsonForm::Engine), JsonError);
    EXPECT_EQ(Read<Collections>(R"({"tags":{"a":1}})", JsonForm::Package).tags, Collections{}.tags);
    std::set<int> top;
    FromJson("{}", top, JsonForm::Package);
    EXPECT_TRUE(top.empty());
}

TEST(JsonDateTimeTest, ADateTimeThatDoesNotDecodeIsAnErrorAndAnotherObjectIsDroppedByThePackageForm) {
    const char* bad[] = {
        R"({"utc":{"__type":"DateTime","iso":"x"}})",
        R"({"utc":{"__type":"DateTime","iso":"4611686018427387903"}})",  // ticks past the last day
        R"({"utc":{"__type":"DateTime"}})",
    };
    for (JsonForm form : {JsonForm::Engine, JsonForm::Package})
        for (const char* text : bad) EXPECT_THROW(Read<JsonRecords::Times>(text, form), JsonError) << text;
    // Without the __type member the object does not claim to be a date-time, so the package form
    // drops it as a value of the wrong kind. With the member present, as in the texts above, a
    // failure to decode is an error in both forms.
    JsonRecords::Times dropped = Read<JsonRecords::Times>(R"({"utc":{"iso":"0"}})", JsonForm::Package);
    EXPECT_EQ(dropped.utc, JsonRecords::Times{}.utc);
    EXPECT_THROW(Read<JsonRecords::Times>(R"({"utc":{"iso":"0"}})", JsonForm::Engine), JsonError);
}

TEST(JsonTopLevelTest, OnlyARecordStandsAtTheTopOfTheEngineForm) {
    std::vector<int> list{1, 2};
    // The engine form writes a list at the top as an empty object and an empty optional as no text
    // at all, so neither can be read back from what was written.
    EXPECT_EQ(ToJson(list, JsonForm::Engine), "{}");
    EXPECT_EQ(ToJson(list, JsonForm::Package), "[1,2]");
    EXPECT_EQ(ToJson(std::optional<Inner>{}, JsonForm::Engine), "");
    EXPECT_THROW(FromJson("[1,2]", list, JsonForm::Engine), JsonError);
    EXPECT_THROW(Read<Scalars>("[1]", JsonForm::Engine), JsonError);
    EXPECT_THROW(Read<Scalars>("[1]", JsonForm::Package), JsonError);
    // Null is accepted for a field, but at the top there is no record around it whose value could
    // be kept.
    EXPECT_THROW(Read<Scalars>("null", JsonForm::Package), JsonError);
    std::vector<int> read;
    FromJson("[3,4]", read, JsonForm::Package);
    EXPECT_EQ(read, (std::vector<int>{3, 4}));
}

TEST(JsonParserTest, MalformedTextIsAnErrorNeverACrash) {
    // Covers cut-off text, trailing commas, comments, text after the end, a raw control character,
    // bytes that are not valid UTF-8 (a lone 0xff and an encoded surrogate), malformed numbers and
    // bad escapes. The thousand nested lists are well formed, so it is their depth that is
    // refused.
    const std::string cases[] = {
        "",
        "{",
        "{\"a\":1,}",
        "[1,]",
        "{\"a\" 1}",
        "// c\n{}",
        "{} {}",
        "\"\x01\"",
        "\"\xff\"",
        "\"\xed\xa0\x80\"",
        "01",
        "1.",
        "-",
        "1e",
        "tru",
        "{'a':1}",
        "\"\\x\"",
        "\"\\u12\"",
        "{25:1}",
        "[1e400]",
        std::string(1000, '[') + std::string(1000, ']'),
    };
    for (const std::string& text : cases) EXPECT_THROW(Engine::ParseJson(text), JsonError) << text;
    Engine::JsonParseOptions bare;
    // Bare keys are off by default, which is why {25:1} fails above. Even when they are on, the
    // key must be a whole number, so 2.5 is refused.
    bare.bareNumberKeys = true;
    EXPECT_NO_THROW(Engine::ParseJson("{25:1,-3:2}", bare));
    EXPECT_THROW(Engine::ParseJson("{2.5:1}", bare), JsonError);
}

TEST(JsonParserTest, EscapesAndSurrogatesDecodeToUtf8) {
    // The pair d83d de00 joins into one code point: 0x10000 + 0x3d * 0x400 + 0x200 is 0x1f600,
    // which takes four bytes in UTF-8.
    EXPECT_EQ(Engine::ParseJson(R"("\u00e9\ud83d\ude00\/")").text, "\xc3\xa9\xf0\x9f\x98\x80/");
    // The lone half is replaced by U+FFFD, and the x after it is kept.
    EXPECT_EQ(Engine::ParseJson(R"("\ud83dx")").text, "\xef\xbf\xbdx");  // a lone surrogate
    Engine::JsonNode big = Engine::ParseJson("123456789012345678901234567890");
    // A whole number too long for 64 bits is kept as the nearest double instead of failing, so its
    // last digits are lost.
    EXPECT_EQ(big.kind, Engine::JsonNode::Kind::Float);
    EXPECT_DOUBLE_EQ(big.number, 1.2345678901234568e29);
}

}  // namespace

namespace {

using JsonRecords::Masks;

// Builds on PlatformTest, unlike the tests above, because these tests count log messages and look
// up layer names.
class JsonLayerMaskTest : public Testing::PlatformTest {};

TEST_F(JsonLayerMaskTest, AMaskReadsFromItsNumberOrFromLayerNames) {
    struct MaskCase {
        const char* text;
        int some;
    };
    // A number is taken as the bits themselves, so -1 sets all 32. Each name sets one bit: Default
    // is bit 0 and Player bit 17, which together give 131073. Naming a layer twice changes
    // nothing.
    const MaskCase cases[] = {
        {R"({"some":4})", 4},
        {R"({"some":-1})", -1},
        {R"({"some":-2147483648})", INT32_MIN},
        {R"({"some":2.0})", 2},
        {R"({"some":[]})", 0},
        {R"({"some":["Default","Player"]})", (1 << 0) | (1 << 17)},
        {R"({"some":["Ignore Raycast","GroundObejct","GroundObejct"]})", (1 << 2) | (1 << 13)},
    };
    for (JsonForm form : {JsonForm::Engine, JsonForm::Package})
        for (const MaskCase& c : cases) EXPECT_EQ(Read<Masks>(c.text, form).some.value(), c.some) << c.text;
    // Bad masks are logged and not thrown, so the values alone would not show an unwanted error
    // message.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

TEST_F(JsonLayerMaskTest, ABadMaskIsLoggedAndKeepsItsValueWhileTheRestOfTheRecordReads) {
    struct BadCase {
        const char* text;
        const char* reason;
    };
    // Each text puts a valid member after the bad mask, which shows that reading goes on past it.
    // 4294967295 has the same 32 bits as -1 but does not fit a signed int, so it is refused.
    const BadCase cases[] = {
        {R"({"some":"Player","all":5})", "neither a number nor a list"},
        {R"({"some":{"value":4},"all":5})", "neither a number nor a list"},
        {R"({"some":true,"all":5})", "neither a number nor a list"},
        {R"({"some":["Player","Nowhere"],"all":5})", "unknown layer \"Nowhere\""},
        {R"({"some":["Player",17],"all":5})", "no layer name"},
        {R"({"some":4294967295,"all":5})", "no mask"},
        {R"({"some":2.5,"all":5})", "no mask"},
    };
    const int made = Masks{}.some.value();
    for (JsonForm form : {JsonForm::Engine, JsonForm::Package}) {
        for (const BadCase& c : cases) {
            // The counts below are per case, so messages from the case before must go first.
            ClearLogs();
            Masks read;
            ASSERT_NO_THROW(read = Read<Masks>(c.text, form)) << c.text;
            // A list with one bad entry changes nothing at all: the bit for Player is not set even
            // though its name was valid.
            EXPECT_EQ(read.some.value(), made) << c.text;
            EXPECT_EQ(read.all.value(), 5) << c.text;
            EXPECT_EQ(CountLogs(Engine::LogType::Error), 1) << c.text;
            EXPECT_EQ(CountLogsContaining(c.reason), 1) << c.text;
        }
    }
}

TEST_F(JsonLayerMaskTest, NullKeepsTheMaskAndABadMaskInAListLeavesThatElementAsMade) {
    for (JsonForm form : {JsonForm::Engine, JsonForm::Package}) {
        EXPECT_EQ(Read<Masks>(R"({"some":null})", form).some.value(), Masks{}.some.value());
        ClearLogs();
        // The second element is a bare name and not a list of names, so it is logged and left at
        // 0, while its neighbours read and the list keeps three elements. A list of plain numbers
        // throws in the same situation.
        const Masks read = Read<Masks>(R"({"list":[["Player"],"Player",8]})", form);
        ASSERT_EQ(read.list.size(), 3u);
        EXPECT_EQ(read.list[0].value(), 1 << 17);
        EXPECT_EQ(read.list[1].value(), 0);
        EXPECT_EQ(read.list[2].value(), 8);
        EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
    }
}

}  // namespace
