/*
 * Checks how YAML and text content becomes objects, and how faulty content is refused. The small
 * types declared first give the loader fields, references, ranges and callable operations to work
 * on. Most tests write content files, load or spawn them, and then inspect either the resulting
 * objects or the errors collected; the tests of size and speed call Node::Parse directly and catch
 * ContentError. A refused load gives an empty Ref plus a message with file and line, so tests take
 * the errors after the load that caused them.
 */
#include "engine/content/Content.h"

#include <gmock/gmock.h>

#include <chrono>

#include "engine/content/Node.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using ContentTest = test::EngineTest;

// Wild follows the explicit 5 and is therefore 6, not its position in the list. Instances are
// checked against that number.
ENGINE_ENUM(Mood, Calm, Angry = 5, Wild);

// An asset that can refer to another of its kind, which lets the tests build cycles, assets
// written in place and references between files.
class Tuning : public Asset {
public:
    int Level = 0;
    Ref<Tuning> Next;

    static void Describe(Type<Tuning>& type) { type.Field("Level", &Tuning::Level).Field("Next", &Tuning::Next); }
};
ENGINE_REGISTER(Tuning);

struct Link {
    Ref<Transform> To;
    float Weight = 1;

    static void Describe(Type<Link>& type) {
        // Bare lets a plain value stand for the whole map: the entry Arm is read as {To: Arm} and
        // keeps the Weight of 1, while {To: Arm/Hand, Weight: 2} sets both.
        type.Field("To", &Link::To).Field("Weight", &Link::Weight, ranges::Factors).Bare("To");
    }
};

// A component with one field for each kind of value under test. Heard is not described to the
// loader: the operations below write to it, so that a test can see which overload ran and with
// what.
class Gadget : public Component {
public:
    int Size = 0;
    Mood Feeling = Mood::Calm;
    Curve Shape;
    Ref<Tuning> Settings;
    std::vector<Link> Links;
    WiredEvent<int> OnNumber;
    std::vector<std::string> Heard;

    void Hear() { Heard.push_back("nothing"); }
    void Hear(int number) { Heard.push_back(fmt::format("int {}", number)); }
    void Hear(const std::string& text) { Heard.push_back("text " + text); }
    // Tells whether a reference passed as an argument leads into this object's own hierarchy or
    // elsewhere.
    void Meet(Ref<Transform> other) { Heard.push_back(other->IsWithin(GetTransform()) ? "own" : "foreign"); }

    // A non-empty answer refuses the content and becomes part of the error; an empty one accepts
    // it. Size: -1 parses as a number and is turned down only here.
    std::string Validate() const override { return Size < 0 ? "the size is negative" : ""; }

    static void Describe(Type<Gadget>& type) {
        type.Field("Size", &Gadget::Size)
            .Field("Feeling", &Gadget::Feeling)
            .Field("Shape", &Gadget::Shape, ranges::Default);
        type.Field("Settings", &Gadget::Settings).Field("Links", &Gadget::Links).Field("OnNumber", &Gadget::OnNumber);
        // One name is registered three times, and a wired call picks among them by its arguments.
        // Overload is needed because &Gadget::Hear alone is ambiguous in C++.
        type.Operation("Hear", Overload<>(&Gadget::Hear)).Operation("Hear", Overload<int>(&Gadget::Hear));
        type.Operation("Hear", Overload<const std::string&>(&Gadget::Hear)).Operation("Meet", &Gadget::Meet);
    }
};
ENGINE_REGISTER(Gadget);

// The parameter size is an alias for the Size field of the root's Gadget, so a user of the
// template can write with: {size: 9} without knowing the component.
constexpr std::string_view GadgetTemplate = R"(
    parameters: {size: ":Gadget.Size"}
    components:
      - Gadget: {Size: 1, Feeling: Wild, Settings: tuning, Links: [Arm, {To: Arm/Hand, Weight: 2}]}
    children:
      - {name: Arm, children: [{name: Hand}, {name: Glove}]})";

TEST_F(ContentTest, EachInstanceGetsItsOwnObjectsAndSharesAssets) {
    // A cycle on purpose: tuning points to an asset written in place, which points back to tuning.
    // Loading has to end, and both steps of Next must lead to the same object again.
    WriteContent("tuning.yaml", "{type: Tuning, Level: 3, Next: {Level: 4, Next: tuning}}");
    WriteContent("gadget.yaml", GadgetTemplate);
    const Ref<Gadget> original = Content::Load<Gadget>("gadget");
    const Ref<Gadget> first = Instantiate(original);
    // Copies an object that is itself an instance in the scene, not the template.
    const Ref<Gadget> second = Instantiate(first, {1, 2, 3}, {});

    EXPECT_TRUE(original->GetSceneObject().IsTemplate());
    // Three gadgets exist, but the search leaves the template out.
    EXPECT_EQ(FindAllInScene<Gadget>(Inactive::Include).size(), 2u);
    EXPECT_EQ(static_cast<int>(second->Feeling), 6);
    // The link has to be redirected to the copy's own Hand. Its position shows the same: Hand has
    // no offset, so it sits where the second instance was placed.
    EXPECT_EQ(second->Links.at(1).To, second->GetTransform().FindChild("Arm/Hand"));
    EXPECT_EQ(second->Links.at(1).To->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(first->Settings, second->Settings);
    EXPECT_EQ(first->Settings->Next->Next, first->Settings);
}

TEST_F(ContentTest, NestedTemplatesTakeOverridesAndLeaveTheirBaseAlone) {
    WriteContent("tuning.yaml", "type: Tuning");
    WriteContent("gadget.yaml", GadgetTemplate);
    // A plain Gadget entry changes the inherited component, while +Gadget adds a second one.
    // Links+ appends to the two inherited links, so Ring becomes index 2; it exists only because
    // the override gives Hand that child.
    WriteContent("variant.yaml", R"(
        template: gadget
        remove: [Glove]
        components: [Gadget: {Links+: [Ring]}, +Gadget: {Size: 7}]
        overrides: {Hand: {position: [0, 1, 0], children: [{name: Ring}]}})");
    // The index in :Gadget[1] counts from zero and means the Gadget added by the variant. The name
    // B is resolved in this outer file, and it may refer to a sibling that is written later.
    const auto root = Spawn(R"(
        children:
          - {template: variant, name: A, with: {size: 9}, set: {":Gadget[1].Links": [B]}}
          - {template: gadget, name: B})");

    // The order is that of the hierarchy: the two gadgets of A, then the one of B. B uses the base
    // template directly and shows that the variant left it unchanged.
    const auto gadgets = root->FindAllInChildren<Gadget>();
    ASSERT_EQ(gadgets.size(), 3u);
    EXPECT_EQ(gadgets[0]->Size, 9);
    // Ring has no position of its own and takes over that of Hand, which the override moved to (0,
    // 1, 0).
    EXPECT_EQ(gadgets[0]->Links.at(2).To->Position(), Vector3(0, 1, 0));
    EXPECT_FALSE(gadgets[0]->GetTransform().FindDescendant("Glove"));
    EXPECT_EQ(gadgets[1]->Links.at(0).To, &gadgets[2]->GetTransform());
    EXPECT_EQ(gadgets[2]->Links.size(), 2u);
    EXPECT_TRUE(gadgets[2]->GetTransform().FindDescendant("Glove"));
}

TEST_F(ContentTest, WiredCallsTellOverloadsApart) {
    const auto root = Spawn(R"yaml(
        components:
          - Gadget:
              OnNumber:
                - Gadget.Hear
                - {call: Gadget.Hear, args: []}
                - {call: Gadget.Hear, args: [2]}
                - {call: Gadget.Hear, args: [two]}
                - {call: Gadget.Hear(string), args: [2]}
                - {call: Gadget.Meet, args: [Lamp]}
                - {call: SceneObject.SetActive, target: Lamp, args: [false]}
        children: [{name: Lamp}])yaml");
    // The 7 reaches only the first call, which names no args; an empty list asks for the overload
    // without any. 2 prefers int, two can only be text, and Hear(string) forces the text form of
    // 2. The seventh call acts on Lamp, so Heard has six entries.
    root->Find<Gadget>()->OnNumber.Invoke(7);
    EXPECT_THAT(root->Find<Gadget>()->Heard, ElementsAre("int 7", "nothing", "int 2", "text two", "text 2", "own"));
    EXPECT_FALSE(Named("Lamp")->IsActive());
}

TEST_F(ContentTest, EveryFaultNamesItsFileAndLine) {
    // Each case pairs a piece of YAML with words expected in the error. Some depend on what the
    // helper puts around them: name: Again is a duplicate only if a name was given before it, and
    // template: bad includes itself only if the text is stored under that name. 9999999999 is a
    // whole number but exceeds a 32-bit int, so it fails on range and not on type.
    const Refusal cases[] = {
        {"children: [{name: A]", "illegal flow end"},
        {"name: Again", "'name' is given twice"},
        {"colour: red", "no key 'colour'"},
        {"position: [1, 2]", "list of 3 numbers"},
        {"layer: Nowhere", "no layer 'Nowhere'"},
        {"components: [Gizmo]", "unknown type 'Gizmo'"},
        {"components: [Tuning]", "not a component"},
        {"components: [Gadget: {Sise: 1}]", "no field 'Sise'"},
        {"components: [Gadget: {Size: big}]", "expected a whole number"},
        {"components: [Gadget: {Size: 9999999999}]", "is not within"},
        {"components: [Gadget: {Size: -1}]", "the size is negative"},
        {"components: [Gadget: {Size+: 1}]", "not a list"},
        {"components: [Gadget: {Feeling: Sad}]", "not one of Calm, Angry, Wild"},
        {"components: [Gadget: {Shape: [[1, 0], [0, 1]]}]", "times must rise"},
        {"components: [Gadget: {Links: [Nobody]}]", "there is no 'Nobody'"},
        {"components: [Gadget: {Settings: ../../etc/passwd}]", "leaves the content folder"},
        {"components: [Gadget: {Settings: bad}]", "has no Tuning"},
        {"components: [Gadget: {OnNumber: [Gadget.Shout]}]", "no operation 'Shout'"},
        {"components: [Gadget: {OnNumber: [Gadget.Meet]}]", "does not take these arguments"},
        {"children: [{template: bad}]", "includes itself"},
        {"children: &loop [*loop]", "alias"},
    };
    ExpectRefused(cases);
}

TEST_F(ContentTest, WhatTheReaderWouldDropOrMisreadIsRefusedWithItsLine) {
    // The bytes are spelled out because the fault lies in them: a lead byte without its
    // continuation, bytes that UTF-8 does not use, and sequences that are well formed in shape but
    // forbidden in value. A NUL is refused both as a raw byte and as the escape \0 in a quoted
    // text. The raw one needs an explicit length, since a C string would stop at it.
    const Refusal cases[] = {
        {"tag: !!binary 130", "a tag ('tag:yaml.org,2002:binary') has no meaning here"},
        {"components: !!seq [Marker]", "a tag"},
        {"children: !custom {name: A}", "a tag ('!custom')"},
        {"---\nname: Other", "a file holds one document, and a second begins here"},
        {"---", "a second begins"},
        {"tag: \"caf\xc3\"", "the file is not valid UTF-8"},
        {"tag: \xff\xfe", "not valid UTF-8"},
        {"tag: \"\xed\xa0\x80\"", "not valid UTF-8"},      // a surrogate
        {"tag: \"\xc0\xaf\"", "not valid UTF-8"},          // an overlong '/'
        {"tag: \"\xf4\x90\x80\x80\"", "not valid UTF-8"},  // past U+10FFFF
        {"tag: \"a\\0b\"", "a text holds a NUL character"},
        {std::string("tag: a\0b", 9), "the file holds a NUL character"},
    };
    ExpectRefused(cases);

    // Characters of two, three and four bytes pass. The closing line of three dots ends a document
    // without starting another, so it is accepted where --- is not.
    WriteContent("fine.yaml", "name: \"Caf\xc3\xa9 \xe2\x86\x92 \xf0\x9f\x9a\x97\"\n...\n");
    const Ref<SceneObject> fine = Content::Load<SceneObject>("fine");
    ASSERT_TRUE(fine) << testing::PrintToString(TakeErrors());
    EXPECT_EQ(fine->Name(), "Caf\xc3\xa9 \xe2\x86\x92 \xf0\x9f\x9a\x97");

    // Escapes in a quoted text are read as the characters that they stand for, in UTF-8.
    const std::pair<std::string, std::string> escapes[] = {
        {"\\N", "\xc2\x85"},
        {"\\_", "\xc2\xa0"},
        {"\\L", "\xe2\x80\xa8"},
        {"\\P", "\xe2\x80\xa9"},
        {"\\x85", "\xc2\x85"},
        {"\\u00e9", "\xc3\xa9"},
        {"\xc3\xa9\\_\\N", "\xc3\xa9\xc2\xa0\xc2\x85"},
    };
    for (int index = 0; index < int(std::size(escapes)); ++index) {
        const auto& [written, read] = escapes[index];
        // The a and b on either side show whether an escape swallowed or added a byte. An escape
        // names a code point, not a byte: \x85 is U+0085 and is stored as the two bytes C2 85.
        WriteContent(fmt::format("escaped{}.yaml", index), fmt::format("name: \"a{}b\"\n", written));
        const Ref<SceneObject> escaped = Content::Load<SceneObject>(fmt::format("escaped{}", index));
        ASSERT_TRUE(escaped) << written << ": " << testing::PrintToString(TakeErrors());
        EXPECT_EQ(escaped->Name(), "a" + read + "b") << written;
    }
}

TEST_F(ContentTest, AFileOfLinesIsHeldToWhatATextMayBeAndRefusedWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"Ann\nBad\xff\xfeName\n", ":2: the file is not valid UTF-8"},
        {std::string("Ann\nBo\nBad\0Name\n", 16), ":3: the file holds a NUL character"},
        {"Ann\n" + std::string(10'001, 'x') + "\n", ":2: a line of 10001 characters is longer than the 10000 allowed"},
        {"", ":1: the file holds no line of text"},
        {"\n \r\n\t\n", ":1: the file holds no line of text"},
    };
    int file = 0;
    for (const auto& [text, refusal] : cases) {
        const std::string name = fmt::format("lines{}", ++file);
        SCOPED_TRACE(name);
        WriteContent(name + ".txt", text);
        EXPECT_FALSE(Content::Load<TextAsset>(name));
        // Matches the whole list, so a refused file has to give exactly one error.
        EXPECT_THAT(TakeErrors(), ElementsAre(name + ".txt" + refusal));
    }
    // A folder in the place of the file is found, and cannot be read.
    WriteContent("shelf.txt/inside.txt", "Ann");
    EXPECT_TRUE(Content::Exists("shelf"));
    EXPECT_FALSE(Content::Load<TextAsset>("shelf"));
    EXPECT_THAT(TakeErrors(), ElementsAre("shelf.txt:1: the file cannot be read"));
    EXPECT_THAT(Content::List(""), testing::Contains("shelf.txt"));

    // The last line is exactly at the limit and has no line break.
    WriteContent("fine.txt", "Ann\r\n\nCaf\xc3\xa9\n" + std::string(10'000, 'x'));
    const Ref<TextAsset> fine = Content::Load<TextAsset>("fine");
    ASSERT_TRUE(fine) << testing::PrintToString(TakeErrors());
    // The text is kept byte for byte, carriage return included: 3 + 2 for Ann and its ending, 1
    // for the blank line, 5 + 1 for the accented word, then 10,000.
    EXPECT_EQ(fine->Text.size(), 10'012u);
}

TEST_F(ContentTest, TemplatesThatMultiplyAreRefusedBeforeTheyFillTheMemory) {
    WriteContent("double/0.yaml", "name: Leaf");
    // Each level includes the one below it twice, so level n makes 2^(n + 1) - 1 objects: 16383 at
    // 13, 32767 at 14 and over 16 million at 23.
    for (int depth = 1; depth <= 23; ++depth)
        WriteContent(fmt::format("double/{}.yaml", depth),
                     fmt::format("children: [{{template: double/{0}}}, {{template: double/{0}}}]", depth - 1));
    EXPECT_FALSE(Content::Load<SceneObject>("double/23"));
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_FALSE(errors.empty());
    // Level 14 is the first one past the limit, and its error comes first although 23 was asked
    // for: the count is checked at the inner levels, before the outer ones are built.
    EXPECT_THAT(errors.front(), testing::StartsWith("double/14.yaml:1: this would make 32767 objects"));
    EXPECT_TRUE(Content::Load<SceneObject>("double/13"));
}

TEST_F(ContentTest, AKeyGivenTwiceIsFoundAmongManyWithoutASearchThroughAllBeforeIt) {
    std::string text;
    for (int key = 0; key < 100'000; ++key) text += fmt::format("k{}: {}\n", key, key);
    // The clock covers both parses, the accepted one and the one that fails on its last line.
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Node::Parse(text, "many.yaml").AsMap().size(), 100'000u);
    try {
        Node::Parse(text + "k5: again\n", "many.yaml");
        ADD_FAILURE() << "a key given twice was taken";
    } catch (const ContentError& error) {
        // The repeated key stands after 100,000 others, and the message gives the line of the
        // repeat, not of the first k5.
        EXPECT_STREQ(error.what(), "many.yaml:100001: 'k5' is given twice");
    }
    // Searched for, each key took half a minute in all.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

TEST_F(ContentTest, ALongTextOrManyCopiesOfOneAreRefusedBeforeTheyFillTheMemory) {
    // Gives the message of the refusal, or an empty string when the text was accepted.
    const auto fault = [](const std::string& text) -> std::string {
        try {
            Node::Parse(text, "text.yaml");
            return "";
        } catch (const ContentError& error) {
            return error.what();
        }
    };
    const std::string longest(10'000, 'x');
    EXPECT_EQ(fault("label: " + longest), "");
    EXPECT_EQ(fault("label: " + longest + "x"),
              "text.yaml:1: a text of 10001 characters is longer than the 10000 allowed");
    // Seven thousand copies of the longest text by alias: 70 MB from a file of 60 KB.
    std::string copies = "long: &long " + longest + "\ncopies: [";
    for (int copy = 0; copy < 7'000; ++copy) copies += "*long, ";
    EXPECT_EQ(fault(copies + "]"), "text.yaml:2: the document is too large or too deep");
}

TEST_F(ContentTest, CountedContentUnloadsWithItsLastHoldUnlessSomethingKeptIt) {
    WriteContent("set.yaml", "assets: {A: {type: Tuning, Next: '#B'}, B: {type: Tuning, Level: 2}}");
    WriteContent("counted.yaml", "{components: [Gadget: {Settings: {Next: 'set#A'}}]}");
    const Ref<Object> counted = Content::Acquire("counted");
    // A second hold on the same content. Its result is not needed, but it has to be matched by a
    // Release of its own.
    Content::Acquire("counted");
    // This asset is written inside counted.yaml and shares its fate, whereas the one that Next
    // leads to lives in set.yaml.
    const Ref<Tuning> inPlace = counted.As<SceneObject>()->Find<Gadget>()->Settings;
    const Ref<Tuning> shared = inPlace->Next;
    // The original belongs to set.yaml, but the duplicate is made on behalf of counted and has to
    // go when counted does.
    const Ref<Tuning> copy = Content::Duplicate(counted, *shared->Next);

    Content::Release("counted");
    // Gives an unload the chance to happen, so that the next check proves something: one hold is
    // left, and the copy is still there.
    RunFrames();
    EXPECT_EQ(copy->Level, 2);

    Content::Release("counted");
    RunFrames();
    // After the last release all three are gone although this test still has Refs to them. A Ref
    // is not a hold; it turns empty when its object is unloaded.
    EXPECT_FALSE(counted || inPlace || copy);
    // The asset from the other file outlives counted, and loading it by name gives the same
    // object, not a fresh one.
    EXPECT_EQ(shared, Content::Load<Tuning>("set#A"));
}

}  // namespace
