// Gives a font file a family name of the game's own, so that the face the
// executable embeds is the only face of that name, whatever fonts the machine
// has installed. Replaces the naming table (family, style, unique, full and
// PostScript names) and keeps every other table as it is.
//
// usage: font_rename <in.otf|in.ttf> <out> <family> <style>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <cstdio>
#include <vector>

namespace {

constexpr int sfntHeaderSize = 12;
constexpr int tableRecordSize = 16;
constexpr int headChecksumAdjustmentOffset = 8;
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

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: font_rename <in> <out> <family> <style>\n");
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
