// tavimo-snapshot: renders one contents position offscreen, as the contents
// tree opens it, to a PNG of its picture and a text dump of what was drawn;
// or a window of the Editors and Programming menu, by its name.
//
//   tavimo-snapshot POSITION [--sub-value [INDEX=]TEXT]... [--zoom N]
//                   --png FILE --texts FILE [--calc-png FILE]
//   tavimo-snapshot WINDOW [--sample TITLE] [--answer TEXT]... [--run] [--notes]
//                   --png FILE --texts FILE
//
// --sub-value  enters TEXT through the keypad on value button INDEX (0 when
//              left out), key by key, then presses OK; repeatable, in order.
// --zoom       the number of Scale Up steps, 0 (standard size) to 5.
// --calc-png   also writes the calculations surface (Calcbox).
// WINDOW       a window name such as Programming: the PNG is the whole window.
// --sample     the BASIC window's sample of that title, chosen from its list.
// --answer     the text typed into the next input box of the program.
// --run        presses RUN.   --notes   shows the notes view.
//
// Exit status: 0 written, 2 wrong arguments, 3 the position opens no window,
// 4 a value could not be entered, 5 a file could not be written.
#include "app/topicwindows.h"
#include "library/shared.h"
#include "platform/classic.h"
#include "platform/fonts.h"
#include "platform/services.h"
#include "shell/contentstree.h"
#include "shell/inputform.h"
#include "shell/shellstate.h"
#include "shell/tavimotreeindex.h"
#include "shell/topictable.h"
#include "shell/topicwindow.h"
#include "tools/snapshot/editorsnapshot.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTextStream>
#include <cstdio>

namespace {

using namespace tavimo;

constexpr int MaxZoom = 5;

struct ValueEntry {
    int index = 0;
    QString text;
};

struct Arguments {
    int position = 0;
    int zoom = 0;
    std::vector<ValueEntry> values;
    QString png;
    QString texts;
    QString calcPng;
    snapshot::EditorArguments editor;  // when a window name stands for the position
};

void fail(const QString& message) { std::fprintf(stderr, "tavimo-snapshot: %s\n", qPrintable(message)); }

const char* const Usage =
    "usage: tavimo-snapshot POSITION [--sub-value [INDEX=]TEXT]... [--zoom N] --png FILE --texts FILE "
    "[--calc-png FILE]\n"
    "       tavimo-snapshot WINDOW [--sample TITLE] [--answer TEXT]... [--run] [--notes] --png FILE --texts FILE";

std::optional<Arguments> parse(const QStringList& args) {
    Arguments a;
    bool havePosition = false;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (arg == QLatin1String("--sub-value")) {
            auto v = value();
            if (!v) return std::nullopt;
            ValueEntry e;
            e.text = *v;
            const qsizetype eq = v->indexOf(u'=');
            bool numeric = false;
            if (eq > 0) {
                const int index = v->left(eq).toInt(&numeric);
                if (numeric) {
                    e.index = index;
                    e.text = v->mid(eq + 1);
                }
            }
            a.values.push_back(e);
        } else if (arg == QLatin1String("--zoom")) {
            auto v = value();
            bool ok = false;
            if (v) a.zoom = v->toInt(&ok);
            if (!ok || a.zoom < 0 || a.zoom > MaxZoom) {
                fail(QStringLiteral("--zoom takes a step from 0 to %1").arg(MaxZoom));
                return std::nullopt;
            }
        } else if (arg == QLatin1String("--png")) {
            auto v = value();
            if (!v) return std::nullopt;
            a.png = *v;
        } else if (arg == QLatin1String("--texts")) {
            auto v = value();
            if (!v) return std::nullopt;
            a.texts = *v;
        } else if (arg == QLatin1String("--calc-png")) {
            auto v = value();
            if (!v) return std::nullopt;
            a.calcPng = *v;
        } else if (arg == QLatin1String("--sample")) {
            auto v = value();
            if (!v) return std::nullopt;
            a.editor.sample = *v;
        } else if (arg == QLatin1String("--answer")) {
            auto v = value();
            if (!v) return std::nullopt;
            a.editor.answers << *v;
        } else if (arg == QLatin1String("--run")) {
            a.editor.run = true;
        } else if (arg == QLatin1String("--notes")) {
            a.editor.notes = true;
        } else if (!havePosition) {
            bool ok = false;
            a.position = arg.toInt(&ok);
            if (!ok) {
                if (arg.isEmpty() || arg.startsWith(u'-')) {
                    fail(QStringLiteral("unknown option \"%1\"").arg(arg));
                    return std::nullopt;
                }
                a.editor.window = arg;  // a window name
            }
            havePosition = true;
        } else {
            fail(QStringLiteral("unexpected argument \"%1\"").arg(arg));
            return std::nullopt;
        }
    }
    if (!havePosition || a.png.isEmpty() || a.texts.isEmpty()) return std::nullopt;
    a.editor.png = a.png;
    a.editor.texts = a.texts;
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
        if (!e.factory) return QStringLiteral("position %1 belongs to the %2 window, which is not built").arg(position).arg(e.name);
        return {};
    }
    return QStringLiteral("position %1 is a heading of the contents and opens no window").arg(position);
}

bool enterValue(TopicWindow& w, const ValueEntry& e) {
    if (e.index < 0 || e.index >= w.SelectButtonCount() || w.SelectButton(e.index).isHidden()) {
        fail(QStringLiteral("value button %1 is not shown on this page").arg(e.index));
        return false;
    }
    w.SelectButton(e.index).click();
    InputForm* pad = platform::loadedInstance<InputForm>();
    if (!pad) {
        fail(QStringLiteral("the keypad did not open"));
        return false;
    }
    for (QChar c : e.text) {
        QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(pad->InputValue, &press);
    }
    pad->OK->click();
    return true;
}

QString quoted(const QString& text) {
    QString t = text;
    t.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\"")).replace(u'\n', QLatin1String("\\n"));
    return u'"' + t + u'"';
}

// Every text of a surface, in the order drawn, at its place in the surface's units.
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

bool writeTexts(const QString& path, const Arguments& a, TopicWindow& w) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream out(&file);
    out << "position " << a.position << '\n';
    out << "window " << w.Name() << '\n';
    out << "sub-topic " << SubTopic[w.TopicSlot] << '\n';
    out << "caption " << quoted(w.Caption()) << '\n';
    out << "zoom " << a.zoom << " (FontIncrement " << FontIncrement << ")\n";
    out << "toolbar mask " << ToolbarMask[w.TopicSlot] << '\n';
    for (int i = 0; i < w.SelectButtonCount(); ++i) {
        if (w.SelectButton(i).isHidden()) continue;
        out << "value " << i << ' ' << quoted(w.SelectButton(i).text()) << ' ' << quoted(w.InputLabel(i).text()) << '\n';
    }
    for (int i = 0; i < w.TriggerCount(); ++i) {
        if (w.Trigger(i).isHidden()) continue;
        out << "action " << i << ' ' << quoted(w.Trigger(i).text()) << '\n';
    }
    for (const platform::MsgBoxCall& m : platform::msgBoxLog())
        out << "message " << quoted(m.title) << ' ' << quoted(m.prompt) << '\n';
    dumpSurface(out, "Picture1", *w.Picture1);
    if (!w.Calcbox->drawn().empty()) dumpSurface(out, "Calcbox", *w.Calcbox);
    return out.status() == QTextStream::Ok;
}

// The offscreen platform's notes on what it cannot do (raise a window, ...)
// say nothing about the snapshot; other messages pass on.
QtMessageHandler g_defaultHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    g_defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_defaultHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    platform::installTestServices();  // message boxes are answered and logged, never shown

    const std::optional<Arguments> args = parse(QApplication::arguments());
    if (!args) {
        std::fprintf(stderr, "%s\n", Usage);
        return 2;
    }

    resetLibraryState();
    resetShellState();
    installTopicWindows();
#ifdef TAVIMO_DATA_DIR
    if (!QFile::exists(TavimoTreeIndex::indexFilePath())) TavimoTreeIndex::setIndexFolder(QStringLiteral(TAVIMO_DATA_DIR));
#endif
    setNonTopicFormBase(2);
    if (!args->editor.window.isEmpty()) {
        const int status = snapshot::snapshotEditorWindow(args->editor);
        platform::unloadAllForms();
        platform::flushDeletes();
        return status;
    }
    applyZoom(args->zoom);

    const QString why = whyNothingOpens(args->position);
    if (!why.isEmpty()) {
        fail(why);
        return 3;
    }
    auto& contents = platform::instance<TavimoTreeIndex>();
    contents.TreeView1_NodeClick(contents.node(args->position - 1));
    auto* window = qobject_cast<TopicWindow*>(CurrentForm.data());
    if (!window) {
        fail(QStringLiteral("position %1 opened no topic window").arg(args->position));
        return 3;
    }
    for (const ValueEntry& e : args->values)
        if (!enterValue(*window, e)) return 4;

    if (!window->Picture1->Image().save(args->png, "PNG")) {
        fail(QStringLiteral("cannot write %1").arg(args->png));
        return 5;
    }
    if (!args->calcPng.isEmpty() && !window->Calcbox->Image().save(args->calcPng, "PNG")) {
        fail(QStringLiteral("cannot write %1").arg(args->calcPng));
        return 5;
    }
    if (!writeTexts(args->texts, *args, *window)) {
        fail(QStringLiteral("cannot write %1").arg(args->texts));
        return 5;
    }
    platform::unloadAllForms();
    platform::flushDeletes();
    return 0;
}
