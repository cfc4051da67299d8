// Turns a rendered drawing into the picture the game embeds, at its exact size:
// JPEG and BMP flattened onto white without alpha (24 bits), PNG kept with alpha.
//
// usage: picture_bake <rendered.png> <output.jpg|bmp|png> <width> <height>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: picture_bake <in.png> <out> <width> <height>\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    const QSize size(std::atoi(argv[3]), std::atoi(argv[4]));

    QImage rendered(QString::fromLocal8Bit(argv[1]));
    if (rendered.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    if (rendered.size() != size) {
        std::fprintf(stderr, "%s is %dx%d, wanted %dx%d\n", argv[1], rendered.width(),
                     rendered.height(), size.width(), size.height());
        return 1;
    }

    QImage picture;
    const char* format = nullptr;
    if (output.endsWith(".png")) {
        picture = rendered.convertToFormat(QImage::Format_ARGB32);
        format = "PNG";
    } else {
        picture = QImage(size, QImage::Format_RGB888);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.drawImage(0, 0, rendered);
        painter.end();
        format = output.endsWith(".bmp") ? "BMP" : "JPG";
    }
    if (!picture.save(output, format, 92)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
