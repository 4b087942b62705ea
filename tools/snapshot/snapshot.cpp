#include "tools/snapshot/snapshot.h"

#include "app/topicwindows.h"
#include "library/shared.h"
#include "platform/chartcontrol.h"
#include "platform/classic.h"
#include "platform/form.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "shell/contentstree.h"
#include "shell/frameservices.h"
#include "shell/inputform.h"
#include "shell/plotform.h"
#include "shell/menucommands.h"
#include "shell/shellstate.h"
#include "shell/subtext.h"
#include "shell/tavimotreeindex.h"
#include "shell/toolbarcommand.h"
#include "shell/topictable.h"
#include "shell/topicwindow.h"
#include "tools/snapshot/actions.h"
#include "tools/snapshot/controls.h"
#include "tools/snapshot/editorsnapshot.h"
#include "tools/snapshot/livesession.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <variant>

namespace tavimo::snapshot {

namespace {

constexpr int MaxZoom = 5;
constexpr QSize DefaultScreen(1440, 900);
constexpr int MinScreen = 320;
constexpr int MaxScreen = 8192;
constexpr int WrongArguments = 2;
constexpr int NothingOpens = 3;
constexpr int CannotWrite = 5;

const char* const UsageText = R"(usage: tavimo-snapshot POSITION [ACTION]... [--zoom N] [--screen W,H] --png FILE --texts FILE
                       [--calc-png FILE] [--graph-png FILE] [--screen-png FILE] [--offscreen]
       tavimo-snapshot --window NAME [--sub-topic N] [ACTION]... [--zoom N] [--screen W,H] --png FILE --texts FILE
                       [--calc-png FILE] [--graph-png FILE] [--screen-png FILE] [--offscreen]
       tavimo-snapshot WINDOW [--sample TITLE] [--answer TEXT]... [--run] [--notes] [--edit] [--sub-topic N]
                       [--screen W,H] --png FILE --texts FILE
       tavimo-snapshot --help

Shows a window as the student sees it: the main window is started and
maximised on a screen of W x H pixels (--screen, 1440,900 when left out), and
POSITION opens a contents position with a click on its node of the contents
tree; --window opens a topic window by its name (from the More Topics menu, or
for a window that no menu opens, as its own code does) on sub-topic N (0 when
left out). The event loop runs after every step, so that showing, activation,
layout and repainting happen as they do live; timers elapse only by --tick and
--ticks. The actions follow in the order given, as a student would act:

  --sub-value [INDEX=]TEXT  TEXT typed on the keypad of value button INDEX (0 when
                            left out), then OK
  --press CAPTION[#N]       a click on the visible button, toggle or option with that
                            caption (a button without one, such as an up-down arrow,
                            by its name); #N picks the Nth of them in reading order
                            (the open keypad's buttons come first)
  --click X,Y               a left mouse press and release on the picture, in picture
                            units (701 across)
  --tick NAME[=COUNT]       the window's timer NAME elapses once or COUNT times, while
                            it runs
  --ticks N                 N rounds in which every timer of the window that runs
                            when its turn comes elapses once (so two timers that
                            start each other both elapse in every round)
  --key TEXT, --keys TEXT   keys typed into the focused control; {Enter}, {Tab},
                            {Backspace}, {Delete}, {Escape}, {Left}, {Right}, {Up},
                            {Down}, {Home} and {End} name keys
  --resize W,H              the window's outer size in twips
  --print, --copy           the toolbar's Print (to a PDF file that is thrown away) and
                            Copy commands
  --calculations            the toolbar's Show calculations (the calculations window,
                            or the worked values on the page itself)
  --open POSITION           another contents position, opened from the contents tree
                            (through the Contents menu when the contents window is
                            closed); later actions and the output concern it
  --activate                the first window opened comes back to the front (a click
                            on its caption); later actions and the output concern it
  --close-contents          the contents window's close box
  --notes                   the toolbar's Topic notes, then back to the window

  --zoom N       the topic size of N Scale Up steps from the standard size, 0 to 5
                 (when left out: the size the screen gives at start-up; with
                 --offscreen: 0)
  --screen W,H   the screen's size in pixels (the tool's own start only; a program
                 that runs the tool inside it keeps its screen)
  --offscreen    the topic window alone, drawn without the main window and without
                 the event loop (the four live actions above are not available)
  --seed N       the random service starts from seed N and the clock stands at
                 N seconds past midnight, so that a page of random data repeats
  --png FILE     the topic window's picture (Picture1) as the screen shows it
  --texts FILE   the window, its drawn texts and every visible control with its
                 caption and value
  --calc-png FILE  also the calculations surface (Calcbox)
  --graph-png FILE also the graph window as the toolbar's Show graph shows it (chart
                   and legend); the texts file then lists the legend's texts too
  --screen-png FILE also the whole screen, with the windows in front of the main
                   window (a pop-up note); needs a real display, such as Xvfb

WINDOW (or --window NAME) names a window of the Editors and Programming menu
(for example Programming or StatsEditor), opened from that menu; the PNG is
then the whole window:
  --sample TITLE  the BASIC window's sample of that title
  --answer TEXT   the text typed into the next input box of the program
  --run           presses RUN        --notes   shows the notes view
  --sub-topic N   the statistics editor's chart kind N (0 to 6) from its list
The Graph Editor shows its chart, or with --edit its edit frame, or with
--notes its notes.

Exit status: 0 written, 2 wrong arguments or an action whose target does not
exist, 3 nothing opens, 4 a value could not be entered, 5 a file could not be
written.)";

struct Arguments {
    int position = 0;
    QString window;        // --window
    int subTopic = 0;      // --sub-topic
    bool haveSubTopic = false;
    std::optional<int> zoom;            // --zoom
    QSize screen = DefaultScreen;       // --screen
    bool offscreen = false;             // --offscreen
    std::optional<std::uint32_t> seed;  // --seed
    std::vector<Action> actions;
    QString png;
    QString texts;
    QString calcPng;
    QString graphPng;
    QString screenPng;
    bool help = false;
    EditorArguments editor;  // when a menu window's name stands for the position
};

}  // namespace

std::optional<QSize> screenSize(const QString& value) {
    const auto wh = numberPair(value);
    if (!wh) return std::nullopt;
    const double w = wh->first;
    const double h = wh->second;
    if (w != std::floor(w) || h != std::floor(h) || w < MinScreen || h < MinScreen || w > MaxScreen || h > MaxScreen)
        return std::nullopt;
    return QSize(static_cast<int>(w), static_cast<int>(h));
}

QSize screenFromArguments(const QStringList& args) {
    const qsizetype at = args.indexOf(QStringLiteral("--screen"));
    if (at < 0 || at + 1 >= args.size()) return DefaultScreen;
    return screenSize(args[at + 1]).value_or(DefaultScreen);
}

namespace {

class Reporter {
public:
    explicit Reporter(const Environment& env) : m_env(env) {}
    void error(const QString& message) const {
        const QString line = QStringLiteral("tavimo-snapshot: ") + message;
        if (m_env.error) m_env.error(line);
        else std::fprintf(stderr, "%s\n", qPrintable(line));
    }
    void output(const QString& text) const {
        if (m_env.output) m_env.output(text);
        else std::fprintf(stdout, "%s\n", qPrintable(text));
    }

private:
    const Environment& m_env;
};

std::optional<Arguments> parse(const QStringList& args, const Reporter& report) {
    Arguments a;
    bool havePosition = false;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= args.size()) {
                report.error(QStringLiteral("%1 needs a value").arg(arg));
                return std::nullopt;
            }
            return args[++i];
        };
        bool takesValue = false;
        if (arg == u"--help" || arg == u"-h") {
            a.help = true;
            return a;
        } else if (arg == u"--notes" && !a.editor.window.isEmpty()) {
            a.editor.notes = true;
        } else if (isActionOption(arg, &takesValue)) {
            std::optional<QString> v = takesValue ? value() : std::optional<QString>(QString());
            if (!v) return std::nullopt;
            QString error;
            std::optional<Action> action = parseAction(arg, *v, error);
            if (!action) {
                report.error(error);
                return std::nullopt;
            }
            a.actions.push_back(std::move(*action));
        } else if (arg == u"--window") {
            auto v = value();
            if (!v) return std::nullopt;
            if (havePosition) {
                report.error(QStringLiteral("--window stands in place of a position"));
                return std::nullopt;
            }
            a.window = *v;
            havePosition = true;
        } else if (arg == u"--sub-topic") {
            auto v = value();
            if (!v) return std::nullopt;
            bool ok = false;
            a.subTopic = v->toInt(&ok);
            if (!ok || a.subTopic < 0) {
                report.error(QStringLiteral("--sub-topic takes a sub-topic number from 0, not \"%1\"").arg(*v));
                return std::nullopt;
            }
            a.haveSubTopic = true;
        } else if (arg == u"--screen") {
            auto v = value();
            if (!v) return std::nullopt;
            const std::optional<QSize> size = screenSize(*v);
            if (!size) {
                report.error(QStringLiteral("--screen takes W,H in pixels (%1 to %2), not \"%3\"")
                                 .arg(MinScreen)
                                 .arg(MaxScreen)
                                 .arg(*v));
                return std::nullopt;
            }
            a.screen = *size;
        } else if (arg == u"--offscreen") {
            a.offscreen = true;
        } else if (arg == u"--zoom") {
            auto v = value();
            if (!v) return std::nullopt;
            bool ok = false;
            a.zoom = v->toInt(&ok);
            if (!ok || *a.zoom < 0 || *a.zoom > MaxZoom) {
                report.error(QStringLiteral("--zoom takes a step from 0 to %1").arg(MaxZoom));
                return std::nullopt;
            }
        } else if (arg == u"--seed") {
            auto v = value();
            if (!v) return std::nullopt;
            bool ok = false;
            const uint seed = v->toUInt(&ok);
            if (!ok) {
                report.error(QStringLiteral("--seed takes a whole number from 0, not \"%1\"").arg(*v));
                return std::nullopt;
            }
            a.seed = seed;
        } else if (arg == u"--png" || arg == u"--texts" || arg == u"--calc-png" || arg == u"--graph-png" ||
                   arg == u"--screen-png" || arg == u"--sample" ||
                   arg == u"--answer") {
            auto v = value();
            if (!v) return std::nullopt;
            if (arg == u"--png") a.png = *v;
            else if (arg == u"--texts") a.texts = *v;
            else if (arg == u"--calc-png") a.calcPng = *v;
            else if (arg == u"--graph-png") a.graphPng = *v;
            else if (arg == u"--screen-png") a.screenPng = *v;
            else if (arg == u"--sample") a.editor.sample = *v;
            else a.editor.answers << *v;
        } else if (arg == u"--run") {
            a.editor.run = true;
        } else if (arg == u"--edit") {
            a.editor.edit = true;
        } else if (arg.startsWith(u'-') && !havePosition) {
            bool numeric = false;
            arg.toInt(&numeric);
            if (!numeric) {
                report.error(QStringLiteral("unknown option \"%1\"").arg(arg));
                return std::nullopt;
            }
            a.position = arg.toInt();
            havePosition = true;
        } else if (arg.startsWith(u'-')) {
            report.error(QStringLiteral("unknown option \"%1\"").arg(arg));
            return std::nullopt;
        } else if (!havePosition) {
            bool ok = false;
            a.position = arg.toInt(&ok);
            if (!ok) {
                if (arg.isEmpty()) {
                    report.error(QStringLiteral("an empty position"));
                    return std::nullopt;
                }
                a.editor.window = arg;  // a window name
            }
            havePosition = true;
        } else {
            report.error(QStringLiteral("unexpected argument \"%1\"").arg(arg));
            return std::nullopt;
        }
    }
    if (!havePosition) {
        report.error(QStringLiteral("a POSITION, --window NAME or WINDOW is needed"));
        return std::nullopt;
    }
    if (a.png.isEmpty() || a.texts.isEmpty()) {
        report.error(QStringLiteral("--png FILE and --texts FILE are needed"));
        return std::nullopt;
    }
    // --window may name a window of the Editors and Programming menu too; its
    // --sub-topic is then the statistics editor's chart kind.
    if (!a.window.isEmpty()) {
        for (const EditorWindowEntry& e : editorWindowTable())
            if (e.name.compare(a.window, Qt::CaseInsensitive) == 0) {
                a.editor.window = a.window;
                a.window.clear();
            }
    }
    if (a.haveSubTopic && !a.editor.window.isEmpty()) a.editor.kind = a.subTopic;
    if (a.haveSubTopic && a.window.isEmpty() && a.editor.window.isEmpty()) {
        report.error(QStringLiteral("--sub-topic belongs to --window; a position names its sub-topic itself"));
        return std::nullopt;
    }
    if (!a.editor.window.isEmpty()) {
        // A --notes given before the window's name is the editor's notes view.
        const auto notes = std::remove_if(a.actions.begin(), a.actions.end(),
                                          [](const Action& x) { return x.kind == ActionKind::Notes; });
        if (notes != a.actions.end()) a.editor.notes = true;
        a.actions.erase(notes, a.actions.end());
    }
    if (a.offscreen)
        for (const Action& x : a.actions)
            if (isLiveAction(x.kind)) {
                report.error(QStringLiteral("%1 needs the live view: leave out --offscreen").arg(x.given));
                return std::nullopt;
            }
    if (!a.editor.window.isEmpty() && !a.actions.empty()) {
        report.error(QStringLiteral("the actions act on topic windows, not on the %1 window").arg(a.editor.window));
        return std::nullopt;
    }
    a.editor.png = a.png;
    a.editor.texts = a.texts;
    a.editor.live = !a.offscreen;
    return a;
}

// The topic size and zoom step after `steps` presses of Scale Up.
void applyZoom(int steps) {
    TopicWidth = StandardTopicWidth;
    TopicHeight = StandardTopicHeight;
    FontIncrement = 0;
    for (int s = 0; s < steps; ++s) {
        TopicWidth = platform::CInt(TopicWidth * 1.2);
        TopicHeight = platform::CInt(TopicHeight * 1.18);
        FontIncrement += 1;
        if (FontIncrement == 1) FontIncrement = 2;
    }
}

// Why a position opens nothing, or an empty text when it opens a window.
QString whyNothingOpens(int position) {
    if (position < FirstContentsPosition || position > LastContentsPosition)
        return QStringLiteral("position %1 is outside the contents (%2 to %3)")
            .arg(position)
            .arg(FirstContentsPosition)
            .arg(LastContentsPosition);
    for (const TopicWindowEntry& e : topicWindowTable()) {
        if (position < e.firstPos || position > e.lastPos) continue;
        if (!e.factory)
            return QStringLiteral("position %1 belongs to the %2 window, which is not built").arg(position).arg(e.name);
        return {};
    }
    return QStringLiteral("position %1 is a heading of the contents and opens no window").arg(position);
}

TopicWindow* openPosition(int position, const Reporter& report) {
    const QString why = whyNothingOpens(position);
    if (!why.isEmpty()) {
        report.error(why);
        return nullptr;
    }
    auto& contents = platform::instance<TavimoTreeIndex>();
    contents.TreeView1_NodeClick(contents.node(position - 1));
    auto* window = qobject_cast<TopicWindow*>(CurrentForm.data());
    if (!window) report.error(QStringLiteral("position %1 opened no topic window").arg(position));
    return window;
}

QStringList topicWindowNames() {
    QStringList names;
    for (const auto* table : {&unlistedTopicWindowTable(), &topicWindowTable()})
        for (const TopicWindowEntry& e : *table) names << e.name;
    return names;
}

// A topic window by name, as its own code or the contents window opens it:
// shown (its first load draws the sub-topic its slot held), then the
// sub-topic written, the window made current and set up on it.
std::variant<TopicWindow*, int> openNamedWindow(const Arguments& a, const Reporter& report) {
    const TopicWindowEntry* entry = unlistedTopicWindowNamed(a.window);
    if (!entry) entry = topicWindowNamed(a.window);
    if (!entry) {
        report.error(QStringLiteral("no topic window is named \"%1\"; the topic windows are %2")
                         .arg(a.window, topicWindowNames().join(QStringLiteral(", "))));
        return WrongArguments;
    }
    const int count = subTopicCount(*entry);
    if (count > 0 && a.subTopic >= count) {
        report.error(QStringLiteral("the %1 window has sub-topics 0 to %2, not %3").arg(entry->name).arg(count - 1).arg(a.subTopic));
        return WrongArguments;
    }
    if (!entry->factory) {
        report.error(QStringLiteral("the %1 window is not built").arg(entry->name));
        return NothingOpens;
    }
    TopicWindow* window = entry->factory();
    if (!window) {
        report.error(QStringLiteral("the %1 window did not open").arg(entry->name));
        return NothingOpens;
    }
    window->show();
    SubTopic[window->TopicSlot] = a.subTopic;
    CurrentForm = window;
    window->setFocusToWindow();
    window->Proc_1();
    return window;
}

// The topic picture with the charts shown inside it painted at their places.
QImage pictureWithCharts(const TopicWindow& w) {
    QImage image = w.Picture1->Image();
    QPainter painter(&image);
    for (platform::ChartControl* chart : w.Picture1->findChildren<platform::ChartControl*>())
        if (chart->isVisibleTo(w.Picture1)) painter.drawImage(chart->geometry().topLeft(), chart->picture());
    return image;
}

void dumpSurface(QTextStream& out, const char* name, const platform::PictureBox& box) {
    out << '[' << name << "] " << box.ScaleWidth() << " x " << box.ScaleHeight() << " units, " << box.width()
        << " x " << box.height() << " pixels, " << box.drawn().size() << " items\n";
    for (const platform::DrawItem* t : box.drawnTexts()) {
        out << QString::asprintf("text %7.1f %7.1f  colour %06X  %4.1fpt %s  ", t->p1.x(), t->p1.y(),
                                 static_cast<unsigned>(platform::toQColor(t->colour).rgb() & 0xFFFFFF), t->fontSize,
                                 t->bold ? "bold " : "plain")
            << quoted(t->text) << '\n';
    }
}

bool writeTexts(const Arguments& a, TopicWindow& w, const QStringList& actionNotes) {
    QFile file(a.texts);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream out(&file);
    if (a.window.isEmpty()) out << "position " << a.position << '\n';
    out << "window " << w.Name() << '\n';
    out << "sub-topic " << SubTopic[w.TopicSlot] << '\n';
    out << "caption " << quoted(w.Caption()) << '\n';
    if (a.zoom || a.offscreen) out << "zoom " << a.zoom.value_or(0) << " (FontIncrement " << FontIncrement << ")\n";
    else out << "zoom of the screen (FontIncrement " << FontIncrement << ")\n";
    if (a.offscreen) out << "view offscreen\n";
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        out << "view live, screen " << screen->size().width() << " x " << screen->size().height() << " pixels\n";
    out << "size " << w.Width() << " x " << w.Height() << " twips\n";
    out << "toolbar mask " << ToolbarMask[w.TopicSlot] << '\n';
    for (int i = 0; i < w.SelectButtonCount(); ++i) {
        if (w.SelectButton(i).isHidden()) continue;
        out << "value " << i << ' ' << quoted(w.SelectButton(i).text()) << ' ' << quoted(w.InputLabel(i).text()) << '\n';
    }
    for (int i = 0; i < w.TriggerCount(); ++i) {
        if (w.Trigger(i).isHidden()) continue;
        out << "action " << i << ' ' << quoted(w.Trigger(i).text()) << '\n';
    }
    for (const platform::Timer* t : w.findChildren<platform::Timer*>()) {
        if (t->objectName().isEmpty()) continue;
        out << "timer " << t->objectName() << ' ' << t->Interval() << " ms " << (t->Enabled() ? "running" : "stopped")
            << '\n';
    }
    for (const QString& note : actionNotes) out << "done " << note << '\n';
    for (const platform::MsgBoxCall& m : platform::msgBoxLog())
        out << "message " << quoted(m.title) << ' ' << quoted(m.prompt) << '\n';
    dumpSurface(out, "Picture1", *w.Picture1);
    if (!w.Calcbox->drawn().empty()) dumpSurface(out, "Calcbox", *w.Calcbox);
    if (!a.graphPng.isEmpty())
        if (Plotform* graph = platform::loadedInstance<Plotform>()) {
            out << "graph caption " << quoted(graph->Caption()) << '\n';
            dumpSurface(out, "Plotform.Picture1", *graph->Picture1);
        }
    out << "[controls]\n";
    dumpControls(out, w);
    if (InputForm* pad = platform::loadedInstance<InputForm>(); pad && pad->isShown()) {
        out << "[keypad]\n";
        dumpControls(out, *pad);
    }
    return out.status() == QTextStream::Ok;
}

// The files of a topic window: the picture as `picture` gives it, the
// calculations surface, the graph window and the texts.
int writeTopicFiles(const Arguments& a, TopicWindow& window, const QImage& picture, const QStringList& notes,
                    const Reporter& report) {
    if (!picture.save(a.png, "PNG")) {
        report.error(QStringLiteral("cannot write %1").arg(a.png));
        return CannotWrite;
    }
    if (!a.calcPng.isEmpty() && !window.Calcbox->Image().save(a.calcPng, "PNG")) {
        report.error(QStringLiteral("cannot write %1").arg(a.calcPng));
        return CannotWrite;
    }
    if (!a.graphPng.isEmpty()) {
        Plotform* graph = platform::loadedInstance<Plotform>();
        if (!graph) {
            report.error(QStringLiteral("--graph-png: the page fills no graph window"));
            return NothingOpens;
        }
        RunToolbarCommand(ToolGraph);
        if (!a.offscreen) LiveSession::settle();
        if (!graph->Picture2->grab().save(a.graphPng, "PNG")) {
            report.error(QStringLiteral("cannot write %1").arg(a.graphPng));
            return CannotWrite;
        }
    }
    if (!a.screenPng.isEmpty()) {
        // The whole screen: the main window with every window of the program
        // in front of it, a pop-up note among them. The display server maps a
        // new window a moment after the program shows it: give it that moment.
        QElapsedTimer mapping;
        mapping.start();
        while (mapping.elapsed() < 400) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen || !screen->grabWindow(0).save(a.screenPng, "PNG")) {
            report.error(QStringLiteral("cannot write %1").arg(a.screenPng));
            return CannotWrite;
        }
    }
    if (!writeTexts(a, window, notes)) {
        report.error(QStringLiteral("cannot write %1").arg(a.texts));
        return CannotWrite;
    }
    return 0;
}

// Applies the actions in order through `apply`, which acts on `current` (an
// action may make another window the current one), printing to a file that
// is thrown away. Returns 0, or the exit status of the action that failed or
// closed the window.
using ActionStep = std::function<ActionOutcome(const Action&, QPointer<TopicWindow>&, const QString& printFile)>;
int applyActions(const Arguments& a, QPointer<TopicWindow>& current, QStringList& notes, const Reporter& report,
                 const ActionStep& apply) {
    QTemporaryDir printFolder;
    const QString printFile = QDir(printFolder.path()).filePath(QStringLiteral("print.pdf"));
    struct PrintBack {
        ~PrintBack() { platform::Printer::setOutputFile(QString()); }
    } printBack;
    for (const Action& action : a.actions) {
        const ActionOutcome outcome = apply(action, current, printFile);
        if (outcome.status != 0) {
            report.error(outcome.message);
            return outcome.status;
        }
        notes << outcome.message;
        if (!current || !current->isLoaded()) {
            report.error(QStringLiteral("%1 closed the window").arg(action.given));
            return NothingOpens;
        }
    }
    return 0;
}

// The topic window alone, without the main window and the event loop.
int snapshotOffscreen(const Arguments& a, const Reporter& report) {
    applyZoom(a.zoom.value_or(0));
    TopicWindow* window = nullptr;
    if (a.window.isEmpty()) {
        window = openPosition(a.position, report);
        if (!window) return NothingOpens;
    } else {
        const auto opened = openNamedWindow(a, report);
        if (const int* status = std::get_if<int>(&opened)) return *status;
        window = std::get<TopicWindow*>(opened);
    }
    QPointer<TopicWindow> current(window);
    QStringList notes;
    const int status = applyActions(a, current, notes, report, [](const Action& action, QPointer<TopicWindow>& w,
                                                                  const QString& printFile) {
        return applyAction(*w, action, printFile);
    });
    if (status != 0) return status;
    return writeTopicFiles(a, *current, pictureWithCharts(*current), notes, report);
}

// The first window of the live view: a position from the contents tree, or a
// window by its name from its menu (or, for one that no menu opens, as its
// own code opens it).
TopicWindow* openFirstWindow(LiveSession& session, const Arguments& a, const Reporter& report, int& status) {
    status = NothingOpens;
    QString why;
    if (a.window.isEmpty()) {
        why = whyNothingOpens(a.position);
        TopicWindow* window = why.isEmpty() ? session.openPosition(a.position, &why) : nullptr;
        if (!window) report.error(why);
        return window;
    }
    const TopicWindowEntry* entry = unlistedTopicWindowNamed(a.window);
    if (entry && entry->factory && !entry->menuCaption.isEmpty()) {
        const int count = subTopicCount(*entry);
        if (count > 0 && a.subTopic >= count) {
            report.error(QStringLiteral("the %1 window has sub-topics 0 to %2, not %3").arg(entry->name).arg(count - 1).arg(a.subTopic));
            status = WrongArguments;
            return nullptr;
        }
        TopicWindow* window = session.openMenuTopic(entry->name, a.subTopic, &why);
        if (!window) report.error(why);
        return window;
    }
    const auto opened = openNamedWindow(a, report);
    if (const int* failed = std::get_if<int>(&opened)) {
        status = *failed;
        return nullptr;
    }
    LiveSession::settle();
    return std::get<TopicWindow*>(opened);
}

// The live view: the main window, the contents tree and the event loop.
int snapshotLive(const Arguments& a, const Reporter& report) {
    LiveSession session;
    if (a.zoom) applyZoom(*a.zoom);
    int status = 0;
    TopicWindow* window = openFirstWindow(session, a, report, status);
    if (!window) return status;
    const QPointer<TopicWindow> first(window);
    QPointer<TopicWindow> current(window);
    QStringList notes;
    status = applyActions(a, current, notes, report, [&](const Action& action, QPointer<TopicWindow>& w,
                                                                  const QString& printFile) -> ActionOutcome {
        switch (action.kind) {
        case ActionKind::Open: {
            QString why = whyNothingOpens(action.number);
            TopicWindow* opened = why.isEmpty() ? session.openPosition(action.number, &why) : nullptr;
            if (!opened) return {NothingOpens, QStringLiteral("%1: %2").arg(action.given, why)};
            w = opened;
            return {0, QStringLiteral("opened position %1 (%2)").arg(action.number).arg(opened->Name())};
        }
        case ActionKind::Activate:
            if (!first || !first->isLoaded())
                return {NothingOpens, QStringLiteral("%1: the first window is closed").arg(action.given)};
            session.activate(*first);
            w = first;
            return {0, QStringLiteral("activated %1").arg(first->Name())};
        case ActionKind::CloseContents:
            session.closeContents();
            return {0, QStringLiteral("closed the contents window")};
        case ActionKind::Notes: {
            const bool offered = NotesEnabled != 0 && toolbarButtonVisible(ToolNotes);
            session.notesAndBack(*w);
            return {0, offered ? QStringLiteral("showed the notes, then came back")
                               : QStringLiteral("the page offers no notes; came back")};
        }
        default: {
            const ActionOutcome outcome = applyAction(*w, action, printFile);
            LiveSession::settle();
            return outcome;
        }
        }
    });
    if (status != 0) return status;
    LiveSession::settle();
    return writeTopicFiles(a, *current, session.onScreen(*current->Picture1), notes, report);
}

}  // namespace

QString usage() { return QString::fromUtf8(UsageText); }

int run(const QStringList& args, const Environment& environment) {
    const Reporter report(environment);
    const std::optional<Arguments> parsed = parse(args, report);
    if (!parsed) {
        report.error(QStringLiteral("see tavimo-snapshot --help"));
        return WrongArguments;
    }
    if (parsed->help) {
        report.output(usage());
        return 0;
    }

    platform::installTestServices();  // message boxes are answered and logged, never shown
    resetLibraryState();
    resetShellState();
    installTopicWindows();
    // Hot spots open their pop-up notes, as in the program.
    installPopupHandler();
#ifdef TAVIMO_DATA_DIR
    if (!QFile::exists(TavimoTreeIndex::indexFilePath())) TavimoTreeIndex::setIndexFolder(QStringLiteral(TAVIMO_DATA_DIR));
#endif
    setNonTopicFormBase(2);
    if (parsed->seed) {
        const std::uint32_t seed = *parsed->seed;
        platform::Randomize(seed);
        platform::setClockHandler([seed] {
            return QDateTime(QDate(2026, 1, 1), QTime(0, 0).addSecs(static_cast<int>(seed % 86400)));
        });
    }
    if (environment.afterInstall) environment.afterInstall();

    int status = 0;
    if (!parsed->editor.window.isEmpty()) {
        std::optional<LiveSession> session;
        if (!parsed->offscreen) session.emplace();
        status = snapshotEditorWindow(parsed->editor);
    } else {
        status = parsed->offscreen ? snapshotOffscreen(*parsed, report) : snapshotLive(*parsed, report);
    }
    platform::unloadAllForms();
    platform::flushDeletes();
    return status;
}

}  // namespace tavimo::snapshot
