// The feedback fraction is written with the Greek beta (U+03B2) on the
// positive-feedback and phase-shift pages: in the picture, the worked
// calculations, the notes and what Print sends to the printer.
#include "oscillatorsfixture.h"

#include "platform/printer.h"
#include "shell/sharedwindows.h"
#include "shell/toolbarcommand.h"

#include <QTemporaryDir>
#include <string>
#include <vector>

using namespace tavimo;

namespace betasign_test {

const QChar Beta(0x03B2);
const QChar SharpS(0x00DF);  // the German letter that once stood in for it

struct BetaCase {
    const char* name;
    int sub;
    std::vector<const char*> picture;  // texts that carry beta, UTF-8
    std::vector<const char*> calculations;
    const char* note;                  // a part of the notes with beta, or empty
};

class BetaSign : public oscillatorstest::OscillatorsTest, public ::testing::WithParamInterface<BetaCase> {
protected:
    static void expectNoSharpS(const std::vector<QString>& all, const char* where) {
        for (const QString& t : all) EXPECT_FALSE(t.contains(SharpS)) << where << ": " << t.toStdString();
    }
};

TEST_P(BetaSign, IsWrittenAsTheGreekLetterInPictureWorkingNotesAndPrint) {
    const BetaCase& c = GetParam();
    Oscillators& w = openSub(c.sub);
    for (const char* t : c.picture) EXPECT_TRUE(drew(*w.Picture1, QString::fromUtf8(t))) << t;
    for (const char* t : c.calculations) EXPECT_TRUE(drew(*w.Calcbox, QString::fromUtf8(t))) << t;
    expectNoSharpS(texts(*w.Picture1), "picture");
    expectNoSharpS(texts(*w.Calcbox), "calculations");

    w.TheoryButton();
    const QString notes = TheoryText1 + TheoryText2 + TheoryText3 + TheoryText4;
    EXPECT_FALSE(notes.contains(SharpS)) << notes.toStdString();
    if (*c.note) {
        EXPECT_TRUE(notes.contains(QString::fromUtf8(c.note))) << notes.toStdString();
    }

    // Print: the page's notes go to the printer as text, the picture as the
    // image of the record checked above.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    platform::Printer::setOutputFile(dir.filePath(QStringLiteral("page.pdf")));
    platform::Printer::clearPrinted();
    RunToolbarCommand(ToolPrint);
    std::vector<QString> printed;
    for (const platform::PrintedItem& item : platform::Printer::printed())
        if (!item.picture) printed.push_back(item.text);
    platform::Printer::setOutputFile(QString());
    EXPECT_EQ(platform::Printer::documentsSent(), 1);
    expectNoSharpS(printed, "print");
    if (*c.note) {
        bool found = false;
        for (const QString& t : printed) found = found || t.contains(Beta);
        EXPECT_TRUE(found) << "the printed notes carry beta";
    }
    platform::Printer::clearPrinted();
    // The picture is drawn again the same after the print.
    for (const char* t : c.picture) EXPECT_TRUE(drew(*w.Picture1, QString::fromUtf8(t))) << t;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, BetaSign,
    ::testing::Values(BetaCase{"PositiveFeedback",
                               0,
                               {"β = amount of feedback.", "1 - (Av × β)", "Effective Input = Input + β × New Output"},
                               {"β ="},
                               ""},
                      BetaCase{"PhaseShift", 2, {"Positive feedback β ="}, {}, "the feedback β is 1/29"},
                      BetaCase{"WienBridge", 3, {}, {}, "the feedback β is set by the reactance"}),
    [](const ::testing::TestParamInfo<BetaCase>& info) { return std::string(info.param.name); });

}  // namespace betasign_test
