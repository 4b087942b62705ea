// The statistics editor in the snapshot tool: each chart kind by window name
// and kind, and the notes view.
#include "tools/snapshot/snapshot.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace statseditor_snapshot_test {

struct KindCase {
    const char* name;
    QStringList args;
    // Plain pieces of text, not patterns as in the snapshot chains, so the dots and brackets in
    // them stand for themselves.
    std::vector<const char*> expected;  // lines the texts file holds
};

class StatsEditorSnapshot : public ::testing::TestWithParam<KindCase> {
protected:
    QTemporaryDir m_dir;
};

// Runs the tool once for each case with a fixed seed, so that figures such as "Median = 40.24" can
// be expected word for word. The picture is only checked for existence; the content is judged by
// the texts file.
TEST_P(StatsEditorSnapshot, RendersTheKind) {
    QString errors;
    tavimo::snapshot::Environment env;
    env.error = [&errors](const QString& m) { errors += m; };
    env.output = [](const QString&) {};
    const QString texts = m_dir.filePath(QStringLiteral("stats.txt"));
    const QString png = m_dir.filePath(QStringLiteral("stats.png"));
    const int status = tavimo::snapshot::run(QStringList{QStringLiteral("tavimo-snapshot")}
                                                 << GetParam().args << QStringLiteral("--seed") << QStringLiteral("5")
                                                 << QStringLiteral("--png") << png << QStringLiteral("--texts") << texts,
                                             env);
    // Stops here on failure, as the files read below may then not exist.
    ASSERT_EQ(status, 0) << errors.toStdString();
    EXPECT_TRUE(QFile::exists(png));
    QFile file(texts);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString dump = QString::fromUtf8(file.readAll());
    for (const char* line : GetParam().expected)
        EXPECT_TRUE(dump.contains(QString::fromUtf8(line))) << line << "\n" << dump.left(2000).toStdString();
}

// The first two cases reach the same window through --window and through its bare name, and
// --sub-topic picks the kind in both forms. Without it the tool takes kind 0. In the Notes case
// the kind stays 2 while Picture1 reports 0 items.
INSTANTIATE_TEST_SUITE_P(
    Snapshot, StatsEditorSnapshot,
    ::testing::Values(
        KindCase{"ByWindowOption", {"--window", "StatsEditor", "--sub-topic", "5"},
                 {"window StatsEditor", "kind 5", "\"Median = 40.24\"", "Cumulative Frequency Polygon."}},
        KindCase{"ByName", {"StatsEditor", "--sub-topic", "4"}, {"kind 4", "Histogram (Unequal Class Intervals)."}},
        KindCase{"FirstKindWhenLeftOut", {"StatsEditor"}, {"kind 0", "\"Data Values x\""}},
        KindCase{"PieChart", {"--window", "StatsEditor", "--sub-topic", "6"}, {"kind 6", "\"JAN 07\""}},
        KindCase{"Notes", {"StatsEditor", "--sub-topic", "2", "--notes"}, {"kind 2", "[Picture1] 581 x 445 units, 0 items"}}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// Kinds run from 0 to 6, so 7 is the first value outside. Both output paths are valid, which
// leaves the kind as the reason for the refusal.
TEST(StatsEditorSnapshotFailures, AKindBeyondSixIsRefused) {
    QTemporaryDir dir;
    QString errors;
    tavimo::snapshot::Environment env;
    env.error = [&errors](const QString& m) { errors += m; };
    env.output = [](const QString&) {};
    const int status = tavimo::snapshot::run(
        {QStringLiteral("tavimo-snapshot"), QStringLiteral("StatsEditor"), QStringLiteral("--sub-topic"),
         QStringLiteral("7"), QStringLiteral("--png"), dir.filePath(QStringLiteral("a.png")), QStringLiteral("--texts"),
         dir.filePath(QStringLiteral("a.txt"))},
        env);
    EXPECT_EQ(status, 2);
}

}  // namespace
