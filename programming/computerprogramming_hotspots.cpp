// The click explanations of the computer programming window: every listing
// line and flowchart symbol of a page is a region that opens the pop-up text
// window with its title and two paragraphs.
#include "programming/computerprogramming.h"

#include "library/hotspots.h"
#include "platform/runtimeerror.h"

namespace tavimo {

namespace {

// The views a region exists in.
enum View : int { Both = 1, CodeView = 0, OtherView = -1 };

// One clickable rectangle of one page with the text it opens. The rows of Regions are filled by
// position, so the order of these fields must not change without rewriting the table. restOfLineAt
// comes last and has a default, which lets ordinary rows stop after the second paragraph. A row
// holds pointers to string literals, not copies, so rows can share a text.
struct Region {
    // Page number from 0 to 9, in the same order as the page tables. The -1 that
    // Picture1_MouseDown passes on when the page cannot be read matches no row.
    int subTopic;
    // x and y give the top left corner. Regions meant to meet share an edge: 6 + 300 is 306, where
    // the neighbouring region on the same printed line of page 3 begins. A region may start a
    // little left of its text, such as 106 for the line printed from 110. At a scale of 1.28, a
    // region with y 198 and height 67 reaches from 253.44 to 339.2 on the picture.
    int x, y, width, height;  // drawing units, y and height before DrawYScale
    // Says in which state of ViewToggle the region counts. CodeView (0) and OtherView (-1) have
    // the very values that field takes, so they can be compared directly; Both (1) is tested for
    // separately. Two regions may lie on the same spot if their views differ: on page 0, END and
    // GOTO START overlap between x 300 and 329, and the view decides which one answers.
    int view;
    // Heading of the pop-up, stored as UTF-8 because some titles hold a multiplication or pound
    // sign. It plays no part in finding the region, and titles repeat: on page 3 the same title
    // serves the start of a printed line and its rest.
    const char* title;
    // Rows that need the same explanation point to one shared constant, such as InputFirst,
    // instead of repeating the literal.
    const char* first;
    // A row with only one paragraph still has to fill this place, because values are matched by
    // position: in the two rows that set restOfLineAt, the 110 and 310 follow it.
    const char* second;
    // For the rest of a printed line carried on to the next line's left
    // margin: the x the line is printed from. The region exists only while
    // that line runs past the picture's edge.
    int restOfLineAt = 0;
};

// Pieces of titles: the multiplication sign and the pound sign in UTF-8.
#define TIMES "\xC3\x97"

// Used by three rows of page 0: INPUT FIRST_NUMBER in the code view, START: INPUT FIRST_NUMBER in
// the other view, and INPUT SECOND_NUMBER in both. The wording therefore names neither number, and
// a change made for one line shows up under all three.
const char* const InputFirst =
    "INPUT reads the characters typed at the keyboard from the keyboard buffer and stores them in a variable. A "
    "variable names a memory location, like the name on a mailbox.";
// Goes with InputFirst on the two plain INPUT rows only. The row with the START: label has a
// second paragraph of its own, since there the label needs explaining.
const char* const InputSecond =
    "A small number needs only one 8-bit memory location, a larger number two or more locations, and a string of "
    "characters one location for every character.";
// Shared by the symbols Input First No. and Input Second No. in the flowchart of page 0. Kept
// apart from InputFirst because a press on the chart explains the symbol, while a press on the
// listing explains the statement.
const char* const InputSymbolFirst =
    "The input symbol stands for a self-contained function that reads a value from the keyboard into memory.";
const char* const InputSymbolSecond =
    "At the design stage the names of the variables do not matter yet; the flow diagram shows only what happens.";
// Serves the lines that declare A as 2 and B as 5 on page 1. It names both constants and quotes
// neither value, so it reads correctly under either title; a value put in here would be wrong for
// one of the two rows.
const char* const ConstantsFirst =
    "Constants A and B are declared with a data type and a fixed value that the program cannot change while it runs.";
// Used under both string rows of page 2, variable-length and fixed-length. It compares the two
// kinds, so the reader gets the contrast whichever row is pressed. The limits are powers of two:
// 2^31 is 2147483648 and 2^16 is 65536.
const char* const StringKindsFirst =
    "There are two kinds of string: a variable-length string holds up to about 2^31 characters, a fixed-length "
    "string up to about 2^16 characters.";
// Second half of the comparison, used by the same two rows. For example, five characters in a
// fixed-length string of 20 still take room for all 20, while a variable-length one needs room for
// the five.
const char* const StringKindsSecond =
    "A variable-length string takes as much memory as its characters need; a fixed-length string always takes its "
    "full length.";
// Used by two rows of page 2, the Variant holding a number and the Variant holding characters. It
// describes the type and not the content, so it fits both.
const char* const VariantFirst =
    "A Variant can hold any kind of data except fixed-length strings, and is the type a variable takes when no "
    "other type is declared.";
// Completes VariantFirst in both Variant rows. A remark that holds for numbers only, or for text
// only, belongs in the row itself.
const char* const VariantSecond =
    "Variants are large and slow, so a declared type is the better choice wherever the kind of data is known.";
// Stands under Statement Block 1, 2 and 3 in the flowchart of page 6. It leaves out the rate
// because the three blocks differ in it: 0.05, 0.10 and 0.15 in the listing rows, which carry
// those details.
const char* const StatementBlock = "Code that works out an amount of interest for the case that applies.";

// One row for each clickable region, grouped by page for the reader; the search scans the whole
// table, so order counts only where regions overlap. The rectangles are plain numbers, so moving
// something on a page means changing its row here as well. In the title about pounds borrowed, the
// literal is split after \xA3 because a hex escape takes in every hex digit that follows: joined
// up, the zeros of 000's would become part of it.
constexpr Region Regions[] = {
    // ---- 0 Programming Structure.
    {0, 317, 198, 380, 67, Both, "Dimensioned variables",
     "Memory locations are reserved (dimensioned) for each variable before it is used.",
     "In high-level languages the compiler or interpreter, not the programmer, decides where the variables are "
     "placed in memory."},
    {0, 317, 273, 118, 32, Both, "Operators used.",
     "An operator is an arithmetic or logic symbol that acts on values.",
     "Here '+' adds the two variables; the result is held in the accumulator before it is stored."},
    {0, 297, 38, 303, 14, Both, "REM To input two values, add and output result.",
     "REM lines are remarks: execution skips them.",
     "Comments help later programmers understand the code. A compiler leaves them out, but an interpreter still "
     "reads and skips every REM line as it runs, which takes a little run time."},
    {0, 297, 58, 146, 15, CodeView, "INPUT FIRST_NUMBER", InputFirst, InputSecond},
    {0, 300, 60, 190, 11, OtherView, "START: INPUT FIRST_NUMBER", InputFirst,
     "START: is a label, the place that GOTO START jumps back to for the next two values."},
    {0, 297, 78, 162, 16, Both, "INPUT SECOND_NUMBER", InputFirst, InputSecond},
    {0, 297, 97, 323, 16, Both, "LET RESULT = FIRST_NUMBER + SECOND_NUMBER",
     "LET assigns the value of the expression on the right to the variable on the left; modern languages drop the "
     "word LET.",
     "RESULT is another variable name, and so another memory location."},
    {0, 297, 119, 93, 15, Both, "PRINT RESULT",
     "PRINT sends text or the contents of memory to the screen or the printer; formatting characters lay the output "
     "out.",
     "Object-oriented languages use other output methods, such as writing to a text box."},
    {0, 297, 158, 32, 15, Both, "RUN",
     "After the program has been coded (design time) it is tested at run time, which RUN starts.",
     "The program skips the REM line, reads two numbers, adds them, prints the result and then ends or loops back."},
    {0, 300, 140, 78, 11, OtherView, "GOTO START",
     "GOTO branches unconditionally to a label or a line number.",
     "It is poor practice and makes programs hard to debug, but it is still used to jump to error handlers."},
    {0, 297, 138, 32, 15, CodeView, "END", "END is the last line of the program and stops it.", ""},
    {0, 156, 14, 45, 21, Both, "Start", "The terminal symbol begins or ends a flow diagram.",
     "The flow diagram as a whole is an algorithm: the steps that solve the problem."},
    {0, 144, 55, 65, 30, Both, "Input First No.", InputSymbolFirst, InputSymbolSecond},
    {0, 138, 106, 79, 31, Both, "Input Second No.", InputSymbolFirst, InputSymbolSecond},
    {0, 132, 153, 94, 41, Both, "Add Numbers Store Result", "The process symbol stands for the addition.",
     "Flow diagrams split software into sections that can be tested on their own and shared between many "
     "programmers."},
    {0, 146, 213, 65, 30, Both, "Print Result",
     "The output symbol has the same shape as the input symbol.", "Here it prints RESULT on the screen."},
    {0, 157, 264, 45, 21, CodeView, "End",
     "The END terminal symbol; a flow diagram normally has only one.", ""},

    // ---- 1 Constant Values.
    {1, 158, 15, 43, 20, Both, "Start", "The start of the program.", "There can be only one start symbol."},
    {1, 131, 55, 100, 40, Both, "Program Constants.",
     "The process symbol shows that the constants are written into the code: a programming activity, not a run-time "
     "one. They are best set at the beginning.",
     "Constants never change while the program runs."},
    {1, 146, 112, 64, 30, Both, "Input C", "An input is needed here, from whatever device.", ""},
    {1, 131, 157, 102, 41, Both, "Use Formula D = (B " TIMES " C) / A",
     "The process symbol stands for a mathematical function.",
     "At the design stage the formula itself may be left out."},
    {1, 146, 213, 64, 30, Both, "Print D", "A print facility outputs the value of D.", ""},
    {1, 162, 264, 43, 20, Both, "End", "The program runs once from start to finish.",
     "A real program would loop back to the input after the constants, which need setting only once."},
    {1, 297, 38, 218, 13, Both, "REM To program a simple formula.",
     "The header of a program should hold a description, the author's name and a revision number.",
     "REM lines are not compiled."},
    {1, 297, 58, 201, 14, Both, "Dim C as number, D as number",
     "Dim names the variables C and D and reserves memory for them.",
     "One Dim statement serves several variables separated by commas."},
    {1, 297, 78, 152, 13, Both, "Const A As Number = 2", ConstantsFirst, ""},
    {1, 297, 98, 152, 14, Both, "Const B As Number = 5", ConstantsFirst, ""},
    {1, 297, 118, 133, 14, Both, "INPUT \"value for \", C",
     "The line prompts the user for a value of C.",
     "Visual languages take their inputs from labels and text boxes instead."},
    {1, 297, 138, 258, 13, Both, "D = (B " TIMES " C) / A : REM using this formula.",
     "The formula follows the rules of precedence: first the bracket, then the division by A.",
     "A formula cannot change at run time; the values it works on can."},
    {1, 297, 159, 188, 13, Both, "PRINT \"The calculation = \"; D",
     "Output may carry messages, colours and fonts.",
     "The message is printed and then D beside it; a comma in place of the semicolon would move D to the next tab."},
    {1, 297, 178, 32, 13, Both, "END", "The program ends.", "Close the package or return to development."},
    {1, 297, 198, 32, 13, Both, "RUN", "Typing RUN runs the program.", "Visual languages use a button instead."},
    {1, 317, 263, 172, 30, Both, "Operators used. Multiplication " TIMES " : Division /",
     "Two operators, worked under the usual rules of precedence, which brackets override.",
     "A formula is written on one line and worked by the rules of precedence; operators of equal rank are worked "
     "from left to right."},

    // ---- 2 Data Types.
    {2, 8, 33, 421, 19, Both, "Byte Data Type", "A Byte holds eight bits of binary data.",
     "It is unsigned, from 0 to 255: no negative numbers."},
    {2, 8, 53, 448, 18, Both, "Boolean Data Type ", "A Boolean holds true/false, yes/no or on/off values.",
     "Its default is FALSE; NOT gives the inverse."},
    {2, 8, 73, 473, 18, Both, "Integer Data Type ",
     "An Integer takes two bytes (16 bits) and holds negative values too; a fraction is rounded to the nearest "
     "whole number, so 2.7 is stored as 3.",
     "It makes a good loop counter."},
    {2, 8, 93, 557, 18, Both, "Long Data Type (long integer)",
     "A Long takes four bytes for large signed whole numbers.",
     "It is as fast as an Integer, so it suits any whole number too large for one."},
    {2, 8, 112, 653, 19, Both, "Single Data Type (single-precision floating-point)",
     "A Single holds a whole part and a fractional part.", "See the floating-point topic for how it is stored."},
    {2, 8, 133, 679, 18, Both, "Double Data Type (double-precision floating-point)",
     "A Double holds a wider range of very large and very small values.",
     "It rounds less, so it suits calculations that need high precision."},
    {2, 8, 153, 697, 18, Both, "Currency Data Type (scaled integer)",
     "Currency keeps four decimal places for amounts of money.",
     "It is stored as a whole number of ten-thousandths, so a value is rounded to four places: 1.23456 is stored "
     "as 1.2346."},
    {2, 8, 173, 500, 18, Both, "Date Data Type ", "A Date holds date and time values.",
     "Converted into a number, the date stands left of the point and the time right of it."},
    {2, 8, 193, 521, 19, Both, "String Data Type (variable-length)", StringKindsFirst, StringKindsSecond},
    {2, 8, 213, 518, 18, Both, "String Data Type (fixed-length)", StringKindsFirst, StringKindsSecond},
    {2, 8, 233, 636, 18, Both, "Variant Data Type (with numbers)", VariantFirst, VariantSecond},
    {2, 8, 253, 528, 17, Both, "Variant Data Type (with characters)", VariantFirst, VariantSecond},

    // ---- 3 Data Strings.
    // From left of the widest first code to right of the last character,
    // over the ten rows.
    {3, 55, 8, 570, 152, Both, "Character set",
     "The printable ASCII characters from code 33 (!) to code 122 (z), 90 of the 95, with their seven-bit codes; "
     "an eight-bit extended set adds more symbols.",
     "ASCII is the common standard; other languages map other bit patterns to their characters."},
    {3, 347, 168, 270, 24, CodeView, "This is a string of characters ...",
     "A string can be almost any length.", "Serial files are long strings."},
    {3, 8, 198, 398, 24, CodeView, "DataString = \"This is a string of characters ...\"",
     "Code that places a string in a string variable.", ""},
    {3, 8, 218, 157, 24, CodeView, "PRINT; DataString",
     "String variables print to the screen or the printer.",
     "The semicolon means print next to what went before; compare the comma below."},
    {3, 8, 258, 685, 24, CodeView,
     "DataString = \"This is a string of characters ...\" + \"Some more characters...123456789\"",
     "Joining strings (concatenation) with + makes one longer string; it is the assignment (=) that replaces the old "
     "contents of the variable.",
     ""},
    {3, 8, 278, 155, 23, CodeView, "PRINT, DataString", "The comma means print at the next TAB position.", ""},
    {3, 8, 298, 221, 23, CodeView, "PRINT; Tab(3); DataString",
     "TAB lays data out in tables on the screen or on paper.", ""},
    // Each printed line from its tab stop to the picture's edge; where a line
    // runs past the edge, its rest goes on at the left margin of the next
    // line, and takes the click there too (only then).
    {3, 6, 180, 300, 20, OtherView, "This is a string of characters ...",
     "Printed at the left margin, at Tab 0.", ""},
    {3, 106, 200, 595, 20, OtherView, "This is a string of characters ... Some more characters...123456789",
     "Printing starts at the next TAB position, Tab 1; two commas would go one tab further, to Tab 2.", ""},
    {3, 6, 220, 300, 20, OtherView, "This is a string of characters ... Some more characters...123456789",
     "Printing starts at the next TAB position, Tab 1; two commas would go one tab further, to Tab 2.", "", 110},
    {3, 306, 220, 395, 20, OtherView, "This is a string of characters ... Some more characters...123456789",
     "Printing was told to start at Tab 3.", ""},
    {3, 6, 240, 300, 20, OtherView, "This is a string of characters ... Some more characters...123456789",
     "Printing was told to start at Tab 3.", "", 310},

    // ---- 4 Working with Character Strings.
    {4, 8, 8, 657, 23, Both,
     "Dim NamesList AS String, LeftString AS String, MiddleString AS String, RightString AS String",
     "DIM declares variable-length strings, whose storage changes with their length. A fixed length would be "
     "faster, but it would have to be exactly the list's 61 characters: a shorter one cuts the list and a longer "
     "one pads it with spaces, which Right would return. Several declarations can stand on one line.",
     "Choose names that tell the content and the type of a variable."},
    {4, 47, 43, 635, 24, Both,
     "NamesList = \"James, John, Brian, Katie, Pat, Pam, Carol, Tobrin, Paul, Ben\"",
     "The string is enclosed in quotation marks; the commas and spaces are characters too.", ""},
    {4, 47, 108, 270, 24, Both, "LeftString = Left(NamesList, 5)",
     "Left returns five characters from the left of NamesList.", ""},
    {4, 47, 128, 323, 23, Both, "MiddleString = Mid(NamesList, 28, 3)",
     "Mid copies characters from the middle of the string and leaves NamesList intact.", ""},
    {4, 47, 148, 294, 23, Both, "RightString = Right(NamesList, 3)",
     "Right returns characters from the end; it takes the string and a count.", ""},
    {4, 47, 177, 459, 25, Both, "NamesList =  LeftString + MiddleString + RightString",
     "+ joins the pieces into one string; the assignment (=) then replaces NamesList for ever.",
     "To keep the old list, store the result in another variable."},
    {4, 47, 208, 154, 24, Both, "PRINT; NamesList", "Prints NamesList.", ""},
    {4, 47, 248, 558, 23, Both, "NamesList =  LeftString + \", \" + MiddleString + \", \" + RightString",
     "Puts the commas and spaces back by rewriting the line with joining operators.",
     "Each \", \" is a short string of its own."},
    {4, 47, 278, 154, 23, Both, "PRINT; NamesList", "Prints the reformatted NamesList.", ""},
    {4, 350, 210, 113, 20, OtherView, "JamesPatBen", "NamesList before the extra formatting.", ""},
    {4, 350, 280, 131, 20, OtherView, "James, Pat, Ben", "NamesList after the extra formatting.", ""},

    // ---- 5 Conditional Branching.
    {5, 62, 14, 34, 20, Both, "Start", "The start of the program.", ""},
    {5, 42, 56, 73, 30, Both, "Input order date",
     "A user action that needs a prompt. The prompt should name the order of the date, such as dd/mm/yy or "
     "mm/dd/yy: 05/09/08 alone could be 5 September 2008, 9 May 2008 or 8 September 2005.",
     "Graphical programs offer a calendar control instead."},
    {5, 52, 104, 56, 29, Both, "Check < date ?",
     "The decision symbol: the true/false result of the test on the date chooses the action, here bypassing "
     "processing that has already been done.",
     "No programming detail is needed yet."},
    {5, 34, 156, 95, 38, Both, "Process new order.",
     "The heart of the program, with most of the code and most of the effort.",
     "At this stage it is only a defined activity."},
    {5, 46, 214, 65, 31, Both, "Print Schedule", "The processed order is printed as a report.",
     "Report-writing tools spare the programmer the hard work of printing."},
    {5, 59, 264, 43, 20, Both, "End", "The end of the program.", ""},
    {5, 297, 38, 305, 24, Both, "REM   Example showing 'Conditional Branching'.",
     "A remark that describes the program.", ""},
    {5, 297, 58, 323, 24, Both, "INPUT  ORDER_DATE  : REM Condition to be tested.",
     "INPUT should show a message rather than the default prompt (?).",
     "Graphical languages read the properties of text boxes instead."},
    {5, 297, 78, 375, 23, Both, "IF ORDER_DATE < TODAYS_DATE THEN GoTo PRINTORDER",
     "IF...Then applies a true/false test.",
     "An order dated before today has already been processed and goes straight to the print jobs."},
    {5, 353, 98, 164, 24, Both, "[Process new order.]", "Not written out, so as not to distract.",
     "It would be a subroutine called for every order."},
    {5, 297, 119, 247, 23, Both, "PRINTORDER:   Print delivery schedule.", "A function prints the results.",
     "Blocks of code in common use are called with arguments rather than written again."},

    // ---- 6 Select...Case Statement Block.
    {6, 297, 38, 292, 24, Both, "REM To calculate interest on \xC2\xA3" "000's borrowed.",
     "A remark on the purpose of the program.", ""},
    {6, 297, 58, 190, 24, Both, "Select Case    Principal / 1000",
     "The first line of the block; its test expression may be any code.",
     "The test uses the principal divided by 1000, while the principal itself stays unchanged for working out the "
     "interest."},
    {6, 353, 78, 75, 23, Both, "Case 0 To 9",
     "The first true/false decision, in thousands.",
     "Interest on nothing is a problem: a bottom limit would be needed."},
    {6, 373, 98, 169, 24, Both, "Interest = Principal " TIMES " 0.05",
     "The interest at 5%.", "It is worked on the real principal, not on the divided value."},
    {6, 353, 119, 91, 23, Both, "Case 10 To 19",
     "There is a problem here: any principal above 9000 and below 10000, such as 9000.50, gives a value between 9 "
     "and 10, and any above 19000 and below 20000, such as 19000.5, a value between 19 and 20. These fall into the "
     "holes between the ranges, so no Case runs and no interest is added.",
     "Checks on the input should prevent such values."},
    {6, 373, 138, 169, 23, Both, "Interest = Principal " TIMES " 0.10",
     "The higher rate for amounts from 10,000 to 19,000.", ""},
    {6, 353, 158, 79, 23, Both, "Case >= 20", "Block 3 runs for any amount of 20,000 or more.", ""},
    {6, 373, 177, 169, 25, Both, "Interest = Principal " TIMES " 0.15",
     "Each block is a statement block: the lines that run when their Case is true.",
     "It is not a function: nothing calls it and it returns no value; when it ends, the program goes on after "
     "End Select."},
    {6, 297, 198, 263, 24, Both, "End Select", "Ends the block.",
     "A 'Case Else' before it would catch whatever the other cases leave."},
    {6, 287, 218, 402, 24, Both,
     "PRINT \"Interest Added to \xC2\xA3\" + Format(Principal, \"0.00\") + \" = \xC2\xA3\" + Format(Interest, \"0.00\")",
     "Feedback to the user.",
     "Format turns Principal and Interest into strings with two decimal places, which are joined with +."},
    {6, 30, 14, 100, 40, Both, "Test Expression.",
     "The first line of the block.", "The expression is left to the programmer."},
    {6, 50, 77, 50, 40, Both, "Case 0 - 9", "The first of three decisions.", ""},
    {6, 130, 80, 100, 40, Both, "Statement Block 1.", StatementBlock, ""},
    {6, 55, 139, 50, 40, Both, "Case 10 - 19", "The second of three decisions.", ""},
    {6, 130, 139, 100, 40, Both, "Statement Block 2.", StatementBlock, ""},
    {6, 55, 200, 50, 40, Both, "Case >= 20", "The last of three decisions.", ""},
    {6, 130, 198, 100, 40, Both, "Statement Block 3.", StatementBlock, ""},
    {6, 30, 254, 100, 40, Both, "End Select", "Ends the block.", ""},

    // ---- 7 For...Next Loop.
    {7, 297, 38, 214, 24, Both, "REM To increment an LED display.", "The first line describes the process.", ""},
    {7, 297, 58, 250, 24, Both, "For Count = 0 To 9  Step Value",
     "'Count' is the control variable: 0 on the first pass, then up by the step each time round (0, 2, 4, 6, 8 "
     "with Step 2).",
     "With 'Step 2' the loop ends before Count reaches 9."},
    {7, 353, 78, 247, 23, Both, "[Program code to drive LED switching.]",
     "A subprogram drives the seven segments with seven binary digits: 1 lights a segment and 0 switches it off.",
     ""},
    {7, 297, 98, 75, 24, Both, "Next Count",
     "The decision on 'Count': the loop goes on until the test is true.", ""},
    {7, 353, 119, 74, 23, Both, "[Continue.]", "The program goes on after the loop.", ""},
    {7, 28, 14, 105, 42, Both, "Set counter limits. Increment value",
     "The lower and upper limits and an optional step, one by default, counting up or down.", ""},
    {7, 30, 65, 100, 40, Both, "FOR...Next Statement", "The beginning of the loop.", ""},
    {7, 30, 115, 100, 40, Both, "Program LED Segments.", "The operation done on every pass.", ""},
    {7, 30, 165, 100, 40, Both, "Increment Counter", "Adds or subtracts the step value.", ""},
    {7, 56, 218, 47, 32, Both, "Upper Limit?",
     "The counter is tested against the upper limit and the loop repeats until the counter has passed it, so the "
     "last pass runs with the last value the step reaches without passing the limit: 9 with Step 1, but 8 with "
     "Step 2 (0, 2, 4, 6, 8).",
     ""},
    {7, 30, 265, 100, 40, Both, "Continue Program", "Continue with the next line of code.", ""},

    // ---- 8 Do...Until Loop.
    {8, 297, 38, 292, 24, Both, "REM To demonstrate Do...Loop", "A remark on the purpose of the program.", ""},
    {8, 297, 58, 22, 24, Both, "Do", "The first line: a label for the last line to jump back to.",
     "It may carry the test itself, as Do Until."},
    {8, 353, 78, 266, 49, Both, "[Program code to drive LED switching and increment counter variable.]",
     "A subroutine that switches the LEDs and advances the position of the lit one.",
     "An advertising billboard with running lights works the same way."},
    {8, 297, 119, 237, 23, Both, "Loop Until Stop = TRUE",
     "An exit test is required, or the program runs until the computer is switched off.",
     "The test is simply true or false."},
    {8, 297, 138, 29, 23, Both, "End", "The last line of the program.", ""},
    {8, 60, 15, 40, 20, Both, "Start", "The start of the flowchart.", ""},
    {8, 30, 55, 100, 40, Both, "Do Statement", "The beginning of the loop.", ""},
    {8, 30, 105, 100, 40, Both, "Switch LEDs", "Code that switches the LED display.", ""},
    {8, 30, 154, 100, 40, Both, "Increment Counter", "Code that advances the LED position counter.", ""},
    {8, 59, 212, 42, 27, Both, "Is Stop?", "The decision that leaves the loop when the condition is true.", ""},
    {8, 60, 260, 40, 20, Both, "Stop", "The last activity of the program.", ""},

    // ---- 9 Procedures.
    {9, 37, 18, 120, 24, Both, "Call   AddNo (A, B)",
     "Calls the subprogram AddNo with two numeric arguments, which have been given random values.",
     "Arguments are safer than public variables, which every procedure can change."},
    {9, 37, 38, 115, 24, Both, "D = MultNo (A, B)",
     "A function is called where a variable needs its result.",
     "Subs and functions are called differently, but take their arguments alike."},
    {9, 37, 58, 199, 24, Both, "PRINT \"Results.   D = \" + str(D)",
     "Prints the value D that the function returned.", ""},
    {9, 37, 148, 112, 23, Both, "Sub AddNo (A, B)", "The first line of the sub; A and B carry the values in.",
     "A sub can be called any number of times."},
    {9, 57, 168, 68, 24, Both, "C = A + B", "Adds A and B.", ""},
    {9, 57, 188, 198, 24, Both, "PRINT \"Results.   C = \" + str(C) ",
     "The sub prints C itself, since a sub returns no value; C is dimensioned with A, B and D, so the main "
     "program could print it too.", ""},
    {9, 37, 208, 56, 24, Both, "End Sub", "The last line of a sub; control returns to the caller.", ""},
    {9, 383, 148, 143, 23, Both, "Function MultNo (A, B)", "A function 'MultNo' with two named arguments.",
     "The result is returned in the function's name, which has a type like a variable."},
    {9, 403, 168, 101, 24, Both, "MultNo = A " TIMES " B", "Multiplies A and B into MultNo.", ""},
    {9, 383, 188, 84, 24, Both, "End Function",
     "The last line of a function; it returns MultNo to the calling line.", ""},
};

#undef TIMES

}  // namespace

// Offers the press to the regions of the current page. A row has to pass the tests on page, view
// and carried-on text before its rectangle goes to ShowHotSpotPopup together with the press
// position, so the position itself is not tested in this loop. The caller closes an earlier pop-up
// and sets DrawYScale to the page's scale first, as Picture1_MouseDown does.
void ComputerProgramming::showHotSpots(int subTopic, float x, float y) {
    // The loop does not stop at a hit, so overlapping regions are each offered the press, in table
    // order. On page 6, Select Case covers x 297 to 487 and y 58 to 82, and Case 0 To 9 covers x
    // 353 to 428 and y 78 to 101: a point at (400, 80) in drawing units lies in both.
    for (const Region& r : Regions) {
        // Pages reuse the same coordinates, such as the REM line at x 297, y 38 on pages 0, 1, 5,
        // 6, 7 and 8, so without this test a press would also offer the texts of other pages.
        if (r.subTopic != subTopic) continue;
        // With ViewToggle at -1 on page 0, GOTO START passes, END is skipped and the rows marked
        // Both pass. ViewToggle keeps its value when the page changes, so the rows of a page with
        // a single layout are marked Both; marked CodeView, they would stop answering once the
        // view had been flipped on another page.
        if (r.view != Both && r.view != ViewToggle) continue;
        // Zero is the default and means an ordinary region, so a line printed from x 0 could not
        // be described this way. Only two rows go in here, both in the other view of page 3, with
        // 110 and 310 as the starting points of their printed lines.
        if (r.restOfLineAt != 0) {
            // Starts as false so that, if measuring the line fails, the region is left out rather
            // than offered for text that may not be there.
            bool carried = false;
            // Works out the split at the moment of the press instead of relying on a result kept
            // from the last drawing. second holds the words carried on to the next line and is
            // empty when the whole line fits. The same joined text is measured for both rows, but
            // from 310 it has 200 units less room than from 110.
            platform::ignoreErrors(
                [&] { carried = !printedLineParts(r.restOfLineAt, joinedDataStrings()).second.isEmpty(); });
            // Without this a press in a blank margin would open an explanation: the first such
            // region covers x 6 to 306 and y 220 to 240, so a press at (50, 230) in drawing units
            // would count even if the line from 110 had fitted and nothing was printed there.
            if (!carried) continue;
        }
        // Guarded row by row, not around the loop: an error while handling one region is dropped
        // and the remaining rows are still offered the press.
        platform::ignoreErrors([&] {
            // The rectangle is passed unscaled, followed by the texts and then the press position
            // as the mouse event gave it. The texts have to be decoded as UTF-8: the
            // multiplication sign is stored as the bytes C3 97, and read as Latin-1 it would
            // become two characters. The conversion runs for each row that reaches this line,
            // whether or not the press falls inside its rectangle.
            ShowHotSpotPopup(r.x, r.y, r.width, r.height, QString::fromUtf8(r.title), QString::fromUtf8(r.first),
                             QString::fromUtf8(r.second), x, y);
        });
    }
}

}  // namespace tavimo
