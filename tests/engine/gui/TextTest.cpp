/*
 * Checks how marked-up text becomes symbols, how symbols are wrapped into lines, and how a label
 * shrinks its text to fit. Parsing is compared through plain strings, and wrapping through the
 * number of items on each line.
 */
#include "engine/gui/graphics/Sprite.h"
#include "engine/gui/text/Label.h"
#include "support/GuiTest.h"

namespace underbunk {
namespace {

using Texts = GuiTest;

/// Sprites show as "@".
std::u32string CharactersOf(const std::vector<TextSymbol>& symbols) {
    std::u32string characters;
    for (const TextSymbol& symbol : symbols) characters += symbol.sprite ? U'@' : symbol.character;
    return characters;
}

TEST_F(Texts, TagsStyleWhatTheyEnclose) {
    const auto symbols =
        ParseRichText("<color=red>a<color=#00FF00><s>b</s></color><b>c</color><sprite index=1><sprite name=\"key\">");

    ASSERT_EQ(CharactersOf(symbols), U"abc@@");
    EXPECT_EQ(symbols[0].color, Colors::Red);
    EXPECT_EQ(symbols[1].color, Colors::Green);
    EXPECT_TRUE(symbols[1].isStruck);
    EXPECT_TRUE(symbols[2].color == Colors::Red && symbols[2].isBold && !symbols[2].isStruck);
    EXPECT_FALSE(symbols[3].color);
    EXPECT_EQ(symbols[3].sprite->name, "cash");
    EXPECT_EQ(symbols[4].sprite->name, "key");
}

TEST_F(Texts, MalformedTextShowsAsWellAsItCan) {
    const std::vector<std::pair<std::string, std::u32string>> cases{
        {"1 < 2 <i> <", U"1 < 2 <i> <"},
        {"</color><color=nonsense>", U"<color=nonsense>"},
        {"<sprite index=99><sprite index=-1><sprite name=>x", U"x"},
        {"Grüße €", U"Grüße €"},
        {"\x80|\xE2\x82|\xFF|\xF0", U"?|?|?|?"},
        {std::string("a\0\r\n", 4), U"a\n"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(CharactersOf(ParseRichText(text)), expected) << text;
}

TEST_F(Texts, LinesBreakBetweenWordsButNotBetweenAnIconAndItsPrice) {
    const auto linesOf = [](std::string_view text, float width) {
        std::vector<std::size_t> lengths;
        for (const auto& line : TextBlock::Wrap(ParseRichText(text), width).lines) lengths.push_back(line.items.size());
        return lengths;
    };
    // The space stays at the end of the first line, hence 4, and the empty line counts 0 items.
    EXPECT_THAT(linesOf("one two\n\nsix", 3), testing::ElementsAre(4, 3, 0, 3));
    // The icon counts as one item. The space after it is no place to break, so icon, space and
    // price move down together.
    EXPECT_THAT(linesOf("Buy <sprite index=0> 50", 4), testing::ElementsAre(4, 4));
    // A line takes at least one character, even if there is no room for it.
    EXPECT_THAT(linesOf("abc", 0), testing::ElementsAre(1, 1, 1));
}

TEST_F(Texts, ALongWordShrinksRatherThanBreaks) {
    BuildCanvas(R"({"name": "Text", "components": {"Label": {"text": "Toilettenpapier", "size": 40, "minSize": 20}}})");
    const Ref<Label> label = Named("Text").GetComponent<Label>();

    EXPECT_EQ(label->FittedSize({400, 200}), 40);
    // The word shrinks but still fits above the minimum of 20; at a width of 60 even that is too
    // large.
    EXPECT_LT(label->FittedSize({200, 200}), 30);
    EXPECT_FALSE(label->Overflows({200, 200}));
    EXPECT_TRUE(label->Overflows({60, 200}));
}

} // namespace
} // namespace underbunk
