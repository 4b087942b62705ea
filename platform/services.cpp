#include "platform/services.h"
#include "platform/silentmessages.h"

#include "platform/boxes.h"
#include "platform/randomreplay.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>
#include <chrono>
#include <random>

namespace platform {

namespace {
MsgBoxHandler g_msgBoxHandler;
InputBoxHandler g_inputBoxHandler;
FileDialogHandler g_fileDialogHandler;
PrintDialogHandler g_printDialogHandler;
ClockHandler g_clockHandler;
std::vector<MsgBoxCall> g_msgBoxLog;
QPointer<QWidget> g_dialogParent;
std::mt19937 g_random{12345u};
int g_lastReseedSecond = -1;  // the second of the last reseed from the clock

int realMsgBox(const MsgBoxCall& call) {
    MsgBoxDialog box(call.prompt, call.buttons, call.title, g_dialogParent);
    box.exec();
    return box.answer();
}

int firstButton(int buttons) {
    switch (buttons & 0x7) {
    case vbAbortRetryIgnore: return vbAbort;
    case vbYesNoCancel:
    case vbYesNo: return vbYes;
    case vbRetryCancel: return vbRetry;
    default: return vbOK;
    }
}
}  // namespace

namespace {
int g_openMsgBoxes = 0;
}  // namespace

namespace {
int g_silentMessages = 0;

int showMsgBox(MsgBoxCall call) {
    if (g_silentMessages > 0) return vbOK;
    g_msgBoxLog.push_back(call);
    struct Open {
        Open() { ++g_openMsgBoxes; }
        ~Open() { --g_openMsgBoxes; }
        Open(const Open&) = delete;
        Open& operator=(const Open&) = delete;
    } open;
    return g_msgBoxHandler ? g_msgBoxHandler(call) : realMsgBox(call);
}
}  // namespace

int MsgBox(const QString& prompt, int buttons, const QString& title) { return showMsgBox({prompt, buttons, title}); }

int openMsgBoxCount() { return g_openMsgBoxes; }

SilentMessages::SilentMessages() { ++g_silentMessages; }
SilentMessages::~SilentMessages() { --g_silentMessages; }

void setMsgBoxHandler(MsgBoxHandler handler) { g_msgBoxHandler = std::move(handler); }
const std::vector<MsgBoxCall>& msgBoxLog() { return g_msgBoxLog; }
void clearMsgBoxLog() { g_msgBoxLog.clear(); }
void setDialogParent(QWidget* parent) { g_dialogParent = parent; }
QWidget* dialogParent() { return g_dialogParent.data(); }


std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    const InputBoxCall call{prompt, title, defaultText};
    if (g_inputBoxHandler) return g_inputBoxHandler(call);
    InputBoxDialog box(prompt, title, defaultText, g_dialogParent);
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.entry()->text();
}

void setInputBoxHandler(InputBoxHandler handler) { g_inputBoxHandler = std::move(handler); }

namespace {
QString fileDialog(const FileDialogCall& call) {
    if (g_fileDialogHandler) return g_fileDialogHandler(call);
    QFileDialog dialog(g_dialogParent, call.title, call.directory, call.filter);
    dialog.setWindowFlags(dialogWindowFlags());
    dialog.setAcceptMode(call.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(call.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.selectedFiles().value(0);
}
}  // namespace

QString getOpenFileName(const QString& title, const QString& directory, const QString& filter) {
    return fileDialog({false, title, directory, filter});
}

QString getSaveFileName(const QString& title, const QString& directory, const QString& filter) {
    return fileDialog({true, title, directory, filter});
}

void setFileDialogHandler(FileDialogHandler handler) { g_fileDialogHandler = std::move(handler); }

bool showPrintDialog(int& copies) {
    if (g_printDialogHandler) return g_printDialogHandler(copies);
    QInputDialog dialog(g_dialogParent, dialogWindowFlags());
    dialog.setWindowTitle(QStringLiteral("Print"));
    dialog.setLabelText(QStringLiteral("Number of copies:"));
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setIntRange(1, 99);
    dialog.setIntValue(copies < 1 ? 1 : copies);
    if (dialog.exec() != QDialog::Accepted) return false;
    copies = dialog.intValue();
    return true;
}

void setPrintDialogHandler(PrintDialogHandler handler) { g_printDialogHandler = std::move(handler); }

float Rnd() {
    // 24 random bits: a single in [0, 1).
    return static_cast<float>(g_random() >> 8) / 16777216.0f;
}

void Randomize() {
    g_lastReseedSecond = -1;
    // From the platform's clock, so that a run whose clock stands still
    // repeats; mixed with the generator's state, so that two reseeds within
    // one tick of the clock still draw different numbers.
    const std::int64_t ms = g_clockHandler ? g_clockHandler().toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
    const std::uint32_t state = g_random();
    g_random.seed((state * 2654435761u) ^ static_cast<std::uint32_t>(ms ^ (ms >> 32)));
}

void Randomize(std::uint32_t seed) {
    g_lastReseedSecond = -1;
    g_random.seed(seed);
}

namespace {

// The local time of day in whole seconds. The system clock gives the time in
// UTC cheaply; the local offset is asked for once an hour, since asking the
// time zone rules (as the local clock does at every call) costs more than a
// thousand reseeds want to pay.
int secondsSinceMidnight() {
    if (g_clockHandler) return g_clockHandler().time().msecsSinceStartOfDay() / 1000;
    static std::int64_t offsetHour = -1;
    static std::int64_t offsetSeconds = 0;
    const std::int64_t utc =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    if (utc / 3600 != offsetHour) {
        offsetHour = utc / 3600;
        offsetSeconds = QDateTime::currentDateTime().offsetFromUtc();
    }
    return static_cast<int>(((utc + offsetSeconds) % 86400 + 86400) % 86400);
}

}  // namespace

void RandomizeFromClock() {
    const int seconds = secondsSinceMidnight();
    // Within the second of the last reseed the generator simply goes on: a
    // new seed from the same second would add nothing but the cost of
    // seeding, which a page that reseeds before each of a thousand draws
    // would pay a thousand times.
    if (g_lastReseedSecond == seconds) return;
    g_lastReseedSecond = seconds;
    const std::uint32_t state = g_random();
    g_random.seed((state * 2654435761u) ^ (static_cast<std::uint32_t>(seconds) * 40503u + 0x9E3779B9u));
}

QDateTime Now() { return g_clockHandler ? g_clockHandler() : QDateTime::currentDateTime(); }

struct RandomMoment {
    std::mt19937 generator;
    int lastReseedSecond;
    QDateTime clock;
};

std::shared_ptr<const RandomMoment> takeRandomMoment() {
    return std::make_shared<const RandomMoment>(RandomMoment{g_random, g_lastReseedSecond, Now()});
}

struct RandomReplay::HeldClock {
    ClockHandler handler;
};

RandomReplay::RandomReplay(const std::shared_ptr<const RandomMoment>& moment, Afterwards afterwards)
    : m_before(afterwards == GiveBack ? takeRandomMoment() : nullptr),
      m_clock(std::make_unique<HeldClock>(HeldClock{g_clockHandler})) {
    if (!moment) return;
    g_random = moment->generator;
    g_lastReseedSecond = moment->lastReseedSecond;
    g_clockHandler = [clock = moment->clock] { return clock; };
}

RandomReplay::~RandomReplay() {
    if (m_before) {
        g_random = m_before->generator;
        g_lastReseedSecond = m_before->lastReseedSecond;
    }
    g_clockHandler = std::move(m_clock->handler);
}
QDate Date() { return Now().date(); }
void setClockHandler(ClockHandler handler) { g_clockHandler = std::move(handler); }

void resetServices() {
    g_msgBoxHandler = {};
    g_inputBoxHandler = {};
    g_fileDialogHandler = {};
    g_printDialogHandler = {};
    g_clockHandler = {};
    setScreenAreaHandler({});
    setWindowFrameHandler({});
    g_msgBoxLog.clear();
    g_random.seed(12345u);
    g_lastReseedSecond = -1;
}

void installTestServices() {
    resetServices();
    g_msgBoxHandler = [](const MsgBoxCall& c) { return firstButton(c.buttons); };
    g_inputBoxHandler = [](const InputBoxCall&) { return std::optional<QString>(); };
    g_fileDialogHandler = [](const FileDialogCall&) { return QString(); };
    g_printDialogHandler = [](int&) { return false; };
}

}  // namespace platform
