// Writes the EQ graph renderings into a folder for viewing:
//   chart_gallery [folder]   (default: ./gallery)

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include "chartgallery.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                 : QDir::current().filePath(QStringLiteral("gallery"));
    renderChartGallery(out);
    const QStringList files = QDir(out).entryList({QStringLiteral("chart_*.png")}, QDir::Files);
    QTextStream(stdout) << files.size() << " file(s) in " << out << '\n';
    return files.isEmpty() ? 1 : 0;
}
