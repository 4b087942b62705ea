#pragma once
// A processor window's drawing surface (offset 30, y scale 1.28) made current,
// with the processor and the library back at their start-up values.
#include "app/topicwindows.h"
#include "library/draw.h"
#include "library/shared.h"
#include "platform/fonts.h"
#include "platform/picturebox.h"
#include "platform/classic.h"
#include "platform/form.h"
#include "platform/services.h"
#include "shell/inputform.h"
#include "shell/shellstate.h"
#include "shell/tavimotreeindex.h"
#include "tests/common/testsupport.h"
#include "topics/processor/processorstate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

class ProcessorTest : public ::testing::Test {
protected:
    void SetUp() override {
        tavimo::resetLibraryState();
        tavimo::resetProcessorState();
        platform::installTestServices();
        platform::clearMsgBoxLog();
        box.resize(64, 64);  // the record holds user units; a small image keeps tests quick
        box.setRecordOnly(true);
        box.Cls();
        tavimo::CurrentPicture = &box;
        tavimo::DrawXOffset = 30;
        tavimo::DrawYScale = 1.28f;
    }
    void TearDown() override {
        tavimo::resetLibraryState();
        tavimo::resetProcessorState();
    }

    // The first text drawn exactly so, or a failure.
    const platform::DrawItem& text(const QString& t) const {
        const platform::DrawItem* item = testing_support::findText(box, t);
        if (!item) {
            ADD_FAILURE() << "no text " << t.toStdString();
            static platform::DrawItem none;
            return none;
        }
        return *item;
    }
    // Where a caller's point lands on the surface.
    static QPointF at(int x, int y) {
        return {static_cast<double>(x + 30), static_cast<double>(platform::CInt(y * 1.28f))};
    }
    static platform::OleColor colour(int code) { return tavimo::ColourFromCode(code); }

    platform::PictureBox box;
};

// The flags as eight characters N V - B D I Z C, the third always "0".
inline QString flagsOf(const tavimo::ProcessorRecord& s) {
    auto b = [](long f) { return f == 1 ? QLatin1Char('1') : QLatin1Char('0'); };
    return QString() + b(s.NegativeFlag) + b(s.OverflowFlag) + QLatin1Char('0') + b(s.BreakFlag) +
           b(s.DecimalFlag) + b(s.InterruptFlag) + b(s.ZeroFlag) + b(s.CarryFlag);
}

// Sets every flag from eight characters N V - B D I Z C without drawing.
inline void setFlags(tavimo::ProcessorRecord& s, const QString& bits) {
    auto f = [&](int i) { return bits.at(i) == QLatin1Char('1') ? 1L : 0L; };
    s.NegativeFlag = f(0);
    s.OverflowFlag = f(1);
    s.BreakFlag = f(3);
    s.DecimalFlag = f(4);
    s.InterruptFlag = f(5);
    s.ZeroFlag = f(6);
    s.CarryFlag = f(7);
}

// The last text drawn with its top-left corner at a point of a processor
// page (offset 30, y scale 1.28): what shows there; "" for none.
inline QString shownOnPage(const platform::PictureBox& box, int x, int y) {
    QString shown;
    const QPointF at(x + 30, platform::CInt(static_cast<float>(y) * 1.28f));
    for (const platform::DrawItem* t : box.drawnTexts())
        if (std::abs(t->p1.x() - at.x()) < 0.5 && std::abs(t->p1.y() - at.y()) < 0.5) shown = t->text;
    return shown;
}

// A test name made of a case's description.
inline std::string testNameOf(const QString& description) {
    QString name = description;
    for (QChar& ch : name)
        if (!ch.isLetterOrNumber()) ch = QLatin1Char('_');
    return name.toStdString();
}

// An instruction-set window driven as a student drives it: a page opened from
// the contents tree, a row of the card clicked, values typed on the keypad,
// the instruction pressed.
template <class Window, int FirstPosition>
class InstructionWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::installTestServices();
        platform::clearMsgBoxLog();
        tavimo::resetLibraryState();
        tavimo::resetShellState();
        tavimo::resetProcessorState();
        tavimo::installTopicWindows();
        tavimo::setNonTopicFormBase(2);
    }
    void TearDown() override {
        platform::unloadAllForms();
        platform::flushDeletes();
        tavimo::resetShellState();
        tavimo::resetLibraryState();
        tavimo::resetProcessorState();
        platform::installTestServices();
    }

    static tavimo::ProcessorRecord& cpu() { return tavimo::ProcessorState; }

    // Chooses a sub-topic from the contents tree.
    static Window& open(int subTopic) {
        auto& contents = platform::instance<tavimo::TavimoTreeIndex>();
        contents.TreeView1_NodeClick(contents.node(FirstPosition + subTopic - 1));
        auto* w = qobject_cast<Window*>(tavimo::CurrentForm.data());
        EXPECT_NE(w, nullptr);
        return *w;
    }

    static tavimo::InputForm* pad() { return platform::loadedInstance<tavimo::InputForm>(); }

    // A mouse press and release at a point of the picture, in picture units.
    static void clickAt(Window& w, double x, double y) {
        const QPointF at(x / w.Picture1->unitsPerPixelX(), y / w.Picture1->unitsPerPixelY());
        QMouseEvent press(QEvent::MouseButtonPress, at, w.Picture1->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.Picture1, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, w.Picture1->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w.Picture1, &release);
    }
    // A click in the middle of a row of the card's table.
    static void clickRow(Window& w, int row) { clickAt(w, 200, 1.28 * (217 + 10 * (row - 1) + 4.5)); }

    // Value button, the keypad typed key by key, OK.
    static void enter(Window& w, int index, const QString& text) {
        w.SelectButton(index).click();
        ASSERT_NE(pad(), nullptr);
        for (QChar c : text) {
            QKeyEvent key(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(pad()->InputValue, &key);
        }
        pad()->OK->click();
    }
    static void press(Window& w) { w.Trigger(0).click(); }

    // N V Z C as four characters.
    static QString nvzc() {
        auto b = [](long f) { return f == 1 ? QLatin1Char('1') : QLatin1Char('0'); };
        return QString() + b(cpu().NegativeFlag) + b(cpu().OverflowFlag) + b(cpu().ZeroFlag) + b(cpu().CarryFlag);
    }
    static QString cell(long address) { return cpu().ProcessorMemory.cell(address); }
};

// The instruction of a page pressed, the test's model stepping with it, and
// the message the model expects (`press()` returns whether the student is
// told something instead) or none.
template <class Window, class Model>
void pressWithModel(Window& w, Model& m) {
    const size_t messages = platform::msgBoxLog().size();
    const bool told = m.press();
    w.Trigger(0).click();
    EXPECT_EQ(platform::msgBoxLog().size(), messages + (told ? 1u : 0u)) << "a message only where the model tells";
}

// What comes before a page is opened, in the tests of the pages' openings:
// nothing (page -1: a fresh processor, the window loaded on the page), or
// another page of the window, only opened, with its instruction pressed, or
// with a value entered on each of its value buttons and then its
// instruction pressed.
struct OpenedBefore {
    int page;
    bool pressed;
    bool entered = false;
};
inline std::vector<OpenedBefore> openingsBefore(int page, int pageCount) {
    std::vector<OpenedBefore> befores{{-1, false}};
    for (int other = 0; other < pageCount; ++other) {
        if (other == page) continue;
        befores.push_back({other, false});
        befores.push_back({other, true});
        befores.push_back({other, true, true});
    }
    return befores;
}
// What the openings tests type on every value button of the page before:
// a byte, or an address that every page's memory holds.
inline constexpr long ValueEnteredBefore = 0x96;

// What a test's own 6502 model says the processor holds after a step.
struct ExpectedProcessor {
    long counter = 0;
    long cursor = 0;  // the memory cursor (EffectiveAddress)
    int a = 0, x = 0, y = 0;
    int stackPointer = 0xFF;  // the 8-bit pointer
    QString flags;            // N V - B D I Z C
    const std::vector<int>* memory = nullptr;  // cells 0000h..2710h
    bool counterPanel = true;  // whether the page shows the counter
    bool memoryPanel = true;   // whether the page shows the memory panel
    // The memory panel around a two-byte pointer: its second cell marked
    // too, and after a pointer at the last byte of a page the rows going on
    // at the start of that page (-1: none).
    long alsoMarked = -1;
    long wrapAfter = -1;
};

inline QString hexDigits(long value, int digits) {
    const long mask = digits == 2 ? 0xFF : 0xFFFF;
    return QString::number(value & mask, 16).toUpper().rightJustified(digits, u'0');
}

// The record, every memory cell, the register panels, the counter panel and
// the status cells against the model (the panels as last drawn).
inline void expectProcessorHolds(const ExpectedProcessor& e, const platform::PictureBox& box) {
    const tavimo::ProcessorRecord& s = tavimo::ProcessorState;
    EXPECT_EQ(hexDigits(s.ProgramCounter, 4), hexDigits(e.counter, 4)) << "counter";
    EXPECT_EQ(hexDigits(s.EffectiveAddress, 4), hexDigits(e.cursor, 4)) << "memory cursor";
    EXPECT_EQ(s.RegisterA, hexDigits(e.a, 2));
    EXPECT_EQ(s.RegisterX, hexDigits(e.x, 2));
    EXPECT_EQ(s.RegisterY, hexDigits(e.y, 2));
    EXPECT_EQ(flagsOf(s), e.flags);
    EXPECT_EQ(hexDigits(s.StackPointer, 4), hexDigits(0x100 | e.stackPointer, 4)) << "stack pointer";
    if (e.memory) {
        int wrong = 0;
        for (long at = 0; at <= tavimo::ProcessorMemoryCells::LastCell && wrong < 3; ++at) {
            const int held = s.ProcessorMemory.byte(at), expected = (*e.memory)[static_cast<size_t>(at)];
            if (held == expected) continue;
            ++wrong;
            ADD_FAILURE() << "cell " << hexDigits(at, 4).toStdString() << " holds " << s.ProcessorMemory.cell(at).toStdString()
                          << ", a 6502 leaves " << hexDigits(expected, 2).toStdString();
        }
    }
    EXPECT_EQ(shownOnPage(box, 80, 37), hexDigits(e.a, 2) + "h") << "accumulator panel";
    EXPECT_EQ(shownOnPage(box, 80, 96), hexDigits(e.x, 2) + "h") << "X panel";
    EXPECT_EQ(shownOnPage(box, 80, 155), hexDigits(e.y, 2) + "h") << "Y panel";
    if (e.counterPanel) {
        EXPECT_EQ(shownOnPage(box, 310, 44), hexDigits(e.counter, 4) + "h") << "counter panel";
    }
    // The status cells N V B D I Z C (bit 5 has none).
    const struct {
        int x;
        int bit;
    } cells[] = {{273, 0}, {293, 1}, {333, 3}, {353, 4}, {373, 5}, {393, 6}, {413, 7}};
    for (const auto& cell : cells)
        EXPECT_EQ(shownOnPage(box, cell.x, 137), QString(e.flags.at(cell.bit))) << "status cell " << cell.bit;
}

// The instruction pressed `times` times, a model stepping with each press
// (`step`) and the window checked against it after each (`check`); `done`
// records the steps of the sequence for the trace.
template <class Step, class Check>
void pressCheckingEach(int times, int sequence, std::ostringstream& done, Step step, Check check) {
    for (int p = 0; p < times; ++p) {
        done << " press";
        step();
        SCOPED_TRACE(testing::Message() << "sequence " << sequence << ":" << done.str());
        check();
    }
}

// Which seeds a sequence test runs: `count` seeds from `first`. The environment
// variable TAVIMO_SEQUENCE_SEEDS ("FIRST:COUNT", e.g. "5000:300") runs another
// range; each sequence starts afresh from its seed, so a failing seed named
// in a trace runs again alone as "SEED:1".
struct SeedRange {
    unsigned first = 0;
    unsigned count = 0;
};
inline SeedRange sequenceSeeds(unsigned defaultCount) {
    SeedRange range{0, defaultCount};
    const QByteArray asked = qgetenv("TAVIMO_SEQUENCE_SEEDS");
    const QList<QByteArray> parts = asked.split(':');
    if (parts.size() == 2) {
        bool firstOk = false, countOk = false;
        const unsigned first = parts[0].trimmed().toUInt(&firstOk), count = parts[1].trimmed().toUInt(&countOk);
        if (firstOk && countOk) range = {first, count};
        else ADD_FAILURE() << "TAVIMO_SEQUENCE_SEEDS is FIRST:COUNT, not " << asked.toStdString();
    } else if (!asked.isEmpty()) {
        ADD_FAILURE() << "TAVIMO_SEQUENCE_SEEDS is FIRST:COUNT, not " << asked.toStdString();
    }
    return range;
}

// What the page shows at the places of the panels' lines: for each place,
// the last text drawn with its top-left corner there whose ink the fills
// drawn after it leave in sight. A text whose ink a later fill covers
// whole is gone (a panel drawn over another, a row cleared); one whose ink
// a later fill covers in part shows cut. Where no text was drawn, a later
// fill over the place covers it. One pass over the record from its end,
// however many places are asked.
struct LinePlace {
    QPointF at;            // on the surface
    double rightTo = -1;   // a place whose text starts anywhere from at.x() to here
    QString text;          // what shows there ("" where nothing does)
    platform::OleColor colour = 0;
    bool settled = false;
    bool covered = false;  // a fill drawn later covers the place
    bool cut = false;      // the text shown is partly under a later fill
};

inline LinePlace placeAt(QPointF at, double rightTo = -1) {
    LinePlace place;
    place.at = at;
    place.rightTo = rightTo;
    return place;
}

// The ink of a text of the record: the tight box of its glyphs in the font
// it was drawn with, in the surface's units.
inline QRectF inkOf(const platform::PictureBox& box, const platform::DrawItem& d) {
    const auto font = platform::surfaceFont(d.fontName, d.fontSize, d.bold, d.italic, d.underline);
    const QRectF pixels = font->metrics().tightBoundingRect(d.text);
    const double ux = box.unitsPerPixelX(), uy = box.unitsPerPixelY();
    return QRectF(d.p1.x() + pixels.left() * ux, d.p1.y() + (font->metrics().ascent() + pixels.top()) * uy,
                  pixels.width() * ux, pixels.height() * uy);
}

// How much of a rectangle the fills cover: 0 none, 1 part, 2 all of it
// (a fill or two side by side, as the panels clear their rows).
inline int coverOf(const QRectF& ink, const std::vector<QRectF>& fills) {
    if (ink.isEmpty()) return 0;
    bool touched = false;
    for (const QRectF& f : fills) {
        if (f.contains(ink)) return 2;
        if (f.intersects(ink)) touched = true;
    }
    if (!touched) return 0;
    // Fills that together span the ink: sample it on a fine grid.
    constexpr int Steps = 12;
    for (int i = 0; i <= Steps; ++i) {
        for (int j = 0; j <= Steps; ++j) {
            const QPointF p(ink.left() + ink.width() * i / Steps, ink.top() + ink.height() * j / Steps);
            const bool under = std::any_of(fills.begin(), fills.end(), [&](const QRectF& f) {
                return f.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(p);
            });
            if (!under) return 1;
        }
    }
    return 2;
}

inline void readPlaces(const platform::PictureBox& box, std::vector<LinePlace>& places) {
    using Kind = platform::DrawItem::Kind;
    QRectF all;
    for (const LinePlace& p : places) all |= QRectF(p.at, QPointF(std::max(p.at.x(), p.rightTo) + 1, p.at.y() + 1));
    // The texts near the places reach a line's height below their anchors.
    const QRectF near = all.adjusted(-1, -1, 1, 40);
    size_t open = places.size();
    std::vector<QRectF> laterFills;
    std::vector<bool> fillOverPlace(places.size(), false);
    const std::vector<platform::DrawItem>& drawn = box.drawn();
    for (size_t i = drawn.size(); i-- > 0 && open > 0;) {
        const platform::DrawItem& d = drawn[i];
        if (d.kind == Kind::Text) {
            if (d.p1.y() < all.top() - 0.5 || d.p1.y() > all.bottom() + 0.5) continue;
            std::optional<int> cover;
            for (size_t k = 0; k < places.size(); ++k) {
                LinePlace& p = places[k];
                if (p.settled || std::abs(d.p1.y() - p.at.y()) >= 0.5) continue;
                const bool there = p.rightTo < 0 ? std::abs(d.p1.x() - p.at.x()) < 0.5
                                                 : d.p1.x() > p.at.x() - 0.5 && d.p1.x() < p.rightTo + 0.5;
                if (!there) continue;
                if (!cover) cover = d.text.trimmed().isEmpty() ? 0 : coverOf(inkOf(box, d), laterFills);
                // A text the later fills hide whole: the place shows what
                // those fills leave, or an earlier text they leave in sight.
                if (*cover == 2) {
                    fillOverPlace[k] = true;
                    continue;
                }
                p.text = d.text;
                p.colour = d.colour;
                p.cut = *cover == 1;
                p.settled = true;
                --open;
            }
        } else if (d.drawMode == platform::PictureBox::CopyPen && (d.kind == Kind::FilledBox || (d.kind == Kind::Box && d.filled))) {
            const QRectF fill = QRectF(d.p1, d.p2).normalized();
            if (!fill.adjusted(-0.5, -0.5, 0.5, 0.5).intersects(near)) continue;
            laterFills.push_back(fill);
            for (size_t k = 0; k < places.size(); ++k)
                if (!places[k].settled && fill.contains(places[k].at)) fillOverPlace[k] = true;
        }
    }
    // No text in sight: a place under a later fill is covered.
    for (size_t k = 0; k < places.size(); ++k)
        if (!places[k].settled && fillOverPlace[k]) places[k].covered = true;
}

// A place of a processor page (offset 30, y scale 1.28) on the surface.
inline QPointF pagePoint(int x, int y) { return {static_cast<double>(x + 30), static_cast<double>(platform::CInt(y * 1.28f))}; }

// The text a processor page shows with its top-left corner at a place, as
// readPlaces reads it: "" where none shows.
inline QString shownLine(const platform::PictureBox& box, int x, int y) {
    std::vector<LinePlace> place{placeAt(pagePoint(x, y))};
    readPlaces(box, place);
    return place[0].text;
}

// The last text drawn in the cursor colour in the address column of the
// memory panel, or of the stack panel drawn over it, and the content beside
// it: the row the cursor marks; `stackOnTop` tells which panel was drawn last.
inline std::pair<QString, QString> cursorRow(const platform::PictureBox& box, bool& stackOnTop) {
    const platform::DrawItem* address = nullptr;
    const auto texts = box.drawnTexts();
    stackOnTop = false;
    for (const platform::DrawItem* t : texts) {
        if (t->text == "Random Access") stackOnTop = false;
        if (t->text == "Microprocessor") stackOnTop = true;
        if (std::abs(t->p1.x() - 550) < 0.5 && t->colour == tavimo::ColourFromCode(11)) address = t;
    }
    if (!address) return {};
    QString content;
    for (const platform::DrawItem* t : texts)
        if (std::abs(t->p1.x() - 600) < 0.5 && std::abs(t->p1.y() - address->p1.y()) < 0.5) content = t->text;
    return {address->text, content};
}

// What the page should show of a panel's line: its text and colour, or
// nothing for a line the page does not show (it is then not asked).
struct ExpectedLine {
    const char* what;
    int x, y;
    QString text;
    platform::OleColor colour = 0;
    bool anyColour = true;
    int rightTo = -1;
};

// Every line of the memory panel and, where the page shows it, of the stack
// and stack pointer panels, and the decimal and binary lines of the register
// and counter panels, against the model.
inline void expectPanelLines(const platform::PictureBox& box, const ExpectedProcessor& m) {
    std::vector<ExpectedLine> lines;
    auto decimal = [](long value) { return QStringLiteral("Decimal = ") + platform::Str(static_cast<double>(value)); };
    auto binary = [](long value, int digits) {
        return QString::number(value, 2).rightJustified(digits, u'0');
    };
    // The register panels: decimal and binary lines (the binary digits stand
    // after their label, wherever its width ends).
    const struct {
        const char* what;
        int top;
        int value;
    } registers[] = {{"accumulator", 23, m.a}, {"X", 82, m.x}, {"Y", 141, m.y}};
    const long LastCell = tavimo::ProcessorMemoryCells::LastCell;
    const std::vector<int>& memory = *m.memory;
    for (const auto& r : registers) {
        lines.push_back({r.what, 40, r.top + 30, decimal(r.value)});
        lines.push_back({r.what, 41, r.top + 40, binary(r.value, 8), 0, true, 200});
    }
    if (m.counterPanel) {
        lines.push_back({"counter", 263, 60, decimal(m.counter)});
        lines.push_back({"counter", 264, 70, binary(m.counter, 16), 0, true, 440});
    }
    // The memory panel: twenty-two cells from ten before the cursor (from 0
    // near the start, ending at the last cell near the end), the cursor's
    // row marked.
    const long first = m.cursor <= 15 ? 0 : std::min(m.cursor - 10, LastCell - 21);
    for (int k = 0; k < 22 && m.memoryPanel; ++k) {
        long at = first + k;
        if (m.wrapAfter >= 0 && at > m.wrapAfter) at -= 0x100;
        const platform::OleColor ink = tavimo::ColourFromCode(at == m.cursor || at == m.alsoMarked ? 11 : 14);
        lines.push_back({"memory address", 520, 50 + 11 * k, hexDigits(at, 4), ink, false});
        lines.push_back({"memory content", 570, 50 + 11 * k, hexDigits(memory[static_cast<size_t>(at)], 2) + "h", ink, false});
    }
    // The stack panel: twelve cells of page 1 from three below the pointer,
    // ending at 01FFh, the pointer's cell marked; and the pointer's panel.
    const long pointer = 0x100 | m.stackPointer;
    const long firstStack = std::clamp(pointer - 3, 0x100L, 0x1FFL - 11);
    for (int j = 0; j < 12; ++j) {
        const long at = firstStack + j;
        const platform::OleColor ink = tavimo::ColourFromCode(at == pointer ? 11 : 14);
        lines.push_back({"stack address", 520, 144 + 11 * j, hexDigits(at, 4), ink, false});
        lines.push_back({"stack content", 570, 144 + 11 * j, hexDigits(memory[static_cast<size_t>(at)], 2) + "h", ink, false});
    }
    lines.push_back({"stack pointer", 513, 17, hexDigits(m.stackPointer, 2) + "h"});
    lines.push_back({"stack pointer", 473, 33, decimal(m.stackPointer)});
    lines.push_back({"stack pointer", 473, 43, "Binary = " + binary(m.stackPointer, 8)});

    std::vector<LinePlace> places;
    for (const ExpectedLine& l : lines)
        places.push_back(placeAt(pagePoint(l.x, l.y), l.rightTo < 0 ? -1.0 : pagePoint(l.rightTo, l.y).x()));
    readPlaces(box, places);
    // The stack pointer's panel is drawn with the stack, and the memory panel
    // drawn again covers both.
    const bool stackShown = !places[places.size() - 3].text.isEmpty();
    for (size_t i = 0; i < lines.size(); ++i) {
        const ExpectedLine& l = lines[i];
        const LinePlace& p = places[i];
        // Lines of a panel that is not on the page, or that another panel covers.
        if (p.covered || (!stackShown && QString::fromLatin1(l.what).startsWith("stack"))) continue;
        EXPECT_EQ(p.text, l.text) << l.what << " line at " << l.x << ", " << l.y;
        EXPECT_FALSE(p.cut) << l.what << " line at " << l.x << ", " << l.y << " shows cut by a fill drawn over it";
        if (!l.anyColour && !p.text.isEmpty()) {
            EXPECT_EQ(p.colour, l.colour) << l.what << " line " << l.text.toStdString() << (l.colour == tavimo::ColourFromCode(11) ? " is the marked one" : " is not marked");
        }
    }
}
