#pragma once
// The topic window "COMPUTER HARDWARE": simulations of the hardware of a
// computer.
//
//   0 Character Codes.             6 Colour Monitor.
//   1 Mouse Signals.               7 Disk Drives.
//   2 Additive Colour Mixing.      8 CD-ROM/DVD.
//   3 Flat Panel Display.          9 Serial Port Communications.
//   4 Simple Graphics Adaptor.    10 Serial and Parallel Data Transfer.
//   5 256 Intensity Levels.
//
// Sub-topics 0, 9 and 10 are driven by the keys the student types on the
// picture; Timer1 animates the flat panel scan (3) and Timer2 the CD track
// (8), each advancing the page state that every drawing of its page shows;
// the three sliders mix a colour (2); the disk drives (7) work their
// figures from six value buttons. Handlers that draw outside `results` (keys,
// ticks, buttons) draw through drawOnOwnPicture, which sets the picture and
// the drawing values itself whatever another window left behind.
#include "platform/timer.h"
#include "shell/topicwindow.h"

#include <QSlider>
#include <QString>
#include <array>
#include <vector>
#include <cstdint>
#include <functional>

namespace tavimo {

class ComputerHardware : public TopicWindow {
    Q_OBJECT
public:
    ComputerHardware();

    static constexpr std::int16_t Slot = 121;
    static constexpr int SubTopicCount = 11;
    static constexpr int SliderCount = 3;

    static QString pageTitle(int subTopic);

    // ---- Controls of its own -------------------------------------------------
    platform::Timer* Timer1;  // flat panel scan
    platform::Timer* Timer2;  // CD-ROM/DVD track
    QSlider& Slider1(int index) const;
    // Places a slider with its top left at a point of the picture, in picture
    // units; it keeps that place at every size and zoom step.
    void placeSlider(int index, double x, double y);

    // ---- Page state ----------------------------------------------------------
    // Character codes: the codes of the last keys, the newest at 7 (0 empty).
    std::array<std::int16_t, 10> KeyHistory{};
    std::int16_t VduColumn = 0;
    std::int16_t VduRow = 0;
    std::int16_t FirstKeyPending = -1;
    std::int16_t RotationDirection = 1;
    std::int16_t ScanColumn = 90;
    std::int16_t ScanRow = 80;
    std::int16_t IntensityColour = 7;
    // CD-ROM/DVD: cell i (1 to 20) of the track under the read head, 1 a pit
    // and 0 land; cell 0 is the land before the first cell and stays 0.
    std::array<std::int16_t, 21> PitTrack{};
    // Disk drives: kept as the student typed them.
    double DiskRotationSpeed = 2400;
    double DiskSeekTime = 0.05;
    double DiskSurfaces = 10;
    double DiskSectors = 8;
    double DiskTracks = 200;
    double DiskBytesPerSector = 512;

    // Every random draw of the pages, uniform in [0, 1): the platform's
    // seedable random service unless a test hands in its own draws.
    std::function<float()> RandomNumber;

    // ---- Events --------------------------------------------------------------
    // A character typed on the picture, as its Windows-1252 code.
    void Picture1_KeyPress(int keyAscii);
    void Timer1_Timer();
    void Timer2_Timer();
    void Slider1_Change(int index);
    void Form_Resize() override;
    void Form_Unload() override;

    // ---- The pages -----------------------------------------------------------
    void DrawCharacterCodes();
    void DrawVduMonitor(int x, int y);
    void DrawMouseSignals();
    void DrawColourMixing();
    void DrawFlatPanelDisplay();
    void DrawGraphicsAdaptor();
    void DrawIntensityLevels();
    void DrawColourMonitor();
    void DrawDiskDrives();
    void StartCdRomAnimation();
    void DrawCdRomFrame();
    void DrawSerialPort();
    void DrawSerialAndParallelTransfer();

    // A bit of the video memory pages: 1 only for a draw above 0.5 (the draw
    // rounded, halves to even).
    static int bitOf(float draw);
    // The colour of a pixel of intensity code v (0 to 255) in display colour
    // 1 to 7 of the intensity levels page, as an RGB value.
    static platform::OleColor intensityRgb(int displayColour, int v);

    // The sub-pixel intensities the flat panel scan gives the triad at a
    // column and line: white, apart from the red, green and blue bars.
    struct Triad {
        int red, green, blue;
    };
    static Triad triadAt(int column, int row);

    // The four figures of the disk drives page, from the six values.
    struct DiskFigures {
        double rotationDelay;  // seconds
        double accessTime;     // seconds
        double transferRate;   // bytes per second
        double capacity;       // bytes
    };
    DiskFigures diskFigures() const;

    // The forms of a character code the pages write: eight binary digits,
    // upper-case hexadecimal without leading zeros, the character itself.
    static QString binaryOf(int code);
    static QString hexOf(int code);
    static QString characterOf(int code);
    // The serial port's frame of a code, in the order sent: start bit, the
    // data bits from the least significant, odd parity bit, stop bit.
    static QString serialPortFrame(int code);
    // The serial line of the transfer page as it stands once sent: stop bit,
    // the data bits from the most significant, start bit.
    static QString serialLine(int code);

protected:
    void restoreDefaults() override;
    bool offersCalculations(int subTopic) const override;
    void setUpSubTopic(int subTopic) override;
    std::int16_t pageXOffset(int subTopic) const override;
    void drawPage(int subTopic) override;
    void fillNotes(int subTopic) override;
    std::optional<QString> valueHeading(int subTopic, int index) override;
    void takeEnteredValue(int subTopic, int index) override;
    std::function<void()> keptEntryState(int subTopic) override;
    bool triggerAction(int subTopic, int index) override;
    void deactivated() override;

private:
    // Runs `draw` on this window's Picture1 at DrawXOffset 0 and DrawYScale
    // `yScale` (1.28 unless a page draws unscaled), with errors ignored, and
    // leaves DrawXOffset 0, DrawYScale 1.28 and the picture current behind,
    // as `results` does.
    void drawOnOwnPicture(const std::function<void()>& draw, float yScale = 1.28f);
    void characterCodesKey(int code);
    // The turned disk of the mouse page, for "Rotate left" (0) or "Rotate right" (1).
    void turnSlottedDisk(int direction);
    void drawSlottedDisk(int firstAngle, int step, int markedAngle);
    void scanStep();
    // The flat panel scan has addressed its first triad since the page was chosen.
    bool scanStarted() const;
    // The counters and every triad the scan has lit on the frame it is on.
    void drawScanSoFar();
    void drawTriad(int column, int row);
    void shiftPitTrack();
    void serialPortKey(int code);
    void serialAndParallelKey(int code);
    void clearCharacterScreen();
    void stopTimers();
    void placeSliders();

    struct SliderPlace {
        double x, y;
    };
    std::array<QSlider*, SliderCount> m_sliders{};
    std::array<SliderPlace, SliderCount> m_sliderPlaces{};
    bool m_settingSliders = false;
    // The character codes page shows "Last key press." with its arrow: drawn
    // by the first key after the page was drawn, and standing from then on.
    bool m_lastKeyPointerShown = false;
    // The characters on the VDU's screen since it was last cleared, where
    // they stand, so that a drawing of the page shows them again.
    struct VduCharacter {
        std::int16_t column, row, code;
    };
    std::vector<VduCharacter> m_vduCharacters;
    void drawTypedKeys();
};

}  // namespace tavimo
