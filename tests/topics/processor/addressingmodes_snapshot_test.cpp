// Every page of the addressing modes window rendered by the snapshot tool, as
// a reviewer runs it: opened from its contents position, optionally after the
// student's entries and a press of the page's instruction.
#include "tools/snapshot/snapshot.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cctype>
#include <string>
#include <vector>

namespace addressingmodes_snapshot_test {

// Runs the snapshot tool in process with the arguments of a case, lets it write a picture and a
// text dump into a temporary directory, and checks both. A case passes when the tool returns 0,
// the picture is larger than 600 by 350 pixels and the dump contains each expected line. Ten cases
// open a page by its contents position, 221 to 230, and go through page(); two more add entries
// and then a press or a print, so that the dump also proves the worked sums.
struct SnapshotCase {
    const char* name;
    QStringList args;                  // position and actions
    std::vector<const char*> expected;  // lines the text dump holds
};

class AddressingSnapshot : public ::testing::TestWithParam<SnapshotCase> {};

TEST_P(AddressingSnapshot, RendersThePageAndItsTexts) {
    const SnapshotCase& c = GetParam();
    QTemporaryDir dir;
    // The outputs go into the temporary directory, which is deleted with its contents when dir
    // goes out of scope, so cases cannot read each other's results.
    const QString png = dir.filePath(QStringLiteral("page.png"));
    const QString texts = dir.filePath(QStringLiteral("page.txt"));
    QString errors;
    tavimo::snapshot::Environment env;
    env.error = [&errors](const QString& m) { errors += m; };
    env.output = [](const QString&) {};
    const int status = tavimo::snapshot::run(QStringList{QStringLiteral("tavimo-snapshot")}
                                                 << c.args << QStringLiteral("--png") << png
                                                 << QStringLiteral("--texts") << texts,
                                             env);
    // Stops here on failure, with the collected error text, since the picture and the dump read
    // below would not exist.
    ASSERT_EQ(status, 0) << errors.toStdString();
    const QImage image(png);
    EXPECT_GT(image.width(), 600);
    EXPECT_GT(image.height(), 350);
    QFile file(texts);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString dump = QString::fromUtf8(file.readAll());
    for (const char* line : c.expected) EXPECT_TRUE(dump.contains(QString::fromUtf8(line))) << line;
}

// The title serves twice: as a line the dump must hold and as the case's name, from which the test
// name is made. For the immediate page it ends in a quote mark, which pins the end of the drawn
// text: that title has no full stop.
SnapshotCase page(int position, const char* title, const char* dataLine) {
    return {title, {QString::number(position)}, {title, dataLine, "window AddressingModes", "toolbar mask 7"}};
}

INSTANTIATE_TEST_SUITE_P(
    Pages, AddressingSnapshot,
    ::testing::Values(
        page(221, "ADDRESSING MODES:   Immediate Addressing\"", "Data. LDA #20h : LDX #FFh : LDY #1Ch."),
        page(222, "ADDRESSING MODES:   Implied Addressing.", "Data.  LDA  #C5h."),
        page(223, "ADDRESSING MODES:   Absolute Addressing.", "RAM Address 01CD."),
        page(224, "ADDRESSING MODES:   Offset or Relative Addressing.", "Displ = 00-7Fh fwd, 80-FFh back"),
        page(225, "ADDRESSING MODES:   Zero Page Addressing.", "include Random Data."),
        page(226, "ADDRESSING MODES:   Absolute Indexed Addressing.", "\"or 80h\""),
        page(227, "ADDRESSING MODES:   Zero Page Indexed.", "Random zero page memory contents."),
        page(228, "ADDRESSING MODES:   Indirect Addressing.", "JMP (0400h)."),
        page(229, "ADDRESSING MODES:   Indexed Indirect Addressing.", "(90h + #6h = 96h)"),
        page(230, "ADDRESSING MODES:   Indirect Indexed Addressing.", "(0500h + #4h = 0504h)"),
        SnapshotCase{"BranchTaken",
                     {"224", "--sub-value", "0=00", "--sub-value", "1=1234", "--sub-value", "2=8F", "--press", "BEQ",
                      "--zoom", "2"},
                     // After BEQ the RAM address is where execution went on, and
                     // the lines work the next branch from there.
                     {"RAM address = 4547d", "New location = 4547 + (-113) = 4434d = 1152h", "\"11C3h\"", "zoom 2"}},
        SnapshotCase{"ZeroPageIndexedPrinted",
                     {"227", "--sub-value", "0=F0", "--sub-value", "1=20", "--print"},
                     {"Resultant Addr = 32 + 240 = 272d", "Zero page address = 10h"}}),
    [](const auto& info) {
        // GoogleTest accepts no spaces or punctuation in a parameter name, so just letters and
        // digits are kept. What remains must still differ from case to case.
        std::string name;
        for (char ch : std::string(info.param.name))
            if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
        return name;
    });

}  // namespace
