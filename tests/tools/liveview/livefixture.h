#pragma once
// The program started as the student has it (main window maximised, contents
// window open, event loop run after every step), shared by the live tests.
#include "app/topicwindows.h"
#include "library/shared.h"
#include "platform/services.h"
#include "shell/shellstate.h"
#include "shell/tavimotreeindex.h"
#include "shell/topictable.h"
#include "tools/snapshot/livesession.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <memory>

namespace livetest {

// Starts the program once for a whole suite; the cases go on from where the
// one before left it, as a student's session does.
class LiveSuite : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        platform::installTestServices();
        tavimo::resetLibraryState();
        tavimo::resetShellState();
        tavimo::installTopicWindows();
        tavimo::TavimoTreeIndex::setIndexFolder(QStringLiteral(TAVIMO_DATA_DIR));
        // Pages that show the date or draw random figures draw the same each time.
        platform::Randomize(75);
        platform::setClockHandler([] { return QDateTime(QDate(2026, 3, 2), QTime(10, 30)); });
        s_session = std::make_unique<tavimo::snapshot::LiveSession>();
    }
    static void TearDownTestSuite() {
        s_session.reset();
        tavimo::TavimoTreeIndex::setIndexFolder(QString());
        tavimo::resetShellState();
        tavimo::resetLibraryState();
        platform::installTestServices();
    }

protected:
    static tavimo::snapshot::LiveSession& session() { return *s_session; }

private:
    static inline std::unique_ptr<tavimo::snapshot::LiveSession> s_session;
};

}  // namespace livetest
