#pragma once
// The topic window "DATA FILES": how records are laid out and found in files,
// and how stored or transmitted data is checked.
//
//   0 Fixed Length Record.          4 Locating Individual Records.
//   1 Sequential Files.             5 Check Digits.
//   2 Index Sequential Files.       6 Parity Error Checking.
//   3 Random Access Hash Tables.    7 Cyclic Redundancy Check.
//
// The sequential-file page searches its file one record per tick of Timer2
// (200 ms) after Start Search; the search key is chosen with UpDown1. The
// hash page shows seven random invoice keys, new when the page is chosen and
// at Records, and files duplicated addresses in an overflow table; the
// check-digit page keeps its stored customer number, and the parity page its
// parity mode and error switch, for the life of the window.
#include "platform/timer.h"
#include "shell/topicwindow.h"
#include "shell/updown.h"

#include <QLabel>
#include <QString>
#include <QToolButton>
#include <array>
#include <cstdint>
#include <functional>

namespace tavimo {

class DataFiles : public TopicWindow {
    Q_OBJECT
public:
    DataFiles();

    static constexpr std::int16_t Slot = 123;
    static constexpr int SubTopicCount = 8;

    // ---- Sub-topics 0 to 4 ---------------------------------------------------
    std::int16_t SearchKey = 0;       // sequential search key, 1 to 100
    // The record in the first cell of the strip; below 1 the strip shows the
    // beginning of the file.
    std::int16_t SearchPosition = 0;
    double IndexKey = 452;             // indexed sequential key, 1 to 2000
    double SearchRecord = 1234;        // bucket page: record key located
    double BucketNumber = 125;         // bucket holding FirstBucketKey
    double RecordsPerBucket = 12;
    double FirstBucketKey = 100;
    std::array<QString, 9> InvoiceHead, InvoiceMiddle, InvoiceTail;  // 1..7 used
    std::array<QString, 9> OverflowTable;                            // 1..8 used, newest in 1

    // ---- Sub-topics 5 to 7 ---------------------------------------------------
    // The operator's entry is kept as a whole number of up to eight digits;
    // held exactly, so that a mistyped digit is never rounded into the right one.
    double CustomerNumber = 55443320;
    std::int32_t StoredCustomerNumber = 0;
    std::int16_t StoredNumberReady = 0;
    double DataByte = 10011011;  // bits as decimal digits
    std::int16_t ErrorBit = 4;
    std::int16_t ParityMode = 0;       // 0 even, 1 odd, 2 none
    std::int16_t ErrorCancelled = 0;   // 0: the error bit is corrupted
    std::int16_t Coefficient = 4;
    std::int16_t DataAddress = 1234;

    // ---- Controls of its own -------------------------------------------------
    platform::Timer* Timer2;
    UpDownControl* UpDown1;
    QLabel* Label1;

    // ---- The pages -----------------------------------------------------------
    void DrawFixedLengthRecord();
    void DrawRecordField(int x, int y, const QString& label, int width, int colour);
    void DrawSequentialFile();
    void DrawSearchKey();
    void DrawIndexedSequentialFile();
    void DrawHashTable();
    void DrawBucketSearch();
    void DrawCheckDigit();
    void DrawParityCheck();
    void DrawCyclicRedundancyCheck();

    // What one tick of Timer2 adds to the sequential page: the strip moved on
    // one record and, once the key is reached, the found message.
    void DrawSearchStep();
    // The sequential search has reached the record of its key.
    bool searchFound() const;

    // The hash page: seven new random invoice keys; the address of the first
    // key filed again in the overflow table as a duplicate.
    void NewInvoiceKeys();
    void FileDuplicateAddress();

    void UpDown1_UpClick();
    void UpDown1_DownClick();
    void Timer2_Timer();

    static QString pageTitle(int subTopic);
    // The caption beside UpDown1 naming the search key drawn.
    static QString searchKeyCaption(int key);

    // ---- The arithmetic of the pages -----------------------------------------
    // Weighted modulo-11 check digit: the rightmost digit weighs 1, the one
    // before it 2, and so on; the check digit is the remainder.
    static int checkDigitSum(const QString& digits);
    static int checkDigit(const QString& digits) { return checkDigitSum(digits) % 11; }
    // The parity bit that makes the count of ones even (mode 0) or odd (mode 1);
    // -1 for no parity (mode 2).
    static int parityBit(int ones, int mode);
    // The bucket and the position in it (from 1) of a record key; false when
    // there are no records per bucket.
    struct BucketPlace {
        long long bucket;
        long long position;
    };
    static bool locateRecord(double searchKey, double firstKey, double bucket, double perBucket,
                             BucketPlace& place);
    // The record's location as the page writes it: its bucket, a point and
    // the fraction of the way into the bucket (the records before it over the
    // records per bucket), with the places that fraction times the records
    // per bucket needs to give the records before it. Exact where a few
    // places hold the fraction; otherwise rounded to the fewest places whose
    // product rounds to that count (never to a figure that more places would
    // only pad with zeros), and `exact` is false.
    struct LocationFigure {
        QString text;
        bool exact;
    };
    static LocationFigure locationFigure(const BucketPlace& place, long long perBucket);
    // Indexed sequential file: the cylinder, surface and sector of a key, and
    // the first and last key of each sector of a surface starting at `first`.
    struct SectorRange {
        int first;
        int last;
    };
    static std::array<SectorRange, 8> sectorRanges(int first);

protected:
    void loadWindow() override;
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

private:
    void drawDiskPlatters(int x, int yBottom);
    void drawSequentialStrip(int firstRecord, bool bofLabel);
    void drawFoundMessage();
    // Draws `draw` on Picture1 at the sequential page's offset and scale,
    // whichever window is current, and puts the drawing values back.
    void drawOnOwnPicture(const std::function<void()>& draw);
};

}  // namespace tavimo
