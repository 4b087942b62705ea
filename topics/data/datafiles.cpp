/*
 * Runs an eight-page teaching window on file organisation and data checking, where a sub-topic
 * number from 0 to 7 indexes the title and note tables and selects the case in the switches.
 * Choosing a page goes through setUpSubTopic, which first returns the shared controls to a neutral
 * state and then gives them the page's captions and values, while drawPage picks the drawing
 * method. Typed values, trigger presses and UpDown1 change member fields that hold the page state.
 * The sequential page also moves by itself: Timer2 advances SearchPosition and draws through
 * drawOnOwnPicture. The static functions at the end work from their arguments alone.
 */
#include "topics/data/datafiles.h"

#include "library/format.h"
#include "library/shared.h"
#include "platform/classic.h"
#include "platform/colour.h"
#include "platform/runtimeerror.h"
#include "platform/windowentry.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"
#include "shell/valueentry.h"
#include "topics/data/datalabels.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace tavimo {

using platform::ignoreErrors;

namespace {

// Integer division drops any part of a pixel, so positions and sizes given in twips round towards
// zero.
constexpr int px(int twips) { return twips / platform::TwipsPerPixel; }

// Four value buttons are asked for because the bucket page (4) fills indexes 0 to 3. The vertical
// scale and zero offset are repeated in drawOnOwnPicture, so a change here must be made there as
// well.
TopicFrameOptions frameOptionsOfWindow() {
    TopicFrameOptions o;
    o.title = QStringLiteral("DATA FILES");
    o.valueButtons = 4;
    o.triggers = 3;
    o.triggerLayout = TopicFrameOptions::TriggerLayout::RightToLeft;
    o.drawXOffset = 0;
    o.drawYScale = 1.28;
    o.clearsCalcbox = true;
    o.proc1ResetsXOffset = true;
    return o;
}

// Indexed by sub-topic number. The order must match NotesOf and the case numbers in the switches
// below; an entry left out at the end would become a null pointer without a compile error.
const char* const PageTitles[DataFiles::SubTopicCount] = {
    "Fixed Length Record.",
    "Sequential Files.",
    "Index Sequential Files.",
    "Random Access Hash Tables.",
    "Locating Individual Records.",
    "Check Digits.",
    "Parity Error Checking.",
    "Cyclic Redundancy Check.",
};

// ---- The notes ------------------------------------------------------------------

struct Notes {
    // Four paragraphs for each page; fillNotes hands the whole array to setNotes.
    const char* paragraphs[4];
};

// Same order as PageTitles. The text is passed on as UTF-8, so this source must stay in that
// encoding if accented characters are added.
const Notes NotesOf[DataFiles::SubTopicCount] = {
    {{"Computer files keep data safely and securely. Data that has been put into a meaningful form becomes "
      "information, and it is stored as records. The example shows a company's file of its vehicles: each "
      "record is made of fields of a fixed length, because mostly the same amount of data is stored for "
      "every vehicle.",
      "A field such as 'accident damage' would vary greatly in length and stay blank for most vehicles, so "
      "the designer must choose between fixed and variable length records. Markers show the beginning (BOF) "
      "and the end (EOF) of a file during a search; they are usually a predefined string of characters. "
      "Variable length records also need markers for the start and finish of each record.",
      "Each vehicle has a unique registration number, which is its key, so finding a vehicle's record is a "
      "matter of searching for that number. Unique employee numbers could serve as keys as well, and in "
      "practice both are used.",
      "Records are not normally stored in key sequence as shown here. Vehicles are bought and sold and "
      "drivers change, so efficient methods of access are needed."}},
    {{"In a sequential file the records are stored one after another. To read record 1000 the previous 999 "
      "records must be passed. When the record number is known, a counter can count the records to reach "
      "that point of the file.",
      "When the location is not known, every record is read from the first until the data is found, which "
      "is slow for random access. Adding or deleting a record, or changing the data in variable length "
      "records, means rewriting the whole file.",
      "Sequential files suit backups, where each record is saved in order, and the bulk archiving of data "
      "to magnetic tape.",
      "Where every record is processed, as in an employee payroll transaction file, the sequential method "
      "is quicker than random access with its jumping back and forth."}},
    {{"An indexed sequential file needs a hard disk. The index first searches the cylinders, then the disk "
      "surface of that cylinder, then the sector on that surface; within the sector a sequential search "
      "finds the key. Records lie wherever the disk management system finds free space, so the index is "
      "updated as a pointer to the next record location, as in list indexing.",
      "One sector is the smallest amount of data that is read from the disk, so the search ends there and "
      "the whole sector is copied into memory.",
      "The indexes are stored on the disk with the file and loaded into memory to be searched or updated. "
      "This is the most common method of file organisation, allowing both sequential and random access.",
      "Updating variable length records moves data all over the disk surfaces and lengthens the seek times "
      "through more head movements. Sorting and rewriting the file from time to time improves searching."}},
    {{"Hashing calculates disk addresses directly from the record keys, by any formula that turns a key into "
      "an address. Squaring gives long addresses, truncated here to six digits; other methods give small values "
      "for addressing a predefined area of the disk. The choice depends on the application.",
      "The hashed address is decoded into the cylinder (track), the disk surface and the sector on that "
      "surface.",
      "Every hashing method produces duplicate addresses, or addresses that are already allocated. A "
      "duplicate is found when the record's home address is read and found already taken.",
      "A duplicated address goes into an overflow table, which is processed separately to move those "
      "records to unused addresses."}},
    {{"The smallest addressable area of a disk is a sector, part of one track on one surface. Real disks "
      "have many more than the eight sectors used here, each holding a few hundred bytes.",
      "After sequential, indexed sequential and random access files, this page identifies individual "
      "records.",
      "First the sector that holds the record is calculated, then the record's position in it. A group of "
      "sectors or blocks on the track is now called a bucket, and each bucket has a unique number in the disk "
      "addressing.",
      "There are thousands of buckets of records, each with an address. As a whole bucket is "
      "written back to the disk, its records are sorted into a logical order."}},
    {{"Check digits highlight some data entry errors. A company keys its sales records by customer number, "
      "and occasional users transpose, duplicate or drop digits as they type.",
      "Each digit position is multiplied by a weighting factor (a different one from 1 to 10 for each "
      "position, or a transposition could go unseen) and the products are added. With modulus 11 the total is divided by 11 and the remainder is the check digit, which is "
      "appended to the least significant end of the customer key before the record is saved.",
      "Verification repeats the calculation on the number typed. Matching check digits make it likely that "
      "the right record has been reached; details such as the address are then checked by hand.",
      "Most errors are trapped, but two numbers can share a check digit (repeated clicks of 'New customer' "
      "show it), hence the further checks. Check digits also lengthen the files."}},
    {{"Transmitted data must arrive intact: corrupted data is flagged and sent again. Adding a parity bit "
      "to each byte is one method of checking it.",
      "Even parity sets the parity bit so that the count of 1s is even (0, 2, 4, 6 or 8), odd parity so "
      "that it is odd (1, 3, 5, 7 or 9). An even count at an odd parity receiver, or an odd count at an "
      "even parity receiver, flags an error. Without a parity bit the page still compares the count of 1s "
      "received with the count sent, but a real receiver is never told the count sent and could not tell "
      "that a bit had changed.",
      "Two bits in error cancel out and a wrong character passes, which is acceptable for e-mail but not "
      "for critical data. Parity adds one redundant bit to each byte; other schemes add many more, costing "
      "transmission time and memory.",
      "The BBC's Teletext uses odd parity for the characters of a page (errors are shown as blanks) and "
      "Hamming codes (four data bits, the rest checking and correcting) for page and row addresses. Odd "
      "parity guarantees at least one 1 in every byte, which hardware can use for synchronisation."}},
    {{"Parity checks single characters. Packets of a hundred or more characters sent around a network need "
      "a check of the whole block; cyclic redundancy checking (CRC) is a common method.",
      "A packet holds a destination address, the data and integrity checks (a checksum). The receiver "
      "accepts only packets addressed to it, repeats the checks and compares them with the transmitter's; "
      "a mismatch flags an error and asks for the packet to be sent again.",
      "The packet data is a string of bytes, each 0 to 255 (for example a keyboard character). Each byte "
      "value, squared and multiplied by a coefficient, is a term of the polynomial; the total is the "
      "checksum, converted to binary and attached to the packet.",
      "With the same CRC software at both ends the receiver needs only the coefficient and the checksum to "
      "repeat the calculation. Large packets give huge values, so the same truncation is applied at both "
      "ends. A data error rarely gives the same CRC."}},
};

// The value labels show whole numbers as plain digits.
QString labelText(double value) { return FormatDecimal(static_cast<double>(value), platform::True); }

// A customer number of up to eight digits, exactly.
QString customerNumberText(double value) { return QString::number(static_cast<qlonglong>(std::llround(value))); }

}  // namespace

// The base constructor runs first with the frame options, so Picture1 and Panel3D1 can serve as
// parents here. The controls made here start hidden or switched off, and only the sequential page
// turns them on.
DataFiles::DataFiles() : TopicWindow(QStringLiteral("DataFiles"), Slot, frameOptionsOfWindow()) {
    setCaption(QStringLiteral("DATA FILES"));

    Timer2 = new platform::Timer(Picture1);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setEnabled(false);
    Timer2->setInterval(200);
    // The callbacks capture this as a plain pointer, so neither the timer nor UpDown1 may call
    // them after the window is gone.
    Timer2->onTimer = [this] { Timer2_Timer(); };

    Label1 = new QLabel(QStringLiteral("Search for key."), Panel3D1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(px(7560), px(120), px(2280), px(375));
    Label1->hide();

    UpDown1 = new UpDownControl(Panel3D1, QStringLiteral("UpDown1"));
    UpDown1->setGeometry(px(9900), px(60), px(300), px(495));
    UpDown1->onUpClick = [this] { UpDown1_UpClick(); };
    UpDown1->onDownClick = [this] { UpDown1_DownClick(); };
    UpDown1->setEnabled(false);
    UpDown1->hide();
}

// A number outside 0 to 7 gives an empty title instead of reading past the table.
QString DataFiles::pageTitle(int subTopic) {
    if (subTopic < 0 || subTopic >= SubTopicCount) return {};
    return QString::fromLatin1(PageTitles[subTopic]);
}

// Clears the same flag as the New customer trigger, so a loaded window does not count a stored
// customer number as ready.
void DataFiles::loadWindow() { StoredNumberReady = 0; }

// These figures repeat the initialisers in the class, except SearchKey, and the two sets should be
// changed together. Coefficient and DataAddress are absent because setUpSubTopic sets them
// whenever page 7 is chosen. ParityMode and ErrorCancelled are left as the user last set them.
void DataFiles::restoreDefaults() {
    FirstBucketKey = 100;
    BucketNumber = 125;
    RecordsPerBucket = 12;
    SearchRecord = 1234;
    // Zero is only a resting value: setUpSubTopic raises it to 1 before the sequential page shows
    // its caption.
    SearchKey = 0;
    IndexKey = 452;
    CustomerNumber = 55443320;
    DataByte = 10011011;
    ErrorBit = 4;
}

bool DataFiles::offersCalculations(int subTopic) const {
    return subTopic == 0 || subTopic == 3 || subTopic == 4;
}

// Works in two stages: undo whatever the last page did to the shared controls, then set up the new
// page. The control steps sit in separate ignoreErrors calls, so that an error ignored in one does
// not skip those after it. A control that a page changes needs its reset in the first stage.
void DataFiles::setUpSubTopic(int subTopic) {
    ignoreErrors([&] { Label1->hide(); });
    ignoreErrors([&] { Panel3D1->setVisible(true); });
    ignoreErrors([&] {
        SelectButton(1).setEnabled(true);
        InputLabel(1).setEnabled(true);
    });
    ignoreErrors([&] {
        UpDown1->setEnabled(false);
        UpDown1->hide();
    });
    // A search still running on the sequential page ends here; coming back to that page needs
    // Start Search again.
    ignoreErrors([&] { Timer2->setEnabled(false); });
    ignoreErrors([&] { Picture1->setBackColor(platform::qbColor(15)); });
    // One flag for each trigger, -1 to show it and 0 to hide it. All three go first, so a page
    // without triggers needs no code of its own.
    ignoreErrors([] { ShowTriggerButtons(0, 0, 0); });
    ignoreErrors([&] {
        // Pages 3, 5 and 7 rename these buttons, so the sequential page relies on the captions
        // being put back here.
        Trigger(0).setText(QStringLiteral("Start Search"));
        Trigger(1).setText(QStringLiteral("Stop Search"));
    });

    // Sets the caption of one value button and the figure beside it. The two halves are guarded
    // separately, so the figure is still written if the caption fails.
    auto valueButton = [this](int index, const char* caption, const QString& label) {
        ignoreErrors([&] { SelectButton(index).setText(QString::fromLatin1(caption)); });
        ignoreErrors([&] { WriteLabelCaption(&InputLabel(index), label); });
    };

    switch (subTopic) {
    case 0: Panel3D1->setVisible(false); break;
    case 1:
        // SearchKey is back to 0: the search starts with key 1, at the
        // beginning of the file.
        SearchKey = std::max<std::int16_t>(SearchKey, 1);
        SearchPosition = -1;
        Label1->setText(searchKeyCaption(SearchKey));
        Label1->show();
        UpDown1->setEnabled(true);
        UpDown1->show();
        ignoreErrors([] { ShowTriggerButtons(-1, -1, 0); });
        // LastValueIndex is the index of the last value button the page uses, and -1 means it has
        // none. It has to agree with the valueButton calls in the same case and with valueHeading.
        LastValueIndex = -1;
        break;
    case 2:
        valueButton(0, "Index", labelText(IndexKey));
        LastValueIndex = 0;
        break;
    case 3:
        // Fresh keys are drawn when the page is chosen and not when it is painted, so a repaint
        // leaves them alone.
        NewInvoiceKeys();
        ignoreErrors([] { ShowTriggerButtons(-1, -1, 0); });
        ignoreErrors([&] {
            Trigger(0).setText(QStringLiteral("Records"));
            Trigger(1).setText(QStringLiteral("Duplicate"));
        });
        LastValueIndex = -1;
        break;
    case 4:
        valueButton(0, "Search Record", labelText(SearchRecord));
        valueButton(1, "Bucket No", labelText(BucketNumber));
        valueButton(2, "Records", labelText(RecordsPerBucket));
        valueButton(3, "1st Bucket Key", labelText(FirstBucketKey));
        LastValueIndex = 3;
        break;
    case 5:
        ignoreErrors([] { ShowTriggerButtons(-1, 0, 0); });
        ignoreErrors([&] { Trigger(0).setText(QStringLiteral("New customer")); });
        // Uses the exact eight-digit text and not labelText, as takeEnteredValue also does after
        // an entry.
        valueButton(0, "Customer No.", customerNumberText(CustomerNumber));
        LastValueIndex = 0;
        break;
    case 6:
        ignoreErrors([] { ShowTriggerButtons(-1, -1, 0); });
        // DataByte holds its bits as decimal digits, so the number ten million and upwards stands
        // for a byte with its top bit set. The largest value let in, 11111111, fits easily in a
        // 32-bit integer.
        valueButton(0, "1 Byte Data", FormatBinaryNumber(platform::CLng(DataByte)));
        valueButton(1, "Error Bit", labelText(ErrorBit));
        LastValueIndex = 1;
        break;
    case 7:
        ignoreErrors([] { ShowTriggerButtons(-1, 0, 0); });
        ignoreErrors([&] { Trigger(0).setText(QStringLiteral("New Packet")); });
        // Set on each visit, so a coefficient or address typed earlier is lost when the page is
        // chosen again, unlike the entries of the other pages.
        Coefficient = 4;
        DataAddress = 1234;
        valueButton(0, "Data Address", labelText(DataAddress));
        valueButton(1, "Coefficient", labelText(Coefficient));
        LastValueIndex = 1;
        break;
    default: break;
    }
}

// The sequential page (1) must stay at 0 here, because drawOnOwnPicture draws its timer steps at
// offset 0 and they would otherwise miss the picture already drawn.
std::int16_t DataFiles::pageXOffset(int subTopic) const {
    return (subTopic == 2 || subTopic == 4 || subTopic == 5) ? 60 : 0;
}

void DataFiles::drawPage(int subTopic) {
    switch (subTopic) {
    case 0: DrawFixedLengthRecord(); break;
    case 1: DrawSequentialFile(); break;
    case 2: DrawIndexedSequentialFile(); break;
    case 3: DrawHashTable(); break;
    case 4: DrawBucketSearch(); break;
    case 5: DrawCheckDigit(); break;
    case 6: DrawParityCheck(); break;
    case 7: DrawCyclicRedundancyCheck(); break;
    default: break;
    }
}

void DataFiles::fillNotes(int subTopic) {
    // The range check keeps a bad number from reading past NotesOf; such a page simply gets no
    // notes.
    if (subTopic >= 0 && subTopic < SubTopicCount) setNotes(NotesOf[subTopic].paragraphs, NoteCoding::Utf8);
}

// The heading names the kind of number expected for a value button. No heading is given for pages
// 0, 1 and 3, which have no value buttons, or for an index past the page's last one.
std::optional<QString> DataFiles::valueHeading(int subTopic, int index) {
    const QString integer = QStringLiteral("Positive Integer No.");
    switch (subTopic) {
    case 2:
    case 5:
        if (index == 0) return integer;
        break;
    case 4:
        if (index >= 0 && index <= 3) return integer;
        break;
    case 6:
        if (index == 0) return QStringLiteral("Binary No.");
        if (index == 1) return integer;
        break;
    case 7:
        if (index == 0 || index == 1) return integer;
        break;
    default: break;
    }
    return std::nullopt;
}

// Returns an undo step: the tuple holds copies of the ten typed values as they are now, and
// calling the function writes them back. The sub-topic is ignored because the values of all pages
// are saved together. A new entry field must be added to both lists in the same order, and the
// function must not be called after the window is destroyed.
std::function<void()> DataFiles::keptEntryState(int /*subTopic*/) {
    return [this, kept = std::make_tuple(IndexKey, SearchRecord, BucketNumber, RecordsPerBucket, FirstBucketKey,
                                         CustomerNumber, DataByte, ErrorBit, DataAddress, Coefficient)] {
        std::tie(IndexKey, SearchRecord, BucketNumber, RecordsPerBucket, FirstBucketKey, CustomerNumber, DataByte,
                 ErrorBit, DataAddress, Coefficient) = kept;
    };
}

// Reads the keypad text, stores it in the field that belongs to the page and button, then limits
// it in place. Page and button are joined into one case number: page 4, button 2 gives 42. This
// works while button indexes stay below 10.
void DataFiles::takeEnteredValue(int subTopic, int index) {
    double entry = 0;
    // The sign is dropped, so -5 is taken as 5. If reading the text fails, entry stays 0 and the
    // limits below act on that.
    ignoreErrors([&] { entry = std::fabs(platform::Val(KeypadEntryText())); });
    // For the 16-bit fields: halves go to the even neighbour, so 2.5 becomes 2, and the cap at
    // 32767 comes before the cast, which would otherwise overflow on a long entry.
    auto whole = [&] { return static_cast<std::int16_t>(std::min(platform::roundHalfEven(entry), 32767.0)); };
    switch (subTopic * 10 + index) {
    case 20:
        // The index holds keys 1 to 2000: a key outside them is brought to
        // the nearer end with the range message.
        IndexKey = static_cast<double>(entry);
        ignoreErrors([&] { LimitInputValue(IndexKey, 1, 2); });
        ignoreErrors([&] { LimitInputValue(IndexKey, 2000, -1); });
        break;
    case 40:
        // Kept with any fraction typed; locateRecord rounds its arguments to whole numbers itself.
        // The lower limit is FirstBucketKey, and case 43 limits FirstBucketKey by SearchRecord in
        // turn, so that the record sought does not come before the bucket's first key.
        SearchRecord = static_cast<double>(entry);
        ignoreErrors([&] { LimitInputValue(SearchRecord, FirstBucketKey, 0); });
        ignoreErrors([&] { LimitInputValue(SearchRecord, 20000, -1); });
        break;
    case 41:
        BucketNumber = static_cast<double>(entry);
        ignoreErrors([&] { LimitInputValue(BucketNumber, 20000, -1); });
        break;
    case 42:
        RecordsPerBucket = static_cast<double>(entry);
        ignoreErrors([&] { LimitInputValue(RecordsPerBucket, 20000, -1); });
        // A bucket holds at least one record.
        ignoreErrors([&] { LimitInputValue(RecordsPerBucket, 1, 2); });
        break;
    case 43:
        FirstBucketKey = static_cast<double>(entry);
        ignoreErrors([&] { LimitInputValue(FirstBucketKey, SearchRecord, -1); });
        break;
    case 50:
        // A double holds eight-digit whole numbers exactly. In single precision, numbers of this
        // size are 4 apart, so 55443321 would turn into 55443320 and hide a mistyped digit.
        CustomerNumber = std::round(entry);
        ignoreErrors([&] { LimitInputValue(CustomerNumber, 99999999, -1); });
        // The keypad writes the label in single precision: it shows the
        // number kept, every digit of it.
        ignoreErrors([&] { ShowLabelValue(&InputLabel(0), customerNumberText(CustomerNumber)); });
        break;
    case 60:
        DataByte = static_cast<double>(entry);
        ignoreErrors([&] { LimitInputValue(DataByte, 11111111, -1); });
        break;
    case 61:
        ErrorBit = whole();
        ignoreErrors([&] { LimitInputValue(ErrorBit, 7, -1); });
        break;
    case 70:
        DataAddress = whole();
        ignoreErrors([&] { LimitInputValue(DataAddress, 1023, -1); });
        break;
    case 71:
        Coefficient = whole();
        ignoreErrors([&] { LimitInputValue(Coefficient, 9, -1); });
        ignoreErrors([&] { LimitInputValue(Coefficient, 1, 2); });
        break;
    default: break;
    }
}

bool DataFiles::triggerAction(int subTopic, int index) {
    switch (subTopic) {
    case 1:
        if (index == 0) {
            // The search starts again from the beginning of the file.
            Timer2->setEnabled(true);
            // The first tick moves this to 1, so key 5 is reached on the fifth tick, about one
            // second after the start.
            SearchPosition = 0;
            return true;
        }
        // Stopping leaves SearchPosition where it is, so the strip is not taken back to the
        // beginning.
        if (index == 1) Timer2->setEnabled(false);
        return false;
    case 3:
        if (index == 0) NewInvoiceKeys();
        else if (index == 1) FileDuplicateAddress();
        return index == 0 || index == 1;
    case 5:
        if (index != 0) return false;
        // Only the ready flag is cleared here; StoredCustomerNumber keeps its old value until
        // another is stored.
        StoredNumberReady = 0;
        return true;
    case 6:
        // Steps round even, odd and none: 0, 1, 2 and back to 0.
        if (index == 0) ParityMode = static_cast<std::int16_t>((ParityMode + 1) % 3);
        else if (index == 1) ErrorCancelled = static_cast<std::int16_t>(ErrorCancelled == 0 ? -1 : 0);
        else return false;
        return true;
    case 7: return index == 0;
    default: return false;
    }
}

// ---- The sequential search's controls ------------------------------------------

// A new key stops the search and takes the file back to its beginning.
void DataFiles::UpDown1_UpClick() {
    platform::WindowEntry entry(this);
    // The sum is made as an int and capped at 100 before the cast. A click at 100 leaves the key
    // alone but still stops the search and resets the position.
    SearchKey = static_cast<std::int16_t>(std::min(SearchKey + 1, 100));
    Label1->setText(searchKeyCaption(SearchKey));
    Timer2->setEnabled(false);
    SearchPosition = 0;
    // Called last, once key, timer and position agree, so that the page is not worked out from a
    // half-changed state.
    results();
}

void DataFiles::UpDown1_DownClick() {
    platform::WindowEntry entry(this);
    // The key stays at least 1.
    SearchKey = static_cast<std::int16_t>(std::max(SearchKey - 1, 1));
    Label1->setText(searchKeyCaption(SearchKey));
    SearchPosition = 0;
    Timer2->setEnabled(false);
    results();
}

QString DataFiles::searchKeyCaption(int key) {
    return QStringLiteral("Search key ") + platform::Str(static_cast<double>(key));
}

// Moves the search on by one record. The timer is stopped before drawing, but the step is still
// drawn, so the record that matches, and its found message, do appear.
void DataFiles::Timer2_Timer() {
    int sub = -1;
    ignoreErrors([&] { sub = currentSubTopic(); });
    // sub stays -1 if the page cannot be read, so a late tick neither moves the search nor draws
    // over another page.
    if (sub != 1) return;
    SearchPosition = platform::addInt(SearchPosition, 1);
    // Keys end at 100, so a search normally stops on its match; the bound of 1000 ends it if the
    // key is never met.
    if (SearchPosition > 1000 || searchFound()) Timer2->setEnabled(false);
    drawOnOwnPicture([this] { DrawSearchStep(); });
}

// The test for 1 or more keeps a position of 0 from matching a key that is still 0.
bool DataFiles::searchFound() const { return SearchPosition >= 1 && SearchPosition == SearchKey; }

// CurrentPicture, DrawXOffset and DrawYScale are shared drawing state, and a tick can come while
// they are set for another window. They are saved, replaced for the drawing and then restored.
void DataFiles::drawOnOwnPicture(const std::function<void()>& draw) {
    // A QPointer turns null if the picture is deleted during the drawing, so no dangling pointer
    // is put back.
    const QPointer<platform::PictureBox> picture = CurrentPicture;
    const std::int16_t xOffset = DrawXOffset;
    const double yScale = DrawYScale;
    CurrentPicture = Picture1;
    DrawXOffset = 0;
    DrawYScale = 1.28;
    // An error escaping from draw would skip the three restoring lines, so it is held here.
    ignoreErrors([&] { draw(); });
    CurrentPicture = picture;
    DrawXOffset = xOffset;
    DrawYScale = yScale;
}

// ---- The arithmetic --------------------------------------------------------------

int DataFiles::checkDigitSum(const QString& digits) {
    int total = 0;
    const int n = static_cast<int>(digits.size());
    for (int k = 0; k < n; ++k) {
        // A character that is not a digit adds nothing but still takes up a position, so it raises
        // the weights of the digits to its left.
        const int digit = digits[k].isDigit() ? digits[k].digitValue() : 0;
        total += (n - k) * digit;
    }
    return total;
}

// The byte 10011011 has five ones: even parity returns 1, making six, and odd parity returns 0,
// leaving five.
int DataFiles::parityBit(int ones, int mode) {
    switch (mode) {
    case 0: return ones % 2;
    case 1: return 1 - ones % 2;
    default: return -1;
    }
}

// With the default values, record 1234 lies 1134 keys after key 100. At 12 records per bucket that
// is 94 full buckets and 6 records over, so the place is bucket 125 + 94 = 219, position 7. When
// the function returns false, place is left untouched and must not be read.
bool DataFiles::locateRecord(double searchKey, double firstKey, double bucket, double perBucket,
                             BucketPlace& place) {
    const auto s = static_cast<long long>(std::llround(searchKey));
    // Taking the smaller key keeps s - k from going negative, which would give a position below 1.
    // A search key before the first key is placed at position 1 of the first bucket.
    const auto k = static_cast<long long>(std::llround(std::min(firstKey, searchKey)));
    const auto b = static_cast<long long>(std::llround(bucket));
    const auto r = static_cast<long long>(std::llround(perBucket));
    if (r <= 0) return false;
    place.bucket = b + (s - k) / r;
    place.position = (s - k) % r + 1;
    return true;
}

// For bucket 219, position 7 of 12, six records come before it and 6 / 12 is written as 219.5,
// exact. The work is done in integers, so no binary rounding can change a digit. The position must
// be at least 1.
DataFiles::LocationFigure DataFiles::locationFigure(const BucketPlace& place, long long perBucket) {
    const long long m = place.position - 1;  // records before it in its bucket
    // Guards the divisions in rounded against zero records per bucket.
    const long long r = std::max(perBucket, 1LL);
    // Padding on the left keeps leading zeros: a fraction of 25 at three places is written as 025,
    // not 25.
    const auto figure = [&](long long fraction, int places, bool exact) {
        return LocationFigure{QString::number(place.bucket) + u'.' +
                                  QString::number(fraction).rightJustified(places, u'0'),
                              exact};
    };
    // The fraction m / r to `places` places, halves up, as a whole number of
    // the last place.
    const auto rounded = [&](long long scale) { return (2 * m * scale + r) / (2 * r); };
    // A fraction that four places hold is written exactly: its product is m.
    long long scale = 10;
    // This pass must come first. For 1 / 8 it finds .125, while the loop below would already
    // accept .1, since .1 times 8 rounds to 1.
    for (int places = 1; places <= 4; ++places, scale *= 10)
        if (rounded(scale) * r == m * scale) return figure(rounded(scale), places, true);
    // Otherwise the fewest places at which the fraction is exact, or times r
    // within a half of m with a next place that is no zero the figure leaves
    // out.
    scale = 10;
    // For 1 / 3 one place is enough: .3 times 3 is .9, which rounds to 1. For 10 / 49 the figure
    // .2 is passed over because the next place is a zero, and .20 is returned.
    for (int places = 1; places < 12; ++places, scale *= 10) {
        const long long n = rounded(scale);
        if (n * r == m * scale) return figure(n, places, true);
        if (2 * std::llabs(n * r - m * scale) < scale && rounded(scale * 10) != 10 * n)
            return figure(n, places, false);
    }
    // After eleven rounds scale has reached 10 to the 12th, which matches the twelve places given
    // here.
    return figure(rounded(scale), 12, false);
}

// Splits twenty consecutive keys among eight sectors of two or three keys each. From 22 the ranges
// are 22-24, 25-26, 27-29, 30-31, 32-34, 35-36, 37-38 and 39-41.
std::array<DataFiles::SectorRange, 8> DataFiles::sectorRanges(int first) {
    std::array<SectorRange, 8> ranges{};
    int next = first;
    for (int k = 0; k < 8; ++k) {
        // Each boundary 2.4 sectors on from the one before, worked exactly in
        // tenths: the fifth of 22 is 34, never a binary 33.999.
        const int boundaryTenths = 10 * (first + 1) + 24 * (k + 1);
        // The division drops the tenths, and 1 is taken off because the boundary key itself opens
        // the next sector: 254 tenths gives 25, so the first sector ends at 24.
        const int last = boundaryTenths / 10 - 1;
        ranges[static_cast<size_t>(k)] = {next, last};
        // Starting right after the last key leaves no gap or overlap between sectors, whichever
        // way the boundary was cut.
        next = last + 1;
    }
    return ranges;
}

}  // namespace tavimo
