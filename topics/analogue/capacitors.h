#pragma once
// The topic window "CAPACITORS": capacitive reactance with its chart, and
// three capacitors in series and in parallel on an AC supply.
//
//   0 Capacitor Reactance.   1 Capacitors in Series.   2 Capacitors in Parallel.
//
// No contents position opens it: the main window's "More Topics" menu does.
#include "shell/topicwindow.h"
#include "shell/valueentry.h"

namespace tavimo {

class Capacitors : public TopicWindow {
    Q_OBJECT
public:
    Capacitors();

    static constexpr std::int16_t Slot = 18;
    static constexpr int SubTopicCount = 3;
    // Frequencies are held below 10^12 Hz, where the chart's range ends.
    static const double FrequencyLimit;

    // ---- The window's values (base SI units; defaults restored by Proc_1) ----
    // Held as typed, in double precision, so that every digit typed comes
    // back in the working.
    double CapacitorC = 1e-6;       // reactance page; the parallel page's total
    double SupplyFrequency = 1000;
    double AppliedVoltage = 10;
    double CapacitorC1 = 1e-7;
    double CapacitorC2 = 4.7e-8;
    double CapacitorC3 = 1e-7;

    void DrawCapacitiveReactance();
    void DrawSeriesCapacitors();
    void DrawParallelCapacitors();

    // The reactance chart's unit for a reactance: "Ohms", "kOhms" or "MOhms".
    static QString reactanceUnit(double ohms, double& divisor);

protected:
    void restoreDefaults() override;
    bool offersCalculations(int subTopic) const override;
    bool offersGraph(int subTopic) const override;
    void setUpSubTopic(int subTopic) override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    std::optional<QString> valueHeading(int subTopic, int index) override;
    void takeEnteredValue(int subTopic, int index) override;
    std::optional<QString> enteredCaption(int subTopic, int index, const QString& entry, const QString& written) override;

private:
    double* valueOf(int subTopic, int index);
    QString boxText(int subTopic, int index);
    QString boxTextOf(const double* box, double value) const;
    EntryBounds boundsOf(const double* box) const;
    void drawReactanceLegendAndChart(double c, double f);
};

}  // namespace tavimo
