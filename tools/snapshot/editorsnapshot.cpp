#include "tools/snapshot/editorsnapshot.h"

#include "editors/expression/grapheditor.h"
#include "editors/statistics/statseditor.h"
#include "platform/form.h"
#include "platform/services.h"
#include "programming/programming.h"
#include "shell/mdiform1.h"
#include "shell/menucommands.h"
#include "shell/shellstate.h"
#include "tools/snapshot/controls.h"
#include "tools/snapshot/livesession.h"

#include <QComboBox>
#include <QFile>
#include <QTextStream>
#include <cstdio>

namespace tavimo::snapshot {

namespace {

void fail(const QString& message) { std::fprintf(stderr, "tavimo-snapshot: %s\n", qPrintable(message)); }

bool applyProgrammingArguments(Programming& w, const EditorArguments& a) {
    if (!a.sample.isEmpty()) {
        const int item = w.Combo1->findText(a.sample);
        if (item <= 0) {
            fail(QStringLiteral("the sample list holds no \"%1\"").arg(a.sample));
            return false;
        }
        w.Combo1->setCurrentIndex(item);
        w.chooseSample(item);
    }
    if (a.run) w.RunButtonClick();
    if (a.notes) w.toolbarClick(9);
    return true;
}

bool applyStatsArguments(StatsEditor& w, const EditorArguments& a) {
    if (a.kind >= StatsEditor::KindCount) {
        fail(QStringLiteral("the statistics editor has chart kinds 0 to %1, not %2").arg(StatsEditor::KindCount - 1).arg(a.kind));
        return false;
    }
    if (a.kind >= 0) {
        w.Combo1->setCurrentIndex(a.kind);
        w.Combo1_Click(a.kind);
    }
    if (a.notes) w.Toolbar1_ButtonClick(1);
    return true;
}

void dumpPicture(QTextStream& out, const platform::PictureBox& box) {
    out << "[Picture1] " << box.ScaleWidth() << " x " << box.ScaleHeight() << " units, " << box.drawn().size()
        << " items\n";
    for (const platform::DrawItem* t : box.drawnTexts())
        out << QString::asprintf("text %7.1f %7.1f  %4.1fpt %s  ", t->p1.x(), t->p1.y(), t->fontSize,
                                 t->bold ? "bold " : "plain")
            << quoted(t->text) << '\n';
}

}  // namespace

int snapshotEditorWindow(const EditorArguments& a) {
    const EditorWindowEntry* entry = nullptr;
    for (const EditorWindowEntry& e : editorWindowTable())
        if (e.name.compare(a.window, Qt::CaseInsensitive) == 0) entry = &e;
    if (!entry) {
        fail(QStringLiteral("no window of the Editors and Programming menu is named \"%1\"").arg(a.window));
        return 3;
    }
    if (!entry->factory) {
        fail(QStringLiteral("the %1 window is not built").arg(entry->name));
        return 3;
    }
    QStringList answers = a.answers;
    platform::setInputBoxHandler([&answers](const platform::InputBoxCall&) -> std::optional<QString> {
        return answers.isEmpty() ? QString() : answers.takeFirst();
    });
    platform::Form* window = nullptr;
    // Live, the main window's menu item opens it, and the event loop runs
    // after every step (a chart lays out its axes and titles there).
    auto settle = [&a] {
        if (a.live) LiveSession::settle();
    };
    if (a.live && mainForm()) {
        mainForm()->editor_Click(entry->menuIndex);
        settle();
        window = entry->factory();
    } else {
        window = entry->factory();
        window->show();
        window->Form_Activate();
    }
    if (auto* w = qobject_cast<Programming*>(window)) {
        if (a.kind >= 0) {
            fail(QStringLiteral("--sub-topic belongs to the statistics editor"));
            return 2;
        }
        if (!applyProgrammingArguments(*w, a)) return 4;
        settle();
    } else if (auto* graph = qobject_cast<GraphEditor*>(window)) {
        if (a.kind >= 0) {
            fail(QStringLiteral("--sub-topic belongs to the statistics editor"));
            return 2;
        }
        if (a.edit) graph->Examples_Click();
        if (a.notes) graph->Toolbar1_ButtonClick(1);
        settle();
        graph->MSChart1->refresh();
        settle();
    } else if (auto* stats = qobject_cast<StatsEditor*>(window)) {
        if (!a.sample.isEmpty() || a.run || a.edit || !a.answers.isEmpty()) {
            fail(QStringLiteral("--sample, --run and --answer belong to the Programming window"));
            return 2;
        }
        if (!applyStatsArguments(*stats, a)) return 2;
        settle();
    } else if (!a.sample.isEmpty() || a.run || a.notes || a.edit || !a.answers.isEmpty() || a.kind >= 0) {
        fail(QStringLiteral("--sample, --run, --answer and --notes belong to the Programming window, --sub-topic to the "
                            "statistics editor"));
        return 2;
    }

    if (!window->grab().save(a.png, "PNG")) {
        fail(QStringLiteral("cannot write %1").arg(a.png));
        return 5;
    }
    QFile file(a.texts);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        fail(QStringLiteral("cannot write %1").arg(a.texts));
        return 5;
    }
    QTextStream out(&file);
    out << "window " << entry->name << '\n';
    out << "caption " << quoted(window->Caption()) << '\n';
    out << QString::asprintf("size %d x %d twips\n", window->Width(), window->Height());
    if (auto* w = qobject_cast<Programming*>(window)) {
        out << "program " << quoted(w->programText()) << '\n';
        out << "run " << quoted(w->runText()) << '\n';
    }
    if (auto* stats = qobject_cast<StatsEditor*>(window)) {
        out << "kind " << SubTopic[StatsEditor::Slot] << '\n';
        dumpPicture(out, *stats->Picture1);
    }
    for (const platform::MsgBoxCall& m : platform::msgBoxLog())
        out << "message " << quoted(m.title) << ' ' << quoted(m.prompt) << '\n';
    dumpControls(out, *window);
    return out.status() == QTextStream::Ok ? 0 : 5;
}

}  // namespace tavimo::snapshot
