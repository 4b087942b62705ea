// The note paragraphs a topic window hands to the base when the Notes button
// is pressed: each table read in its own encoding, a missing paragraph that
// leaves its text alone, and a table of fewer than four paragraphs.
#include "shelltestsupport.h"

#include <array>
#include <ostream>

using namespace tavimo;

namespace topicnotes_test {

const char* const Latin1Note[4] = {"y = ax\xB2", nullptr, "a 180\xB0 phase shift", "plain text"};
const char* const Utf8Note[4] = {"80h \xC3\xB7 2 = 40h", nullptr, "a 180\xC2\xB0 phase shift", "plain text"};
const char16_t* const Utf16Note[4] = {u"I\u00B2L gates", nullptr, u"\u03B2 of the transistor", u"plain text"};
// A window's own decoding: \x01 marks a multiplication sign.
const char* const MarkedNote[4] = {"1024\x01" "768 pixels", nullptr, "a 180\xC2\xB0 phase shift", "plain text"};
const char* const ThreeParagraphNote[3] = {"first", nullptr, "third"};

QString decodeMarked(const char* text) {
    return QString::fromUtf8(text).replace(QChar(1), QChar(0x00D7));
}

enum class Table { Latin1, Utf8, Utf16, Marked, ThreeParagraphs };

// A window whose notes come from one of the tables above. Like a window that
// works out a paragraph itself, it writes TheoryText2 and TheoryText4 before
// the table, so that a paragraph the table lacks shows what it wrote.
class NotesWindow : public TopicWindow {
public:
    explicit NotesWindow(Table table) : TopicWindow(QStringLiteral("NotesWindow"), 7), m_table(table) {}

protected:
    void fillNotes(int) override {
        TheoryText2 = QStringLiteral("worked out");
        TheoryText4 = QStringLiteral("worked out too");
        switch (m_table) {
        case Table::Latin1: setNotes(Latin1Note, NoteCoding::Latin1); break;
        case Table::Utf8: setNotes(Utf8Note, NoteCoding::Utf8); break;
        case Table::Utf16: setNotes(Utf16Note); break;
        case Table::Marked: setNotes(MarkedNote, decodeMarked); break;
        case Table::ThreeParagraphs: setNotes(ThreeParagraphNote, NoteCoding::Latin1); break;
        }
    }

private:
    Table m_table;
};

struct NotesCase {
    const char* name;
    Table table;
    std::array<QString, 4> texts;
};

void PrintTo(const NotesCase& c, std::ostream* os) { *os << c.name; }

class TopicNotes : public shelltest::ShellTest, public ::testing::WithParamInterface<NotesCase> {};

TEST_P(TopicNotes, NotesButtonShowsTheTableInItsEncoding) {
    const NotesCase& c = GetParam();
    auto* window = own(new NotesWindow(c.table));
    window->load();
    TheoryText1 = TheoryText3 = QStringLiteral("left from the last window");

    window->TheoryButton();

    EXPECT_EQ(TheoryText1, c.texts[0]);
    EXPECT_EQ(TheoryText2, c.texts[1]);
    EXPECT_EQ(TheoryText3, c.texts[2]);
    EXPECT_EQ(TheoryText4, c.texts[3]);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, TopicNotes,
    ::testing::Values(
        NotesCase{"Latin1", Table::Latin1,
                  {QStringLiteral("y = ax\u00B2"), QStringLiteral("worked out"),
                   QStringLiteral("a 180\u00B0 phase shift"), QStringLiteral("plain text")}},
        NotesCase{"Utf8", Table::Utf8,
                  {QStringLiteral("80h \u00F7 2 = 40h"), QStringLiteral("worked out"),
                   QStringLiteral("a 180\u00B0 phase shift"), QStringLiteral("plain text")}},
        NotesCase{"Utf16", Table::Utf16,
                  {QStringLiteral("I\u00B2L gates"), QStringLiteral("worked out"),
                   QStringLiteral("\u03B2 of the transistor"), QStringLiteral("plain text")}},
        NotesCase{"OwnDecoding", Table::Marked,
                  {QStringLiteral("1024\u00D7768 pixels"), QStringLiteral("worked out"),
                   QStringLiteral("a 180\u00B0 phase shift"), QStringLiteral("plain text")}},
        NotesCase{"ThreeParagraphs", Table::ThreeParagraphs,
                  {QStringLiteral("first"), QStringLiteral("worked out"), QStringLiteral("third"),
                   QStringLiteral("worked out too")}}),
    [](const ::testing::TestParamInfo<NotesCase>& info) { return std::string(info.param.name); });

}  // namespace
