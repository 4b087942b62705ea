// A keypad closed without a value leaves nothing behind: on every page that
// has value boxes the student presses a value button and then OK on an empty
// box, OK after typing only keys the box refuses, or Cancel, and then
// chooses another page of the same window. That page works from the values
// its boxes show: it draws exactly what it draws when chosen without the
// keypad, and nothing is reported about an entry nobody made.
#include "tests/common/pagedriver.h"
#include "tests/common/exactfigures.h"
#include "tests/common/testsupport.h"

#include "platform/services.h"
#include "shell/sharedwindows.h"
#include "shell/valueentry.h"

#include <gtest/gtest.h>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace tavimo;

namespace emptyentry_test {

using pagedriver::Page;
using pagedriver::PageKind;

// How the keypad is closed without a value.
enum class Closing { EmptyOk, RefusedKeysThenOk, Cancel };

const char* closingName(Closing c) {
    switch (c) {
    case Closing::EmptyOk: return "an empty OK";
    case Closing::RefusedKeysThenOk: return "refused keys and OK";
    case Closing::Cancel: return "Cancel";
    }
    return "";
}

// What a page shows: its value boxes, its drawn texts and the messages the
// student was shown on the way.
struct Shown {
    std::vector<QString> boxes;
    std::vector<QString> picture;
    std::vector<QString> calculations;
    std::vector<QString> messages;
    QString caption;
};

Shown shownBy(TopicWindow& w) {
    Shown s;
    for (int i = 0; i < w.SelectButtonCount(); ++i)
        if (w.InputLabel(i).isVisibleTo(&w)) s.boxes.push_back(w.InputLabel(i).text());
    s.picture = testing_support::textsOf(*w.Picture1);
    s.calculations = testing_support::textsOf(*w.Calcbox);
    for (const auto& call : platform::msgBoxLog()) s.messages.push_back(call.title + QStringLiteral(": ") + call.prompt);
    s.caption = w.Caption();
    return s;
}

std::string joined(const std::vector<QString>& texts) {
    QStringList all;
    for (const QString& t : texts) all << t;
    return all.join(QStringLiteral(" | ")).toStdString();
}

// The first value button of the page that opens the keypad, or -1.
int keypadButton(TopicWindow& w) {
    for (int i = 0; i < w.SelectButtonCount(); ++i) {
        if (!w.SelectButton(i).isVisibleTo(&w) || !w.SelectButton(i).isEnabled()) continue;
        return i;
    }
    return -1;
}

class EmptyEntry : public pagedriver::ShellPageFixture, public ::testing::WithParamInterface<Page> {
protected:
    // Another page of the same window: the next one, or the first after the last.
    static Page otherPage(const Page& p) {
        Page q = p;
        if (p.kind == PageKind::Position) {
            for (const TopicWindowEntry& e : topicWindowTable())
                if (e.name == p.window) q.position = p.position < e.lastPos ? p.position + 1 : e.firstPos;
        } else {
            const int count = subTopicCount(*unlistedTopicWindowNamed(p.window));
            q.subTopic = (p.subTopic + 1) % count;
        }
        return q;
    }

    static void choose(const Page& p) {
        if (p.kind == PageKind::Position) {
            auto& contents = platform::instance<TavimoTreeIndex>();
            contents.TreeView1_NodeClick(contents.node(p.position - 1));
        } else {
            TavimoTreeIndex::OpenUnlistedTopic(p.window, p.subTopic);
        }
    }

    // Opens `x` afresh, closes the keypad of its value button `button` as
    // `closing` says (none: the keypad is not opened), then chooses `y`.
    static TopicWindow* pageAfter(const Page& x, const Page& y, int button, const Closing* closing) {
        TopicWindow* w = open(x, 0);
        if (!w) return nullptr;
        if (closing) {
            InputForm* pad = pressValueButton(*w, button);
            if (!pad) return nullptr;
            switch (*closing) {
            case Closing::EmptyOk: pad->OK->click(); break;
            case Closing::RefusedKeysThenOk: typeAndConfirm(*pad, QStringLiteral("xz ")); break;
            case Closing::Cancel: pad->Cancel->click(); break;
            }
        }
        platform::clearMsgBoxLog();
        choose(y);
        return qobject_cast<TopicWindow*>(CurrentForm.data());
    }
};

TEST_P(EmptyEntry, TheNextPageWorksFromItsBoxes) {
    const Page x = GetParam();
    const Page y = otherPage(x);
    TopicWindow* first = open(x, 0);
    ASSERT_NE(first, nullptr);
    const int button = keypadButton(*first);
    if (button < 0 || !pressValueButton(*first, button)) GTEST_SKIP() << "no value box on this page";

    TopicWindow* w = pageAfter(x, y, button, nullptr);
    ASSERT_NE(w, nullptr);
    const Shown expected = shownBy(*w);
    for (const Closing closing : {Closing::EmptyOk, Closing::RefusedKeysThenOk, Closing::Cancel}) {
        SCOPED_TRACE(std::string("after ") + closingName(closing) + " on " + pagedriver::pageName(x) + ", " +
                     pagedriver::pageName(y));
        TopicWindow* after = pageAfter(x, y, button, &closing);
        ASSERT_NE(after, nullptr);
        const Shown s = shownBy(*after);
        EXPECT_EQ(s.messages, std::vector<QString>{}) << joined(s.messages);
        EXPECT_EQ(s.caption, expected.caption);
        EXPECT_EQ(s.boxes, expected.boxes) << joined(s.boxes) << "\nshould be\n" << joined(expected.boxes);
        EXPECT_EQ(s.picture, expected.picture) << joined(s.picture) << "\nshould be\n" << joined(expected.picture);
        EXPECT_EQ(s.calculations, expected.calculations);
    }
}

// The pages of windows with more than one page.
std::vector<Page> pagesWithNeighbours() {
    std::vector<Page> pages;
    for (const Page& p : pagedriver::allPages(false)) {
        if (p.kind == PageKind::Position) {
            for (const TopicWindowEntry& e : topicWindowTable())
                if (e.name == p.window && e.lastPos > e.firstPos) pages.push_back(p);
        } else if (subTopicCount(*unlistedTopicWindowNamed(p.window)) > 1) {
            pages.push_back(p);
        }
    }
    return pages;
}

INSTANTIATE_TEST_SUITE_P(Pages, EmptyEntry, ::testing::ValuesIn(pagesWithNeighbours()),
                         [](const ::testing::TestParamInfo<Page>& info) { return pagedriver::pageTestName(info.param); });

// The cases met on the pages themselves, each with the window of the page
// chosen last already open (it was opened first): the page chosen last
// works from its boxes, its figures worked here from what they show.
struct NamedCase {
    const char* name;
    Page openedFirst;
    Page x;
    Closing closing;
    Page y;
    std::function<void(TopicWindow&)> check;
};

void PrintTo(const NamedCase& c, std::ostream* os) { *os << c.name; }

Page position(int p) {
    for (const TopicWindowEntry& e : topicWindowTable())
        if (p >= e.firstPos && p <= e.lastPos) return {PageKind::Position, e.name, p, 0};
    return {PageKind::Position, {}, p, 0};
}

Page capacitors(int subTopic) { return {PageKind::Unlisted, QStringLiteral("Capacitors"), 0, subTopic}; }

bool drew(const TopicWindow& w, const QString& text) {
    return testing_support::findText(*w.Picture1, text) || testing_support::findText(*w.Calcbox, text);
}

// 82: A - B from the boxes.
void subtractionOfTheBoxes(TopicWindow& w) {
    const QString a = w.InputLabel(0).text(), b = w.InputLabel(1).text();
    EXPECT_EQ(a, QStringLiteral("251"));
    EXPECT_TRUE(drew(w, QStringLiteral("Decimal Subtraction   ") + a + QStringLiteral(" -  ") + b));
    EXPECT_TRUE(drew(w, QStringLiteral("=  ") + QString::number(a.toLongLong() - b.toLongLong())));
}

// 83: the ordinary form is the mantissa's box times ten to the exponent's.
void floatingPointOfTheBoxes(TopicWindow& w) {
    const QString mantissa = w.InputLabel(0).text(), exponent = w.InputLabel(1).text();
    EXPECT_EQ(mantissa, QStringLiteral("233.678"));
    EXPECT_TRUE(drew(w, QStringLiteral("Mantissa = ") + mantissa));
    const platform::DrawItem* ordinary = nullptr;
    for (const platform::DrawItem* t : w.Picture1->drawnTexts())
        if (t->text.startsWith(QStringLiteral("Ordinary form = "))) ordinary = t;
    const exactfigures::Fraction expected =
        exactfigures::valueOf(mantissa) * exactfigures::Fraction::decimal("1", static_cast<int>(exactfigures::valueOf(exponent).approx()));
    EXPECT_TRUE(exactfigures::valueOf(FOUND(ordinary).text.mid(16)) == expected) << ordinary->text.toStdString();
}

// 72: the decimal number converted is the box's.
void octalOfTheBox(TopicWindow& w) {
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("25.479"));
    EXPECT_TRUE(drew(w, QStringLiteral("Decimal Number = ") + w.InputLabel(0).text()));
}

// 24: the value inserted is the box's, and nothing is refused.
void insertionOfTheBox(TopicWindow& w) { EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("555")); }

// Capacitors in series: the applied voltage and frequency worked are the boxes'.
void seriesOfTheBoxes(TopicWindow& w) {
    EXPECT_EQ(w.InputLabel(0).text(), QStringLiteral("10V"));
    EXPECT_TRUE(drew(w, QStringLiteral("V = ") + w.InputLabel(0).text()));
    EXPECT_TRUE(drew(w, QStringLiteral("freq = ") + w.InputLabel(1).text()));
}

class NamedEmptyEntries : public EmptyEntry {};

TEST_F(NamedEmptyEntries, TheNextPageWorksFromItsBoxes) {
    const NamedCase cases[] = {
        {"AdditionThenSubtraction", position(82), position(85), Closing::EmptyOk, position(82), subtractionOfTheBoxes},
        {"AdditionThenFloatingPoint", position(83), position(85), Closing::EmptyOk, position(83), floatingPointOfTheBoxes},
        {"BinaryRefusedThenOctal", position(72), position(71), Closing::RefusedKeysThenOk, position(72), octalOfTheBox},
        {"SearchThenInsert", position(24), position(23), Closing::EmptyOk, position(24), insertionOfTheBox},
        {"ReactanceThenSeries", capacitors(1), capacitors(0), Closing::EmptyOk, capacitors(1), seriesOfTheBoxes},
        {"ReactanceCancelledThenSeries", capacitors(1), capacitors(0), Closing::Cancel, capacitors(1), seriesOfTheBoxes},
    };
    for (const NamedCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(open(c.openedFirst, 0), nullptr);
        choose(c.x);
        auto* x = qobject_cast<TopicWindow*>(CurrentForm.data());
        ASSERT_NE(x, nullptr);
        InputForm* pad = pressValueButton(*x, 0);
        ASSERT_NE(pad, nullptr);
        switch (c.closing) {
        case Closing::EmptyOk: pad->OK->click(); break;
        case Closing::RefusedKeysThenOk: typeAndConfirm(*pad, QStringLiteral("99")); break;
        case Closing::Cancel: pad->Cancel->click(); break;
        }
        platform::clearMsgBoxLog();
        choose(c.y);
        auto* y = qobject_cast<TopicWindow*>(CurrentForm.data());
        ASSERT_NE(y, nullptr);
        EXPECT_EQ(shownBy(*y).messages, std::vector<QString>{});
        c.check(*y);
    }
}

}  // namespace emptyentry_test
