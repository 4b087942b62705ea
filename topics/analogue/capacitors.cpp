#include "topics/analogue/capacitors.h"

#include "library/format.h"
#include "library/shared.h"
#include "platform/runtimeerror.h"
#include "shell/frameservices.h"
#include "shell/plotform.h"
#include "shell/shellstate.h"
#include "shell/valueentry.h"
#include "topics/analogue/workedfigures.h"

#include <cmath>

namespace tavimo {

using platform::ignoreErrors;

const double Capacitors::FrequencyLimit = std::nextafter(1e12, 0.0);

namespace {
// The largest values the drawings can write beside their components and in
// the value labels: 10000µF and 1kV.
constexpr double CapacitanceLimit = 0.01;
constexpr double VoltageLimit = 1000;
}  // namespace

namespace {

TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("CAPACITORS");
    o.valueButtons = 5;
    o.triggers = 0;
    o.drawXOffset = 60;
    o.drawYScale = 1.28f;
    o.clearsCalcbox = true;
    return o;
}

struct Notes {
    const char* paragraphs[4];
};

const Notes NotesOf[Capacitors::SubTopicCount] = {
    {{"Capacitive reactance is the opposition of a capacitor to the change of the applied voltage. Its symbol "
      "is Xc and it is expressed in Ohms.",
      "The reactance decreases as the frequency increases and is inversely proportional to the capacitance: the "
      "opposite of an inductor.",
      "The graph shows the reactance over a typical range of frequencies, so that the response curve can be "
      "plotted: at very low frequencies the reactance is extremely high, effectively an open circuit, and it "
      "falls as the frequency rises.",
      "The reactance of an inductor, by contrast, rises with the frequency in a straight line."}},
    {{"Capacitors in series act like one capacitor with a larger distance between its plates, so the total "
      "capacitance is lower, always smaller than the lowest value, and the combination charges faster than any "
      "one of the capacitors.",
      "Capacitors in series form an AC voltage divider, so each may have a working voltage below the peak of the "
      "supply. Polarised capacitors must all face the same way.",
      "Each voltage drop is the capacitor's reactance times the series current, so it is inversely proportional "
      "to the capacitor's value.",
      "The current is the applied voltage divided by the total series reactance (Ohm's law), and the voltage "
      "drops add up to the applied voltage."}},
    {{"Capacitors in parallel increase the total plate area, so their capacitances add.",
      "The applied voltage is present equally across C1, C2 and C3.",
      "The current divides among the branches according to their reactance at the applied frequency: the larger "
      "capacitors take more current.",
      "The branch currents when added together will equal the total current."}},
};

}  // namespace

Capacitors::Capacitors() : TopicWindow(QStringLiteral("Capacitors"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("CAPACITORS"));
}

void Capacitors::restoreDefaults() {
    CapacitorC = 1e-6;
    SupplyFrequency = 1000;
    AppliedVoltage = 10;
    CapacitorC1 = 1e-7;
    CapacitorC2 = 4.7e-8;
    CapacitorC3 = 1e-7;
    // No chart of another topic stays open.
    ignoreErrors([] { platform::unloadInstance<Plotform>(); });
}

bool Capacitors::offersCalculations(int /*subTopic*/) const { return true; }
bool Capacitors::offersGraph(int subTopic) const { return subTopic == 0; }

double* Capacitors::valueOf(int subTopic, int index) {
    if (subTopic == 0) {
        if (index == 0) return &CapacitorC;
        if (index == 1) return &SupplyFrequency;
        return nullptr;
    }
    if (subTopic != 1 && subTopic != 2) return nullptr;
    double* values[] = {&AppliedVoltage, &SupplyFrequency, &CapacitorC1, &CapacitorC2, &CapacitorC3};
    return index >= 0 && index < 5 ? values[index] : nullptr;
}

void Capacitors::setUpSubTopic(int subTopic) {
    struct Button {
        const char* caption;
        QString label;
    };
    std::vector<Button> buttons;
    if (subTopic == 0) {
        buttons = {{"Capacitor C", boxText(subTopic, 0)}, {"Frequency F", boxText(subTopic, 1)}};
    } else if (subTopic == 1 || subTopic == 2) {
        buttons = {{"Applied Voltage", boxText(subTopic, 0)},
                   {"Frequency", boxText(subTopic, 1)},
                   {"C1", boxText(subTopic, 2)},
                   {"C2", boxText(subTopic, 3)},
                   {"C3", boxText(subTopic, 4)}};
    } else {
        return;
    }
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        ignoreErrors([&] { SelectButton(i).setText(QString::fromLatin1(buttons[i].caption)); });
        ignoreErrors([&] { WriteLabelCaption(&InputLabel(i), buttons[i].label); });
    }
    LastValueIndex = static_cast<std::int16_t>(buttons.size() - 1);
}

void Capacitors::drawPage(int subTopic) {
    // The graph window's legend strip belongs to the page drawn last.
    if (Plotform* plot = platform::loadedInstance<Plotform>()) ignoreErrors([&] { plot->Picture1->Cls(); });
    switch (subTopic) {
    case 0: DrawCapacitiveReactance(); break;
    case 1: DrawSeriesCapacitors(); break;
    case 2: DrawParallelCapacitors(); break;
    default: break;
    }
}

void Capacitors::fillNotes(int subTopic) {
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(NotesOf[subTopic].paragraphs, NoteCoding::Latin1);
}

std::optional<QString> Capacitors::valueHeading(int subTopic, int index) {
    if (!valueOf(subTopic, index)) return std::nullopt;
    if (subTopic != 0 && index == 0) return QStringLiteral("Positive Voltage.");
    if (index == 1) return QStringLiteral("Frequency.");
    return QStringLiteral("Capacitance.");
}

void Capacitors::takeEnteredValue(int subTopic, int index) {
    double* value = valueOf(subTopic, index);
    if (!value) return;
    *value = platform::Val(KeypadEntryText());
    // The box shows the value as it is held, every digit typed; a limit
    // below writes the value it keeps instead.
    ignoreErrors([&] { InputLabel(index).setText(boxText(subTopic, index)); });
    ignoreErrors([&] { LimitInputValue(*value, boundsOf(value)); });
}

std::optional<QString> Capacitors::enteredCaption(int subTopic, int index, const QString& entry, const QString&) {
    const double* box = valueOf(subTopic, index);
    if (!box) return std::nullopt;
    double value = platform::Val(entry);
    const std::optional<QString> limited = BoundedText(value, boundsOf(box));
    return limited ? *limited : boxTextOf(box, value);
}

EntryBounds Capacitors::boundsOf(const double* box) const {
    if (box == &SupplyFrequency) return {{FrequencyLimit, -1}};
    if (box == &AppliedVoltage) return {{VoltageLimit, -1}};
    return {{CapacitanceLimit, -1}};
}

// A value box's text: the formatter's own where that is the value (1µF,
// 1kHz), else every digit typed in the formatter's unit (1.23456789µF).
QString Capacitors::boxText(int subTopic, int index) {
    const double* value = valueOf(subTopic, index);
    return value ? boxTextOf(value, *value) : QString();
}

QString Capacitors::boxTextOf(const double* box, double value) const {
    if (box == &SupplyFrequency) return workedfigures::typed(value, +[](double f) { return FormatFrequency(f, 0); });
    if (box == &AppliedVoltage) return workedfigures::typed(value, FormatVoltage);
    return workedfigures::typed(value, FormatCapacitance);
}

QString Capacitors::reactanceUnit(double ohms, double& divisor) {
    divisor = 1;
    QString unit = QStringLiteral("Ohms");
    if (1000 <= ohms) {
        unit = QStringLiteral("kOhms");
        divisor = 1000;
    }
    if (1000000 <= ohms) {
        unit = QStringLiteral("MOhms");
        divisor = 1000000;
    }
    return unit;
}

}  // namespace tavimo
