#include "platform/services.h"

#include "platform/randomreplay.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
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

// Notes whether the student pressed Esc on a box or closed it with its
// close box.
class CloseWatch : public QObject {
public:
    bool closed = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            closed = true;
        if (event->type() == QEvent::Close && event->spontaneous()) closed = true;
        return QObject::eventFilter(watched, event);
    }
};

// A message box sizes itself to its message alone; a short message under a
// long title would have its title shortened in the title bar. The box is made
// at least as wide as the title needs, with room for the title bar's icon and
// buttons, measured in the bold face title bars commonly use.
void keepTitleWhole(QMessageBox& box) {
    constexpr int TitleBarControls = 120;  // icon, minimise/maximise/close, margins
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const int needs = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + TitleBarControls;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(needs, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

int realMsgBox(const MsgBoxCall& call) {
    QMessageBox box(g_dialogParent);
    // Only a box with OK alone closes on Esc or its close box without a
    // Cancel to answer; a Yes/No or Abort/Retry/Ignore box cannot be closed so.
    CloseWatch watch;
    if (call.closeReported && (call.buttons & 0x7) == vbOKOnly) box.installEventFilter(&watch);
    box.setText(call.prompt);
    box.setWindowTitle(call.title.isEmpty() ? QCoreApplication::applicationName() : call.title);
    switch (call.buttons & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    struct B { QMessageBox::StandardButton b; int result; };
    std::vector<B> buttons;
    switch (call.buttons & 0x7) {
    case vbOKCancel: buttons = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbAbortRetryIgnore:
        buttons = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
        break;
    case vbYesNoCancel:
        buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbYesNo: buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
    case vbRetryCancel: buttons = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
    default: buttons = {{QMessageBox::Ok, vbOK}}; break;
    }
    QMessageBox::StandardButtons all;
    for (const auto& b : buttons) all |= b.b;
    box.setStandardButtons(all);
    keepTitleWhole(box);  // last: setting the icon lays the box out anew
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    if (watch.closed) return vbClosed;
    for (const auto& b : buttons)
        if (b.b == pressed) return b.result;
    return buttons.back().result;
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
int showMsgBox(MsgBoxCall call) {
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

int MsgBoxOrClosed(const QString& prompt, int buttons, const QString& title) {
    return showMsgBox({prompt, buttons, title, true});
}

int openMsgBoxCount() { return g_openMsgBoxes; }

void setMsgBoxHandler(MsgBoxHandler handler) { g_msgBoxHandler = std::move(handler); }
const std::vector<MsgBoxCall>& msgBoxLog() { return g_msgBoxLog; }
void clearMsgBoxLog() { g_msgBoxLog.clear(); }
void setDialogParent(QWidget* parent) { g_dialogParent = parent; }
QWidget* dialogParent() { return g_dialogParent.data(); }

std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    const InputBoxCall call{prompt, title, defaultText};
    if (g_inputBoxHandler) return g_inputBoxHandler(call);
    bool ok = false;
    const QString text = QInputDialog::getText(g_dialogParent, title, prompt, QLineEdit::Normal, defaultText, &ok);
    if (!ok) return std::nullopt;
    return text;
}

void setInputBoxHandler(InputBoxHandler handler) { g_inputBoxHandler = std::move(handler); }

namespace {
QString fileDialog(const FileDialogCall& call) {
    if (g_fileDialogHandler) return g_fileDialogHandler(call);
    return call.save ? QFileDialog::getSaveFileName(g_dialogParent, call.title, call.directory, call.filter)
                     : QFileDialog::getOpenFileName(g_dialogParent, call.title, call.directory, call.filter);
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
    bool ok = false;
    const int n = QInputDialog::getInt(g_dialogParent, QStringLiteral("Print"), QStringLiteral("Number of copies:"),
                                       copies < 1 ? 1 : copies, 1, 99, 1, &ok);
    if (ok) copies = n;
    return ok;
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
