/*
 * Runs a window of eleven teaching pages about computer hardware, numbered 0 to 10; that number
 * selects the title, notes, controls and drawing of a page. Choosing a page goes through
 * setUpSubTopic, which puts the shared buttons, panel, sliders and timers into a common state and
 * then adds what the page needs, while drawPage passes on to the page's own drawing method. Keys,
 * timer ticks and the turning disk draw later on top of that through drawOnOwnPicture, because the
 * target picture, offset and vertical scale are shared state that has to be set before and put
 * back after. Only page 7 takes typed figures, kept in six disk fields that are limited as they
 * are entered.
 */
#include "topics/systems/computerhardware.h"

#include "library/format.h"
#include "library/shared.h"
#include "platform/ansi.h"
#include "platform/classic.h"
#include "platform/colour.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "platform/windowentry.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "shell/valueentry.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace tavimo {

using platform::ignoreErrors;

namespace {

// Six value buttons serve the six disk figures of page 7. Three triggers are asked for, though the
// calls to ShowTriggerButtons here pass 0 for the third and triggerAction handles indexes 0 and 1.
TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("COMPUTER HARDWARE");
    o.valueButtons = 6;
    o.triggers = 3;
    o.triggerLayout = TopicFrameOptions::TriggerLayout::RightToLeft;
    o.drawXOffset = 0;
    // The same figure as PageYScale, which drawOnOwnPicture puts back after each drawing. The two
    // have to change together, or a page would draw at one scale and its later additions at
    // another.
    o.drawYScale = 1.28f;
    o.clearsCalcbox = true;
    o.proc1ResetsXOffset = true;
    o.triggerSetsPicture = true;
    return o;
}

// Whole-number division, so a part of a pixel is dropped.
constexpr int px(int twips) { return twips / platform::TwipsPerPixel; }

// Picture1's height in window pixels with and without the button panel.
constexpr int PictureHeightWithPanel = 409;
// The 80 pixels more than with the panel are the room the hidden panel gives up; setUpSubTopic
// switches between the two heights together with the panel's visibility.
constexpr int PictureHeightWithoutPanel = 489;

constexpr float PageYScale = 1.28f;
// The mouse page alone draws unscaled.
constexpr float MousePageYScale = 1.0f;

// The sliders: 3135 x 255 twips; their first places (x 1560, y 4320, 4800 and
// 5280 twips) in the units of the standard picture, about one a pixel.
constexpr double SliderWidthUnits = 209;
// In pixels, unlike the width and the places, which are in picture units. placeSliders therefore
// scales it by the zoom instead of dividing it by the units per pixel.
constexpr int SliderHeightPixels = px(255);
// Twips divided by 15: 1560 / 15 = 104 here, 4320 / 15 = 288 for the first y below and 3135 / 15 =
// 209 for the width.
constexpr double SliderFirstX = 104;
constexpr double SliderFirstY[ComputerHardware::SliderCount] = {288, 320, 352};
// Given to the sliders each time page 2 is chosen, so earlier settings do not survive a change of
// page. Each must lie within the 0 to 255 range set in the constructor, since QSlider clamps
// anything outside it.
constexpr int SliderStartValues[ComputerHardware::SliderCount] = {125, 200, 50};

// The position in this table is the sub-topic number. NotesOf and the switches in setUpSubTopic,
// drawPage and triggerAction count the same way, so moving an entry means renumbering all of them.
const char* const PageTitles[ComputerHardware::SubTopicCount] = {
    "Character Codes.",
    "Mouse Signals.",
    "Additive Colour Mixing.",
    "Flat Panel Display.",
    "Simple Graphics Adaptor.",
    "256 Intensity Levels.",
    "Colour Monitor.",
    "Disk Drives.",
    "CD-ROM/DVD.",
    "Serial Port Communications.",
    "Serial and Parallel Data Transfer.",
};

// ---- The disk drives' value buttons -------------------------------------------

enum class DiskLabel { TwoPlaces, Time, Whole, Bytes };

// One row describes one value button: the button's text, the heading of its entry, the form in
// which its label shows the figure, and the largest figure accepted. The least figure is not held
// here, because it is SmallestDiskValue for every row but the seek time.
struct DiskValue {
    const char* caption;
    const char* heading;
    DiskLabel label;
    double limit;
};

// The row order is a contract: the arrays in setUpSubTopic and takeEnteredValue list the six
// fields in the same order, and index 1 is singled out there as the seek time. The defaults of
// restoreDefaults are not checked against these limits, so a lower limit may call for a lower
// default.
const DiskValue DiskValues[6] = {
    {"Rotation r.p.m.", "Positive Integer No.", DiskLabel::TwoPlaces, 10000},
    {"Seek time", "Time.", DiskLabel::Time, 1},
    {"Surfaces", "Positive Integer No.", DiskLabel::Whole, 12},
    {"Sectors", "Positive Integer No.", DiskLabel::Whole, 100},
    {"Tracks", "Positive Integer No.", DiskLabel::Whole, 500},
    {"Bytes/Sector", "Bytes.", DiskLabel::Bytes, 1000000},
};

// The least value of every disk figure but the seek time: a stopped disk has
// no rotation delay and no transfer rate to show, and a pack with no surface,
// sector, track or byte holds nothing.
constexpr double SmallestDiskValue = 1;

// Only the text is rounded or given a unit; the field keeps the full figure for the drawing.
QString diskLabelText(DiskLabel kind, double value) {
    const double v = value;
    switch (kind) {
    case DiskLabel::TwoPlaces: return FormatDecimal(v, platform::True);
    case DiskLabel::Time: return FormatTime(v);
    case DiskLabel::Whole: return FormatDecimal(v);
    case DiskLabel::Bytes: return FormatBytes(v);
    }
    // Reached only with a value outside the enum, as every named kind returns above. A new kind
    // needs its own case, or its label comes out empty.
    return {};
}

// ---- The notes ---------------------------------------------------------------------

struct Notes {
    // Every page fills all four places. A row with fewer would leave null pointers at its end.
    const char* paragraphs[4];
};

// Pieces joined by a sign of the code page where a note holds one.
const char* const TimesSign = "\x01";
// Control characters 1 and 2 stand in for the signs because ordinary text never holds them.
// noteText replaces every one it finds, so a note cannot use them for anything else.
const char* const PlusMinusSign = "\x02";

// The literals break right after \x01 and \x02 on purpose. A hex escape takes in every hex digit
// that follows, so "\x01" joined to "768" in one literal would be read as a single, far too large
// character code. Written as two literals, the escape ends first and the pieces are joined
// afterwards.
const Notes NotesOf[ComputerHardware::SubTopicCount] = {
    {{"Character codes follow the ASCII standard. It was once a 7-bit code; today an extended 8-bit set "
      "of 256 characters (codes 0 to 255) is used. Each key of the keyboard sends its own unique code to the processor as "
      "a string of binary digits over a serial interface. The keys listed on the page show that an upper "
      "case letter and its lower case letter differ in one bit only.",
      "Some characters are never displayed, such as tab, line feed and backspace.",
      "The keyboard encoder is a matrix of rows and columns with a switch at each crossing. The code of a "
      "key comes from a look-up table. Speed does not matter here: it is limited by the fastest typist.",
      "The encoder scans the rows and columns all the time, thousands of times between two key presses. "
      "The function keys are left inactive on this page because they use combinations of codes."}},
    {{"The mouse is an input device. The pointer moves relative to where it is, driven by pulses from "
      "movement sensors; the distance moved is the count of pulses from the slotted disks on the rollers.",
      "The direction comes from two infrared detectors, 'a' and 'b': 'a' comes after 'b' one way and 'b' "
      "after 'a' the other way. A pulse sequence at the start of the train tells the direction. When the "
      "mouse is still there is no output. The speed and the count of the pulses set the pointer's speed and "
      "position.",
      "The north-south and east-west outputs together move the pointer in any direction: try turning the "
      "rollers with the ball taken out. Switches give the click and the double click.",
      "Every movement causes an interrupt, and the processor reads the mouse port."}},
    {{"A monitor mixes the three primary colours additively: the more colours are added, the whiter the "
      "result. Paint mixes the other way, subtractively. The colours are hues, and any visible hue can be "
      "made from proportions of the three primaries.",
      "The red and green pixels of a triad together look yellow; more red gives orange; raising all three "
      "gives more brightness. A magnifying glass shows the pixels on the screen.",
      "Black needs a contrasting background, since all the outputs are off. White is all three at full "
      "intensity.",
      "Greys are equal, reduced intensities of red, green and blue."}},
    {{"The picture is built by pixel addressing: a column counter runs along a line, then the row counter "
      "moves on and the column counter starts again. At the bottom right both return to the top left for "
      "the next refresh.",
      "The resolution depends on the number of RGB pixels (for example 1024\x01"
      "768) and lines, spaced by the dot pitch: the smaller the pitch, the sharper the picture. The picture "
      "comes from sequential addressing with varying triad intensity, in millions of colours.",
      "Persistence of vision makes the repeated scan look steady; below about 50 scans a second the screen "
      "flickers. This page slows the scan down to show it. Driving the whole screen all the time would "
      "waste power.",
      "The thin screens of portable machines are TFT (thin film transistor) displays, with one transistor "
      "driver for each pixel. They are also called active matrix LCDs, the sharpest kind of flat panel."}},
    {{"Graphics are written first to addressable video RAM (VRAM, on the graphics adapter); scanning the "
      "VRAM lights the matching pixels.",
      "The example is a two-level monochrome display of 150 locations with no shades: one bit a pixel, "
      "written and read continuously. Old monochrome screens were often green, with lighter text and "
      "coarse graphics.",
      "VRAM grows with the resolution, one cell for each pixel.",
      "Compression reduces the VRAM needed, mainly to raise the refresh rate of fast-changing pictures."}},
    {{"The monochrome VRAM is extended to shades of one display colour by varying its intensity.",
      "256 shades need eight VRAM levels. The scan derives a decimal value from 0 to 255 from the eight "
      "levels: 0 is off and 255 full intensity.",
      "The calculation for the top-left pixel is shown. Refresh the page and compare the binary output "
      "with the brightness.",
      "256 shades need eight times the memory of the previous page."}},
    {{"Full colour combines three VRAM matrices, for red, green and blue, each handled separately. With "
      "two pixels of a triad off, a single colour shows; the eye does the mixing.",
      "The eye integrates each triad by its intensities: equal red and green with blue off look yellow, "
      "all three at full give white, and all three off a blank screen.",
      "Graphics cards have their own video memory: 32MB or 64MB for most uses, 128MB or 256MB for games.",
      "FSAA (full screen anti-aliasing) smooths the jagged edges of sloping lines by inserting the average "
      "of two adjacent areas, which halves the step."}},
    {{"Floppy and hard disk drives store data permanently. Their capacities have grown, but the principle "
      "is unchanged. The default values explain the principles rather than give current figures; today's "
      "fastest drives exceed 100Mbytes/sec.",
      "Data lies on tracks within sectors, which formatting sets up. One track of one sector is the "
      "smallest unit that is read into RAM, changed and written back: single bytes cannot be reached.",
      "To cut the rotation and seek times, data is arranged in cylinders. Groups of sector tracks "
      "(clusters) hold a file.",
      "The file allocation table (FAT) maps the scattered pieces of the files (see the disk defragmenter). "
      "Erasing a file changes only the FAT, so erased data can often be got back until it is "
      "overwritten."}},
    {{"CD-ROM and DVD drives are standard. A CD holds about 640 Mbytes; a DVD (digital versatile disc) "
      "has closer tracks and smaller pits and holds at least 4.7GB. Writeable discs work the other way "
      "round: the laser burns the pattern.",
      "The data track is a spiral. Etched pits and the land between them leave the laser focused or out "
      "of focus as they pass.",
      "A pit is not one logic level and land the other: each transition, light to dark or dark to light, "
      "switches the output, and the length of a pit is the number of bits in that state. Compare the "
      "output with the pattern on the disc.",
      "The explanation is simplified: real drives use sophisticated encoding and compression. Audio speed "
      "is too slow for data, so PC drives run up to 32 times faster."}},
    {{"The serial port connects devices such as an external modem, usually both ways with handshaking. "
      "Here the link is one way: each key press gives an 8-bit word, which a UART (Universal Asynchronous "
      "Receiver Transmitter) turns from parallel into serial.",
      "The UART adds a start bit, a stop bit and an optional parity bit, here odd parity, so that a pulse "
      "is sent even for a null character.",
      "The RS232 driver inverts the data and raises the levels to about \x02"
      "12V for the cable.",
      "The receiver inverts the data back to TTL levels and finds a character by a pattern fixed when it "
      "was designed: a LOW start bit after a HIGH stop bit, and a HIGH stop bit ten bits later; the data "
      "and parity bits are ignored. The parity check expects an odd number of 1s; otherwise the character "
      "may be sent again."}},
    {{"Serial and parallel transfer are the two ways of moving data between terminals. Serial transfer "
      "takes at least ten times longer for each character (eight data bits plus a start and a stop bit), "
      "but it costs much less.",
      "RS232 serial transfer sends one bit at a time. A character is eight bits (ASCII) between a LOW "
      "start bit and a HIGH stop bit: ten bits and ten clock periods. USB is serial too.",
      "Parallel transfer uses at least eight identical wires plus handshaking lines. It is ten times "
      "faster, costs more and suits short distances, such as from a PC to a printer.",
      "Parallel cabling uses the binary levels HIGH 5V and LOW 0V. Long-distance serial links (cable, "
      "satellite, fibre) convert the data to audio tones, radio signals or infrared light."}},
};

// Turns a stored paragraph into display text: the placeholder in "1024\x01" "768" becomes
// character 215, giving 1024×768, and the one before "12V" becomes character 177, giving ±12V.
// Both placeholders are single-byte UTF-8, so they come through the decoding unchanged and can be
// replaced afterwards.
QString noteText(const char* text) {
    QString s = QString::fromUtf8(text);
    s.replace(QString::fromLatin1(TimesSign), QString(platform::ansiChar(215)));
    s.replace(QString::fromLatin1(PlusMinusSign), QString(platform::ansiChar(177)));
    return s;
}

}  // namespace

// ---- The window ---------------------------------------------------------------------

ComputerHardware::ComputerHardware()
    : TopicWindow(QStringLiteral("ComputerHardware"), Slot, frameOptionsOfWindow()) {
    // The controls are built once here and live as long as the window. Pages do not create their
    // own; setUpSubTopic shows, hides and relabels these.
    setCaption(QStringLiteral("COMPUTER HARDWARE"));
    RandomNumber = [] { return platform::Rnd(); };

    Timer1 = new platform::Timer(Picture1);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The scan must not run before its page is chosen; setUpSubTopic enables this timer for page
    // 3.
    Timer1->setEnabled(false);
    Timer1->onTimer = [this] { Timer1_Timer(); };
    Timer2 = new platform::Timer(Picture1);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->onTimer = [this] { Timer2_Timer(); };

    for (int i = 0; i < SliderCount; ++i) {
        auto* slider = new QSlider(Qt::Horizontal, Picture1);
        slider->setObjectName(QStringLiteral("Slider1(%1)").arg(i));
        // Set before the signal is connected below, so preparing the slider cannot reach
        // Slider1_Change.
        slider->setRange(0, 255);
        slider->setSingleStep(1);
        slider->setPageStep(5);
        slider->hide();
        // The index is captured by value, as the loop variable is gone by the time a slider moves.
        // Making this window the context object ends the connection when the window is destroyed.
        connect(slider, &QSlider::valueChanged, this, [this, i] {
            platform::WindowEntry entry(this);
            Slider1_Change(i);
        });
        m_sliders[static_cast<size_t>(i)] = slider;
        m_sliderPlaces[static_cast<size_t>(i)] = {SliderFirstX, SliderFirstY[i]};
    }
    // Has to wait until the loop is done: placeSliders goes through all the sliders, and inside
    // the loop it would use pointers that are not yet set.
    placeSliders();

    Picture1->setTakesKeys(true);
    connect(Picture1, &platform::PictureBox::KeyPress, this, [this](int code) { Picture1_KeyPress(code); });
}

// A number outside the table gives an empty title instead of reading past its end.
QString ComputerHardware::pageTitle(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return {};
    return QString::fromLatin1(PageTitles[subTopic]);
}

// The array access relies on raiseShellError not returning for a bad index. Callers that must
// carry on wrap the call in ignoreErrors, as setUpSubTopic does.
QSlider& ComputerHardware::Slider1(int index) const {
    if (index < 0 || index >= SliderCount) raiseShellError(shellerr::NoSuchControl);
    return *m_sliders[static_cast<size_t>(index)];
}

// Takes a place in picture units, not pixels. The place is stored before the sliders are moved, so
// it still counts at the next resize even if the picture has no usable scale now.
void ComputerHardware::placeSlider(int index, double x, double y) {
    if (index < 0 || index >= SliderCount) raiseShellError(shellerr::NoSuchControl);
    m_sliderPlaces[static_cast<size_t>(index)] = {x, y};
    placeSliders();
}

// Converts the stored places to pixels from the picture's present scale, so it can be repeated at
// any size without rounding errors building up. With 0.5 units a pixel both ways and the origin at
// 0, slider 0 at (104, 288) goes to pixel (208, 576) and is 418 pixels wide.
void ComputerHardware::placeSliders() {
    const double ux = Picture1->unitsPerPixelX();
    const double uy = Picture1->unitsPerPixelY();
    // Without a positive scale the divisions below have no meaning. The sliders stay where they
    // are, and the stored places are used by the next call.
    if (ux <= 0 || uy <= 0) return;
    const double zoom = 1.0 / ux;  // pixels a unit across, as the picture grows
    for (int i = 0; i < SliderCount; ++i) {
        const SliderPlace& p = m_sliderPlaces[static_cast<size_t>(i)];
        // The height grows with the zoom but never shrinks below its first size, so a slider in a
        // small picture can still be gripped. At 1.25 units a pixel the zoom is 0.8: the width
        // falls to 167 pixels while the height keeps its full SliderHeightPixels.
        m_sliders[static_cast<size_t>(i)]->setGeometry(
            static_cast<int>(std::lround((p.x - Picture1->ScaleLeft()) / ux)),
            static_cast<int>(std::lround((p.y - Picture1->ScaleTop()) / uy)),
            static_cast<int>(std::lround(SliderWidthUnits / ux)),
            static_cast<int>(std::lround(SliderHeightPixels * std::max(1.0, zoom))));
    }
}

// The base class goes first because placeSliders reads the units per pixel of Picture1, which
// depend on the new size.
void ComputerHardware::Form_Resize() {
    TopicWindow::Form_Resize();
    placeSliders();
}

// ---- The topic protocol ---------------------------------------------------------

void ComputerHardware::restoreDefaults() {
    // Sets the fields only; nothing is drawn and no label is written. Page 7 shows the disk
    // figures when setUpSubTopic next copies them to the labels.
    ScanColumn = 90;
    ScanRow = 80;
    FirstKeyPending = -1;
    RotationDirection = 1;
    DiskRotationSpeed = 2400;
    DiskSeekTime = 0.05;
    DiskSurfaces = 10;
    DiskSectors = 8;
    DiskTracks = 200;
    DiskBytesPerSector = 512;
}

// Page 7 is the one with value buttons. The same number is tested in pageXOffset, valueHeading and
// takeEnteredValue and has its case in setUpSubTopic.
bool ComputerHardware::offersCalculations(int subTopic) const { return subTopic == 7; }

// First undoes whatever the previous page left behind, then applies the page's own differences in
// the switch. The order matters: timers are stopped and sliders hidden for every page, and only
// afterwards do pages 2, 3 and 8 show or start theirs. Each step ignores its own errors, so a
// control that fails does not keep the later ones from being set.
void ComputerHardware::setUpSubTopic(int subTopic) {
    ignoreErrors([&] { Timer2->setInterval(1); });
    ignoreErrors([&] { Picture1->setBackColor(platform::qbColor(15)); });
    ignoreErrors([] { CurrentPicture->setToolTip(QString()); });
    ignoreErrors([&] { Panel3D1->setVisible(true); });
    ignoreErrors([&] { Picture1->resize(Picture1->width(), PictureHeightWithPanel); });
    stopTimers();
    ignoreErrors([&] {
        Trigger(0).setText(QStringLiteral("Rotate left"));
        Trigger(1).setText(QStringLiteral("Rotate right"));
    });
    ignoreErrors([] { ShowTriggerButtons(-1, -1, 0); });
    for (QSlider* slider : m_sliders) ignoreErrors([&] { slider->hide(); });

    // For pages with triggers but no value buttons. The first trigger always shows, and show1 is
    // -1 or 0 for the second. With a null caption1 the second button keeps the text set above,
    // which does not matter as those pages hide it.
    auto triggers = [this](platform::Flag show1, const char* caption0, const char* caption1) {
        ignoreErrors([&] { ShowTriggerButtons(-1, show1, 0); });
        ignoreErrors([&] { Trigger(0).setText(QString::fromLatin1(caption0)); });
        if (caption1) ignoreErrors([&] { Trigger(1).setText(QString::fromLatin1(caption1)); });
        // The last value button in use, counted from 0: -1 means none, and page 7 sets 5 for its
        // six.
        LastValueIndex = -1;
    };
    // Hides the panel and gives its room to the picture. The next page gets both back from the
    // first steps of setUpSubTopic, so no page has to undo this itself.
    auto withoutPanel = [this] {
        ignoreErrors([&] { Panel3D1->setVisible(false); });
        ignoreErrors([&] { Picture1->resize(Picture1->width(), PictureHeightWithoutPanel); });
    };

    switch (subTopic) {
    case 0: triggers(0, "Clear Screen", nullptr); break;
    case 1: triggers(-1, "Rotate left", "Rotate right"); break;
    case 2:
        withoutPanel();
        // setValue emits valueChanged at once when the value differs. Without this flag
        // Slider1_Change would call results() up to three times in the middle of the set-up, with
        // some sliders still at their old values.
        m_settingSliders = true;
        for (int i = 0; i < SliderCount; ++i) {
            ignoreErrors([&] {
                Slider1(i).setValue(SliderStartValues[i]);
                Slider1(i).show();
            });
        }
        m_settingSliders = false;
        break;
    case 3:
        triggers(-1, "Start Scan", "Stop Scan");
        // The scan starts with the choice of its page; a redraw of the page
        // leaves it running or stopped.
        ignoreErrors([&] { Timer1->setInterval(2); });
        // Enabled after stopTimers has run for all pages; an earlier start would be cancelled
        // again.
        ignoreErrors([&] { Timer1->setEnabled(true); });
        break;
    case 4:
    case 6: triggers(0, "Refresh", nullptr); break;
    case 5:
        // The page starts at 7, the top of the range 1 to 7, so the first press of "Next Colour"
        // moves to 1.
        IntensityColour = 7;
        triggers(-1, "Refresh", "Next Colour");
        break;
    case 7:
        ignoreErrors([] { ShowTriggerButtons(0, 0, 0); });
        for (int i = 0; i < 6; ++i) {
            const DiskValue& v = DiskValues[i];
            // Listed in the row order of DiskValues, so that one index selects the caption, the
            // label form and the figure together.
            const double values[6] = {DiskRotationSpeed, DiskSeekTime, DiskSurfaces,
                                      DiskSectors,       DiskTracks,   DiskBytesPerSector};
            ignoreErrors([&] { SelectButton(i).setText(QString::fromLatin1(v.caption)); });
            ignoreErrors([&] { WriteLabelCaption(&InputLabel(i), diskLabelText(v.label, values[i])); });
        }
        LastValueIndex = 5;
        break;
    case 8:
        ignoreErrors([] { ShowTriggerButtons(-1, -1, 0); });
        ignoreErrors([&] {
            Trigger(0).setText(QStringLiteral("Start"));
            Trigger(1).setText(QStringLiteral("Stop"));
        });
        // The track moves from the choice of its page on; a redraw of the
        // page leaves it moving or stopped.
        ignoreErrors([&] { Timer2->setInterval(200); });
        // The interval is set to 200 first, because the common steps above left it at 1 and the
        // track would otherwise start at that pace.
        ignoreErrors([&] { Timer2->setEnabled(true); });
        LastValueIndex = -1;
        break;
    case 9:
    case 10: withoutPanel(); break;
    default: break;
    }
}

// Only the disk page is shifted sideways. drawOnOwnPicture works with an offset of 0, which suits
// the pages that use it; a page with another offset would need it set there too.
std::int16_t ComputerHardware::pageXOffset(int subTopic) const { return subTopic == 7 ? 60 : 0; }

void ComputerHardware::drawPage(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return;
    // Changes the shared scale before anything is drawn, so that the whole mouse page comes out at
    // 1.0. The turned disk is drawn later with the same scale and therefore lands on the disk
    // already there.
    if (subTopic == 1) DrawYScale = MousePageYScale;
    ignoreErrors([&] { setPageCaption(pageTitle(subTopic)); });
    switch (subTopic) {
    case 0: DrawCharacterCodes(); break;
    case 1: DrawMouseSignals(); break;
    case 2: DrawColourMixing(); break;
    case 3: DrawFlatPanelDisplay(); break;
    case 4: DrawGraphicsAdaptor(); break;
    case 5: DrawIntensityLevels(); break;
    case 6: DrawColourMonitor(); break;
    case 7: DrawDiskDrives(); break;
    case 8: StartCdRomAnimation(); break;
    case 9: DrawSerialPort(); break;
    case 10: DrawSerialAndParallelTransfer(); break;
    default: break;
    }
}

// Hands over the four raw paragraphs together with noteText, which puts in the signs.
void ComputerHardware::fillNotes(int subTopic) {
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(NotesOf[subTopic].paragraphs, noteText);
}

// No heading means that the button takes no entry on this page. The bounds match the six rows of
// DiskValues.
std::optional<QString> ComputerHardware::valueHeading(int subTopic, int index) {
    if (subTopic != 7 || index < 0 || index > 5) return std::nullopt;
    return QString::fromLatin1(DiskValues[index].heading);
}

// Copies all six disk figures now and returns a function that writes them back, so it has to be
// called before takeEnteredValue changes a field. All six are restored, whichever one was edited.
// The function holds a pointer to this window and must not be run after the window is gone.
std::function<void()> ComputerHardware::keptEntryState(int /*subTopic*/) {
    return [this, kept = std::make_tuple(DiskRotationSpeed, DiskSeekTime, DiskSurfaces, DiskSectors, DiskTracks,
                                         DiskBytesPerSector)] {
        std::tie(DiskRotationSpeed, DiskSeekTime, DiskSurfaces, DiskSectors, DiskTracks, DiskBytesPerSector) = kept;
    };
}

// Stores the keypad's figure in the field of the pressed button. The sign is dropped first, so -8
// counts as 8, and then the limits are applied in place through the reference.
void ComputerHardware::takeEnteredValue(int subTopic, int index) {
    if (subTopic != 7 || index < 0 || index > 5) return;
    double* fields[6] = {&DiskRotationSpeed, &DiskSeekTime, &DiskSurfaces,
                         &DiskSectors,       &DiskTracks,   &DiskBytesPerSector};
    double& field = *fields[index];
    // Cleared first so that an entry that cannot be read counts as 0 instead of leaving the old
    // figure. For every field but the seek time, the lower limit at the end then applies to that
    // 0.
    field = 0;
    ignoreErrors([&] { field = std::fabs(platform::Val(KeypadEntryText())); });
    ignoreErrors([&] { LimitInputValue(field, DiskValues[index].limit, -1); });
    // A stopped disk would show an instant access and no transfer at all; a
    // pack without surfaces, sectors, tracks or bytes holds nothing. Only the
    // seek time may be 0.
    if (index != 1) ignoreErrors([&] { LimitInputValue(field, SmallestDiskValue, 2); });
}

// Page and trigger are joined into one number: trigger 1 of page 5 is 5 * 10 + 1 = 51. This stays
// unambiguous as long as a page has fewer than ten triggers. The result tells the caller whether
// the page must be drawn again: true for clearing, refreshing and a new colour, false where the
// action has drawn its own change or only switched a timer.
bool ComputerHardware::triggerAction(int subTopic, int index) {
    switch (subTopic * 10 + index) {
    case 0:
        clearCharacterScreen();
        return true;
    case 10:
    case 11:
        // The turned disk is drawn over the page, which stays unscaled.
        RotationDirection = static_cast<std::int16_t>(index);
        // Draws just the disk over the finished page, hence the false below: a full redraw is not
        // needed.
        drawOnOwnPicture([&] { turnSlottedDisk(index); }, MousePageYScale);
        return false;
    case 30: Timer1->setEnabled(true); return false;
    case 31: Timer1->setEnabled(false); return false;
    case 40:
    case 50:
    case 60: return true;
    case 51:
        // Steps through 1 to 7 and round again: 6 gives 7, and 7 gives 1. The value 0 is never
        // produced.
        IntensityColour = static_cast<std::int16_t>(IntensityColour >= 7 ? 1 : IntensityColour + 1);
        return true;
    case 80: Timer2->setEnabled(true); return false;
    case 81: Timer2->setEnabled(false); return false;
    default: return false;
    }
}

// ---- Events ------------------------------------------------------------------------

void ComputerHardware::deactivated() { stopTimers(); }

void ComputerHardware::Form_Unload() {
    // Stopped before the base class unloads, so that no tick arrives while the window is being
    // taken down.
    stopTimers();
    TopicWindow::Form_Unload();
}

// Each timer has its own guard, so a failure with the first does not leave the second running.
void ComputerHardware::stopTimers() {
    ignoreErrors([&] { Timer1->setEnabled(false); });
    ignoreErrors([&] { Timer2->setEnabled(false); });
}

// Pages 0, 9 and 10 answer to keys, and on the others the key is passed over. What a key draws is
// added to the page as it stands, without a full redraw.
void ComputerHardware::Picture1_KeyPress(int keyAscii) {
    if (!isLoaded()) return;
    ignoreErrors([&] { CurrentPicture = Picture1; });
    ignoreErrors([&] { Picture1->setFocus(); });
    // If the current page cannot be found, -1 remains, which matches no case, and the key has no
    // effect.
    int sub = -1;
    ignoreErrors([&] { sub = currentSubTopic(); });
    switch (sub) {
    case 0: drawOnOwnPicture([&] { characterCodesKey(keyAscii); }); break;
    case 9: drawOnOwnPicture([&] { serialPortKey(keyAscii); }); break;
    case 10: drawOnOwnPicture([&] { serialAndParallelKey(keyAscii); }); break;
    default: break;
    }
}

void ComputerHardware::Timer1_Timer() {
    // A tick may still arrive after the timer was stopped or another page was chosen. The page
    // test keeps a scan step from being drawn over a different page.
    if (!isLoaded() || !Timer1->Enabled() || currentSubTopic() != 3) return;
    drawOnOwnPicture([&] { scanStep(); });
}

void ComputerHardware::Timer2_Timer() {
    if (!isLoaded() || !Timer2->Enabled() || currentSubTopic() != 8) return;
    // Each frame is complete in itself: the track moves one cell and the
    // picture is drawn afresh from it.
    drawOnOwnPicture([&] {
        // The order makes the frame: clear the old picture, move the track, then draw from the
        // moved track. Clearing last would leave the picture empty until the next tick.
        ignoreErrors([&] { Picture1->Cls(); });
        shiftPitTrack();
        DrawCdRomFrame();
    });
}

void ComputerHardware::Slider1_Change(int /*index*/) {
    // Passes over the changes that setUpSubTopic makes itself and any that come before the window
    // is loaded. The index is not needed, since results() is called the same way whichever slider
    // moved.
    if (m_settingSliders || !isLoaded()) return;
    results();
}

// Runs one drawing with the shared surface, offset and scale set for this window, then sets them
// again, as the drawing may have changed them. Errors in the drawing are swallowed, so the second
// half always runs and the mouse page's scale of 1.0 cannot carry over into later drawing. The
// callback runs before this returns, which is why callers can capture by reference.
void ComputerHardware::drawOnOwnPicture(const std::function<void()>& draw, float yScale) {
    CurrentPicture = Picture1;
    DrawXOffset = 0;
    DrawYScale = yScale;
    ignoreErrors([&] { draw(); });
    CurrentPicture = Picture1;
    DrawXOffset = 0;
    DrawYScale = PageYScale;
}

}  // namespace tavimo
