// tavimo-artwork: draws the program's own pictures, once, at build time, into
// files of plain pixels (32 bits a pixel, rows top to bottom, in the byte order
// of the machine that builds and runs the program).
// Usage: tavimo-artwork OUTPUT_FOLDER
#include "platform/fonts.h"
#include "shell/artwork/artworkdraw.h"

#include <QDir>
#include <QSaveFile>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tavimo-artwork OUTPUT_FOLDER\n");
        return 2;
    }
    // No screen is needed to draw into an image.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::installFontSubstitutions();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "tavimo-artwork: cannot make %s\n", argv[1]);
        return 1;
    }
    for (const tavimo::artwork::Picture& picture : tavimo::artwork::builtInPictures()) {
        const QString file = out.filePath(picture.name);
        const QImage img = picture.draw();
        QSaveFile f(file);
        const bool written = f.open(QIODevice::WriteOnly) &&
                             f.write(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()) == img.sizeInBytes() &&
                             f.commit();
        if (!written || img.bytesPerLine() != img.width() * 4) {
            std::fprintf(stderr, "tavimo-artwork: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
