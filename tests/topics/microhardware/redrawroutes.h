#pragma once
// The ways the window system redraws a topic window while the student changes
// nothing: a resize, scaling to the standard size, Print, Copy and activation. A redraw draws
// the state; it never changes it, so what shows, prints and copies is what
// the student set.
#include "platform/picturebox.h"
#include "platform/printer.h"
#include "shell/toolbarcommand.h"
#include "shell/topicwindow.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

// Readable failure messages for drawn texts.
inline void PrintTo(const std::pair<QString, platform::OleColor>& t, std::ostream* os) {
    *os << '"' << t.first.toStdString() << "\" colour " << t.second;
}

namespace redrawtest {

enum class Route { Resize, ScaleDown, Print, Copy, Activate };

inline const std::vector<Route>& allRoutes() {
    static const std::vector<Route> routes = {Route::Resize, Route::ScaleDown, Route::Print, Route::Copy,
                                              Route::Activate};
    return routes;
}

inline std::string nameOf(Route route) {
    switch (route) {
    case Route::Resize: return "Resize";
    case Route::ScaleDown: return "ScaleDown";
    case Route::Print: return "Print";
    case Route::Copy: return "Copy";
    case Route::Activate: return "Activate";
    }
    return "Route";
}

// Redraws the current topic window `w` by one route. Every route but
// activation must clear the picture and draw it again.
inline void redrawBy(Route route, tavimo::TopicWindow& w) {
    const QString marker = QStringLiteral("<drawn before the redraw>");
    w.Picture1->Print(marker);
    switch (route) {
    case Route::Resize:
        w.setWidth(w.Width() + 600);
        QApplication::sendPostedEvents();
        break;
    case Route::ScaleDown: tavimo::RunToolbarCommand(tavimo::ToolScaleDown); break;
    case Route::Print: {
        QTemporaryDir dir;
        platform::Printer::setOutputFile(dir.filePath(QStringLiteral("page.pdf")));
        tavimo::RunToolbarCommand(tavimo::ToolPrint);
        platform::Printer::setOutputFile(QString());
        platform::Printer::clearPrinted();
        break;
    }
    case Route::Copy: tavimo::RunToolbarCommand(tavimo::ToolCopy); break;
    case Route::Activate:
        w.Form_Deactivate();
        w.Form_Activate();
        break;
    }
    bool markerLeft = false;
    for (const platform::DrawItem* t : w.Picture1->drawnTexts()) markerLeft = markerLeft || t->text == marker;
    if (route == Route::Activate) {
        // Activation draws nothing: take the marker off again.
        EXPECT_TRUE(markerLeft);
        w.results();
    } else {
        EXPECT_FALSE(markerLeft) << nameOf(route) << " did not redraw the picture";
    }
}

// The texts of a surface with their colours, in the order drawn.
inline std::vector<std::pair<QString, platform::OleColor>> drawnTextsOf(const platform::PictureBox& box) {
    std::vector<std::pair<QString, platform::OleColor>> texts;
    for (const platform::DrawItem* t : box.drawnTexts()) texts.emplace_back(t->text, t->colour);
    return texts;
}

// The test name of a (case, route) parameter: the case's name and the route.
struct CaseAndRouteName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return std::string(std::get<0>(info.param).name) + "_" + nameOf(std::get<1>(info.param));
    }
};

// Redraws the window once as the program does on its own, then by `route`:
// neither redraw may change the state that `stateOf` reports, and both must
// draw the same texts.
template <class StateOf>
void expectRedrawKeepsState(Route route, tavimo::TopicWindow& w, StateOf stateOf) {
    const auto before = stateOf();
    w.results();
    EXPECT_EQ(stateOf(), before) << "after a plain redraw";
    const auto texts = drawnTextsOf(*w.Picture1);
    redrawBy(route, w);
    EXPECT_EQ(stateOf(), before) << "after " << nameOf(route);
    EXPECT_EQ(drawnTextsOf(*w.Picture1), texts) << "after " << nameOf(route);
}

}  // namespace redrawtest
