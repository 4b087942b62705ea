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
    QString LoadedText;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

    void InsertAtCursor(const QString& text);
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

    // Output object of the scripts.
    void Show(const QString& message);
    void Clear();

    BasicRunner& runner() { return m_runner; }

    // Pane texts with CR LF line ends.
    QString programText() const;
    QString runText() const;
    QString convertedText() const;
    void setProgramText(const QString& text);

private:
    void showPanes(bool panes);
    BasicRunner m_runner;
};

// Creates and loads the window on first use (the menu's factory).
platform::Form* programmingWindow();

}  // namespace tavimo
