#pragma once
// Pieces shared by the pages of the computer programming window: the text
// conventions of its listings and the shadowed panels.
#include "platform/colour.h"

#include <QString>
#include <initializer_list>

namespace tavimo::programmingtext {

// The multiplication sign of the listings and formulae.
inline const QString Times = QString(QChar(0x00D7));
// The list of names that the character strings page cuts up.
inline const QString NamesList = QStringLiteral("James, John, Brian, Katie, Pat, Pam, Carol, Tobrin, Paul, Ben");

// One text of a page: PrintText's arguments, plain size 8 unless given.
struct ListingLine {
    int x;
    int y;
    QString text;
    platform::OleColor colour;
    int size = 8;
    int bold = 0;
    int mode = 0;
};

void printLine(const ListingLine& line);
void printLines(std::initializer_list<ListingLine> lines);
// Bold underlined, size 8.
void printHeading(int x, int y, const QString& text, platform::OleColor colour);
// A filled box in the colour over a grey copy 5 units right and 5 down.
void drawShadowedPanel(int x, int y, int width, int height, platform::OleColor colour);
// The names page's result: Left(list, 5), Mid(list, 28, 3) and Right(list, 3)
// joined plainly or with ", " between them.
QString joinedNames(bool separated);

}  // namespace tavimo::programmingtext
