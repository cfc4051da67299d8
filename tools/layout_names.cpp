// Writes FormNames.h: one constant per form, element and timer of the layouts,
// so that the game's code names them through the compiler, never by loose strings.
//
// usage: layout_names <output header> <layout.json>...

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

namespace {

int formNumber(const QString& name)
{
    return name.mid(4).toInt();
}

bool appendForm(const QString& path, QString& out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    QJsonParseError error;
    const QJsonObject layout = QJsonDocument::fromJson(file.readAll(), &error).object();
    if (error.error != QJsonParseError::NoError) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error.errorString()));
        return false;
    }
    const QString form = layout["form"].toString();
    QTextStream stream(&out);
    stream << "namespace " << form << " {\n";
    stream << "inline constexpr FormId form{\"" << form << "\"};\n";
    for (const char* list : {"elements", "timers"}) {
        for (const QJsonValue& element : layout[list].toArray()) {
            const QString name = element.toObject()["name"].toString();
            stream << "inline constexpr ElementId " << name << "{\"" << form << "\", \"" << name
                   << "\"};\n";
        }
    }
    stream << "} // namespace " << form << "\n\n";
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: layout_names <header> <layout.json>...\n");
        return 2;
    }
    const QString header = args.takeFirst();
    std::sort(args.begin(), args.end(), [](const QString& a, const QString& b) {
        return formNumber(QFileInfo(a).baseName()) < formNumber(QFileInfo(b).baseName());
    });

    QString out = "// Generated from assets/layouts by tools/layout_names. Do not edit.\n"
                  "#pragma once\n\n#include \"runtime/Ids.h\"\n\nnamespace lindora::forms {\n\n";
    for (const QString& path : args) {
        if (!appendForm(path, out))
            return 1;
    }
    out += "} // namespace lindora::forms\n";

    QFile file(header);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    file.write(out.toUtf8());
    return 0;
}
