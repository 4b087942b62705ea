#pragma once
// The BASIC programming window "Programming": a program pane, a run pane, a
// notes view, statement and function buttons, the sample list and RUN.
#include "platform/form.h"
#include "programming/basicrunner.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <cstdint>
#include <functional>
#include <map>

namespace tavimo {

class Programming : public platform::Form {
    Q_OBJECT
public:
    static constexpr int WindowWidth = 14235;
    static constexpr int WindowHeight = 9270;

    Programming();

    QToolBar* Toolbar1;
    QComboBox* Combo1;
    QPlainTextEdit* Program;
    QPlainTextEdit* RunProg;
    QPlainTextEdit* ConvertProg;  // hidden: the text of the last run
    QLabel* Label1;               // the notes view
    QPushButton* RunButton;
    QLabel* SSPanel1;
    QLabel* SSPanel2;
    // Hidden: the hand-over of block statements and entered lines. Every
    // write of its caption (WriteLabelCaption) inserts text, also when the
    // caption does not change.
    QLabel* InputLabel;
    std::map<int, QPushButton*> StateMents;  // by index
    std::map<int, QPushButton*> Functions;   // 0 to 35

    std::int16_t LastStatementIndex = 0;
    QString CutBuffer;
    // The pane's text as it was last opened, saved, or filled in (a sample or
    // the first text); the save prompt asks only when the pane differs from it.
    QString LoadedText;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    // Closing the window, or the program ending (asked while every window is
    // still open): a changed program is offered for saving first; Cancel
    // keeps the window, and the program, open.
    bool Form_QueryUnload(int unloadMode) override;
    bool Form_QueryEnd() override;

    void InsertAtCursor(const QString& text);
    // Inserts a statement of a statement button so that it never breaks a
    // line: at the cursor on an empty line, otherwise on a line of its own
    // in front of the cursor's line (cursor at its start) or after it.
    void insertStatement(const QString& statement);
    // What a line statement button puts into the line entry dialog: the
    // statement's word (the entry box gets it and a space), the example
    // line ("EXAMPLE : ...") and the note on line formatting.
    struct LineEntryTexts {
        QString word;
        QString example;
        QString note;
    };
    static LineEntryTexts lineEntryTexts(int index);
    // Opens the program line entry dialog without waiting, with an empty
    // entry box that has the focus.
    void ShowLineEntry();
    // The change of InputLabel's caption: inserts a block template or the
    // entered line, on every write.
    void InputLabel_Change();
    void handOver(const QString& caption);

    void chooseSample(int item);  // click of Combo1
    void StateMentsClick(int index);
    void FunctionsClick(int index);
    void RunButtonClick();
    void toolbarClick(int button);  // 1 to 9

    // ---- Program files and printing -------------------------------------
    // Offers to save the program pane when it differs from LoadedText in any
    // way; `cancel` becomes true when the student presses Cancel, or answers
    // Yes and then does not save.
    void AskToSaveProgram(bool& cancel);
    // How a program file stores its text: the Windows-1252 code page of
    // the window's own files, or UTF-8 or UTF-16 as other editors write them.
    enum class FileEncoding { CodePage, Utf8, Utf8WithMark, Utf16LE, Utf16BE };
    // Toolbar "Open": reads a program file into the program pane: as UTF-8
    // or UTF-16 when it begins with the mark of one (which is dropped), as
    // UTF-8 when it holds bytes above 127 and is valid UTF-8, and otherwise
    // in the Windows-1252 code page. A file that is missing, behind a folder
    // that may not be entered, unreadable, a folder, not text (a control
    // character other than tab, CR and LF in its first kilobyte) or over 1 MB
    // is named in a message and the pane keeps its text; so is UTF-16 with a
    // broken character, whose message says where it breaks.
    void OpenProgram();
    // Toolbar "Save As" (and Yes in the save prompt): writes the program pane
    // to a file of the student's choice, stored as the file last opened or
    // saved was (a new program in the Windows-1252 code page), through a
    // temporary file so that a failed write leaves the old file whole.
    // A program with characters the code page lacks is saved as UTF-8 with
    // its mark, which keeps every character, and a message names them and
    // says so. A program that Open would refuse (a control character,
    // or over 1 MB as a file) is refused with a message and nothing is
    // written. True when the program was saved.
    bool SaveProgramAs();
    // What writes a program file's bytes to the open file (a system write:
    // bytes written, or -1 with errno set); empty, the system's own write.
    // Tests put a full disk in its place.
    using WriteBytes = std::function<qint64(int fd, const char* data, qint64 size)>;
    static void setWriteBytes(WriteBytes write);
    // Undoes the file format on a text read from a program file: the blanks and
    // line end around one quoted string and its enclosing quotation marks come
    // off, and doubled quotation marks inside become single. A text that is
    // not one quoted string keeps everything but its outer spaces.
    static void CleanLoadedText(QString& text);
    // Print dialog, then PrintCode once for every copy chosen.
    void ChoosePrinterAndPrint(int source);
    // Prints the program pane (source 0) or the run pane (any other source).
    void PrintCode(int source);
    // Prints the front pieces of a comment line at (x, y) in 9 pt, 20 blanks
    // indented, while it is `width` characters or longer; y moves down a line
    // for each piece and `line` keeps what is left to print.
    static void PrintRemLine(QString& line, int width, double& y, int x);

    // Output object of the scripts (a run prints through the runner's
    // output, which reaches the run pane when the run pauses or ends).
    void Show(const QString& message);
    void Clear();

    BasicRunner& runner() { return m_runner; }

    // Pane texts with CR LF line ends.
    QString programText() const;
    QString runText() const;
    QString convertedText() const;
    void setProgramText(const QString& text);

    // The folder Open and Save As start in: the one a file was last chosen
    // in, at first the program's own folder.
    QString programFolder() const;

private:
    void showPanes(bool panes);
    void showOutput();  // brings the run pane up to date with the runner's output
    BasicRunner m_runner;
    QString m_programFolder;
    FileEncoding m_fileEncoding = FileEncoding::CodePage;  // of the file last opened or saved
};

// Creates and loads the window on first use (the menu's factory).
platform::Form* programmingWindow();

}  // namespace tavimo
