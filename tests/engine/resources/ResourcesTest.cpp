/*
 * Checks how Resources maps a name to a JSON file under its root folder, and how JsonReader turns
 * the content into typed values. Load<T> hands a reader for the document's root to T::FromJson,
 * and nested types are read the same way through readers further down. Failures surface as an
 * AssetError whose text is the file, then the JSON pointer if there is one, then the problem. The
 * small config types here exist to exercise those paths, and most tests write a file into a
 * temporary folder and load it back.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/storage/TempFolder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteText;

enum class Era { Ancient, Medieval };

// The order of this table is visible to users: a bad name is answered with the names in this
// order, as in: expected one of "Ancient", "Medieval".
constexpr std::array<engine::EnumName<Era>, 2> kEraNames{{
    {"Ancient", Era::Ancient},
    {"Medieval", Era::Medieval},
}};

struct LevelConfig {
    float DelayStart = 0.0f;
    int Count = 0;
    Era LevelEra = Era::Ancient;
    bool Boss = false;

    // Both bounds are inclusive: a DelayStart of 0 and a Count of 50 load, while 60.5 and 99 are
    // refused. Optional fields fall back to the given default only when absent; a present one of
    // the wrong type still fails.
    static LevelConfig FromJson(const engine::JsonReader& reader) {
        return {
            .DelayStart = reader.Required<float>("DelayStart", 0.0f, 60.0f),
            .Count = reader.Required<int>("Count", 1, 50),
            .LevelEra = reader.OptionalEnum("Era", kEraNames, Era::Ancient),
            .Boss = reader.Optional<bool>("Boss", false),
        };
    }
};

struct BalanceConfig {
    std::string Name;
    std::vector<LevelConfig> Levels;
    std::vector<int> Prices;
    // The first era with a price, in the order Members() yields them; empty when the document has
    // no EraPrices.
    std::optional<Era> FirstPricedEra;

    static BalanceConfig FromJson(const engine::JsonReader& reader) {
        BalanceConfig config{
            .Name = reader.Required<std::string>("Name"),
            .Levels = reader.Required<std::vector<LevelConfig>>("Levels"),
            .Prices = reader.Optional<std::vector<int>>("Prices", {}),
            .FirstPricedEra = std::nullopt,
        };
        if (reader.Has("EraPrices")) {
            for (const auto& [name, price] : reader.Child("EraPrices").Members()) {
                // The era is the member's key, not its value. Parsing the key through the value's
                // reader makes a bad name fail at that member's own pointer, such as
                // /EraPrices/Modern~1Late.
                const Era era = price.ParseEnum(name, kEraNames);
                // As throws outside 1 to 1000, so the comparison is true whenever it returns. It
                // stands on the left of the && so that later prices are still checked once an era
                // has been found.
                if (price.As<int>(1, 1000) > 0 && !config.FirstPricedEra) {
                    config.FirstPricedEra = era;
                }
            }
        }
        return config;
    }
};

class ResourcesTest : public ::testing::Test {
protected:
    void Write(const std::string& name, const std::string& text) {
        // A name may contain a subfolder, as "units/Knight" does, and that folder has to exist
        // before the file can be written.
        std::filesystem::create_directories((_folder / (name + ".json")).parent_path());
        WriteText(_folder / (name + ".json"), text);
    }

    // Must stay above _resources: members are initialised in the order they are declared, and
    // _resources takes its root from this folder.
    TempFolder _folder;
    engine::Resources _resources{_folder.Path()};
};

TEST_F(ResourcesTest, LoadsATypedConfigWithDefaultsForAbsentOptionalFields) {
    Write("GameBalance", R"({
        "Name": "Main",
        "Levels": [
            {"DelayStart": 1.5, "Count": 3},
            {"DelayStart": 0, "Count": 50, "Era": "Medieval", "Boss": true}
        ],
        "EraPrices": {"Ancient": 10}
    })");

    // The first level leaves out Era and Boss and the document has no Prices, so this one load
    // covers the defaults as well as the given values.
    const auto balance = _resources.Load<BalanceConfig>("GameBalance");

    EXPECT_EQ(balance.Name, "Main");
    ASSERT_EQ(balance.Levels.size(), 2u);
    EXPECT_FLOAT_EQ(balance.Levels[0].DelayStart, 1.5f);
    EXPECT_EQ(balance.Levels[0].Count, 3);
    EXPECT_EQ(balance.Levels[0].LevelEra, Era::Ancient);
    EXPECT_FALSE(balance.Levels[0].Boss);
    EXPECT_EQ(balance.Levels[1].LevelEra, Era::Medieval);
    EXPECT_TRUE(balance.Levels[1].Boss);
    EXPECT_TRUE(balance.Prices.empty());
    EXPECT_EQ(balance.FirstPricedEra, Era::Ancient);
}

TEST_F(ResourcesTest, NamesMayPointIntoSubfoldersAndExistsChecksTheFile) {
    Write("units/Knight", R"({"Name": "Knight"})");

    EXPECT_TRUE(_resources.Exists("units/Knight"));
    EXPECT_FALSE(_resources.Exists("units/Archer"));
    // The folder "units" does exist, but the name stands for the file units.json, which doesn't.
    EXPECT_FALSE(_resources.Exists("units"));
    EXPECT_EQ(_resources.LoadJson("units/Knight").at("Name"), "Knight");
    EXPECT_EQ(_resources.PathOf("units/Knight"), _folder.Path() / "units" / "Knight.json");
}

TEST_F(ResourcesTest, MissingFileNamesTheFileAndWhereItWasLookedFor) {
    try {
        (void)_resources.Load<BalanceConfig>("GameBalance");
        FAIL() << "expected an AssetError";
    } catch (const engine::AssetError& error) {
        EXPECT_EQ(error.File(), "GameBalance.json");
        EXPECT_EQ(error.Pointer(), "");
        EXPECT_EQ(std::string(error.what()), "GameBalance.json: file not found (" +
                                                 (_folder.Path() / "GameBalance.json").string() +
                                                 ")");
    }
}

TEST_F(ResourcesTest, SyntaxErrorNamesLineAndColumn) {
    Write("GameBalance", "{\n  \"Name\": \"Main\",\n  }\n");
    try {
        (void)_resources.LoadJson("GameBalance");
        FAIL() << "expected an AssetError";
    } catch (const engine::AssetError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "GameBalance.json: line 3, column 3: syntax error while parsing object key - "
                  "unexpected '}'; expected string literal");
    }
}

TEST_F(ResourcesTest, TextThatCannotBeADocumentNamesTheFileAndWhy) {
    struct Case {
        std::string text;
        std::string problem;
    };
    // Both texts fail while being parsed, before a field is read, so the messages carry no
    // pointer. The brackets are balanced, which leaves depth as the only complaint in the first.
    // In the second, 1e400 is beyond the largest double, about 1.8e308, so it never reaches the
    // range check on DelayStart.
    const std::vector<Case> cases{
        {R"({"Levels": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
         "GameBalance.json: nested deeper than 64 levels"},
        {R"({"Name": "Main", "Levels": [{"DelayStart": 1e400, "Count": 1}]})",
         "GameBalance.json: number overflow parsing '1e400'"},
    };
    for (const Case& c : cases) {
        Write("GameBalance", c.text);
        try {
            (void)_resources.Load<BalanceConfig>("GameBalance");
            ADD_FAILURE() << "loaded: " << c.problem;
        } catch (const engine::AssetError& error) {
            EXPECT_EQ(std::string(error.what()), c.problem);
            EXPECT_EQ(error.File(), "GameBalance.json");
        }
    }
}

TEST_F(ResourcesTest, NamesThatWouldLeaveTheFolderAreRefused) {
    Write("units/Knight", R"({"Name": "Knight"})");
    // The root is the subfolder, so "../units/Knight" leads to the file just written. Its refusal
    // must then come from the name and not from a missing file.
    const engine::Resources inner(_folder / "units");
    for (const std::string name : {"../units/Knight", "/units/Knight", "units//Knight", "./Knight",
                                   "units/../units/Knight", "", "a\\b"}) {
        // The static check judges the name alone, without a folder or the disk. It also refuses
        // forms that wouldn't climb out, such as an empty or "." segment.
        EXPECT_FALSE(engine::Resources::IsInsideRoot(name)) << name;
        EXPECT_FALSE(inner.Exists(name)) << name;
    }
    EXPECT_TRUE(engine::Resources::IsInsideRoot("units/Knight"));
    EXPECT_TRUE(inner.Exists("Knight"));
    try {
        (void)inner.LoadJson("../units/Knight");
        FAIL() << "read outside the folder";
    } catch (const engine::AssetError& error) {
        EXPECT_STREQ(error.what(), "../units/Knight.json: the name leaves the asset folder");
    }
}

struct BadFieldCase {
    // Doubles as the test's name, so it has to be unique and made of letters, digits and
    // underscores, as gtest requires.
    std::string description;
    std::string text;
    // JSON pointer to the faulty field, or empty when the root value itself is wrong.
    std::string pointer;
    std::string problem;
};

// gtest finds this by argument-dependent lookup and prints the description for a failing case;
// without it the struct would be shown as raw bytes.
void PrintTo(const BadFieldCase& c, std::ostream* out) {
    *out << c.description;
}

class ResourcesBadFieldTest : public ResourcesTest,
                              public ::testing::WithParamInterface<BadFieldCase> {};

TEST_P(ResourcesBadFieldTest, NamesFilePointerAndProblem) {
    const BadFieldCase& bad = GetParam();
    Write("GameBalance", bad.text);
    try {
        (void)_resources.Load<BalanceConfig>("GameBalance");
        FAIL() << "expected an AssetError";
    } catch (const engine::AssetError& error) {
        EXPECT_EQ(error.File(), "GameBalance.json");
        EXPECT_EQ(error.Pointer(), bad.pointer);
        // With no pointer its separator goes too: "GameBalance.json: expected an object, found
        // [1,2]" against "GameBalance.json: /Levels/1/Count: missing field".
        const std::string where = bad.pointer.empty() ? "" : bad.pointer + ": ";
        EXPECT_EQ(std::string(error.what()), "GameBalance.json: " + where + bad.problem);
    }
}

constexpr const char* kGoodLevel = R"({"DelayStart": 1, "Count": 2})";

// Puts the given text after a good level, so the fault sits at index 1 and a reader that always
// reported index 0 would be caught. The text is pasted in as it is, which lets a case pass
// something that isn't an object, such as 5.
std::string WithLevel(const std::string& level) {
    return std::string(R"({"Name": "Main", "Levels": [)") + kGoodLevel + ", " + level + "]}";
}

// Messages are compared in full, so any change of wording in the reader shows up here. Found
// values are quoted as compact JSON. The integer 18446744073709551615 is 2^64 - 1, which doesn't
// fit a signed 64-bit type; it must be reported as written and not wrap round to -1. The key
// "Modern/Late" shows the escape: its '/' becomes "~1" in the pointer but stays plain in the
// message.
INSTANTIATE_TEST_SUITE_P(
    Resources, ResourcesBadFieldTest,
    ::testing::Values(
        BadFieldCase{"TopLevelNotAnObject", "[1, 2]", "", "expected an object, found [1,2]"},
        BadFieldCase{"MissingTopField", R"({"Levels": []})", "/Name", "missing field"},
        BadFieldCase{"MissingNestedField", WithLevel(R"({"DelayStart": 1})"), "/Levels/1/Count",
                     "missing field"},
        BadFieldCase{"StringForNumber", WithLevel(R"({"DelayStart": "abc", "Count": 2})"),
                     "/Levels/1/DelayStart", "expected a number, found \"abc\""},
        BadFieldCase{"FractionForInteger", WithLevel(R"({"DelayStart": 1, "Count": 2.5})"),
                     "/Levels/1/Count", "expected an integer, found 2.5"},
        BadFieldCase{"NumberForBool", WithLevel(R"({"DelayStart": 1, "Count": 2, "Boss": 1})"),
                     "/Levels/1/Boss", "expected true or false, found 1"},
        BadFieldCase{"IntegerAboveRange", WithLevel(R"({"DelayStart": 1, "Count": 99})"),
                     "/Levels/1/Count", "expected an integer in [1, 50], found 99"},
        BadFieldCase{"IntegerBelowRange", WithLevel(R"({"DelayStart": 1, "Count": -3})"),
                     "/Levels/1/Count", "expected an integer in [1, 50], found -3"},
        BadFieldCase{
            "IntegerBeyondInt64", WithLevel(R"({"DelayStart": 1, "Count": 18446744073709551615})"),
            "/Levels/1/Count", "expected an integer in [1, 50], found 18446744073709551615"},
        BadFieldCase{"NumberAboveRange", WithLevel(R"({"DelayStart": 60.5, "Count": 2})"),
                     "/Levels/1/DelayStart", "expected a number in [0, 60], found 60.5"},
        BadFieldCase{"UnknownEnumName",
                     WithLevel(R"({"DelayStart": 1, "Count": 2, "Era": "Future"})"),
                     "/Levels/1/Era", R"(expected one of "Ancient", "Medieval", found "Future")"},
        BadFieldCase{"EnumGivenANumber", WithLevel(R"({"DelayStart": 1, "Count": 2, "Era": 1})"),
                     "/Levels/1/Era", R"(expected one of "Ancient", "Medieval", found 1)"},
        BadFieldCase{"UnknownEnumKey",
                     R"({"Name": "Main", "Levels": [], "EraPrices": {"Modern/Late": 5}})",
                     "/EraPrices/Modern~1Late",
                     R"(expected one of "Ancient", "Medieval", found "Modern/Late")"},
        BadFieldCase{"ObjectForArray", R"({"Name": "Main", "Levels": {"a": 1}})", "/Levels",
                     R"(expected an array, found {"a":1})"},
        BadFieldCase{"PresentOptionalStillChecked",
                     R"({"Name": "Main", "Levels": [], "Prices": [1, "two"]})", "/Prices/1",
                     "expected an integer, found \"two\""},
        BadFieldCase{"FieldOfANonObject", WithLevel("5"), "/Levels/1",
                     "expected an object, found 5"}),
    [](const ::testing::TestParamInfo<BadFieldCase>& info) { return info.param.description; });

struct RawConfig {
    int Count = 0;
    static RawConfig FromJson(const engine::JsonReader& reader) {
        // Goes round the reader and asks the JSON library directly, so a missing Count throws that
        // library's exception and not an AssetError.
        return {.Count = reader.Node().at("Count").get<int>()};
    }
};

TEST_F(ResourcesTest, LoaderErrorsOutsideTheReaderStillNameTheFile) {
    Write("Raw", "{}");
    try {
        (void)_resources.Load<RawConfig>("Raw");
        FAIL() << "expected an AssetError";
    } catch (const engine::AssetError& error) {
        EXPECT_EQ(error.File(), "Raw.json");
        // Load has to turn the foreign exception into an AssetError. Only the file prefix is
        // compared, which leaves the rest of the wording free.
        EXPECT_TRUE(std::string(error.what()).starts_with("Raw.json: ")) << error.what();
    }
}

TEST(JsonReader, FailReportsTheCurrentPointerAndLongValuesAreCutShort) {
    const nlohmann::json document = nlohmann::json::parse(R"({"Units": [{"Name": 5}]})");
    const engine::JsonReader reader(document, "units.json");
    const engine::JsonReader unit = reader.Array("Units").at(0);

    EXPECT_EQ(unit.Pointer(), "/Units/0");
    EXPECT_THROW(
        {
            try {
                unit.Fail("duplicate unit");
            } catch (const engine::AssetError& error) {
                EXPECT_STREQ(error.what(), "units.json: /Units/0: duplicate unit");
                // The inner catch checks the text, and the rethrow lets EXPECT_THROW check the
                // type.
                throw;
            }
        },
        engine::AssetError);

    // A wrong value is quoted in the error, so 200 characters would push the message past the 120
    // limit unless the reader cut it.
    const nlohmann::json longText = std::string(200, 'y');
    try {
        (void)engine::JsonReader(longText, "long.json").As<int>();
        FAIL() << "expected an AssetError";
    } catch (const engine::AssetError& error) {
        const std::string message = error.what();
        EXPECT_LT(message.size(), 120u);
        EXPECT_TRUE(message.ends_with("...")) << message;
    }
}

TEST(JsonReader, AtChecksTheIndex) {
    const nlohmann::json document = nlohmann::json::parse(R"({"Waves": [1, 2]})");
    const engine::JsonReader waves = engine::JsonReader(document, "w.json").Child("Waves");

    EXPECT_EQ(waves.At(1).As<int>(), 2);
    try {
        (void)waves.At(2);
        FAIL() << "expected an AssetError";
    } catch (const engine::AssetError& error) {
        // The array is blamed, not "/Waves/2", and the index is given as a length: index 2 needs
        // at least 3 elements.
        EXPECT_STREQ(error.what(), "w.json: /Waves: expected at least 3 elements, found 2");
    }
}

TEST(JsonReader, ReadersBelowCarryTheKnownNames) {
    engine::KnownNames names;
    names.Add("sprite", {"Arrow"});
    const nlohmann::json document = nlohmann::json::parse(R"({"Units": [{"Sprite": "Arrow"}]})");
    const engine::JsonReader reader = engine::JsonReader(document, "u.json").WithKnownNames(names);

    const engine::JsonReader sprite = reader.Array("Units").at(0).Child("Sprite");
    // The readers pass on the address of names and not a copy, through Array and Child alike, so
    // names has to outlive them.
    ASSERT_EQ(sprite.Known(), &names);
    EXPECT_TRUE(sprite.Known()->Allows("sprite", "Arrow"));
    EXPECT_FALSE(sprite.Known()->Allows("sprite", "Arow"));
    EXPECT_TRUE(sprite.Known()->Allows("clip", "anything")) << "an unlisted kind is not checked";
    // Without WithKnownNames there is no list, so code that uses Known() must allow for null.
    EXPECT_EQ(engine::JsonReader(document, "u.json").Known(), nullptr);
}

}  // namespace
