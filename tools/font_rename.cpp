// Gives a font file a family name of the game's own, so that the face the
// executable embeds is the only face of that name, whatever fonts the machine
// has installed. Replaces the naming table (family, style, unique, full and
// PostScript names) and keeps every other table as it is.
//
// Given a line spacing in em, it also sets the vertical metrics to it: the
// descent stays the face's own, the ascent takes the rest, and no gap is left
// between the lines. Some faces keep room above for accents stacked on the
// capitals and a wide gap besides, 1.6 em a line, where the windows were laid
// out for faces that space their lines at about 1.15 em.
//
// usage: font_rename <in.otf|in.ttf> <out> <family> <style> [<line spacing in em>]

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int sfntHeaderSize = 12;
constexpr int tableRecordSize = 16;
constexpr int headChecksumAdjustmentOffset = 8;
constexpr int headUnitsPerEmOffset = 18;
// hhea: ascender, descender, line gap
constexpr int hheaAscenderOffset = 4;
constexpr int hheaMetricsEnd = 10;
// OS/2: typographic ascender, descender and line gap, then the Windows ascent and descent
constexpr int os2TypoAscenderOffset = 68;
constexpr int os2MetricsEnd = 78;
constexpr quint32 checksumMagic = 0xB1B0AFBA;

struct Table {
    QByteArray tag;
    QByteArray data;
};

quint32 checksum(const QByteArray& data)
{
    quint32 sum = 0;
    for (int i = 0; i < data.size(); i += 4) {
        quint32 word = 0;
        for (int byte = 0; byte < 4; ++byte)
            word = (word << 8) | quint8(i + byte < data.size() ? data[i + byte] : 0);
        sum += word;
    }
    return sum;
}

void append16(QByteArray& out, quint16 value)
{
    out.append(char(value >> 8)).append(char(value & 0xFF));
}

void append32(QByteArray& out, quint32 value)
{
    append16(out, quint16(value >> 16));
    append16(out, quint16(value & 0xFFFF));
}

// A naming table of Windows Unicode names in US English, in name ID order.
QByteArray namingTable(const QString& family, const QString& style)
{
    QString postScript = family + "-" + style;
    postScript.remove(' ');
    const std::vector<std::pair<quint16, QString>> names{
        {1, family}, {2, style}, {3, family + " " + style}, {4, family + " " + style}, {6, postScript},
    };
    QByteArray records;
    QByteArray strings;
    for (const auto& [id, text] : names) {
        QByteArray utf16;
        for (const QChar c : text)
            append16(utf16, c.unicode());
        for (const quint16 field : {quint16(3), quint16(1), quint16(0x409), id,
                                    quint16(utf16.size()), quint16(strings.size())})
            append16(records, field);
        strings.append(utf16);
    }
    QByteArray table;
    append16(table, 0); // format
    append16(table, quint16(names.size()));
    append16(table, quint16(6 + records.size()));
    return table + records + strings;
}

void put16(QByteArray& data, int offset, qint16 value)
{
    qToBigEndian(value, reinterpret_cast<uchar*>(data.data()) + offset);
}

Table* findTable(std::vector<Table>& tables, const char* tag)
{
    for (Table& table : tables) {
        if (table.tag == tag)
            return &table;
    }
    return nullptr;
}

// Sets every record of the vertical metrics, so that whichever one a renderer
// reads, it spaces the lines alike.
bool setLineSpacing(std::vector<Table>& tables, double lineSpacingEm)
{
    Table* head = findTable(tables, "head");
    Table* hhea = findTable(tables, "hhea");
    Table* os2 = findTable(tables, "OS/2");
    if (!head || head->data.size() < headUnitsPerEmOffset + 2 || !hhea
        || hhea->data.size() < hheaMetricsEnd || !os2 || os2->data.size() < os2MetricsEnd)
        return false;
    const auto* hheaBytes = reinterpret_cast<const uchar*>(hhea->data.constData());
    const int unitsPerEm = qFromBigEndian<quint16>(
        reinterpret_cast<const uchar*>(head->data.constData()) + headUnitsPerEmOffset);
    const qint16 descender = qFromBigEndian<qint16>(hheaBytes + hheaAscenderOffset + 2); // below 0
    const auto ascender = qint16(std::lround(lineSpacingEm * unitsPerEm) + descender);
    if (ascender <= 0)
        return false;
    put16(hhea->data, hheaAscenderOffset, ascender);
    put16(hhea->data, hheaAscenderOffset + 2, descender);
    put16(hhea->data, hheaAscenderOffset + 4, 0);
    put16(os2->data, os2TypoAscenderOffset, ascender);
    put16(os2->data, os2TypoAscenderOffset + 2, descender);
    put16(os2->data, os2TypoAscenderOffset + 4, 0);
    put16(os2->data, os2TypoAscenderOffset + 6, ascender);
    put16(os2->data, os2TypoAscenderOffset + 8, qint16(-descender));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr,
                     "usage: font_rename <in> <out> <family> <style> [<line spacing in em>]\n");
        return 2;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray font = input.readAll();
    if (font.size() < sfntHeaderSize) {
        std::fprintf(stderr, "%s is no font\n", argv[1]);
        return 1;
    }
    const auto* bytes = reinterpret_cast<const uchar*>(font.constData());
    const quint16 count = qFromBigEndian<quint16>(bytes + 4);
    if (font.size() < sfntHeaderSize + count * tableRecordSize) {
        std::fprintf(stderr, "%s has a broken table directory\n", argv[1]);
        return 1;
    }

    std::vector<Table> tables;
    for (int i = 0; i < count; ++i) {
        const uchar* record = bytes + sfntHeaderSize + i * tableRecordSize;
        const quint32 offset = qFromBigEndian<quint32>(record + 8);
        const quint32 length = qFromBigEndian<quint32>(record + 12);
        if (qint64(offset) + length > font.size()) {
            std::fprintf(stderr, "%s has a table outside the file\n", argv[1]);
            return 1;
        }
        Table table{font.mid(sfntHeaderSize + i * tableRecordSize, 4), font.mid(offset, length)};
        if (table.tag == "name")
            table.data = namingTable(QString::fromUtf8(argv[3]), QString::fromUtf8(argv[4]));
        if (table.tag == "head" && table.data.size() >= headChecksumAdjustmentOffset + 4)
            table.data.replace(headChecksumAdjustmentOffset, 4, QByteArray(4, '\0'));
        tables.push_back(table);
    }
    if (argc == 6) {
        bool isNumber = false;
        const double lineSpacingEm = QString::fromUtf8(argv[5]).toDouble(&isNumber);
        if (!isNumber || !setLineSpacing(tables, lineSpacingEm)) {
            std::fprintf(stderr, "cannot set %s's line spacing to %s em\n", argv[1], argv[5]);
            return 1;
        }
    }

    QByteArray out = font.left(sfntHeaderSize);
    QByteArray body;
    quint32 offset = sfntHeaderSize + count * tableRecordSize;
    int headOffset = -1;
    for (const Table& table : tables) {
        out.append(table.tag);
        append32(out, checksum(table.data));
        append32(out, offset + body.size());
        append32(out, quint32(table.data.size()));
        if (table.tag == "head")
            headOffset = int(offset + body.size());
        body.append(table.data);
        while (body.size() % 4)
            body.append('\0');
    }
    out.append(body);
    if (headOffset >= 0) {
        const quint32 adjustment = checksumMagic - checksum(out);
        qToBigEndian(adjustment, reinterpret_cast<uchar*>(out.data()) + headOffset
                                     + headChecksumAdjustmentOffset);
    }

    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly) || output.write(out) != out.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
