/*
 * Pins down the JSON text of a save document and what happens when it is read back with missing,
 * mistyped or out-of-range values. Values go in through AddData and come out typed through GetData
 * or TryGetData, while ToText and FromText convert the whole document. The scrambling of text is
 * tested on its own at the end.
 */
#include "core/saves/GameSerializationData.h"
#include "core/saves/Scramble.h"
#include "core/saves/SerializableVector3.h"
#include "core/time/GameTimeManager.h"
#include "support/CommaLocale.h"
#include "support/EngineTest.h"

#include <limits>

namespace underbunk {
namespace {

using SaveDocument = EngineTest;
using namespace std::string_literals;

struct Visit {
    void ListSavedMembers(SavedMembers& members) {
        members.Add("Day", day);
        members.Add("Bribe", bribe);
    }

    // These defaults matter to the tests below: a member that is absent from the JSON keeps them.
    DayType day = DayType::Monday;
    float bribe = 50;
};

GameSerializationData DocumentWith(std::string_view value) {
    // The value is pasted in as raw JSON, so a string needs its own quotes. Doubled braces are how
    // fmt writes a single one.
    return GameSerializationData::FromText(fmt::format(R"({{"_gameDataList":[{{"DataKey":"K","Value":{}}}]}})", value));
}

TEST_F(SaveDocument, HasTheLayoutThatOlderSavesHaveInEveryLocale) {
    const CommaLocale locale;
    GameSerializationData document;
    EXPECT_EQ(document.ToText(), R"({"_gameDataList":[],"LastChangeDate":{"Year":1,"Month":1,"Day":1,"Hour":0,)"
                                 R"("Minute":0,"Second":0},"SaveNumber":0})");

    // 3723 s are 1 h 2 min 3 s, which turns the device's noon into the 13:02:03 expected below.
    device->utcOffsetSeconds = 3723;
    document.AddData("A", 1);
    document.AddData("B", SerializableVector3({25, 0.1f, std::numeric_limits<float>::infinity()}));
    // Adding a key again replaces its value and moves the entry to the end, so B comes before A in
    // the text. The infinite Z is written as 0.0.
    document.AddData("A", std::vector<Visit>{{DayType::Friday, -2.5f}});
    document.SetSaveNumber(3);

    const std::string text = document.ToText();
    EXPECT_EQ(text, R"({"_gameDataList":[{"DataKey":"B","Value":{"XValue":25.0,"YValue":0.1,"ZValue":0.0}},)"
                    R"({"DataKey":"A","Value":[{"Day":4,"Bribe":-2.5}]}],"LastChangeDate":{"Year":2026,"Month":1,)"
                    R"("Day":1,"Hour":13,"Minute":2,"Second":3},"SaveNumber":3})");
    EXPECT_EQ(GameSerializationData::FromText(text).ToText(), text);
}

TEST_F(SaveDocument, RefusesValuesOfAnotherKindOrOutOfRange) {
    EXPECT_FALSE(DocumentWith("1").TryGetData<int>("Missing"));
    // A number must fit exactly: 1.5 is not rounded, and 2147483648 is one more than an int can
    // hold.
    for (const char* value : {"{}", "null", "\"1\"", "1.5", "2147483648", "-1e300"}) {
        EXPECT_FALSE(DocumentWith(value).GetData<int>("K")) << value;
    }
    EXPECT_FALSE(DocumentWith("-1").GetData<std::uint32_t>("K"));
    EXPECT_FALSE(DocumentWith("1e39").GetData<float>("K"));
    EXPECT_EQ(log.Count("DATA GET ERROR"), 0);

    // Friday is stored as 4, so 7 lies one past Sunday. TryGetData logs a value that it cannot
    // read, whereas GetData refused the ones above silently, and a missing key is no error for
    // either.
    EXPECT_FALSE(DocumentWith("7").TryGetData<DayType>("K"));
    EXPECT_EQ(log.Count("KEY K DATA GET ERROR"), 1);
}

TEST_F(SaveDocument, KeepsWhatCanBeReadOfRecordsAndLists) {
    const auto document =
        DocumentWith(R"([{"Day":2,"New":1}, {"Day":9,"Bribe":1}, 5, {"Day":3,"Bribe":1e39}, {"Bribe":7}])");

    // Five items give three records. The 5 is no record, and an impossible Day drops its whole
    // record, but a Bribe too large for a float only falls back to 50.
    EXPECT_THAT(document.GetData<std::vector<Visit>>("K").value(),
                testing::ElementsAre(testing::FieldsAre(DayType::Wednesday, 50),
                                     testing::FieldsAre(DayType::Thursday, 50),
                                     testing::FieldsAre(DayType::Monday, 7)));
}

TEST_F(SaveDocument, AnImpossibleDateOrSlotFallsBack) {
    const auto document = GameSerializationData::FromText(
        R"({"_gameDataList":[],"LastChangeDate":{"Year":2026,"Month":2,"Day":30},"SaveNumber":-5})");

    EXPECT_EQ(document.SaveNumber(), 0);
    EXPECT_EQ(document.LastChangeDate().GetDateTime(), DateTime::Min());
    EXPECT_THROW(SerializableDateTime().GetDateTime(), std::invalid_argument);
}

TEST(Scrambling, WorksOnSixteenBitUnitsAndUndoesItself) {
    const std::string text = "a\u00e9\u20ac\U0001F600b";
    // The key repeats over UTF-16 units: a^a is 0, 00e9^b is 008b and 20ac^a is 20cd. The emoji is
    // the pair d83d de00, which becomes d85f de61, that is U+27E61. The s suffix keeps the zero
    // bytes, which would otherwise end the string.
    const std::string scrambled = "\0\u008b\u20cd\U00027e61\0"s;

    EXPECT_EQ(Scramble(text, "ab"), scrambled);
    EXPECT_EQ(Scramble(scrambled, "ab"), text);
    for (const char* broken : {"\x80", "\xe2\x82", "\xc3(", "\xff"})
        EXPECT_THROW(Scramble(broken, "ab"), std::invalid_argument);
}

} // namespace

} // namespace underbunk
