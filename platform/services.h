#pragma once
// Services that tests replace: message boxes, input boxes, file and print
// dialogs, random numbers and the clock. A test installs handlers that answer from a
// script and record what was asked; no test ever opens a modal dialog.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace platform {

// Message box buttons and icons, and the answers.
enum MsgBoxStyle : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4,
    vbRetryCancel = 5, vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64
};
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct MsgBoxCall {
    QString prompt;
    int buttons = 0;
    QString title;
};

using MsgBoxHandler = std::function<int(const MsgBoxCall&)>;
// Shows a message box (or hands it to the installed handler) and returns the answer.
int MsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = QString());
void setMsgBoxHandler(MsgBoxHandler handler);  // empty restores the real dialog
const std::vector<MsgBoxCall>& msgBoxLog();    // every message box asked for
// How many message boxes are open now (nested ones count each); a timer
// step that must not run under a message box asks this.
int openMsgBoxCount();
void clearMsgBoxLog();
// The parent that real dialogs open over (the main window).
void setDialogParent(QWidget* parent);
QWidget* dialogParent();

struct InputBoxCall {
    QString prompt;
    QString title;
    QString defaultText;
};
// The text typed, or nothing when the student cancelled.
using InputBoxHandler = std::function<std::optional<QString>(const InputBoxCall&)>;
std::optional<QString> InputBox(const QString& prompt, const QString& title = QString(),
                                const QString& defaultText = QString());
void setInputBoxHandler(InputBoxHandler handler);

struct FileDialogCall {
    bool save = false;
    QString title;
    QString directory;
    QString filter;
};
// The chosen path, or an empty text when cancelled.
using FileDialogHandler = std::function<QString(const FileDialogCall&)>;
QString getOpenFileName(const QString& title, const QString& directory, const QString& filter);
QString getSaveFileName(const QString& title, const QString& directory, const QString& filter);
void setFileDialogHandler(FileDialogHandler handler);

// The print dialog: returns false when cancelled; copies is read and written.
using PrintDialogHandler = std::function<bool(int& copies)>;
bool showPrintDialog(int& copies);
void setPrintDialogHandler(PrintDialogHandler handler);

// Random numbers in the classic style: Rnd in [0, 1), Randomize from the clock
// or from a seed. Seeded runs repeat.
float Rnd();
void Randomize();
void Randomize(std::uint32_t seed);
// Reseeds from the clock (seconds since midnight, from Now), mixed with the
// generator's present state, so that a reseed never starts a sequence again;
// within the second of the last reseed the sequence simply goes on. After
// Randomize(seed) with the clock held still, the draws repeat.
void RandomizeFromClock();

// The clock in the classic style: Now is the date and time, Date today's
// date. A test sets the day with a handler; empty restores the system clock.
using ClockHandler = std::function<QDateTime()>;
QDateTime Now();
QDate Date();
void setClockHandler(ClockHandler handler);

// Puts every service back to its real form and empties the logs.
void resetServices();
// Installs answering handlers for tests: message boxes answer their first
// button, input boxes cancel, dialogs cancel.
void installTestServices();

}  // namespace platform
