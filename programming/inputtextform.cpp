#include "programming/inputtextform.h"

#include "platform/colour.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "programming/programming.h"
#include "shell/dialogcontrols.h"
#include "shell/topicwindow.h"
#include "shell/valueentry.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>
#include <vector>

namespace tavimo {

using namespace controls;

namespace {

constexpr int DeleteKey = 18;

struct Key {
    QString caption;
    QString text;  // what a click adds to the entry
};

const std::array<Key, InputTextForm::KeyCount>& keys() {
    static const auto table = [] {
        std::array<Key, InputTextForm::KeyCount> k;
        const auto same = [](const QString& s) { return Key{s, s}; };
        for (int i = 0; i <= 9; ++i) k[size_t(i)] = same(QString::number(i));
        for (int i = 10; i <= 15; ++i) k[size_t(i)] = same(QChar(u'A' + (i - 10)));
        for (int i = 19; i <= 38; ++i) k[size_t(i)] = same(QChar(u'G' + (i - 19)));
        k[16] = same(QStringLiteral("."));
        k[17] = same(QStringLiteral("-"));
        k[DeleteKey] = {QStringLiteral("Delete"), QString()};
        k[39] = {QStringLiteral(","), QStringLiteral(", ")};
        k[40] = {QStringLiteral("Space"), QStringLiteral(" ")};
        k[41] = same(QStringLiteral(">"));
        k[42] = same(QStringLiteral("<"));
        k[43] = same(QStringLiteral("("));
        k[44] = {QStringLiteral("="), QStringLiteral(" = ")};
        k[45] = {QStringLiteral("+"), QStringLiteral(" + ")};
        k[46] = {QStringLiteral("&&"), QStringLiteral(" && ")};
        k[47] = {QStringLiteral("*"), QStringLiteral(" * ")};
        k[48] = {QStringLiteral("/"), QStringLiteral(" / ")};
        k[49] = same(QStringLiteral("\""));
        k[50] = same(QStringLiteral(")"));
        return k;
    }();
    return table;
}

// The keys of each row, left to right (indices of Digits), and the row tops.
struct KeyRow {
    int top;
    std::vector<int> keys;
};

const std::vector<KeyRow>& keyRows() {
    static const std::vector<KeyRow> rows = {
        {960, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 39, 41, 42, 49, 44, 48}},
        {1320, {10, 11, 12, 13, 14, 15, 19, 20, 21, 22, 23, 24, 25, 26, 27, DeleteKey, 46}},
        {1680, {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 40, 45, 47, 43, 50}},
    };
    return rows;
}

constexpr int KeyRowLeft = 120;
constexpr int KeyGap = 105;
constexpr int KeySize = 255;

int keyWidth(int index) {
    if (index == DeleteKey) return 615;
    if (index == 40) return 975;
    return KeySize;
}

}  // namespace

InputTextForm::InputTextForm() : platform::Form(platform::dialogParent()) {
    setObjectName(QStringLiteral("InputTextForm"));
    setMdiChild(false);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setCaption(QStringLiteral("Program line entry."));
    setFont(arial(8.25));
    Move(8490, 4380, 6870, 4605);
    setFixedSize(px(6870), px(4605));

    Input_Value_Box = new QGroupBox(this);
    Input_Value_Box->setObjectName(QStringLiteral("Input_Value_Box"));
    Input_Value_Box->setGeometry(pxRect({120, 0, 6615, 4455}));
    QWidget* box = Input_Value_Box;

    Message = makeLabel(box, "Message", {360, 360, 5895, 495});

    for (const KeyRow& row : keyRows()) {
        int left = KeyRowLeft;
        for (int i : row.keys) {
            auto* key = makeButton(box, QStringLiteral("Digits(%1)").arg(i), {left, row.top, keyWidth(i), KeySize});
            connect(key, &QPushButton::clicked, this, [this, i] { Digits_Click(i); });
            m_digits[size_t(i)] = key;
            left += keyWidth(i) + KeyGap;
        }
    }

    InputValue = new QLineEdit(box);
    InputValue->setObjectName(QStringLiteral("InputValue"));
    InputValue->setGeometry(pxRect({240, 2040, 5175, 375}));
    InputValue->setFont(arial(9, true));
    InputValue->setCursor(Qt::IBeamCursor);
    InputValue->setMaxLength(1000);
    paint(InputValue, platform::rgb(255, 255, 255), platform::rgb(0, 0, 0));

    Check1 = new QCheckBox(QStringLiteral("Lower Case"), box);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(pxRect({3960, 2520, 1335, 255}));
    Check1->setLayoutDirection(Qt::RightToLeft);
    Check1->setFocusPolicy(Qt::TabFocus);

    Cancel = makeCommandButton(box, QStringLiteral("Cancel"), {240, 2520, 855, 375});
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    OK = makeCommandButton(box, QStringLiteral("OK"), {1320, 2520, 1935, 375});
    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });

    Label1 = makeLabel(box, "Label1", {240, 3240, 5295, 975});
}

QPushButton& InputTextForm::Digits(int index) const {
    if (index < 0 || index >= KeyCount) raiseShellError(shellerr::NoSuchControl);
    return *m_digits[size_t(index)];
}

void InputTextForm::Form_Load() {
    InputValue->clear();
    for (int i = 0; i < KeyCount; ++i) Digits(i).setText(keys()[size_t(i)].caption);
    Check1->setChecked(false);
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            [this](QWindow* window) { applicationWindowActivated(window); });
}

void InputTextForm::Form_Activate() { raise(); }

void InputTextForm::Digits_Click(int index) {
    QString add = keys().at(size_t(index)).text;
    if (index == DeleteKey) {
        QString text = InputValue->text();
        text.chop(1);
        InputValue->setText(text);
    }
    if (Check1->isChecked()) add = add.toLower();
    add.replace(QStringLiteral("&&"), QStringLiteral("&"));
    InputValue->setText(InputValue->text() + add);
}

void InputTextForm::OK_Click() {
    QPointer<InputTextForm> self(this);
    const QString line = InputValue->text();
    if (!line.isEmpty()) {
        WaitCursor hourglass;
        // The BASIC window may have been closed while the dialog was open.
        if (Programming* basic = platform::loadedInstance<Programming>())
            platform::ignoreErrors([&] { WriteLabelCaption(basic->InputLabel, line); });
    }
    if (self) unload();
}

void InputTextForm::Cancel_Click() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    unload();
}

void InputTextForm::applicationWindowActivated(QWindow* window) {
    // Another application and the dialog's own windows leave it open.
    if (!isLoaded() || !window || ownsWindow(this, window)) return;
    unload();
}

}  // namespace tavimo
